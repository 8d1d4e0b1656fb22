// The in-plane shear check of ordinary masonry walls: sliding on the
// compressed part of regular masonry, diagonal cracking of irregular
// masonry.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// A 4 m wall, 30 cm thick (A = 1.2 m2), of the default material
// (fvk0 6 t/m2, gammaM 2.5), in condition 1 of a linear seismic run.
struct Banco {
    MainWindow w;
    Edificio e{w};
    PXcalcoli& m = *w.calcoliOrdinaria;
    Tsetto* s = nullptr;

    explicit Banco(double altezza = 3.0, QPointF fine = {400, 0})
    {
        e.piano(3.0).setto({0, 0}, fine, 30.0, altezza);
        s = e.ultimoSetto();
        m.cond = 1;
        m.calcoloSismico = true;
        m.datiGenerali.tipoCalcolo = 1;
        m.datiGenerali.gammaMord = 1.0;
        m.tuttoVerificato = true;
    }
    RisultatiSetto& r() { return s->risultati; }
    const DatiTaglio& d() { return s->risultati.datiTaglio[0]; }
};

bool vicino(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

class TestVerificaTaglio : public QObject
{
    Q_OBJECT

private slots:
    void frazioneCompressa_data();
    void frazioneCompressa();
    void resistenzaDiProgetto_data();
    void resistenzaDiProgetto();
    void muraturaIrregolare_data();
    void muraturaIrregolare();
    void esitoEVerdetto();
    void taglioNelPianoDelSetto();
};

void TestVerificaTaglio::frazioneCompressa_data()
{
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("Vt");

    // N = 60 t: Vt = (beta A fvk0 + 0.4 N) / 2 while beta > 0.
    QTest::newRow("e = L/6") << 4.0 / 6.0 << 1.0 << 15.6;
    QTest::newRow("appena oltre L/6") << 4.0 / 6.0 + 0.004 << 0.997 << (0.997 * 1.2 * 6.0 + 24.0) / 2.0;
    QTest::newRow("meta della sezione") << 1.0 << 0.75 << (0.75 * 1.2 * 6.0 + 24.0) / 2.0;
    QTest::newRow("e = L/2") << 2.0 << 0.0 << 0.0;
    QTest::newRow("oltre L/2") << 2.1 << 0.0 << 0.0;
}

void TestVerificaTaglio::frazioneCompressa()
{
    QFETCH(double, e);
    QFETCH(double, beta);
    QFETCH(double, Vt);
    Banco b;
    b.r().N[0] = 60.0;
    b.r().TX[0] = 10.0;
    b.r().Eb[0][0] = b.r().Eb[0][1] = b.r().Eb[0][2] = e;
    b.m.VerificaTaglioNTE(0, b.s);
    QVERIFY2(vicino(b.d().slot[1], beta), qPrintable(QString::number(b.d().slot[1], 'g', 12)));
    QVERIFY2(vicino(b.d().slot[4], Vt), qPrintable(QString::number(b.d().slot[4], 'g', 12)));
    QCOMPARE(b.d().slot[0], 10.0);
    QCOMPARE(b.d().slot[3], 1.2);
    QVERIFY(std::isfinite(b.d().slot[5]));
    QVERIFY(vicino(b.r().CsTaglio[0], Vt / 10.0));
    // No compressed part: no strength, and the wall fails.
    if (beta == 0.0) {
        QCOMPARE(b.d().slot[5], 0.0);
        QVERIFY(!b.d().verificato);
        QVERIFY(!b.m.tuttoVerificato);
    } else {
        QVERIFY(b.d().verificato);
        QVERIFY(b.m.tuttoVerificato);
    }
}

void TestVerificaTaglio::resistenzaDiProgetto_data()
{
    QTest::addColumn<bool>("sismico");
    QTest::addColumn<int>("tipoCalcolo");
    QTest::addColumn<double>("fvd");

    // sigma = 60 / 1.2 = 50, FC 1.25.
    QTest::newRow("sismico lineare") << true << 1 << (6.0 + 20.0) / (2.0 * 1.25);
    QTest::newRow("sismico non lineare") << true << 2 << (6.0 / 0.7 + 20.0) / 1.25;
    QTest::newRow("non sismico") << false << 1 << (6.0 + 20.0) / (2.5 * 1.25);
}

void TestVerificaTaglio::resistenzaDiProgetto()
{
    QFETCH(bool, sismico);
    QFETCH(int, tipoCalcolo);
    QFETCH(double, fvd);
    Banco b;
    b.m.calcoloSismico = sismico;
    b.m.datiGenerali.tipoCalcolo = tipoCalcolo;
    b.m.datiGenerali.gammaMord = 1.25;
    b.r().N[0] = 60.0;
    b.r().TX[0] = 5.0;
    b.m.VerificaTaglioNTE(0, b.s);
    QVERIFY(vicino(b.d().slot[5], fvd));
    QVERIFY(vicino(b.d().slot[4], 1.2 * fvd));
}

void TestVerificaTaglio::muraturaIrregolare_data()
{
    QTest::addColumn<double>("altezza");
    QTest::addColumn<double>("b");

    // The shape factor H / L within 1 and 1.5.
    QTest::newRow("tozzo: 1") << 3.0 << 1.0;
    QTest::newRow("1.25") << 5.0 << 1.25;
    QTest::newRow("snello: 1.5") << 8.0 << 1.5;
}

void TestVerificaTaglio::muraturaIrregolare()
{
    QFETCH(double, altezza);
    QFETCH(double, b);
    Banco banco(altezza);
    banco.w.materiali[0]->tipoMuratura = 1;
    RisultatiSetto& r = banco.r();
    r.NSezione[0][0] = 54.0;  // sigma0 = 45 on the whole section
    r.N[0] = 1000.0;          // not read: the top section governs
    r.Eb[0][0] = 3.0;         // nor is the eccentricity
    r.TX[0] = 10.0;
    banco.m.VerificaTaglioNTE(0, banco.s);
    // tau0d = fvk0 / (2 FC) = 3; Vt = L t / b 1.5 tau0d sqrt(1 + sigma0 / (1.5 tau0d)).
    const double Vt = 1.2 / b * 4.5 * std::sqrt(11.0);
    QVERIFY2(vicino(banco.d().slot[4], Vt), qPrintable(QString::number(banco.d().slot[4], 'g', 12)));
    QCOMPARE(banco.d().slot[1], 1.0);
    QVERIFY(vicino(banco.d().slot[5], 0.4 * 45.0 + 3.0));

    // Tension beyond the cracking limit leaves no resistance, and no NaN.
    r.NSezione[0][0] = -10.0;
    banco.m.VerificaTaglioNTE(0, banco.s);
    QCOMPARE(banco.d().slot[4], 0.0);
    QCOMPARE(banco.r().CsTaglio[0], 0.0);
}

void TestVerificaTaglio::esitoEVerdetto()
{
    Banco b;
    b.r().N[0] = 60.0;
    b.r().TX[0] = 1.0;
    b.m.VerificaTaglioNTE(0, b.s);
    // Resistance equal to the action is verified.
    b.r().TX[0] = -b.d().slot[4];
    b.m.VerificaTaglioNTE(0, b.s);
    QVERIFY(b.d().verificato);
    QCOMPARE(b.r().CsTaglio[0], 1.0);
    QVERIFY(b.m.tuttoVerificato);

    // A failing wall clears the verdict, a sound one does not set it again.
    b.r().TX[0] = 100.0;
    b.m.VerificaTaglioNTE(0, b.s);
    QVERIFY(!b.d().verificato);
    QVERIFY(!b.m.tuttoVerificato);
    b.r().TX[0] = 0.0;
    b.m.VerificaTaglioNTE(0, b.s);
    QVERIFY(b.d().verificato);
    QCOMPARE(b.r().CsTaglio[0], 1e99);  // no shear: unbounded
    QVERIFY(!b.m.tuttoVerificato);
}

void TestVerificaTaglio::taglioNelPianoDelSetto()
{
    Banco b(3.0, {0, 400});  // along Y
    b.r().N[0] = 60.0;
    b.r().TX[0] = 50.0;  // across the wall: no share
    b.r().TY[0] = -4.0;
    b.m.VerificaTaglioNTE(0, b.s);
    QVERIFY(vicino(b.d().slot[0], 4.0));
}

PILASTRIX_TEST_MAIN(TestVerificaTaglio)
#include "tst_verificataglio.moc"
