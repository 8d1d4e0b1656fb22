// The response spectra of NTC 2008 §3.2.3: soil coefficients of table
// 3.2.V with their bounds, corner periods, and every branch of the
// horizontal and vertical ordinates.
#include <QtTest>

#include <cmath>

#include "engine/spettro.h"
#include "testmain.h"

// Checks the spectrum functions directly on numbers, with no building or window behind them. Soil
// category, F0 ag and Tc* give the coefficients, parametriStatoLimite gathers these with the
// corner periods, and the continuity test of the horizontal spectrum passes that result on to the
// ordinate function. The other ordinate tests use fixed parameters, so a wrong coefficient does
// not disturb them. QtTest runs each `_data` slot before the test of the same name and repeats the
// test once per row; the tests share no state and need no order among themselves. Values are
// compared within 1e-12, jumps at the corner periods within 1e-7.
class TestSpettro : public QObject
{
    Q_OBJECT

private slots:
    void categorie();
    void tabellaSS_data();
    void tabellaSS();
    void tabellaCC_data();
    void tabellaCC();
    void periodiEFv();
    void orizzontale_data();
    void orizzontale();
    void verticale_data();
    void verticale();
    void continuitaOrizzontale_data();
    void continuitaOrizzontale();
    void continuitaVerticale_data();
    void continuitaVerticale();
    void ortogonale_data();
    void ortogonale();
    void ortogonaleContinuoSottoPlateau();
};

// Categories are the integers 1 to 5, standing for soils A to E in the tables below; the values
// just outside the range must be refused.
void TestSpettro::categorie()
{
    for (int c = 1; c <= 5; ++c)
        QVERIFY(categoriaSuoloValida(c));
    QVERIFY(!categoriaSuoloValida(0));
    QVERIFY(!categoriaSuoloValida(6));
    QVERIFY(!categoriaSuoloValida(-1));
}

void TestSpettro::tabellaSS_data()
{
    QTest::addColumn<int>("suolo");
    QTest::addColumn<double>("F0ag");
    QTest::addColumn<double>("grezzo");
    QTest::addColumn<double>("limitato");

    QTest::newRow("A") << 1 << 0.7 << 1.00 << 1.00;
    QTest::newRow("B sopra 1.20") << 2 << 0.1 << 1.36 << 1.20;
    QTest::newRow("B dentro") << 2 << 0.6 << 1.16 << 1.16;
    QTest::newRow("B sotto 1.00") << 2 << 1.5 << 0.80 << 1.00;
    QTest::newRow("C sopra 1.50") << 3 << 0.2 << 1.58 << 1.50;
    QTest::newRow("C dentro") << 3 << 0.5 << 1.40 << 1.40;
    QTest::newRow("C sotto 1.00") << 3 << 1.2 << 0.98 << 1.00;
    QTest::newRow("D sopra 1.80") << 4 << 0.3 << 1.95 << 1.80;
    QTest::newRow("D dentro") << 4 << 0.6 << 1.50 << 1.50;
    QTest::newRow("D sotto 0.90") << 4 << 1.2 << 0.60 << 0.90;
    QTest::newRow("E sopra 1.60") << 5 << 0.3 << 1.67 << 1.60;
    QTest::newRow("E dentro") << 5 << 0.6 << 1.34 << 1.34;
    QTest::newRow("E sotto 1.00") << 5 << 1.0 << 0.90 << 1.00;
}

// The raw and the bounded function are checked apart, so an error in the formula is not hidden by
// the bounds. For parametriStatoLimite the product is split into ag = F0ag / 2.5 and F0 = 2.5,
// which multiply back to F0ag up to rounding.
void TestSpettro::tabellaSS()
{
    QFETCH(int, suolo);
    QFETCH(double, F0ag);
    QFETCH(double, grezzo);
    QFETCH(double, limitato);
    QVERIFY(std::fabs(SSNonLimitato(suolo, F0ag) - grezzo) < 1e-12);
    QVERIFY(std::fabs(SSLimitato(suolo, F0ag) - limitato) < 1e-12);
    // The state-limit parameters take the bounded value.
    QVERIFY(std::fabs(parametriStatoLimite(suolo, F0ag / 2.5, 2.5, 0.3).SS - limitato) < 1e-12);
}

void TestSpettro::tabellaCC_data()
{
    QTest::addColumn<int>("suolo");
    QTest::addColumn<double>("TcStella");
    QTest::addColumn<double>("CC");

    QTest::newRow("A") << 1 << 0.3 << 1.0;
    // Soil A keeps 1 even at Tc* = 0, where a negative power of the period would be infinite; TC
    // and TB then both come out 0.
    QTest::newRow("A Tc* 0") << 1 << 0.0 << 1.0;
    QTest::newRow("B") << 2 << 0.3 << 1.3994856001933313;
    // 1.1 x 0.3^-0.2 = 1.3995; at 0.5 the same power gives 1.2636, so the coefficient falls as Tc*
    // grows.
    QTest::newRow("B 0.5") << 2 << 0.5 << 1.2635681904967386;
    QTest::newRow("C") << 3 << 0.3 << 1.5622095378895753;
    QTest::newRow("D") << 4 << 0.3 << 2.282177322938192;
    QTest::newRow("E") << 5 << 0.3 << 1.8614412701824479;
    QTest::newRow("E 0.5") << 5 << 0.5 << 1.5174340973888283;
}

void TestSpettro::tabellaCC()
{
    QFETCH(int, suolo);
    QFETCH(double, TcStella);
    QFETCH(double, CC);
    QVERIFY(std::fabs(coefficienteCC(suolo, TcStella) - CC) < 1e-12);
    // ag and F0 are arbitrary here: CC and the two periods checked below depend on soil and Tc*
    // alone. Soil C at 0.3 gives TC = 0.4687 and TB = 0.1562.
    const ParametriStatoLimite p = parametriStatoLimite(suolo, 0.2, 2.4, TcStella);
    QVERIFY(std::fabs(p.CC - CC) < 1e-12);
    // NTC §3.2.3.2.1: TC = CC Tc*, TB = TC / 3.
    QVERIFY(std::fabs(p.TC - CC * TcStella) < 1e-12);
    QVERIFY(std::fabs(p.TB - CC * TcStella / 3.0) < 1e-12);
}

void TestSpettro::periodiEFv()
{
    const ParametriStatoLimite p = parametriStatoLimite(3, 0.25, 2.4, 0.3);
    QVERIFY(std::fabs(p.TD - 2.6) < 1e-12);  // 4.0 ag + 1.6
    QVERIFY(std::fabs(p.Fv - 1.62) < 1e-12);  // 1.35 F0 sqrt(ag)
    // With no ground acceleration the square root is 0, and the comparison with 0.0 allows no
    // rounding.
    QCOMPARE(parametriStatoLimite(1, 0.0, 2.4, 0.3).Fv, 0.0);
}

void TestSpettro::orizzontale_data()
{
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("atteso");

    // ag 0.2, S 1.2, eta 0.4, F0 2.4, TB 0.15, TC 0.45, TD 2.4.
    QTest::newRow("T = 0: ag S") << 0.0 << 0.24;
    // Halfway to TB the ordinate is the mean of the two ends, (0.24 + 0.2304) / 2. The ramp goes
    // down because eta F0 = 0.96 is below 1.
    QTest::newRow("rampa") << 0.075 << 0.2352;
    QTest::newRow("plateau") << 0.3 << 0.2304;
    QTest::newRow("TC / T") << 1.0 << 0.10368;
    // Past TD the fall is with the square of the period: 0.2304 x 0.45 x 2.4 / 9 = 0.027648.
    QTest::newRow("TC TD / T^2") << 3.0 << 0.027648;
}

void TestSpettro::orizzontale()
{
    QFETCH(double, T);
    QFETCH(double, atteso);
    QVERIFY(std::fabs(ordinataOrizzontale(T, 0.2, 1.2, 0.4, 2.4, 0.15, 0.45, 2.4) - atteso) < 1e-12);
}

// The corners 0.05, 0.15 and 1.0 s are fixed inside the function, so only T, ag, ST, eta_v and Fv
// are passed. The plateau is 0.2 x 1.2 x 2/3 x 1.449 = 0.2318, and at 0.5 s it is scaled by 0.15 /
// 0.5.
void TestSpettro::verticale_data()
{
    QTest::addColumn<double>("T");
    QTest::addColumn<double>("atteso");

    // ag 0.2, ST 1.2, eta_v 2/3, Fv = 1.35 2.4 sqrt(0.2).
    QTest::newRow("T = 0: ag ST") << 0.0 << 0.24;
    QTest::newRow("rampa") << 0.025 << 0.23591776395358904;
    QTest::newRow("plateau") << 0.1 << 0.23183552790717815;
    QTest::newRow("0.15 / T") << 0.5 << 0.06955065837215345;
    QTest::newRow("0.15 / T^2") << 1.5 << 0.015455701860478545;
}

void TestSpettro::verticale()
{
    QFETCH(double, T);
    QFETCH(double, atteso);
    const double Fv = 1.35 * 2.4 * std::sqrt(0.2);
    QVERIFY(std::fabs(ordinataVerticale(T, 0.2, 1.2, 2.0 / 3.0, Fv) - atteso) < 1e-12);
}

void TestSpettro::continuitaOrizzontale_data()
{
    QTest::addColumn<int>("suolo");
    QTest::addColumn<double>("eta");

    // The two eta values put the ramp on both slopes: with F0 = 2.45, eta F0 is 0.875 for SLU, a
    // descending ramp, and 2.45 for SLE, a rising one.
    for (int s = 1; s <= 5; ++s) {
        QTest::addRow("suolo %d SLU", s) << s << 1.0 / 2.8;
        QTest::addRow("suolo %d SLE", s) << s << 1.0;
    }
}

void TestSpettro::continuitaOrizzontale()
{
    QFETCH(int, suolo);
    QFETCH(double, eta);
    const double ag = 0.18, F0 = 2.45, Tc = 0.28, ST = 1.2;
    const ParametriStatoLimite p = parametriStatoLimite(suolo, ag, F0, Tc);
    const double S = p.SS * ST;
    // The branches meet in this order; were two corners swapped or equal, the checks below would
    // not exercise every branch.
    QVERIFY(p.TB > 0.0 && p.TB < p.TC && p.TC < p.TD);
    auto Se = [&](double T) { return ordinataOrizzontale(T, ag, S, eta, F0, p.TB, p.TC, p.TD); };
    const double plateau = ag * S * eta * F0;
    for (double Tk : {p.TB, p.TC, p.TD}) {
        // Over a step of 1e-9 s the slope of these curves changes the ordinate by far less than
        // 1e-7, so only a real jump between two branches can fail.
        const double prima = Se(Tk - 1e-9);
        QVERIFY2(std::fabs(prima - Se(Tk)) < 1e-7, qPrintable(QString::number(Tk)));
    }
    // At TB and at TC the ordinate is the plateau, through either formula.
    QVERIFY(std::fabs(Se(p.TB) - plateau) < 1e-12);
    QVERIFY(std::fabs(Se(p.TC) - plateau) < 1e-12);
    // At T = 0 the ordinate is ag S whatever eta is: damping has no effect on a rigid structure.
    QVERIFY(std::fabs(Se(0.0) - ag * S) < 1e-12);
}

void TestSpettro::continuitaVerticale_data()
{
    QTest::addColumn<double>("T");
    QTest::newRow("0.05") << 0.05;
    QTest::newRow("0.15") << 0.15;
    QTest::newRow("1.0") << 1.0;
}

void TestSpettro::continuitaVerticale()
{
    QFETCH(double, T);
    // Both eta_v values with Fv = 1.6 give a rising ramp, 1.07 and 1.6 times the starting
    // ordinate.
    for (double etaV : {2.0 / 3.0, 1.0}) {
        auto Sve = [&](double t) { return ordinataVerticale(t, 0.25, 1.2, etaV, 1.6); };
        QVERIFY(std::fabs(Sve(T - 1e-9) - Sve(T)) < 1e-7);
    }
}

void TestSpettro::ortogonale_data()
{
    QTest::addColumn<double>("T1");
    QTest::addColumn<double>("atteso");

    // ag 0.2, SS 1.5, ST 1, F0 2.5: ag S / 3 = 0.1, plateau 0.25; TB 1/6,
    // TC 0.5, TD 2.4.
    QTest::newRow("T1 nullo: origine dello spettro") << 0.0 << 0.1;
    // Half of the plateau plus half of the value at the origin: 0.125 + 0.05 = 0.175.
    QTest::newRow("ramo crescente, TB / 2") << 1.0 / 12.0 << 0.25 * 0.5 + 0.1 * 0.5;
    QTest::newRow("plateau") << 0.3 << 0.25;
    QTest::newRow("TC") << 0.5 << 0.25;
    QTest::newRow("TC / T1") << 1.0 << 0.125;
    QTest::newRow("oltre TD: TC TD / T1^2") << 3.0 << 0.25 * 0.5 * 2.4 / 9.0;
}

void TestSpettro::ortogonale()
{
    QFETCH(double, T1);
    QFETCH(double, atteso);
    const double Sa = ::coefficienteOrtogonale(0.2, 1.5, 1.0, 2.5, 0.5 / 3.0, 0.5, 2.4, T1);
    // Seventeen significant digits identify a double exactly, so a failure prints the very value
    // that missed.
    QVERIFY2(std::fabs(Sa - atteso) < 1e-12, qPrintable(QString::number(Sa, 'g', 17)));
}

// The corners are tested one by one because the sweep, which adds up steps of 0.001, need not land
// on them. The sweep then checks that no period from 0 to 4 s exceeds the plateau, with 1e-15 left
// for rounding. In the last case T1 / TB would be 0 / 0; the plateau value is expected instead.
void TestSpettro::ortogonaleContinuoSottoPlateau()
{
    auto Sa = [](double T1) { return ::coefficienteOrtogonale(0.2, 1.5, 1.0, 2.5, 0.5 / 3.0, 0.5, 2.4, T1); };
    for (double T : {0.5 / 3.0, 0.5, 2.4})
        QVERIFY2(std::fabs(Sa(T - 1e-9) - Sa(T)) < 1e-7, qPrintable(QString::number(T)));
    for (double T = 0.0; T < 4.0; T += 0.001)
        QVERIFY2(Sa(T) <= 0.25 + 1e-15, qPrintable(QString::number(T)));
    // No spectrum at all (TC = 0, so TB = 0): a period of 0 stays finite.
    QCOMPARE(::coefficienteOrtogonale(0.2, 1.5, 1.0, 2.5, 0.0, 0.0, 2.4, 0.0), 0.25);
}

PILASTRIX_TEST_MAIN(TestSpettro)
#include "tst_spettro.moc"
