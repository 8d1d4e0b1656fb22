// Resistance of a reinforced masonry section by strain compatibility.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/sezionemuratura.h"
#include "testmain.h"

namespace {

// An in-plane section 30 x 400 cm with two 2 cm2 end bars at 15 cm (the
// default cover), fd 20 and fyd 3900 kg/cm2.
constexpr double b = 30.0, h = 400.0, fd = 20.0, fyd = 3900.0, As = 2.0;
constexpr double N0 = b * h * fd;
constexpr double M0 = fd * b * h * h;

struct Esito {
    int zona = -1;
    double Nu = -7.0;
    double Mu = -7.0;
    bool verificato = true;
};

Esito nelPiano(PXcalcoli* m, double M, double N)
{
    Esito e;
    m->VerificaMuraturaNTE(M, N, As, fyd, fd, b, h, e.zona, e.Nu, e.Mu, e.verificato);
    return e;
}

Esito fuoriPiano(PXcalcoli* m, double M, double N, double larghezza = b)
{
    Esito e;
    m->VerificaMuraturaNTEOrt(M, N, As, fyd, fd, larghezza, h, 15.0, e.zona, e.Nu, e.Mu, e.verificato);
    return e;
}

} // namespace

class TestSezioneMuratura : public QObject
{
    Q_OBJECT

private slots:
    void nessunPunto_data();
    void nessunPunto();
    void segnoDelloSforzo_data();
    void segnoDelloSforzo();
    void verificatoSoloSeMaggiore();
    void fineDelDominio_data();
    void fineDelDominio();
    void oltreLaCompressioneMassima();
    void puntiAManoDueStrati_data();
    void puntiAManoDueStrati();
    void puntiAManoBarreDiffuse_data();
    void puntiAManoBarreDiffuse();
};

void TestSezioneMuratura::nessunPunto_data()
{
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("larghezza");

    QTest::newRow("sforzo nullo") << 0.0 << b;
    QTest::newRow("oltre dieci volte N0") << 12.0 * N0 << b;
    QTest::newRow("sezione senza larghezza") << 0.3 * N0 << 0.0;
}

void TestSezioneMuratura::nessunPunto()
{
    QFETCH(double, N);
    QFETCH(double, larghezza);
    MainWindow w;
    PXcalcoli* m = w.calcoliArmata;
    m->armaturaDiffusa.numeroFerri = 0;
    // No resistance found: nothing of what the caller passed stays.
    const Esito o = fuoriPiano(m, 0.0, N, larghezza);
    QCOMPARE(o.zona, 0);
    QCOMPARE(o.Nu, 0.0);
    QCOMPARE(o.Mu, 0.0);
    QVERIFY(!o.verificato);
    if (larghezza > 0.0) {
        const Esito p = nelPiano(m, 0.0, N);
        QCOMPARE(p.zona, 0);
        QCOMPARE(p.Nu, 0.0);
        QVERIFY(!p.verificato);
    }
}

void TestSezioneMuratura::segnoDelloSforzo_data()
{
    QTest::addColumn<double>("N");
    QTest::newRow("compressione") << 0.3 * N0;
    QTest::newRow("poca compressione") << 0.01 * N0;
    QTest::newRow("trazione") << -0.02 * N0;
}

void TestSezioneMuratura::segnoDelloSforzo()
{
    QFETCH(double, N);
    MainWindow w;
    PXcalcoli* m = w.calcoliArmata;
    m->armaturaDiffusa.numeroFerri = 0;
    for (const Esito& e : {fuoriPiano(m, 0.0, N), nelPiano(m, 0.0, N)}) {
        QVERIFY(e.zona >= 1 && e.zona <= 5);
        // The chosen point has the applied force's sign and lies near it on
        // the domain's grid.
        QVERIFY(e.Nu * N > 0.0);
        QVERIFY(std::fabs(e.Nu - N) < 0.05 * N0);
        QVERIFY(e.Mu > 0.0);
        QVERIFY(e.verificato);
    }
}

void TestSezioneMuratura::verificatoSoloSeMaggiore()
{
    MainWindow w;
    PXcalcoli* m = w.calcoliArmata;
    m->armaturaDiffusa.numeroFerri = 0;
    const double N = 0.3 * N0;
    const double Mu = nelPiano(m, 0.0, N).Mu;
    QVERIFY(!nelPiano(m, Mu, N).verificato);
    QVERIFY(nelPiano(m, Mu * (1 - 1e-9), N).verificato);
    const double MuOrt = fuoriPiano(m, 0.0, N).Mu;
    QVERIFY(!fuoriPiano(m, MuOrt, N).verificato);
}

void TestSezioneMuratura::fineDelDominio_data()
{
    QTest::addColumn<int>("barre");
    QTest::addColumn<double>("Nmax");

    // Every bar yields in compression at the end of the domain.
    QTest::newRow("senza barre diffuse") << 0 << 2 * fyd * As + b * h * fd;
    QTest::newRow("una barra a meta'") << 1 << 2 * fyd * As + b * h * fd + fyd * 5.0;
}

void TestSezioneMuratura::fineDelDominio()
{
    QFETCH(int, barre);
    QFETCH(double, Nmax);
    MainWindow w;
    PXcalcoli* m = w.calcoliArmata;
    PXcalcoli::ArmaturaDiffusa& a = m->armaturaDiffusa;
    a.dimensiona(1);
    a.numeroFerri = barre;
    a.area[0] = 5.0;
    a.posizione[0] = h / 2;
    a.tensione[0] = 0.0;

    // Just below the end point: the family-5 points clamped to it are the
    // nearest, and there the bars at mid-depth add no moment.
    const Esito e = nelPiano(m, 0.0, Nmax - 0.001 * N0);
    QCOMPARE(e.zona, 5);
    QCOMPARE(e.Nu, Nmax);
    QVERIFY(std::fabs(e.Mu) < 1e-9 * M0);
    if (barre > 0)
        QCOMPARE(a.tensione[0], -fyd);
}

void TestSezioneMuratura::oltreLaCompressioneMassima()
{
    MainWindow w;
    PXcalcoli* m = w.calcoliArmata;
    m->armaturaDiffusa.numeroFerri = 0;
    const double N = 1.05 * (2 * fyd * As + b * h * fd);
    // Out of plane the end point is still the nearest...
    const Esito o = fuoriPiano(m, 0.0, N);
    QCOMPARE(o.zona, 5);
    QVERIFY(o.Nu < N);
    // ...in plane the points of families 3 to 5 must exceed the applied
    // force, so only the first two families remain.
    const Esito p = nelPiano(m, 0.0, N);
    QVERIFY(p.zona == 1 || p.zona == 2);
    QVERIFY(p.Nu > 0.0 && p.Nu < N);
}

// Points of the domain worked out by hand from the equilibrium of one strain
// state of each family: masonry block 0.8 fd over 0.8 x, masonry at 0.0035
// or steel at 0.01, steel elastic up to eyd = fyd / Es. The applied N is the
// point's own (just below it where the point must exceed it), so the point
// is the one chosen.

namespace {

bool vicinoRelativo(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

void TestSezioneMuratura::puntiAManoDueStrati_data()
{
    QTest::addColumn<int>("zona");
    QTest::addColumn<double>("Nu");
    QTest::addColumn<double>("Mu");

    // b 100, h 30, d' 3 cm (d 27, lever of the layers h/2 - d' = 12), As 2
    // cm2 a layer, fyd 3900, fd 20, Es 2e6 kg/cm2: eyd 0.00195, fyd As
    // 7800 kg; both layers yield in tension in families 1 to 3.
    // 1: N = -2 x 7800; M = 15600 x 12.
    QTest::newRow("famiglia 1") << 1 << -15600.0 << 187200.0;
    // 2: ec 0.001, x = 27 x 0.001 / 0.011 = 2.4545; C = 0.8 x 20 x 100 x
    // x = 3927.27; N = C - 15600; M = C (15 - 0.4 x) + 187200.
    QTest::newRow("famiglia 2") << 2 << -11672.727272727272 << 242253.22314049586;
    // 3: es = eyd + 0.002 = 0.00395, x = 0.0035 x 27 / 0.00745 = 12.6846;
    // N = 1600 x - 15600; M = C (15 - 0.4 x) + 187200.
    QTest::newRow("famiglia 3") << 3 << 4695.302013422817 << 388654.7092473312;
    // 4: es 0.001 (elastic, 2000 kg/cm2), x = 0.0945 / 0.0045 = 21;
    // C = 33600; N = C - 2 x 2000 x 2 = 25600; M = 33600 x 6.6 + 8000 x 12.
    QTest::newRow("famiglia 4") << 4 << 25600.0 << 317760.0;
    // 5: the line from family 4's first point (x = d: n 43200 / 60000 =
    // 0.72, m 43200 x 4.2 / 1.8e6 = 0.1008) to n = (15600 + 60000) / 60000
    // = 1.26, m = -187200 / 1.8e6 = -0.104; its sixth point n = 0.72 + 0.045
    // + 0.25 = 1.015, m = 0.1008 - 0.295 x 0.2048 / 0.54.
    QTest::newRow("famiglia 5") << 5 << 60900.0 << -19946.66666666677;
}

void TestSezioneMuratura::puntiAManoDueStrati()
{
    QFETCH(int, zona);
    QFETCH(double, Nu);
    QFETCH(double, Mu);
    SezioneMuratura s;
    s.As = 2.0;
    s.fyd = 3900.0;
    s.fd = 20.0;
    s.b = 100.0;
    s.h = 30.0;
    s.copriferro = 3.0;
    s.Es = 2.0e6;
    const EsitoSezione e = verificaDueStrati(0.0, Nu, s);
    QCOMPARE(e.zona, zona);
    QVERIFY2(vicinoRelativo(e.Nu, Nu), qPrintable(QString::number(e.Nu, 'g', 17)));
    QVERIFY2(vicinoRelativo(e.Mu, Mu), qPrintable(QString::number(e.Mu, 'g', 17)));
}

void TestSezioneMuratura::puntiAManoBarreDiffuse_data()
{
    QTest::addColumn<int>("zona");
    QTest::addColumn<double>("Nu");
    QTest::addColumn<double>("Mu");

    // b 30, h 200, d' 10 cm (d 190, lever of the end bars 90), end bars
    // As 2 cm2, bars of 1 cm2 at 100 and 185 cm from the tension edge; fyd
    // 3900, fd 20, Es 2e6 kg/cm2 (eyd 0.00195). N0 = 120000 kg,
    // M0 = 2.4e7 kg cm. A bar's stress is tension positive, its moment
    // (100 - y) sigma A.
    // 1: e1 = eyd / 2 (975 x 2 kg/cm2 at the upper end bar), strain
    // 0.01 - (y - 10) g with g = (0.01 - e1) / 190: the bar at 100 yields,
    // the one at 185 takes 2e6 x (0.01 - 175 g) = 3375.
    // N = -7800 - 1950 x 2 - 3900 - 3375; M = (3900 - 1950) x 2 x 90 -
    // 85 x 3375.
    QTest::newRow("famiglia 1") << 1 << -18975.0 << 64125.0;
    // 2: ec 0.003, x = 190 x 0.003 / 0.013 = 43.846; the upper end bar at
    // 2e6 x 0.003 x (x - 10) / x, beyond fyd: 3900 in compression; the bar
    // at 185 (15 cm from the top, inside x) yields in compression, the one
    // at 100 in tension. N = C + 7800 - 7800 - 3900 + 3900; M = C (100 -
    // 0.4 x) + 7800 x 2 x 90 + 85 x 3900, C = 0.8 x 20 x 30 x x.
    QTest::newRow("famiglia 2") << 2 << 21046.153846153848 << 3470998.224852071;
    // 3: es = eyd + 0.002, x = 0.0035 x 190 / 0.00745 = 89.262; both end
    // bars at fyd; the bar at 100 yields in tension, the one at 185 in
    // compression. N = C; M = C (100 - 0.4 x) + 15600 x 90 + 85 x 3900.
    QTest::newRow("famiglia 3") << 3 << 42845.63758389262 << 4490273.208414035;
    // 4: es 0.001 (lower end bar 2000 kg/cm2), x = 0.665 / 0.0045 =
    // 147.78; the bar at 100 is compressed elastically, 2e6 x 0.0035 x
    // (x - 100) / x = 2263.16; the one at 185 yields.
    // N = 7800 - 4000 + C + 2263.16 + 3900; M = C (100 - 0.4 x) + 5900 x 2 x
    // 90 + 85 x 3900.
    QTest::newRow("famiglia 4") << 4 << 80896.49122807017 << 4293885.185185185;
    // 5: the line from family 4's first point (x = 190: n = (7800 + 91200
    // + 3315.79 + 3900) / N0, m = (91200 x 24 + 3900 x 2 x 90 + 85 x 3900)
    // / M0) to every bar yielding in compression (n = (15600 + 120000 +
    // 7800) / N0, m = 85 x 3900 / M0); its sixth point, 0.045 + 0.25 on.
    QTest::newRow("famiglia 5") << 5 << 141615.7894736842 << 470209.2993630571;
}

void TestSezioneMuratura::puntiAManoBarreDiffuse()
{
    QFETCH(int, zona);
    QFETCH(double, Nu);
    QFETCH(double, Mu);
    SezioneMuratura s;
    s.As = 2.0;
    s.fyd = 3900.0;
    s.fd = 20.0;
    s.b = 30.0;
    s.h = 200.0;
    s.copriferro = 10.0;
    s.Es = 2.0e6;
    const double area[] = {1.0, 1.0};
    const double posizione[] = {100.0, 185.0};
    double tensione[] = {0.0, 0.0};
    const BarreDiffuse barre{2, area, posizione, tensione};
    // Families 3 to 5 must exceed the applied force: just below the point.
    const double N = zona >= 3 ? Nu - 1e-6 * 120000.0 : Nu;
    const EsitoSezione e = verificaConBarreDiffuse(0.0, N, s, barre);
    QCOMPARE(e.zona, zona);
    QVERIFY2(vicinoRelativo(e.Nu, Nu), qPrintable(QString::number(e.Nu, 'g', 17)));
    QVERIFY2(vicinoRelativo(e.Mu, Mu), qPrintable(QString::number(e.Mu, 'g', 17)));
}

PILASTRIX_TEST_MAIN(TestSezioneMuratura)

#include "tst_sezionemuratura.moc"
