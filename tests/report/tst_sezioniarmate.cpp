// The check sections of reinforced masonry and formwork-block walls, written
// for one floor from results set by hand.
#include <QRegularExpression>
#include <QTextBrowser>

#include <cmath>

#include "bancorelazione.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "report/reportwindow.h"
#include "testmain.h"

namespace {

// The values of tipoStruttura for the two kinds of wall; they pick the table layout and the rules
// of each check.
constexpr int blocchi = 0;
constexpr int armata = 1;

// The rows of every wall table in the text: the lines that begin with a
// wall number.
QStringList righe(const QString& testo)
{
    // The number must be followed by a space, so a line that begins with a decimal such as "0.5"
    // is not taken for a wall. Rows keep the order of the text, which makes row 0 the first wall
    // as long as a single table has been printed.
    static const QRegularExpression riga(QStringLiteral("^ *\\d+ "));
    QStringList trovate;
    for (const QString& r : testo.split(QLatin1Char('\n')))
        if (riga.match(r).hasMatch())
            trovate << r;
    return trovate;
}

// The star may be followed by padding, so the row is trimmed first.
bool marcata(const QString& riga)
{
    return riga.trimmed().endsWith(QLatin1Char('*'));
}

// A floor of three walls, the second at 45 degrees, the third along Y,
// with condition 2 of each check set by hand: the first wall passes
// everything, the second fails everything, the third has nothing acting.
struct Piano : BancoRelazione {
    // Points to the floor built in the constructor, the one that most sections are printed for.
    CustomGraphicFloor* piano = nullptr;

    // Conditions count from 1 in the print calls and from 0 in the arrays, so index 1 throughout
    // is condition 2. Verdict flags and factors are set by hand next to the forces; no calculation
    // runs to make them agree, and a test that changes one must change the others it relies on.
    explicit Piano(int tipoStruttura)
    {
        w.tipoStruttura = tipoStruttura;
        // The factor 1.9 in the shear rows belongs to this value.
        w.calcoliOrdinaria->datiGenerali.fs = 2.8;
        e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {300, -300}).setto({400, 0}, {400, 500});
        piano = e.ultimoPiano();
        piano->nome = QStringLiteral("Terra");
        // In metres: 4.5 mm over a storey of 3 m gives d / h = 0.0015, below the 0.002, 0.003 and
        // 0.005 limits that the drift rows use.
        piano->risultati.deformazionePiano[1] = 0.0045;

        RisultatiSetto& a = setto(0)->risultati;
        a.N[1] = 12.5;
        a.MX[1] = 1.0;
        a.MY[1] = -3.0;
        a.CsPressoflessione[1] = 1.5;
        a.datiArmatura.numeroFerriEstremita[1] = 2.0;
        a.datiArmatura.areaFerriEstremita[1] = 1.0;
        a.datiArmatura.NUltimo[1] = 80000.0;
        // Moments are stored at 100000 to the t m and axial forces at 1000 to the t: this is 5 t
        // m, and the 80000 above is 80 t.
        a.datiArmatura.MUltimo[1] = 500000.0;
        a.datiArmatura.numeroFerriDiffusi = 8;
        a.datiArmatura.areaFerriDiffusi = 4.52;
        a.datiOrtogonale.sforzoNormaleOrt[1] = 12.5;
        a.datiArmatura.NUltimoOrtogonale[1] = 90000.0;
        a.datiArmatura.MUltimoOrtogonale[1] = 1250000.0;
        a.datiArmatura.verificatoOrtogonale[1] = true;
        a.CsOrtogonale[1] = 1.25;
        // The wall lies along X, so its shear is |TX| = 2.0. Against 1.9 × 2.0 = 3.8 the
        // resistance of 4.5 is enough.
        a.TX[1] = -2.0;
        a.TY[1] = 1.0;
        a.datiTaglio[1].slot[1] = 41.667;
        a.datiTaglio[1].slot[2] = 1.5;
        // Slot 4 is the resistance that the check uses, and in the first two walls it equals the
        // smaller of slots 7 and 8. Changing one of those calls for changing this as well.
        a.datiTaglio[1].slot[4] = 4.5;
        // Formwork blocks: the bars' and the strut's resistance.
        a.datiTaglio[1].slot[7] = 5.25;
        a.datiTaglio[1].slot[8] = 4.5;
        a.datiTaglio[1].verificato = true;
        a.datiInstabilita.rapportoNAfcd[1] = 0.05;
        a.datiInstabilita.snellezzaLimite[1] = 117.081;
        a.datiInstabilita.snellezza[1] = 34.641;
        // The factor is the slenderness limit over the slenderness: 117.081 / 34.641 = 3.38.
        a.datiInstabilita.CsInstabilita[1] = 3.38;

        RisultatiSetto& b = setto(1)->risultati;
        b.N[1] = 8.0;
        b.MX[1] = 2.0;
        b.CsPressoflessione[1] = 0.7;
        b.datiArmatura.numeroFerriEstremita[1] = 21.0;
        b.datiArmatura.areaFerriEstremita[1] = 42.22;
        b.datiArmatura.NUltimo[1] = 60000.0;
        // Only 1 t m, against a moment MX of 2 t m.
        b.datiArmatura.MUltimo[1] = 100000.0;
        b.datiArmatura.numeroFerriDiffusi = 6;
        b.datiArmatura.areaFerriDiffusi = 3.39;
        b.datiOrtogonale.sforzoNormaleOrt[1] = 8.0;
        b.datiArmatura.MUltimoOrtogonale[1] = 50000.0;
        b.datiArmatura.verificatoOrtogonale[1] = false;
        // The factor is unbounded, so this wall fails the out-of-plane check through the flag
        // alone.
        b.CsOrtogonale[1] = 1e99;
        // At 45 degrees the two forces add up to 1.414 along the wall. 1.9 × 1.414 = 2.69 is more
        // than the resistance of 2.0, so the wall fails.
        b.TX[1] = 1.0;
        b.TY[1] = 1.0;
        b.datiTaglio[1].slot[1] = 1.0;
        b.datiTaglio[1].slot[4] = 2.0;
        b.datiTaglio[1].slot[7] = 2.0;
        b.datiTaglio[1].slot[8] = 3.125;
        b.datiTaglio[1].verificato = false;
        b.datiInstabilita.rapportoNAfcd[1] = 0.2;
        b.datiInstabilita.snellezzaLimite[1] = 58.54;
        b.datiInstabilita.snellezza[1] = 58.6;
        // 58.54 / 58.6 = 0.999, just under the limit of 1.
        b.datiInstabilita.CsInstabilita[1] = 0.999;

        // Nothing acts on the third wall: every factor is unbounded.
        RisultatiSetto& c = setto(2)->risultati;
        // 1e99 stands for an unbounded factor and is printed as dashes. Forces that are not set
        // here keep the values of a new RisultatiSetto.
        c.CsPressoflessione[1] = 1e99;
        c.datiArmatura.verificatoOrtogonale[1] = true;
        c.CsOrtogonale[1] = 1e99;
        c.datiTaglio[1].verificato = true;
        c.datiInstabilita.snellezzaLimite[1] = 1e99;
        c.datiInstabilita.snellezza[1] = 10.0;
        c.datiInstabilita.CsInstabilita[1] = 1e99;
    }

    // Walls count from 0 in the order they were drawn, while the tables number them from 1.
    Tsetto* setto(int k) const { return e.settoDi(0, k); }

    // Prints the sections in the order of the expected files. The drift section takes the floor's
    // index, the others the floor itself, and the buckling section is included for formwork blocks
    // only.
    void tutteLeSezioni(int c = 2)
    {
        r.StampaProgettoArmatureNTE(piano, c);
        r.StampaVerificaPerpArmNTE(piano, c);
        r.StampaVerificaTaglioArmNTE(piano, c);
        if (w.tipoStruttura == blocchi)
            r.StampaVerificaInstabilitaArmNTE(piano, c, false);
        r.StampaVerificaDeformazioniArm(0, c);
    }
};

}  // namespace

class TestSezioniArmate : public QObject
{
    Q_OBJECT

private slots:
    void sezioniDelPiano_data();
    void sezioniDelPiano();
    void pressoflessioneMarca_data();
    void pressoflessioneMarca();
    void ortogonaleMarca_data();
    void ortogonaleMarca();
    void taglioMarca_data();
    void taglioMarca();
    void instabilitaMarca_data();
    void instabilitaMarca();
    void ferriDiffusi_data();
    void ferriDiffusi();
    void pianoNonRigido_data();
    void pianoNonRigido();
    void pianoSenzaSetti();
    void deformazioni_data();
    void deformazioni();
};

void TestSezioniArmate::sezioniDelPiano_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<QString>("attesa");
    QTest::newRow("blocchi cassero") << blocchi << "sezioni_blocchi.txt";
    QTest::newRow("muratura armata") << armata << "sezioni_armata.txt";
}

// The whole text of the four sections and the drift of one floor, and the
// colours of their verdicts.
void TestSezioniArmate::sezioniDelPiano()
{
    QFETCH(int, tipoStruttura);
    QFETCH(QString, attesa);
    Piano p(tipoStruttura);

    p.tutteLeSezioni();
    // The whole text is compared, so a change of one space in a table must also be made in the
    // expected file.
    QCOMPARE(p.testo(), leggiDati(attesa));
    QCOMPARE(coloreDi(p.r, QStringLiteral("NON VERIFICATO")), rosso);
    QCOMPARE(coloreDi(p.r, QStringLiteral("PRESSOFLESSIONE ORTOGONALE"), QStringLiteral("NON VERIFICATO")), nero);
    // The drift of 0.0015 h is within its limit, and a verdict that passes stays black.
    QCOMPARE(coloreDi(p.r, QStringLiteral("d < ")), nero);
}

void TestSezioniArmate::pressoflessioneMarca_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("Mu");  // t m
    QTest::addColumn<double>("cs");
    QTest::addColumn<bool>("marcata");

    // Both kinds must mark a wall at the same moment: equality passes, anything above fails. In
    // the third row cs is still 1.0, so it is the comparison of moments that sets the star.
    for (int tipo : {blocchi, armata}) {
        const QByteArray t = tipo == blocchi ? "blocchi, " : "armata, ";
        QTest::newRow(t + "sotto il momento ultimo") << tipo << 1.999 << 2.0 << 1.0005 << false;
        QTest::newRow(t + "al momento ultimo") << tipo << 2.0 << 2.0 << 1.0 << false;
        QTest::newRow(t + "oltre il momento ultimo") << tipo << 2.001 << 2.0 << 1.0 << true;
    }
    // Within its moment, but crushed under its mean stress.
    QTest::newRow("blocchi, schiacciamento") << blocchi << 1.0 << 2.0 << 0.8 << true;
}

void TestSezioniArmate::pressoflessioneMarca()
{
    QFETCH(int, tipoStruttura);
    QFETCH(double, M);
    QFETCH(double, Mu);
    QFETCH(double, cs);
    QFETCH(bool, marcata);
    Piano p(tipoStruttura);
    RisultatiSetto& r = p.setto(0)->risultati;
    // With MX at zero, M is the only moment on this wall, which lies along X.
    r.MX[1] = 0.0;
    r.MY[1] = M;
    r.datiArmatura.MUltimo[1] = Mu * 100000.0;
    r.CsPressoflessione[1] = cs;
    // The second wall is made to pass and the third already does, so the verdict of the floor
    // depends on the first wall alone.
    p.setto(1)->risultati = RisultatiSetto();
    p.setto(1)->risultati.CsPressoflessione[1] = 1e99;

    const bool verificato = p.r.StampaProgettoArmatureNTE(p.piano, 2);
    const QStringList tabella = righe(p.testo());
    QCOMPARE(tabella.size(), 3);
    // The global qualifier is needed because the fetched column marcata hides the function.
    QCOMPARE(::marcata(tabella[0]), marcata);
    // The mark takes three places with or without the star, which keeps the rows equally long.
    QVERIFY(tabella[0].endsWith(marcata ? QStringLiteral(" * ") : QStringLiteral("   ")));
    QCOMPARE(verificato, !marcata);
    // "VERIFICATO" is also the end of "NON VERIFICATO", so the passing form is recognised by the
    // empty line before it.
    QVERIFY(p.testo().endsWith(marcata ? QStringLiteral("\nNON VERIFICATO\n") : QStringLiteral("\n\nVERIFICATO\n")));
}

void TestSezioniArmate::ortogonaleMarca_data()
{
    // The star needs both a true flag and a factor of at least 1 to stay away; the last two rows
    // break one condition each.
    QTest::addColumn<bool>("flag");
    QTest::addColumn<double>("cs");
    QTest::addColumn<bool>("marcata");
    QTest::newRow("verificato") << true << 1.0 << false;
    QTest::newRow("senza sollecitazione") << true << 1e99 << false;
    // The engine fails the wall on either.
    QTest::newRow("sezione non verificata") << false << 1.25 << true;
    QTest::newRow("coefficiente sotto 1") << true << 0.995 << true;
}

void TestSezioniArmate::ortogonaleMarca()
{
    QFETCH(bool, flag);
    QFETCH(double, cs);
    QFETCH(bool, marcata);
    Piano p(armata);
    RisultatiSetto& r = p.setto(0)->risultati;
    r.datiArmatura.verificatoOrtogonale[1] = flag;
    r.CsOrtogonale[1] = cs;
    // The flag is enough to make the second wall pass, because its factor is 1e99 from the
    // constructor.
    p.setto(1)->risultati.datiArmatura.verificatoOrtogonale[1] = true;

    const bool verificato = p.r.StampaVerificaPerpArmNTE(p.piano, 2);
    const QStringList tabella = righe(p.testo());
    QCOMPARE(tabella.size(), 3);
    QCOMPARE(::marcata(tabella[0]), marcata);
    QCOMPARE(verificato, !marcata);
    // M ultimo (8 places) runs into cs (7 places).
    if (cs < 1e30)
        QVERIFY(tabella[0].contains(QStringLiteral("  12.500") + QStringLiteral("%1").arg(cs, 7, 'f', 2) + "  "));
    else
        QVERIFY(tabella[0].contains(QStringLiteral("  12.500 ------  ")));
}

void TestSezioniArmate::taglioMarca_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<double>("TX");  // wall along X: T = |TX|
    QTest::addColumn<double>("Tu");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("marcata");
    QTest::addColumn<QString>("cs");

    // q = 2.8: the calculation checks the formwork-block wall against 1.9 T,
    // and cs is the factor of that check, Tu / (1.9 T).
    QTest::newRow("blocchi, Tu = T") << blocchi << -2.0 << 2.0 << false << true << "  0.526";
    // 3.79 / (1.9 × 2.0) = 0.997: above the bare shear of 2.0, but below the amplified 3.8.
    QTest::newRow("blocchi, T < Tu < 1.9 T") << blocchi << 2.0 << 3.79 << false << true << "  0.997";
    QTest::newRow("blocchi, Tu = 1.9 T") << blocchi << 2.0 << 3.8 << true << false << "  1.000";
    // Without shear there is nothing to divide by, so cs is printed as dashes even when the
    // resistance is zero too.
    QTest::newRow("blocchi, T = Tu = 0") << blocchi << 0.0 << 0.0 << true << false << " ------";
    QTest::newRow("blocchi, T = 0") << blocchi << 0.0 << 1.0 << true << false << " ------";
    // A verdict of the calculation that the printed numbers do not show.
    QTest::newRow("blocchi, calcolo non verificato") << blocchi << 1.0 << 3.0 << false << true << "  1.579";
    QTest::newRow("armata, verificato") << armata << 2.0 << 2.0 << true << false << "";
    // The resistance of 5.0 exceeds the shear of 2.0, yet the row is marked: the star follows the
    // flag of the calculation and not the printed numbers.
    QTest::newRow("armata, non verificato") << armata << 2.0 << 5.0 << false << true << "";
}

void TestSezioniArmate::taglioMarca()
{
    QFETCH(int, tipoStruttura);
    QFETCH(double, TX);
    QFETCH(double, Tu);
    QFETCH(bool, flag);
    QFETCH(bool, marcata);
    QFETCH(QString, cs);
    Piano p(tipoStruttura);
    RisultatiSetto& r = p.setto(0)->risultati;
    r.TX[1] = TX;
    // A large value, so that any share of TY leaking into a wall along X would change the printed
    // T.
    r.TY[1] = 7.0;  // no share along a wall at angle 0
    r.datiTaglio[1].slot[4] = Tu;
    r.datiTaglio[1].verificato = flag;
    // Keeps the second wall from deciding the verdict, whatever its shear of 1.414.
    p.setto(1)->risultati.datiTaglio[1].slot[4] = 100.0;
    p.setto(1)->risultati.datiTaglio[1].verificato = true;

    const bool verificato = p.r.StampaVerificaTaglioArmNTE(p.piano, 2);
    const QStringList tabella = righe(p.testo());
    QCOMPARE(tabella.size(), 3);
    QCOMPARE(::marcata(tabella[0]), marcata);
    QCOMPARE(verificato, !marcata);
    if (tipoStruttura == blocchi) {
        // T is printed without its sign: a TX of -2.0 appears as 2.000.
        QCOMPARE(tabella[0].left(18), QStringLiteral("   1") + QStringLiteral("%1").arg(std::fabs(TX), 14, 'f', 3));
        // The column of cs starts after the wall number (4 places), T (14) and two groups of 19
        // and 14 places.
        QCOMPARE(tabella[0].mid(4 + 14 + 19 + 14, 7), cs);
    }
    // The second wall, at 45 degrees, takes both forces.
    QVERIFY(tabella[1].startsWith(QStringLiteral("   2") + QString(tipoStruttura == blocchi ? 9 : 7, QLatin1Char(' '))
                                  + QStringLiteral("1.414")));
}

void TestSezioniArmate::instabilitaMarca_data()
{
    QTest::addColumn<double>("cs");
    QTest::addColumn<bool>("marcata");
    QTest::addColumn<QString>("colonna");
    // Exactly 1 passes, and the star depends on the factor alone: slenderness and limit keep their
    // values from the constructor.
    QTest::newRow("1.000") << 1.0 << false << "  1.000";
    QTest::newRow("0.999") << 0.999 << true << "  0.999";
    QTest::newRow("illimitato") << 1e99 << false << " ------";
}

void TestSezioniArmate::instabilitaMarca()
{
    QFETCH(double, cs);
    QFETCH(bool, marcata);
    QFETCH(QString, colonna);
    Piano p(blocchi);
    p.setto(0)->risultati.datiInstabilita.CsInstabilita[1] = cs;
    p.setto(1)->risultati.datiInstabilita.CsInstabilita[1] = 2.0;

    const bool verificato = p.r.StampaVerificaInstabilitaArmNTE(p.piano, 2, true);
    const QStringList tabella = righe(p.testo());
    QCOMPARE(tabella.size(), 3);
    // Reading to the end of the row also pins what follows cs: two blanks, and the star if the
    // wall fails.
    QCOMPARE(tabella[0].mid(4 + 14 + 19 + 14), colonna + (marcata ? QStringLiteral("  *") : QStringLiteral("  ")));
    QCOMPARE(verificato, !marcata);
    // The vertical-load report's form closes with one more blank line.
    QVERIFY(p.testo().endsWith(QStringLiteral("VERIFICATO\n\n")));
}

void TestSezioniArmate::ferriDiffusi_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<int>("strati");
    QTest::addColumn<double>("nf");
    QTest::addColumn<QString>("progetto");    // As and nf of the design table
    QTest::addColumn<QString>("ortogonale");  // As and nf of the out-of-plane table

    // Two bars at each end make 4, with 2 × 1.00 of steel.
    QTest::newRow("armata") << armata << 2 << 2.0 << " 2.00     4" << " 2.00  4";
    // The design table adds the distributed bars to those of both ends: 10.00 + 2 × 1.00 = 12.00,
    // written "10+ 4". Out of plane with two layers only the distributed ones count, hence 10.00
    // and 10.
    QTest::newRow("blocchi, due strati") << blocchi << 2 << 2.0 << "12.00 10+ 4" << "10.00   10";
    // With a single layer the end bars count out of plane as well, so both tables show 12.00.
    QTest::newRow("blocchi, uno strato") << blocchi << 1 << 2.0 << "12.00 10+ 4" << "12.00  10+4";
    QTest::newRow("blocchi, senza ferri di estremità") << blocchi << 1 << 0.0 << "10.00 10+ 0" << "10.00  10+0";
    // 21 bars at each end are 42, with 10.00 + 2 × 10.50 = 31.00 of steel; the out-of-plane
    // figures stay at 10.
    QTest::newRow("blocchi, progetto massimo") << blocchi << 2 << 21.0 << "31.00 10+42" << "10.00   10";
}

// The steel of both ends, and for formwork blocks the distributed bars.
void TestSezioniArmate::ferriDiffusi()
{
    QFETCH(int, tipoStruttura);
    QFETCH(int, strati);
    QFETCH(double, nf);
    QFETCH(QString, progetto);
    QFETCH(QString, ortogonale);
    Piano p(tipoStruttura);
    // The number of vertical layers is read from the data of calcoliArmata for formwork blocks
    // too.
    p.w.calcoliArmata->generaliArmata.num_strati_vert = strati;
    DatiArmatura& a = p.setto(0)->risultati.datiArmatura;
    a.numeroFerriEstremita[1] = nf;
    a.areaFerriEstremita[1] = nf / 2.0;
    a.numeroFerriDiffusi = 10;
    a.areaFerriDiffusi = 10.0;

    p.r.StampaProgettoArmatureNTE(p.piano, 2);
    QCOMPARE(righe(p.testo()).value(0).mid(26, 11), progetto);
    // Without clearing, the first row found would still be the one of the design table.
    vistaDi(p.r)->clear();
    p.r.StampaVerificaPerpArmNTE(p.piano, 2);
    const QString riga = righe(p.testo()).value(0);
    QCOMPARE(riga.mid(26, ortogonale.size()), ortogonale);
    // The ultimate axial force follows the bars directly: the 90000 of the constructor, printed in
    // tonnes. It also shows that the bar columns end where expected.
    QCOMPARE(riga.mid(26 + ortogonale.size(), 11), QStringLiteral("     90.000"));
}

void TestSezioniArmate::pianoNonRigido_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::newRow("blocchi") << blocchi;
    QTest::newRow("armata") << armata;
}

// The calculation checks no wall of a floor without a rigid slab: what the
// walls hold is left from earlier runs.
void TestSezioniArmate::pianoNonRigido()
{
    QFETCH(int, tipoStruttura);
    Piano p(tipoStruttura);
    // The first and third walls still hold results that pass, so only this flag can make them
    // fail.
    p.piano->rigido = false;

    QVERIFY(!p.r.StampaProgettoArmatureNTE(p.piano, 2));
    QVERIFY(!p.r.StampaVerificaPerpArmNTE(p.piano, 2));
    QVERIFY(!p.r.StampaVerificaTaglioArmNTE(p.piano, 2));
    QVERIFY(!p.r.StampaVerificaInstabilitaArmNTE(p.piano, 2, false));
    const QStringList tabella = righe(p.testo());
    // Three walls in each of four tables.
    QCOMPARE(tabella.size(), 12);
    for (const QString& riga : tabella)
        QVERIFY2(marcata(riga), qPrintable(riga));
    QCOMPARE(p.testo().count(QStringLiteral("\nNON VERIFICATO\n")), 4);
}

void TestSezioniArmate::pianoSenzaSetti()
{
    Piano p(blocchi);
    // Deleted walls stay in the floor's list, and the sections have to skip them. With no wall
    // left to fail, each check passes.
    for (Tsetto* s : p.e.settiDi(0))
        s->cancellato = true;
    QVERIFY(p.r.StampaProgettoArmatureNTE(p.piano, 2));
    QVERIFY(p.r.StampaVerificaPerpArmNTE(p.piano, 2));
    QVERIFY(p.r.StampaVerificaTaglioArmNTE(p.piano, 2));
    QVERIFY(p.r.StampaVerificaInstabilitaArmNTE(p.piano, 2, false));
    QVERIFY(righe(p.testo()).isEmpty());
    QCOMPARE(p.testo().count(QStringLiteral("\n\nVERIFICATO\n")), 4);
}

void TestSezioniArmate::deformazioni_data()
{
    // The ratio 0.00217 lies between 0.002 and 0.003, so only the strictest of the limits is
    // exceeded. The limit is part of the expected text, which tells 0.003 from 0.005 where both
    // pass.
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<int>("normativa");
    QTest::addColumn<QString>("verdetto");
    // d / h = 0.00217 on the upper floor.
    QTest::newRow("blocchi, NTC 2018") << blocchi << 0 << "d > 0.002 h - NON VERIFICATO\n";
    QTest::newRow("blocchi, NTC 2008") << blocchi << 1 << "d < 0.003 h - VERIFICATO\n";
    QTest::newRow("armata, NTC 2018") << armata << 0 << "d < 0.003 h - VERIFICATO\n";
    QTest::newRow("armata, NTC 2008") << armata << 1 << "d < 0.005 h - VERIFICATO\n";
}

// Each kind is judged against its own engine's limit; the storey reaches
// down past a deleted floor to the next live one.
void TestSezioniArmate::deformazioni()
{
    QFETCH(int, tipoStruttura);
    QFETCH(int, normativa);
    QFETCH(QString, verdetto);
    Piano p(tipoStruttura);
    p.w.setNormativa(normativa);
    // Set once more after setNormativa, so that the kind in force while printing is the one of the
    // row.
    p.w.tipoStruttura = tipoStruttura;
    // If this deleted floor counted, the storey would be 6.0 - 4.0 = 2 m high and d / h would be
    // 0.00325. Skipping it gives 6.0 - 3.0 = 3 m, the 3000.00 mm expected below.
    p.e.piano(4.0).setto({0, 0}, {400, 0}).cancellato();
    p.e.piano(6.0).setto({0, 0}, {400, 0});
    // Index 2 in both places: the third floor, with the deleted one counted, and condition 3. The
    // drift is in metres, 6.5 mm.
    p.w.piani[2]->risultati.deformazionePiano[2] = 0.0065;

    p.r.StampaVerificaDeformazioniArm(2, 3);
    QCOMPARE(p.testo(), QStringLiteral("\nVERIFICA ALLO STATO LIMITE D'ESERCIZIO\n\n"
                                       "Deformazione max del piano (d)....mm:     6.5000\n"
                                       "Altezza del piano (h) ............mm:    3000.00\n"
                                       "Rapporto d/h .......................:    0.00217\n")
                            + verdetto + QStringLiteral("\n"));
    // The first five characters, "d > 0" or "d < 0", are enough to find the verdict line in the
    // text.
    QCOMPARE(coloreDi(p.r, verdetto.left(5)), verdetto.contains(QStringLiteral("NON")) ? rosso : nero);
}

PILASTRIX_TEST_MAIN(TestSezioniArmate)
#include "tst_sezioniarmate.moc"
