/*
 * Qt Test cases for what the report prints after a linear analysis: drift, flexible floors, shear,
 * bending in and out of the wall plane, overturning. A test builds floors and walls on its own
 * Banco, writes results straight into the model, calls the Stampa method under test and compares
 * the text and colours read back with literal text or a data file. One test lets the engine
 * compute instead, to check what a second run leaves behind. Conditions count from 1 in the Banco
 * constructor and from 0 in the result arrays, so Banco b(2) goes with index 1.
 */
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

// Returns the first line of testo that starts with inizio, without its newline. With no such line
// the result is a null string, so a comparison with the expected line simply fails.
QString riga(const QString& testo, const QString& inizio)
{
    // The range-based for keeps the temporary list from split alive until the loop ends, so r
    // stays valid; the return hands back a copy.
    for (const QString& r : testo.split(QLatin1Char('\n'))) {
        if (r.startsWith(inizio))
            return r;
    }
    return QString();
}

// The engine after a linear analysis, at condition c.
struct Banco : BancoRelazione {
    // The fixed 1 is the linear analysis type. Tests that want the report's answer to a non-linear
    // analysis set tipoCalcolo to 2 afterwards.
    explicit Banco(int c = 1)
        : BancoRelazione(c, 1)
    {
    }
};

}  // namespace

// QtTest runs the private slots in the order of declaration and pairs a slot ending in _data with
// the test of the same name, so the two must be renamed together. Each test owns its Banco, which
// is why none depends on the results set by another.
class TestSezioniLineari : public QObject
{
    Q_OBJECT

private slots:
    void deformazioni();
    void deformazioniAlLimite_data();
    void deformazioniAlLimite();
    void deformazioniAltezzaPiano();
    void pianoFlessibile();
    void pianoFlessibileSenzaMinimo();
    void taglio();
    void pressoflessione();
    void pressoflessioneRiferimentoDiUnaCorsaPrecedente();
    void ortogonale_data();
    void ortogonale();
    void ribaltamento();
};

void TestSezioniLineari::deformazioni()
{
    Banco b(2);
    // piano takes a level, not a height: the second storey is 6.0 - 3.0 = 3 m high and prints as
    // 3000.00. The ratios are 0.0045 / 3 = 0.00150, below the limit of 0.002, and 0.0065 / 3 =
    // 0.00217, above it, so one run shows both verdicts.
    b.e.piano(3.0).setto({0, 0}, {400, 0}).piano(6.0).setto({0, 0}, {400, 0});
    b.w.piani[0]->nome = QStringLiteral("Terra");
    b.w.piani[1]->nome = QStringLiteral("Primo");
    // Deformations are stored in metres and printed in millimetres: 0.0045 becomes 4.5000.
    b.w.piani[0]->risultati.deformazionePiano[1] = 0.0045;
    b.w.piani[1]->risultati.deformazionePiano[1] = 0.0065;
    b.motore().limiteSpostamento = 0.002;

    b.r.StampaVerificaDeformazioni();

    QCOMPARE(testoDi(b.r),
             QStringLiteral("\nVERIFICA ALLO STATO LIMITE D'ESERCIZIO\n\n"
                            "PIANO n°   1 - Terra\n\n"
                            "Deformazione max del piano (d)....mm:     4.5000\n"
                            "Altezza del piano (h) ............mm:    3000.00\n"
                            "Rapporto d/h .......................:    0.00150\n"
                            "d < 0.002 h - VERIFICATO\n\n"
                            "PIANO n°   2 - Primo\n\n"
                            "Deformazione max del piano (d)....mm:     6.5000\n"
                            "Altezza del piano (h) ............mm:    3000.00\n"
                            "Rapporto d/h .......................:    0.00217\n"
                            "d > 0.002 h - NON VERIFICATO\n\n"));
    // Red covers the failing verdict alone; the verdict of the floor before it and the heading
    // above it keep the normal colour.
    QCOMPARE(coloreDi(b.r, QStringLiteral("d > 0.002 h - NON VERIFICATO")), rosso);
    QCOMPARE(coloreDi(b.r, QStringLiteral("d < 0.002 h - VERIFICATO")), nero);
    QCOMPARE(coloreDi(b.r, QStringLiteral("PIANO n°   2")), nero);

    // After a non-linear analysis the floors carry their own drift block.
    vistaDi(b.r)->clear();
    b.motore().datiGenerali.tipoCalcolo = 2;
    b.r.StampaVerificaDeformazioni();
    // The view was cleared before the second call, so an empty text shows that the method wrote
    // nothing, not even the section title.
    QCOMPARE(testoDi(b.r), QString());
}

// Deformations in metres, for a 3 m storey and a limit of 0.002: 0.0059 / 3 = 0.00197 passes,
// 0.0061 / 3 = 0.00203 does not. The last row must keep exactly 0.0, because the test takes that
// value as the sign to put the floor at level zero.
void TestSezioniLineari::deformazioniAlLimite_data()
{
    QTest::addColumn<double>("deformazione");
    QTest::addColumn<bool>("verificato");
    QTest::newRow("sotto il limite") << 0.0059 << true;
    QTest::newRow("al limite") << 0.006 << false;
    QTest::newRow("sopra il limite") << 0.0061 << false;
    QTest::newRow("piano a quota zero") << 0.0 << false;
}

// The limit itself is not verified; nor is a ratio without a number (a
// storey of no height).
void TestSezioniLineari::deformazioniAlLimite()
{
    QFETCH(double, deformazione);
    QFETCH(bool, verificato);
    Banco b;
    // With the level at zero too, the ratio is 0.0 / 0.0, which is NaN. Comparisons such as < and
    // > are false for NaN, so the verdict has to come from "ratio below the limit" being true, not
    // from "ratio above the limit" being false.
    const bool aQuotaZero = deformazione == 0.0;
    b.e.piano(aQuotaZero ? 0.0 : 3.0).setto({0, 0}, {400, 0});
    b.w.piani[0]->risultati.deformazionePiano[0] = deformazione;
    // The ratio the report forms, so that "al limite" is exact.
    b.motore().limiteSpostamento = 0.006 / 3.0;

    b.r.StampaVerificaDeformazioni();
    const QString testo = testoDi(b.r);
    if (verificato) {
        QVERIFY(testo.contains(QStringLiteral("d < 0.002 h - VERIFICATO\n")));
        QVERIFY(!testo.contains(QStringLiteral("NON VERIFICATO")));
    } else {
        // There is no third wording: a ratio equal to the limit, or one that is not a number, is
        // also printed with "d >".
        QVERIFY(testo.contains(QStringLiteral("d > 0.002 h - NON VERIFICATO\n")));
        QCOMPARE(coloreDi(b.r, QStringLiteral("NON VERIFICATO")), rosso);
    }
}

// The storey reaches down past a deleted floor, and to a live floor that
// has no walls (which gets no block and no number of its own).
void TestSezioniLineari::deformazioniAltezzaPiano()
{
    Banco b;
    // Heights run from the nearest live floor below. The floor at 4.0 rests on the one at 3.0,
    // wall-less but live: 1 m, or 1000.00. The floor at 10.0 skips the deleted one at 7.0 and
    // reaches down to 4.0: 6 m, or 6000.00.
    b.e.piano(3.0)
        .piano(4.0).setto({0, 0}, {400, 0})
        .piano(7.0).setto({0, 0}, {400, 0}).cancellato()
        .piano(10.0).setto({0, 0}, {400, 0});
    b.motore().limiteSpostamento = 0.002;

    b.r.StampaVerificaDeformazioni();
    const QString testo = testoDi(b.r);
    QCOMPARE(testo.count(QStringLiteral("PIANO n°")), 2);
    const QStringList altezze = testo.split(QLatin1Char('\n')).filter(QStringLiteral("Altezza"));
    QCOMPARE(altezze,
             QStringList({QStringLiteral("Altezza del piano (h) ............mm:    1000.00"),
                          QStringLiteral("Altezza del piano (h) ............mm:    6000.00")}));
    // The fourth floor built is printed as number 2, since only floors that get a block are
    // counted.
    QVERIFY(testo.contains(QStringLiteral("PIANO n°   2 - ")));
}

void TestSezioniLineari::pianoFlessibile()
{
    Banco b(2);
    b.e.piano(3.0).flessibile();
    // Each row holds Fu, the horizontal force and N of one wall. The factor is Fu over the
    // magnitude of the force: 25 / 10 = 2.5, 1 / 10 = 0.1 for the wall deleted below, then 18 / 10
    // and 9 / 5, which tie at 1.8.
    const double valori[4][3] = {{25, -10, 12}, {1, -10, 99}, {18, -10, 6}, {9, -5, 3}};
    for (const auto& v : valori) {
        b.e.setto({0, 0}, {400, 0});
        // Taken after setto has added the wall, so the reference is to the wall of this row.
        RisultatiSetto& r = b.e.ultimoSetto()->risultati;
        r.datiPushoverSetto.Fu = v[0];
        r.datiPushoverSetto.Fxr[1][0] = v[1];
        r.N[1] = v[2];
    }
    // A deleted wall with the smallest factor of all counts for nothing.
    b.e.settoDi(0, 1)->cancellato = true;

    b.r.StampaPianoFlessibile(0, 2, 2);
    QCOMPARE(testoDi(b.r), leggiDati(QStringLiteral("sezione_pianoflessibile.txt")));
    QCOMPARE(coloreDi(b.r, QStringLiteral("1.800")), nero);

    // Non-linear analysis: only the warning, whatever the walls hold.
    vistaDi(b.r)->clear();
    b.motore().datiGenerali.tipoCalcolo = 2;
    b.r.StampaPianoFlessibile(0, 2, 2);
    const QString regola = QString(67, QLatin1Char('-')) + QLatin1Char('\n');
    QCOMPARE(testoDi(b.r),
             regola + QStringLiteral("ATTENZIONE!!!\n"
                                     "Per la verifica di piani flessibili il calcolo deve essere lineare\n"
                                     "Porre il piano rigido o cambiare tipo di calolo.\n")
                 + regola);
}

// No factor below the start value: the minimum shows the start value and
// the wall line names no wall.
void TestSezioniLineari::pianoFlessibileSenzaMinimo()
{
    Banco b;
    b.e.piano(3.0).flessibile().setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100});
    // The horizontal forces are left unset on both walls, so neither factor comes out below the
    // start value of 1000000, and that value is what the minimum line prints.
    b.e.settoDi(0, 0)->risultati.datiPushoverSetto.Fu = 10.0;

    b.r.StampaPianoFlessibile(0, 1, 1);
    const QString testo = testoDi(b.r);
    QCOMPARE(riga(testo, QStringLiteral("Coefficiente di sicurezza minimo")),
             QStringLiteral("Coefficiente di sicurezza minimo .............. : 1000000.000"));
    QCOMPARE(riga(testo, QStringLiteral("Relativo al setto")),
             QStringLiteral("Relativo al setto n°........................... :"));
}

void TestSezioniLineari::taglio()
{
    Banco b(3);
    // The third wall takes this material through the last argument of setto. With tipoMuratura 1
    // its row shows "Taglio diag." in place of the Eb and Beta columns, although both values are
    // set for it.
    b.w.materiali[1]->tipoMuratura = 1;
    b.e.piano(3.0)
        .setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).setto({0, 200}, {400, 200}, 30, 3, 1)
        .piano(6.0).setto({0, 0}, {400, 0})
        .piano(9.0).setto({0, 0}, {400, 0});
    b.e.settoDi(1, 0)->cancellato = true;  // the middle floor has no live wall
    // Fills what one table row reads at condition 3: slot 0 is the shear, 1 Beta, 3 the area, 4
    // the ultimate shear and 5 fvd. The verdict is passed in separately, so a test row can hold a
    // verdict that its rounded figures do not reveal.
    auto dati = [&](int piano, int k, double Eb, double beta, double T, double Tu, bool ok) {
        RisultatiSetto& r = b.e.settoDi(piano, k)->risultati;
        r.Eb[2][0] = Eb;
        DatiTaglio& t = r.datiTaglio[2];
        t.slot[0] = T;
        t.slot[1] = beta;
        t.slot[3] = 1.2;
        t.slot[4] = Tu;
        t.slot[5] = 8.5;
        t.verificato = ok;
        // The magnitude keeps the factor positive for a negative shear: 9.999 / |-10| = 0.9999,
        // printed as 1.00.
        r.CsTaglio[2] = Tu / std::fabs(T);
    };
    dati(0, 0, 0.125, 0.75, 10.0, 12.5, true);
    // Shown rounded to 1.00 and still marked: the stored verdict decides.
    dati(0, 1, -0.05, 1.0, -10.0, 9.999, false);
    dati(0, 2, 0.3, 0.5, 4.0, 10.0, true);
    dati(2, 0, 0.0, 1.0, 2.0, 3.0, true);

    b.r.StampaVerificaTaglio();
    const QString testo = testoDi(b.r);
    const QString regola = QString(63, QLatin1Char('-')) + QLatin1Char('\n');
    const QString testa = QStringLiteral("\n") + regola
                          + QStringLiteral("  n.      Eb   Beta  Area     fvd        T   T ult       cs  *\n"
                                           "           m   l'/l    m2    t/m2        t       t\n")
                          + regola;
    // One failing wall is enough for NON VERIFICATO on the whole floor. The second block belongs
    // to the third floor built: the middle one, left without live walls, gets neither a block nor
    // a number.
    QCOMPARE(testo,
             QStringLiteral("\nVERIFICA A TAGLIO DEI SETTI\n\n\nPIANO n°   1\n\n") + testa
                 + QStringLiteral("   1  0.1250  0.750 1.200    8.50    10.00   12.50     1.25    \n"
                                  "   2  -0.0500  1.000 1.200    8.50   -10.00   10.00     1.00  *\n"
                                  "   3 Taglio diag.   1.200    8.50     4.00   10.00     2.50    \n"
                                  "\nNON VERIFICATO\n"
                                  "\nPIANO n°   2\n\n")
                 + testa
                 + QStringLiteral("   1  0.0000  1.000 1.200    8.50     2.00    3.00     1.50    \n"
                                  "\nVERIFICATO\n"));
    QCOMPARE(coloreDi(b.r, QStringLiteral("NON VERIFICATO")), rosso);
    // VERIFICATO is also part of the first floor's NON VERIFICATO, so the second heading is passed
    // along to single out the verdict that follows it.
    QCOMPARE(coloreDi(b.r, QStringLiteral("VERIFICATO"), QStringLiteral("PIANO n°   2")), nero);
    QCOMPARE(coloreDi(b.r, QStringLiteral("PIANO n°   2")), nero);
}

void TestSezioniLineari::pressoflessione()
{
    Banco b(4);
    b.e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100})
        .piano(6.0).setto({0, 0}, {400, 0});
    // The mean stress uses an area of 1.2, so the expected column is easy to check: 60 / 1.2 = 50,
    // 30 / 1.2 = 25 and 12 / 1.2 = 10.
    auto dati = [&](int piano, int k, double N, double M, double Mu) {
        RisultatiSetto& r = b.e.settoDi(piano, k)->risultati;
        r.N[3] = N;
        r.datiPressoflessione.MPressoflessione[3] = M;
        r.datiPressoflessione.sigmaPressoflessione[3] = N / 1.2;
        r.datiPressoflessione.MUltimoPressoflessione[3] = Mu;
        r.CsPressoflessione[3] = Mu / M;
    };
    // A factor of exactly 10 / 10 = 1.000 carries no mark; 9.99 / 10 = 0.999 on the next wall
    // does.
    dati(0, 0, 60.0, 10.0, 10.0);
    dati(0, 1, 30.0, 10.0, 9.99);
    dati(1, 0, 12.0, 2.0, 8.0);
    MinimiPiano& primo = b.w.piani[0]->risultati.minimiPiano;
    primo.minPressoflessione[3] = 0.999;
    // The wall line is built from this reference: second wall of the first floor, printed as 1-2.
    primo.settoMinPressoflessione[3] = b.e.settoDi(0, 1);
    // A reference to a wall of another floor is no wall of this one.
    MinimiPiano& secondo = b.w.piani[1]->risultati.minimiPiano;
    secondo.minPressoflessione[3] = 4.0;
    secondo.settoMinPressoflessione[3] = b.e.settoDi(0, 0);

    b.r.StampaVerificaComplNTE();
    const QString regola = QString(61, QLatin1Char('-')) + QLatin1Char('\n');
    const QString testa = QStringLiteral("Setto         N          M  Sigma medio    M Ultimo       cs\n")
                          + regola
                          + QStringLiteral("  n.           t          tm        t/mq          tm\n") + regola;
    QCOMPARE(testoDi(b.r),
             QStringLiteral("\n\nVERIFICA A PRESSOFLESSIONE\n\nPIANO n° 1\n\n") + testa
                 + QStringLiteral("   1       60.000     10.000       50.00       10.00    1.000\n"
                                  "   2       30.000     10.000       25.00        9.99    0.999 *\n"
                                  "\n"
                                  "Coefficiente di sicurezza minimo ................:       0.999\n"
                                  "Relativo al setto n°................... .........:1-2\n"
                                  "\nPIANO n° 2\n\n")
                 + testa
                 + QStringLiteral("   1       12.000      2.000       10.00        8.00    4.000\n"
                                  "\n"
                                  "Coefficiente di sicurezza minimo ................:       4.000\n"
                                  "Relativo al setto n°................... .........:Error\n"));
    // In this section a failing wall gets the asterisk but no red.
    QCOMPARE(coloreDi(b.r, QStringLiteral("0.999 *")), nero);
}

// The floor minimum of a run names a wall of that run: a later run in which
// no wall has a bounded factor must not keep the wall of the earlier one.
void TestSezioniLineari::pressoflessioneRiferimentoDiUnaCorsaPrecedente()
{
    Banco b;
    b.e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100});
    for (Tsetto* s : b.e.settiDi(0))
        s->risultati.N[0] = 60.0;
    // Both walls carry axial load but only the second has a moment, so it alone has a bounded
    // factor and becomes the floor minimum.
    b.e.settoDi(0, 1)->risultati.MY[0] = 1000.0;
    b.motore().VerificaComplanareNTE(0);
    // Makes sure the first run did leave a reference to the second wall; without that the rest of
    // the test would prove nothing.
    QCOMPARE(b.w.piani[0]->risultati.minimiPiano.settoMinPressoflessione[0], b.e.settoDi(0, 1));

    // With the moment gone no factor is bounded, and the minimum is expected to stay at its start
    // value of 1e99.
    b.e.settoDi(0, 1)->risultati.MY[0] = 0.0;
    b.motore().VerificaComplanareNTE(0);
    b.r.StampaVerificaComplNTE();
    const QString testo = testoDi(b.r);
    QCOMPARE(b.w.piani[0]->risultati.minimiPiano.minPressoflessione[0], 1e99);
    // The engine's own choice for a floor without a bounded factor: its
    // first wall, never the one the earlier run found.
    QCOMPARE(riga(testo, QStringLiteral("Relativo al setto")),
             QStringLiteral("Relativo al setto n°................... .........:1-1"));
}

// The second wall gets cs and the first a fixed 2.0, so cs is the floor minimum in each row.
// Exactly 1.0 passes without a mark. The last row has no wall reference, which prints "Error" and
// leaves the verdict to the factor.
void TestSezioniLineari::ortogonale_data()
{
    QTest::addColumn<double>("cs");
    QTest::addColumn<bool>("riferimento");
    QTest::addColumn<QString>("marca");
    QTest::addColumn<QString>("setto");
    QTest::addColumn<bool>("verificato");
    QTest::newRow("al limite") << 1.0 << true << QString() << QStringLiteral("1-2") << true;
    QTest::newRow("sotto") << 0.999 << true << QStringLiteral(" *") << QStringLiteral("1-2") << false;
    QTest::newRow("senza setto") << 0.5 << false << QStringLiteral(" *") << QStringLiteral("Error")
                                 << false;
}

void TestSezioniLineari::ortogonale()
{
    QFETCH(double, cs);
    QFETCH(bool, riferimento);
    QFETCH(QString, marca);
    QFETCH(QString, setto);
    QFETCH(bool, verificato);

    Banco b(2);
    b.e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100});
    for (int k = 0; k < 2; ++k) {
        RisultatiSetto& r = b.e.settoDi(0, k)->risultati;
        DatiOrtogonale& o = r.datiOrtogonale;
        o.sforzoNormaleOrt[1] = 40.0;
        o.taglioOrt[1] = 1.5;
        o.momentoOrt[1] = -0.75;
        o.sigmaMediaOrt[1] = 33.33;
        // The ultimate force is the axial force of 40 times the factor, so that the columns agree:
        // 80.00 for the first wall, and 39.96 for the second when cs is 0.999.
        o.sforzoUltimoOrt[1] = 40.0 * (k == 0 ? 2.0 : cs);
        o.accelerazioneOrt[1] = 0.25;
        r.CsOrtogonale[1] = k == 0 ? 2.0 : cs;
    }
    MinimiPiano& minimi = b.w.piani[0]->risultati.minimiPiano;
    minimi.minOrtogonale[1] = cs;
    minimi.settoMinOrtogonale[1] = riferimento ? b.e.settoDi(0, 1) : nullptr;

    b.r.StampaVerificaPerpNTE();
    const QString regola = QString(61, QLatin1Char('-')) + QLatin1Char('\n');
    // The newline belongs to the expected text; the colour lookup below trims it off.
    const QString verdetto = verificato ? QStringLiteral("VERIFICATO\n") : QStringLiteral("NON VERIFICATO\n");
    QCOMPARE(testoDi(b.r),
             QStringLiteral("\n\nVERIFICA PER AZIONI PERPENDICOLARI AI SETTI\n\nPIANO n° 1\n\n"
                            "Setto      N      T      M Sigma med  N ultimo   Sd/g     Cs\n")
                 + regola + QStringLiteral("  n.        t      t     tm      t/mq        t\n") + regola
                 + QStringLiteral("   1   40.000  1.500 -0.750     33.33     80.00  0.250  2.000\n")
                 + QStringLiteral("   2   40.000  1.500 -0.750     33.33")
                 + QString::number(40.0 * cs, 'f', 2).rightJustified(10)
                 + QStringLiteral("  0.250") + QString::number(cs, 'f', 3).rightJustified(7) + marca
                 + QStringLiteral("\n\n")
                 + QStringLiteral("Coefficiente di Sicurezza minimo ................:")
                 + QString::number(cs, 'f', 3).rightJustified(12) + QStringLiteral("\n")
                 + QStringLiteral("Relativo al setto n°.............................:") + setto
                 + QStringLiteral("\n") + verdetto);
    QCOMPARE(coloreDi(b.r, verdetto.trimmed(), QStringLiteral("Relativo")), verificato ? nero : rosso);
    if (!verificato) {
        // Red ends with the verdict.
        vistaDi(b.r)->insertPlainText(QStringLiteral("dopo"));
        // insertPlainText writes with the current character format, so this text would come out
        // red if the report had not restored the colour.
        QCOMPARE(coloreDi(b.r, QStringLiteral("dopo")), nero);
    }
}

// External, internal, external walls numbered 1 and 3; a deleted floor, a
// floor emptied of walls and a floor with internal walls only.
void TestSezioniLineari::ribaltamento()
{
    Banco b;
    b.e.piano(3.0)
        .setto({0, 0}, {400, 0}).esterno()
        .setto({0, 100}, {400, 100})
        .setto({0, 200}, {400, 200}).esterno()
        .piano(6.0).setto({0, 0}, {400, 0}).esterno().cancellato()
        .piano(9.0).setto({0, 0}, {400, 0}).esterno()
        .piano(12.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).esterno();
    // This empties the third floor; the next line takes the external wall from the fourth and
    // leaves it an internal one only.
    b.e.settoDi(2, 0)->cancellato = true;
    b.e.settoDi(3, 1)->cancellato = true;
    auto dati = [&](int k, double ribaltante, double resistente, double cs) {
        RisultatiSetto& r = b.e.settoDi(0, k)->risultati;
        r.datiRibaltamento.momentoRibaltante[0] = ribaltante;
        r.datiRibaltamento.momentoResistente[0] = resistente;
        r.CsRibaltamento[0] = cs;
    };
    dati(0, 2.5, -5.0, 2.0);
    // This wall is internal. Its factor has the smallest magnitude of the three, so it would stand
    // out if internal walls were listed.
    dati(1, 1.0, 0.1, 0.1);
    dati(2, -4.0, 3.0, -0.75);
    MinimiPiano& minimi = b.w.piani[0]->risultati.minimiPiano;
    minimi.minRibaltamento[0] = -0.75;
    // The minimum and its wall are set by hand to match the third wall: 3.0 / -4.0 = -0.75.
    minimi.settoMinRibaltamento[0] = b.e.settoDi(0, 2);

    b.r.StampaRibaltamento();
    QCOMPARE(testoDi(b.r), leggiDati(QStringLiteral("sezione_ribaltamento.txt")));
    // No verdict and no colour, whatever the factor.
    QCOMPARE(coloreDi(b.r, QStringLiteral("0.750")), nero);
}

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output has to be included after
// it; without that include its meta-object code would be missing at link time.
PILASTRIX_TEST_MAIN(TestSezioniLineari)
#include "tst_sezionilineari.moc"
