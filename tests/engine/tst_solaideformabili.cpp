// Flexible floors and the in-plane compression-with-bending check of the
// walls of a floor.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// Relative tolerance of 1e-12 for expected values above 1 in size, absolute below that, so an
// expected 0 still leaves room for rounding. `b` is the expected value; a NaN on either side fails
// the comparison.
bool vicino(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
}

} // namespace

// Each test builds its own window and building, writes the wall results the calculation would
// read, runs one calculation on a floor index and reads the outcome back from the same walls. Plan
// coordinates are in cm, so 400 is a 4 m wall.
class TestSolaiDeformabili : public QObject
{
    Q_OBJECT

private slots:
    void forzeUltime();
    void forzeDaCarichiVerticali();
    void verificaComplanare_data();
    void verificaComplanare();
    void minimoDelPiano();
};

void TestSolaiDeformabili::forzeUltime()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).flessibile().setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100});
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.datiGenerali.gammaMord = 1.5;  // taud = fvk / FC = 6 / 1.5 = 4
    e.settoDi(0, 0)->risultati.sigma0 = 0.0;
    // 48 / (1.5 x 4) = 8, so the root is sqrt(9) = 3 and Fu is 14.4, against 4.8 for the wall
    // without vertical stress.
    e.settoDi(0, 1)->risultati.sigma0 = 48.0;
    m.ForzeUltimeFlessibili(0);
    // Fu = L t taud sqrt(1 + sigma0 / (1.5 taud)).
    QVERIFY(vicino(e.settoDi(0, 0)->risultati.datiPushoverSetto.Fu, 1.2 * 4.0));
    QVERIFY(vicino(e.settoDi(0, 1)->risultati.datiPushoverSetto.Fu, 1.2 * 4.0 * 3.0));
}

// The force is sigma0 times the wall area times Se: 10 x 1.2 x 0.3 = 3.6, with the sign of Se.
// Condition c fills row c - 1.
void TestSolaiDeformabili::forzeDaCarichiVerticali()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).flessibile().setto({0, 0}, {400, 0});
    PXcalcoli& m = *w.calcoliOrdinaria;
    RisultatiSetto& r = e.ultimoSetto()->risultati;
    r.sigma0 = 10.0;
    for (int c = 1; c <= 4; ++c) {
        m.cond = c;
        // The driver signs the ordinate by condition.
        m.datiGenerali.ParametriSpettro.Se = (c == 2 || c == 4) ? -0.3 : 0.3;
        // Reads `cond` and Se as just set. The checks come after the loop, so they also show that
        // a later condition leaves the earlier rows alone.
        m.CalcolaCFlessibile(0);
    }
    QVERIFY(vicino(r.datiPushoverSetto.Fxr[0][0], 10.0 * 1.2 * 0.3));
    QVERIFY(vicino(r.datiPushoverSetto.Fxr[1][0], -10.0 * 1.2 * 0.3));
    QVERIFY(vicino(r.datiPushoverSetto.Fxr[3][0], -10.0 * 1.2 * 0.3));
    QCOMPARE(r.datiPushoverSetto.Fxr[0][1], 0.0);
}

void TestSolaiDeformabili::verificaComplanare_data()
{
    QTest::addColumn<int>("tipoCalcolo");
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("Mu");

    // 4 x 0.3 m, fk 240, FC 1: Mu = (L^2 t s0 / 2)(1 - s0 / (0.85 fd)).
    // Linear: fd = fk / 2 = 120; non-linear: fd = fk.
    QTest::newRow("lineare") << 1 << 60.0 << 16.0 * 0.3 * 50.0 / 2.0 * (1.0 - 50.0 / 102.0);
    QTest::newRow("non lineare") << 2 << 60.0 << 16.0 * 0.3 * 50.0 / 2.0 * (1.0 - 50.0 / 204.0);
    // N = 122.4 over 1.2 m2 gives s0 = 102 = 0.85 x 120: the bracket vanishes, and with it both Mu
    // and the safety factor.
    QTest::newRow("s0 = 0.85 fd") << 1 << 1.2 * 102.0 << 0.0;
}

void TestSolaiDeformabili::verificaComplanare()
{
    QFETCH(int, tipoCalcolo);
    QFETCH(double, N);
    QFETCH(double, Mu);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.datiGenerali.tipoCalcolo = tipoCalcolo;
    m.datiGenerali.gammaMord = 1.0;
    m.cond = 3;
    RisultatiSetto& r = e.ultimoSetto()->risultati;
    // Results are indexed by condition minus one, so `cond` 3 reads and writes position 2.
    r.N[2] = N;
    r.MX[2] = 40.0;  // across a wall along X: no share
    r.MY[2] = -25.0;
    m.VerificaComplanareNTE(0);
    const DatiPressoflessione& d = r.datiPressoflessione;
    QVERIFY(vicino(d.MPressoflessione[2], 25.0));
    QVERIFY(vicino(d.sigmaPressoflessione[2], N / 1.2));
    QVERIFY2(vicino(d.MUltimoPressoflessione[2], Mu), qPrintable(QString::number(d.MUltimoPressoflessione[2])));
    // In the linear row s0 is 50 and Mu about 61.2, so the factor is about 2.45. The acting moment
    // enters by its size, MY being negative.
    QVERIFY(vicino(r.CsPressoflessione[2], std::fabs(Mu / 25.0)));
}

void TestSolaiDeformabili::minimoDelPiano()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).setto({0, 200}, {400, 200});
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.cond = 1;
    for (Tsetto* s : e.settiDi(0))
        s->risultati.N[0] = 60.0;
    m.tuttoVerificato = true;

    // No moment anywhere: every factor unbounded, the minimum stays 1e99
    // with the first wall.
    m.VerificaComplanareNTE(0);
    const MinimiPiano& minimi = w.piani.first()->risultati.minimiPiano;
    QCOMPARE(e.settoDi(0, 0)->risultati.CsPressoflessione[0], 1e99);
    QCOMPARE(minimi.minPressoflessione[0], 1e99);
    QCOMPARE(minimi.settoMinPressoflessione[0], e.settoDi(0, 0));
    QVERIFY(m.tuttoVerificato);

    // L^2 t s0 / 2 is 120 here, so while s0 stays below 0.85 fd the factor is under 0.12 and this
    // wall takes the minimum from the first.
    e.settoDi(0, 1)->risultati.MY[0] = 1000.0;
    m.VerificaComplanareNTE(0);
    QCOMPARE(minimi.settoMinPressoflessione[0], e.settoDi(0, 1));
    QVERIFY(minimi.minPressoflessione[0] < 1.0);
    QVERIFY(!m.tuttoVerificato);

    // A floor without live walls leaves the verdict alone.
    e.piano(6.0);
    // The previous check left the flag false; it has to be raised again for the empty floor to
    // show anything.
    m.tuttoVerificato = true;
    m.VerificaComplanareNTE(1);
    QVERIFY(m.tuttoVerificato);
}

PILASTRIX_TEST_MAIN(TestSolaiDeformabili)
#include "tst_solaideformabili.moc"
