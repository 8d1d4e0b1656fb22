/*
 * Qt Test cases for what the report prints after a non-linear analysis: the two phase sections of
 * a floor, then shear and in-plane bending of the walls. As no engine run takes place, each test
 * writes the results into the model, calls the Stampa method and compares text, colours or single
 * rows. StampaFase1NTE does more than print: it also lowers the engine's PGAclv, so that value
 * must be set before the call. In the wall tables the asterisk depends on the floor too, since a
 * floor verified in both directions has no marked walls.
 */
#include <QRegularExpression>
#include <QTextBrowser>

#include <cmath>

#include "bancorelazione.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "report/reportwindow.h"
#include "testmain.h"

namespace {

// A rule of n dashes with its newline; the sections use different widths, 48, 39 and 50 here.
QString regola(int n)
{
    return QString(n, QLatin1Char('-')) + QLatin1Char('\n');
}

// The engine after a non-linear analysis, at condition c; the results are
// set by each test.
struct Banco : BancoRelazione {
    // The fixed 2 is the non-linear analysis type. The condition has no default, so each test
    // names the one whose results it fills in, at index c - 1.
    explicit Banco(int c)
        : BancoRelazione(c, 2)
    {
    }
};

}  // namespace

// QtTest calls these slots in the order of declaration, with an _data slot supplying the rows for
// its namesake.
class TestSezioniNonLineari : public QObject
{
    Q_OBJECT

private slots:
    void fase1();
    void fase1PGAclv_data();
    void fase1PGAclv();
    void fase1DeformazioneAlLimite();
    void fase2();
    void taglio();
    void taglioMarca_data();
    void taglioMarca();
    void pressoflessione();
};

// Elastic phase in X, plastic in Y; the storey shear of a condition with
// negative horizontal action.
void TestSezioniNonLineari::fase1()
{
    // Condition 2, hence first index 1 throughout. Where X or Y is in the field name, the second
    // index is the phase: X is printed from slot 0 (phase 1) and Y from slot 1 (phase 2). The
    // reactive force, the displacement and verificatoPiano use the second index for the direction
    // instead.
    Banco b(2);
    b.e.piano(3.0).setto({0, 0}, {400, 0}).piano(6.0).setto({0, 0}, {400, 0});
    CustomGraphicFloor* piano = b.w.piani[1];
    piano->nome = QStringLiteral("Primo");
    RisultatiPiano& rp = piano->risultati;
    DatiPushoverPiano& dp = rp.datiPushoverPiano;
    rp.pesoPiano[1] = 250.5;
    rp.taglioPiano[1] = -100.0;
    dp.rigidezzaTotaleX[1][0] = 12345.6;
    // Stiffness of the phase that X is not in; like the 111.0 for Y, it must not turn up in the
    // text.
    dp.rigidezzaTotaleX[1][1] = 999.0;
    dp.rigidezzaTotaleY[1][0] = 111.0;
    dp.rigidezzaTotaleY[1][1] = 8000.0;
    dp.momentoInerziaXCondizione[1][0] = 5000.0;
    dp.momentoInerziaXCondizione[1][1] = 7000.0;
    dp.momentoInerziaYCondizione[1][0] = 4000.0;
    dp.momentoInerziaYCondizione[1][1] = 6000.0;
    // Another condition's values, and the working ones the pushover left
    // from the last condition it ran, are not this group's.
    dp.momentoInerziaXCondizione[3][0] = 1111.0;
    dp.momentoInerziaYCondizione[3][1] = 2222.0;
    dp.momentoInerziaX[0] = 3333.0;
    dp.momentoInerziaY[1] = 4444.0;
    // Factors are the magnitude of force over shear: 150 / 100 = 1.5 and 200 / 100 = 2. Times
    // agMax 0.25 they give the printed PGA values 0.375 and 0.500, in spite of the negative signs.
    dp.forzaReattivaPiano[1][0] = 150.0;
    dp.forzaReattivaPiano[1][1] = -200.0;
    dp.spostamentoAzione[1][0] = 0.0123;
    dp.spostamentoAzione[1][1] = 0.002;
    dp.verificatoPiano[1][0] = true;
    dp.verificatoPiano[1][1] = false;
    rp.deformazionePiano[1] = 0.0045;
    b.motore().datiGenerali.agMax = 0.25;
    b.motore().limiteSpostamento = 0.002;
    // A start value far above both results, so the smaller of the two, 0.375, must replace it.
    b.motore().PGAclv = 1e99;

    // The first two arguments are the phases in X and Y, and the third is the index of the floor.
    b.r.StampaFase1NTE(1, 2, 1, 2);

    // The elastic or plastic sentence follows the phase argument, the VERIFICATO sentence follows
    // verificatoPiano. In the drift block the deformation and height columns are one character
    // narrower than in the linear section, so the two texts can't share one expected string. The
    // ratio is 0.0045 / (6.0 - 3.0) = 0.00150.
    QCOMPARE(testoDi(b.r),
             QStringLiteral(" \n"
                            "PIANO n°   2  Primo     Quota...m:  6.00\n")
                 + regola(48)
                 + QStringLiteral(
                     "Peso del piano.....................t:     250.50\n"
                     "Azione sismica al piano............t:    -100.00\n"
                     "\n"
                     "DIREZIONE X:\n"
                     "Rigidezza totale direzione X.....t/m:      12346\n"
                     "Momento di inerzia X.............m^4:       5000\n"
                     "Forza reattiva direzione X.........t:     150.00\n"
                     "Spostamento direzione X...........mm:      12.30\n"
                     "PGA clv X ..........................:      0.375\n"
                     "Coefficiente di sicurezza X.........:      1.500\n"
                     "\n"
                     "L'azione sismica ricade in fase elastica\n"
                     "\n"
                     "Il piano è globalmente VERIFICATO in base al punto C.7.8.1.5.4 - Circ. 2/2/09 n. 617\n"
                     "La forza applicata è <= della forza massima ridotta del 20%\n"
                     "\n"
                     "DIREZIONE Y:\n"
                     "Rigidezza totale direzione Y.....t/m:       8000\n"
                     "Momento di inerzia Y.............m^4:       6000\n"
                     "Forza reattiva direzione Y.........t:    -200.00\n"
                     "Spostamento direzione Y...........mm:       2.00\n"
                     "PGA clv Y ..........................:      0.500\n"
                     "Coefficiente di sicurezza Y.........:      2.000\n"
                     "\n"
                     "L'azione sismica ricade in fase plastica\n"
                     "\n"
                     "Il piano NON è globalmente VERIFICATO in base al punto C.7.8.1.5.4 - Circ. 2/2/09 n. 617\n"
                     "La forza applicata è > della forza massima ridotta del 20%\n"
                     "\n"
                     "VERIFICA ALLO STATO LIMITE D'ESERCIZIO\n"
                     "\n"
                     "Deformazione max del piano (d)....mm:    4.5000\n"
                     "Altezza del piano (h) ............mm:   3000.00\n"
                     "Rapporto d/h .......................:    0.00150\n"
                     "d < 0.002 h - VERIFICATO\n"
                     "\n"));
    // A floor that is not verified is not marked red here.
    QCOMPARE(coloreDi(b.r, QStringLiteral("Il piano NON")), nero);
    QCOMPARE(coloreDi(b.r, QStringLiteral("d < 0.002")), nero);
    QCOMPARE(b.motore().PGAclv, 0.375);
}

// With agMax 0.25, forces of 150 and -200 against a shear of -100 give 0.375 and 0.5, and forces
// of 300 and 100 against 100 give 0.75 and 0.25. The last row divides by zero: 150 / 0 is infinite
// and 0 / 0 is NaN, and neither may replace the start value.
void TestSezioniNonLineari::fase1PGAclv_data()
{
    QTest::addColumn<double>("forzaX");
    QTest::addColumn<double>("forzaY");
    QTest::addColumn<double>("taglio");
    QTest::addColumn<double>("prima");
    QTest::addColumn<double>("dopo");
    QTest::newRow("primo piano dopo il ricalcolo") << 150.0 << -200.0 << -100.0 << 1e99 << 0.375;
    QTest::newRow("uguale") << 150.0 << -200.0 << -100.0 << 0.375 << 0.375;
    QTest::newRow("gia' piu' piccolo") << 150.0 << -200.0 << -100.0 << 0.3 << 0.3;
    QTest::newRow("Y piu' piccolo") << 300.0 << 100.0 << 100.0 << 1e99 << 0.25;
    QTest::newRow("taglio nullo") << 150.0 << 0.0 << 0.0 << 1e99 << 1e99;
}

// The capacity only falls, and never to a value that is not a number.
void TestSezioniNonLineari::fase1PGAclv()
{
    QFETCH(double, forzaX);
    QFETCH(double, forzaY);
    QFETCH(double, taglio);
    QFETCH(double, prima);
    QFETCH(double, dopo);
    Banco b(1);
    b.e.piano(3.0).setto({0, 0}, {400, 0});
    RisultatiPiano& rp = b.w.piani[0]->risultati;
    rp.taglioPiano[0] = taglio;
    rp.datiPushoverPiano.forzaReattivaPiano[0][0] = forzaX;
    rp.datiPushoverPiano.forzaReattivaPiano[0][1] = forzaY;
    b.motore().datiGenerali.agMax = 0.25;
    b.motore().PGAclv = prima;

    // Both phases are 2 while the forces sit in slots 0 and 1, which shows that forzaReattivaPiano
    // is indexed by direction and not by phase.
    b.r.StampaFase1NTE(2, 2, 0, 1);
    QCOMPARE(b.motore().PGAclv, dopo);
    // The start value 1e99 is itself finite, so this also holds for the row with zero shear, where
    // nothing is replaced.
    QVERIFY(std::isfinite(b.motore().PGAclv));
}

// The drift verdict is the one red piece of the section: the limit itself
// fails.
void TestSezioniNonLineari::fase1DeformazioneAlLimite()
{
    Banco b(1);
    b.e.piano(3.0).setto({0, 0}, {400, 0});
    b.w.piani[0]->risultati.deformazionePiano[0] = 0.006;
    // The same division the report makes for a 3 m storey, so ratio and limit are the same double
    // and the test really sits on the limit.
    b.motore().limiteSpostamento = 0.006 / 3.0;

    b.r.StampaFase1NTE(1, 1, 0, 1);
    const QString testo = testoDi(b.r);
    QVERIFY(testo.contains(QStringLiteral("Altezza del piano (h) ............mm:   3000.00\n")));
    // Checking the end of the text also fixes the drift verdict as the last thing the section
    // writes.
    QVERIFY(testo.endsWith(QStringLiteral("d > 0.002 h - NON VERIFICATO\n\n")));
    QCOMPARE(coloreDi(b.r, QStringLiteral("d > 0.002 h - NON VERIFICATO")), rosso);
    vistaDi(b.r)->insertPlainText(QStringLiteral("dopo"));
    // Inserted text takes the current character format, so black here means the red was switched
    // off after the verdict.
    QCOMPARE(coloreDi(b.r, QStringLiteral("dopo")), nero);
}

// Phase 1 in X and 2 in Y; a deleted wall among the walls; an elastic-limit
// displacement without limit keeps the columns in place.
void TestSezioniNonLineari::fase2()
{
    Banco b(3);
    b.e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).setto({0, 200}, {400, 200});
    b.e.settoDi(0, 1)->cancellato = true;
    // The figures agree with each other: 0.0025 / 0.00125 = 2.0 in X and 0.006 / 0.003 = 2.0 in Y.
    // PLX stays unset although the X ratio is 2.0, while PLY is set, so the table has to take the
    // flags as stored.
    DatiPushoverSetto& a = b.e.settoDi(0, 0)->risultati.datiPushoverSetto;
    a.dx[2][0] = 0.0025;
    a.dox = 0.00125;
    a.fix[2][0] = 2.0;
    a.Kx[2][0] = 1500.0;
    a.Fxr[2][0] = 12.5;
    a.dy[2][1] = 0.006;
    a.doy = 0.003;
    a.fiy[2][1] = 2.0;
    a.Ky[2][1] = 900.0;
    a.Fyr[2][1] = 7.75;
    a.PLY[2][1] = 1;
    DatiPushoverSetto& c = b.e.settoDi(0, 2)->risultati.datiPushoverSetto;
    c.dx[2][0] = 0.004;
    // This is the value without limit: printed in fixed notation it would need 31 digits before
    // the point and push the later columns out of line.
    c.dox = 2e30;
    c.Kx[2][0] = 800.0;
    c.Fxr[2][0] = -3.25;
    c.PLX[2][0] = 1;
    c.dy[2][1] = 0.001;
    c.doy = 0.002;
    c.fiy[2][1] = 0.5;
    c.Ky[2][1] = 2000.0;
    c.Fyr[2][1] = 4.0;
    // Slots of the other phase, which neither table may show.
    c.dx[2][1] = 9.0;
    c.PLY[2][0] = 1;
    c.Ky[2][0] = 7.0;

    // Phase 1 in X reads slot 0 and phase 2 in Y reads slot 1, on floor index 0. The values just
    // set lie in the opposite slots.
    b.r.StampaFase2NTE(1, 2, 0);
    QCOMPARE(testoDi(b.r), leggiDati(QStringLiteral("sezione_fase2.txt")));
}

void TestSezioniNonLineari::taglio()
{
    Banco b(2);
    // The third wall uses this material through the last argument of setto, and its row then shows
    // the steel text instead of ultimate shear and ratio.
    b.w.materiali[2]->nome = QStringLiteral("Acciaio S275");
    b.e.piano(3.0)
        .setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).setto({0, 200}, {400, 200}, 30, 3, 2)
        .piano(6.0).setto({0, 0}, {400, 0});
    auto dati = [&](int piano, int k, double T, double Tu) {
        RisultatiSetto& r = b.e.settoDi(piano, k)->risultati;
        r.datiTaglio[1].slot[0] = T;
        r.datiTaglio[1].slot[4] = Tu;
        r.CsTaglio[1] = Tu / std::fabs(T);
    };
    dati(0, 0, -10.0, 5.0);
    dati(0, 1, 8.0, 12.0);
    // A ratio of 1 / 3, yet the steel row is expected without an asterisk.
    dati(0, 2, 3.0, 1.0);
    dati(1, 0, 4.0, 2.0);
    // One direction alone does not make the floor verified: the warning is still printed and the
    // first wall, at 5 / 10 = 0.50, is marked. On the second floor both directions are set, so the
    // same 0.50 stays unmarked.
    b.w.piani[0]->risultati.datiPushoverPiano.verificatoPiano[1][0] = true;
    for (bool& v : b.w.piani[1]->risultati.datiPushoverPiano.verificatoPiano[1])
        v = true;

    b.r.StampaVerificaTaglioNonLineare();
    const QString testa = QStringLiteral("\n") + regola(39)
                          + QStringLiteral("  n.        T      T ultimo     Tu/T  *\n"
                                           "           t             t\n")
                          + regola(39);
    QCOMPARE(testoDi(b.r),
             QStringLiteral("\nVERIFICA A TAGLIO DEI SETTI\n\n\nPIANO n°   1\n\n"
                            "ATTENZIONE: il piano non è verificato, Tu/T si riferisce a forze di taglio T\n"
                            "            presenti al momento del collasso del piano\n")
                 + testa
                 + QStringLiteral("   1   -10.00          5.00     0.50  *\n"
                                  "   2     8.00         12.00     1.50    \n"
                                  "   3     3.00 Setto in acciaio equivalente    \n"
                                  "\n"
                                  "\nPIANO n°   2\n\n")
                 + testa
                 + QStringLiteral("   1     4.00          2.00     0.50    \n"
                                  "\n"));
}

void TestSezioniNonLineari::taglioMarca_data()
{
    QTest::addColumn<double>("taglio");
    QTest::addColumn<double>("margine");
    QTest::addColumn<bool>("marcato");
    QTest::newRow("regge") << 0.5 << 0.0002 << false;
    QTest::newRow("al margine") << 0.5 << 0.0001 << true;
    QTest::newRow("non regge") << 0.5 << -0.1 << true;
    // The ultimate shear is set against the magnitude of the shear.
    QTest::newRow("taglio negativo, non regge") << -0.5 << -0.1 << true;
    QTest::newRow("taglio negativo, al margine") << -0.5 << 0.0001 << true;
    QTest::newRow("taglio negativo, regge") << -0.5 << 0.0002 << false;
}

void TestSezioniNonLineari::taglioMarca()
{
    QFETCH(double, taglio);
    QFETCH(double, margine);
    QFETCH(bool, marcato);
    Banco b(1);
    b.e.piano(3.0).setto({0, 0}, {400, 0});
    DatiTaglio& t = b.e.ultimoSetto()->risultati.datiTaglio[0];
    t.slot[0] = taglio;
    t.slot[4] = std::fabs(taglio) + margine;
    // Only the second direction is verified, so the floor as a whole is not and the marks are in
    // force.
    b.w.piani[0]->risultati.datiPushoverPiano.verificatoPiano[0][1] = true;

    b.r.StampaVerificaTaglioNonLineare();
    // Reads the view anew on each call, so it also serves after the second print. The anchored
    // pattern picks the row of wall 1 and not the floor heading; anything but exactly one match
    // gives a null string.
    auto rigaSetto = [&b] {
        const QStringList righe = testoDi(b.r).split(QLatin1Char('\n'));
        const QStringList riga = righe.filter(QRegularExpression(QStringLiteral("^   1 ")));
        return riga.size() == 1 ? riga.first() : QString();
    };
    QCOMPARE(rigaSetto().endsWith(QStringLiteral("  *")), marcato);
    // Needed next to the check above: a missing row would give a null string, which does not end
    // in an asterisk either and would pass for the unmarked cases.
    QVERIFY(rigaSetto().endsWith(marcato ? QStringLiteral("  *") : QStringLiteral("    ")));

    // Verified in both directions: nothing is marked.
    vistaDi(b.r)->clear();
    b.w.piani[0]->risultati.datiPushoverPiano.verificatoPiano[0][0] = true;
    b.r.StampaVerificaTaglioNonLineare();
    QVERIFY(rigaSetto().endsWith(QStringLiteral("    ")));
    QVERIFY(!testoDi(b.r).contains(QStringLiteral("ATTENZIONE")));
}

void TestSezioniNonLineari::pressoflessione()
{
    Banco b(4);
    // Written in capitals here and as "Acciaio S275" in the shear test; both names must lead to
    // the steel text.
    b.w.materiali[2]->nome = QStringLiteral("ACCIAIO");
    b.e.piano(3.0)
        .setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).setto({0, 200}, {400, 200}, 30, 3, 2)
        .piano(6.0).setto({0, 0}, {400, 0});
    auto dati = [&](int piano, int k, double M, double Mu, double cs) {
        RisultatiSetto& r = b.e.settoDi(piano, k)->risultati;
        r.datiPressoflessione.MPressoflessione[3] = M;
        r.datiPressoflessione.MUltimoPressoflessione[3] = Mu;
        r.CsPressoflessione[3] = cs;
    };
    // 10.01 / 10 = 1.001 is still marked, whereas the linear section leaves 1.000 unmarked; 2.0 is
    // clear of the mark.
    dati(0, 0, 10.0, 10.01, 1.001);
    dati(0, 1, 10.0, 20.0, 2.0);
    // Unlike in the shear table, the steel row does carry the asterisk here.
    dati(0, 2, 10.0, 5.0, 0.5);
    dati(1, 0, 4.0, 2.0, 0.5);
    // Sets both directions at condition 4, so the second floor prints no warning and its 0.500 has
    // no mark.
    for (bool& v : b.w.piani[1]->risultati.datiPushoverPiano.verificatoPiano[3])
        v = true;

    b.r.StampaVerificaComplNonLineareNTE();
    const QString testa = QStringLiteral("Setto           M             M Ultimo     Mu/M\n") + regola(50)
                          + QStringLiteral("  n.            tm                   tm       \n") + regola(50);
    QCOMPARE(testoDi(b.r),
             QStringLiteral("\n\nVERIFICA A PRESSOFLESSIONE\n\nPIANO n° 1\n\n"
                            "ATTENZIONE: il piano non è verificato, Mu/m si riferisce a momenti M\n"
                            "            presenti al momento del collasso del piano\n"
                            "\n")
                 + testa
                 + QStringLiteral("   1       10.000               10.01      1.001 *\n"
                                  "   2       10.000               20.00      2.000\n"
                                  "   3       10.000  Setto in acciaio equivalente *\n"
                                  "\n"
                                  "\nPIANO n° 2\n\n")
                 + testa
                 + QStringLiteral("   1        4.000                2.00      0.500\n"
                                  "\n"));
}

// As the Q_OBJECT class lives in this .cpp file, its moc output is included after it.
PILASTRIX_TEST_MAIN(TestSezioniNonLineari)
#include "tst_sezioninonlineari.moc"
