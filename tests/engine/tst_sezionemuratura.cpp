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

// Points of the domain worked out by hand from plane sections: the strain
// at the compressed edge ec and at the tension end bar es (depth d = h - d')
// give each bar its strain, eps(y) = -ec + (ec + es) (h - y) / d at y from
// the tension edge (tension positive); the steel takes Es eps up to +-fyd;
// the masonry block is fd over 0.8 x, x = d ec / (ec + es). N counts
// compression positive, M is taken about the section's centre, a bar adding
// (h/2 - y) sigma A.

namespace {

bool vicinoRelativo(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// Index of a point in the domain: families of 49, 49, 99, 49 and 49 points.
int indice(int famiglia, int i)
{
    const int inizio[] = {0, 0, 49, 98, 197, 246};
    return inizio[famiglia] + i;
}

void controllaPunto(const DominioSezione& dominio, int k, int zona, double N, double M)
{
    const PuntoDominio& p = dominio[size_t(k)];
    QCOMPARE(p.famiglia, zona);
    QVERIFY2(vicinoRelativo(p.N, N), qPrintable(QStringLiteral("N %1 invece di %2").arg(p.N, 0, 'g', 17).arg(N, 0, 'g', 17)));
    QVERIFY2(vicinoRelativo(p.M, M), qPrintable(QStringLiteral("M %1 invece di %2").arg(p.M, 0, 'g', 17).arg(M, 0, 'g', 17)));
}

} // namespace

void TestSezioneMuratura::puntiAManoDueStrati_data()
{
    QTest::addColumn<int>("zona");
    QTest::addColumn<int>("punto");
    QTest::addColumn<double>("Nu");
    QTest::addColumn<double>("Mu");

    // b 100, h 30, d' 3 cm (d 27, lever of the layers h/2 - d' = 12), As 2
    // cm2 a layer, fyd 3900, fd 20, Es 2e6 kg/cm2: eyd 0.00195, fyd As 7800
    // kg; the block C = 0.8 x 20 x 100 x = 1600 x.
    QTest::newRow("trazione pura") << 1 << indice(1, 0) << -15600.0 << 0.0;
    {
        // ec = -0.01 x 2 / 48 (the edge in tension), es 0.01: the upper
        // layer at 0.01/24 + (0.01 - 0.01/24) x 3 / 27 = 0.0014815, elastic.
        const double s = 2e6 * (0.01 / 24 + (0.01 - 0.01 / 24) * 3.0 / 27.0);
        QTest::newRow("tutta tesa") << 1 << indice(1, 46) << -2.0 * (3900.0 + s) << 12.0 * 2.0 * (3900.0 - s);
    }
    {
        // ec 0.001, es 0.01: x = 27 x 0.001 / 0.011; the upper layer at
        // -0.001 + 0.011 x 3 / 27 = +0.000222, in tension.
        const double x = 27.0 * 0.001 / 0.011;
        const double s = 2e6 * (0.011 * 3.0 / 27.0 - 0.001);
        QTest::newRow("ec 0.001, es 0.01") << 2 << indice(2, 10) << 1600.0 * x - 7800.0 - 2.0 * s
                                           << 1600.0 * x * (15.0 - 0.4 * x) + 12.0 * 7800.0 - 12.0 * 2.0 * s;
    }
    // ec 0.0035, es 0.01: x = 7, the upper layer at -0.0035 + 0.0135 x 3 /
    // 27 = -0.002, yielding in compression: N = 11200 + 7800 - 7800,
    // M = 11200 x (15 - 2.8) + 2 x 7800 x 12.
    QTest::newRow("ec 0.0035, es 0.01") << 2 << indice(2, 35) << 11200.0 << 11200.0 * 12.2 + 187200.0;
    {
        // Balanced: ec 0.0035, es = eyd; x = 0.0035 x 27 / 0.00545; the
        // upper layer at -0.0035 + 0.00545 x 3 / 27 = -0.00289 yields.
        const double x = 0.0035 * 27.0 / 0.00545;
        QTest::newRow("bilanciato") << 3 << indice(3, 0) << 1600.0 * x << 1600.0 * x * (15.0 - 0.4 * x) + 187200.0;
    }
    // ec 0.0035, es 0.001 (2000 kg/cm2): x = 0.0945 / 0.0045 = 21, C =
    // 33600, the upper layer yields: N = 33600 + 7800 - 4000, M = 33600 x
    // 6.6 + 7800 x 12 + 4000 x 12.
    QTest::newRow("ec 0.0035, es 0.001") << 4 << indice(4, 10) << 37400.0 << 363360.0;
    // ec 0.0035, es 0: x = d = 27, C = 43200; N = 43200 + 7800, M = 43200 x
    // (15 - 10.8) + 7800 x 12.
    QTest::newRow("asse neutro al ferro teso") << 4 << indice(4, 0) << 51000.0 << 275040.0;
    // The straight stretch to the whole section compressed (N = 60000 +
    // 15600, M = 0): its sixth point 0.295 N0 = 17700 kg on.
    QTest::newRow("tratto finale") << 5 << indice(5, 5) << 68700.0 << 275040.0 * (1.0 - 17700.0 / 24600.0);
    // Symmetric and wholly compressed: no moment.
    QTest::newRow("compressione pura") << 5 << indice(5, 48) << 75600.0 << 0.0;
}

void TestSezioneMuratura::puntiAManoDueStrati()
{
    QFETCH(int, zona);
    QFETCH(int, punto);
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
    controllaPunto(dominioSezione(s, BarreDiffuse()), punto, zona, Nu, Mu);
    // The check chooses that point for its own axial force.
    const EsitoSezione e = verificaDueStrati(0.0, Nu, s);
    QCOMPARE(e.zona, zona);
    QVERIFY(vicinoRelativo(e.Nu, Nu));
    QVERIFY(vicinoRelativo(e.Mu, Mu));
}

void TestSezioneMuratura::puntiAManoBarreDiffuse_data()
{
    QTest::addColumn<int>("zona");
    QTest::addColumn<int>("punto");
    QTest::addColumn<double>("Nu");
    QTest::addColumn<double>("Mu");

    // b 30, h 200, d' 10 cm (d 190, lever of the end bars 90), end bars
    // As 2 cm2, bars of 1 cm2 at 100, 140 and 185 cm from the tension edge;
    // fyd 3900, fd 20, Es 2e6 kg/cm2 (eyd 0.00195); C = 0.8 x 20 x 30 x =
    // 480 x. Levers h/2 - y: 90, -90, 0, -40, -85.
    QTest::newRow("trazione pura") << 1 << indice(1, 0) << -7.0 * 3900.0 << 3900.0 * (-40.0 - 85.0);
    {
        // ec = -0.01 / 48, es 0.01: the upper end bar (y 190) at 0.01/48 +
        // (0.01 - 0.01/48) x 10 / 190 and the bar at 185 at 0.01/48 +
        // (0.01 - 0.01/48) x 15 / 190, both elastic; the others yield.
        const double e0 = 0.01 / 48, g = (0.01 - e0) / 190.0;
        const double s190 = 2e6 * (e0 + g * 10.0), s185 = 2e6 * (e0 + g * 15.0);
        QTest::newRow("tutta tesa") << 1 << indice(1, 47) << -(2 * 3900.0 + 2 * s190 + 3900.0 + 3900.0 + s185)
                                    << 90.0 * 2 * 3900.0 - 90.0 * 2 * s190 - 40.0 * 3900.0 - 85.0 * s185;
    }
    {
        // ec 0.0035, es 0.01: x = 190 x 0.0035 / 0.0135. The bar at 140
        // (60 cm from the top) stretches by -0.0035 + 0.0135 x 60 / 190 =
        // 0.00076, elastic: plane sections, not 0.01 (1 - 130 / 190). The
        // upper end bar and the bar at 185 yield in compression, the bar at
        // 100 and the lower end bar in tension.
        const double x = 190.0 * 0.0035 / 0.0135;
        const double s140 = 2e6 * (0.0135 * 60.0 / 190.0 - 0.0035);
        QTest::newRow("ec 0.0035, es 0.01") << 2 << indice(2, 35) << 480.0 * x - s140
                                            << 480.0 * x * (100.0 - 0.4 * x) + 2 * 90.0 * 2 * 3900.0 - 40.0 * s140
                                                   + 85.0 * 3900.0;
    }
    {
        // Balanced: ec 0.0035, es = eyd; x = 0.0035 x 190 / 0.00545; the
        // bars at 100 and 140 are compressed elastically (-0.0035 + 0.00545
        // x 100 / 190 and x 60 / 190), the upper end bar and the one at 185
        // yield in compression.
        const double x = 0.0035 * 190.0 / 0.00545;
        const double s100 = 2e6 * (0.00545 * 100.0 / 190.0 - 0.0035);
        const double s140 = 2e6 * (0.00545 * 60.0 / 190.0 - 0.0035);
        QTest::newRow("bilanciato") << 3 << indice(3, 0) << 480.0 * x - s100 - s140 + 3900.0
                                    << 480.0 * x * (100.0 - 0.4 * x) + 2 * 90.0 * 2 * 3900.0 - 40.0 * s140
                                           + 85.0 * 3900.0;
    }
    {
        // ec 0.0035, es 0.001 (2000 kg/cm2): x = 0.665 / 0.0045; the bar at
        // 100 at -0.0035 + 0.0045 x 100 / 190, elastic; the others above it
        // yield in compression.
        const double x = 0.665 / 0.0045;
        const double s100 = 2e6 * (0.0045 * 100.0 / 190.0 - 0.0035);
        QTest::newRow("ec 0.0035, es 0.001") << 4 << indice(4, 10) << 480.0 * x - 4000.0 + 7800.0 - s100 + 2 * 3900.0
                                             << 480.0 * x * (100.0 - 0.4 * x) + 90.0 * 4000.0 + 90.0 * 7800.0
                                                    + 40.0 * 3900.0 + 85.0 * 3900.0;
    }
    // Every bar yielding in compression: N = 120000 + 7 x 3900, M = 3900 x
    // (40 + 85) from the two upper bars, off the centre.
    QTest::newRow("compressione pura") << 5 << indice(5, 48) << 147300.0 << 487500.0;
}

void TestSezioneMuratura::puntiAManoBarreDiffuse()
{
    QFETCH(int, zona);
    QFETCH(int, punto);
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
    const double area[] = {1.0, 1.0, 1.0};
    const double posizione[] = {100.0, 140.0, 185.0};
    double tensione[] = {0.0, 0.0, 0.0};
    const BarreDiffuse barre{3, area, posizione, tensione};
    controllaPunto(dominioSezione(s, barre), punto, zona, Nu, Mu);
    // Families 3 to 5 must exceed the applied force: just below the point.
    const double N = zona >= 3 ? Nu - 1e-7 * 120000.0 : Nu;
    const EsitoSezione e = verificaConBarreDiffuse(0.0, N, s, barre);
    QCOMPARE(e.zona, zona);
    QVERIFY2(vicinoRelativo(e.Nu, Nu), qPrintable(QString::number(e.Nu, 'g', 17)));
    QVERIFY2(vicinoRelativo(e.Mu, Mu), qPrintable(QString::number(e.Mu, 'g', 17)));
}

PILASTRIX_TEST_MAIN(TestSezioneMuratura)

#include "tst_sezionemuratura.moc"
