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

PILASTRIX_TEST_MAIN(TestSezioneMuratura)

#include "tst_sezionemuratura.moc"
