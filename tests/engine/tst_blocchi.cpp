// Arithmetic of formwork-block walls: the distributed bars, the crushing
// limit, the strut coefficient, the shear with a variable strut angle and
// the slenderness.
#include <QtTest>

#include <cmath>
#include <limits>

#include "engine/blocchi.h"
#include "testmain.h"

namespace {

// The margin is relative once the expected b exceeds 1 in size and absolute below it: 52.36 allows
// about 5.2e-8, while an expected 0 still allows 1e-9 instead of demanding an exact match. A NaN
// on either side makes the comparison false, so it fails the check.
bool vicino(double a, double b, double tolleranza = 1e-9)
{
    return std::fabs(a - b) <= tolleranza * std::max(1.0, std::fabs(b));
}

constexpr double nonNumero = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

} // namespace

// Qt Test runs each slot ending in _data first and then calls the slot of the same name once per
// row. The columns must therefore be fetched with the same names and types they were added with.
class TestBlocchi : public QObject
{
    Q_OBJECT

private slots:
    void ferriDiffusi_data();
    void ferriDiffusi();
    void passoRifiutato_data();
    void passoRifiutato();
    void schiacciamento();
    void coefficienteBiella_data();
    void coefficienteBiella();
    void taglio_data();
    void taglio();
    void snellezza_data();
    void snellezza();
    void esempiDiRiferimento();
};

// The count is the integer part of (L - 2 x 0.03) / 0.25 + 1 and the remainder is split between
// the two ends. For 1.00 m this is 4.76, so 4 positions, and the first lies at (1.00 - 3 x 0.25) /
// 2 = 0.125 m.
void TestBlocchi::ferriDiffusi_data()
{
    QTest::addColumn<double>("L");
    QTest::addColumn<int>("strati");
    QTest::addColumn<int>("posizioni");
    QTest::addColumn<double>("prima");  // cm

    // Cover 0.03 m, spacing 0.25 m, 12 mm bars.
    QTest::newRow("1.00 m") << 1.00 << 2 << 4 << 12.5;
    QTest::newRow("1.00 m, una fila") << 1.00 << 1 << 4 << 12.5;
    // Here the count comes out at the whole number 2, and the first bar falls right on the cover:
    // (0.31 - 0.25) / 2 = 0.03 m.
    QTest::newRow("0.31 m: due posizioni") << 0.31 << 2 << 2 << 3.0;
    QTest::newRow("0.06 m: una, in mezzo") << 0.06 << 2 << 1 << 3.0;
    QTest::newRow("0.05 m: (0.05 - 0.06) / 0.25 + 1 = 0.96") << 0.05 << 2 << 0 << 0.0;
    QTest::newRow("lunghezza nulla") << 0.0 << 2 << 0 << 0.0;
    QTest::newRow("lunghezza non finita") << nonNumero << 2 << 0 << 0.0;
}

void TestBlocchi::ferriDiffusi()
{
    QFETCH(double, L);
    QFETCH(int, strati);
    QFETCH(int, posizioni);
    QFETCH(double, prima);
    const FerriDiffusi f = disponiFerriDiffusi(L, 0.03, 0.25, strati, 12.0);
    QCOMPARE(f.posizioni, posizioni);
    // With no position there is no first bar to compare, so the 0.0 given for it in those rows is
    // only a filler.
    if (posizioni == 0)
        return;
    QVERIFY(vicino(f.primaPosizione * 100.0, prima));
    // Area in cm2 of all the bars at one position, one per row: a 1.2 cm diameter squared is 1.44,
    // so two rows give 2.26.
    QVERIFY(vicino(f.areaPosizione, strati * M_PI * 1.44 / 4.0));
    // Symmetric on the wall.
    QVERIFY(vicino(f.primaPosizione + (posizioni - 1) * f.passo, L - f.primaPosizione));
}

// A spacing must be finite, at least the bar diameter and at least one millimetre. The spacing is
// in metres and the diameter in millimetres, so 0.012 against 12 is the exact boundary, and it is
// accepted.
void TestBlocchi::passoRifiutato_data()
{
    QTest::addColumn<double>("passo");
    QTest::addColumn<double>("diametro");
    QTest::addColumn<bool>("valido");

    QTest::newRow("nullo") << 0.0 << 12.0 << false;
    QTest::newRow("negativo") << -0.25 << 12.0 << false;
    QTest::newRow("NaN") << nonNumero << 12.0 << false;
    QTest::newRow("infinito") << inf << 12.0 << false;
    QTest::newRow("sotto il diametro") << 0.011 << 12.0 << false;
    QTest::newRow("pari al diametro") << 0.012 << 12.0 << true;
    // With a zero diameter the first bound vanishes and only the millimetre keeps the number of
    // positions limited.
    QTest::newRow("barre senza diametro, sotto il millimetro") << 1e-6 << 0.0 << false;
    QTest::newRow("barre senza diametro, un millimetro") << 0.001 << 0.0 << true;
}

void TestBlocchi::passoRifiutato()
{
    QFETCH(double, passo);
    QFETCH(double, diametro);
    QFETCH(bool, valido);
    QCOMPARE(passoFerriDiffusiValido(passo, diametro), valido);
    // A refused spacing lays out nothing; an accepted one on a 30 m wall
    // gives more bars than a fixed list of a thousand could hold.
    const FerriDiffusi f = disponiFerriDiffusi(30.0, 0.03, passo, 2, diametro);
    // The expected count repeats the quotient before truncating. On paper 29.94 / 0.012 + 1 is
    // exactly 2496, so an expression with its operations in another order could round to just
    // below it and lose one position.
    if (valido)
        QCOMPARE(f.posizioni, int(std::trunc((30.0 - 0.06) / passo + 1.0)));
    else
        QCOMPARE(f.posizioni, 0);
}

void TestBlocchi::schiacciamento()
{
    QCOMPARE(coefficienteSchiacciamento(2), 0.4);
    QCOMPARE(coefficienteSchiacciamento(1), 0.25);
    // fd 100 t/m2 on 0.5 m2 under 10 t: 0.4 * 100 / 20.
    QVERIFY(vicino(fattoreSchiacciamento(10.0, 0.5, 100.0, 2), 2.0));
    QVERIFY(vicino(fattoreSchiacciamento(10.0, 0.5, 100.0, 1), 1.25));
    // A tension against the same limit.
    QVERIFY(vicino(fattoreSchiacciamento(-10.0, 0.5, 100.0, 2), 2.0));
    // Nothing acting: unbounded but finite; a force on no area: nothing.
    QCOMPARE(fattoreSchiacciamento(0.0, 0.5, 100.0, 2), 1e99);
    // The absence of force is decided before the absence of area: with both at zero the result is
    // still 1e99, not 0.
    QCOMPARE(fattoreSchiacciamento(0.0, 0.0, 100.0, 2), 1e99);
    QCOMPARE(fattoreSchiacciamento(10.0, 0.0, 100.0, 2), 0.0);
}

// The rows follow four stretches: 1 + r up to a ratio r of 0.25, a flat 1.25 up to 0.5, then 2.5 x
// (1 - r) down to 0 at 1, and 0 beyond. At 0.75 this gives 2.5 x 0.25 = 0.625. Tension counts as
// no stress and stays at 1.
void TestBlocchi::coefficienteBiella_data()
{
    QTest::addColumn<double>("rapporto");  // sigma / fcd
    QTest::addColumn<double>("alfaC");

    QTest::newRow("trazione") << -0.2 << 1.0;
    QTest::newRow("nulla") << 0.0 << 1.0;
    QTest::newRow("0.1 fcd") << 0.1 << 1.1;
    QTest::newRow("0.25 fcd") << 0.25 << 1.25;
    QTest::newRow("0.3 fcd") << 0.3 << 1.25;
    QTest::newRow("0.5 fcd") << 0.5 << 1.25;
    QTest::newRow("0.75 fcd") << 0.75 << 0.625;
    QTest::newRow("fcd") << 1.0 << 0.0;
    QTest::newRow("oltre fcd") << 1.2 << 0.0;
}

void TestBlocchi::coefficienteBiella()
{
    QFETCH(double, rapporto);
    QFETCH(double, alfaC);
    const double fcd = 81.6;
    // The leading :: is required: inside the class the plain name finds the test slot, which takes
    // no arguments and hides the engine function.
    QVERIFY2(vicino(::coefficienteBiella(rapporto * fcd, fcd), alfaC),
             qPrintable(QString::number(::coefficienteBiella(rapporto * fcd, fcd), 'g', 12)));
}

void TestBlocchi::taglio_data()
{
    QTest::addColumn<double>("alfaC");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("AswFyd");
    QTest::addColumn<double>("passo");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("omega");
    QTest::addColumn<double>("cotTheta");
    QTest::addColumn<double>("VRsd");
    QTest::addColumn<double>("VRcd");

    // NTC §4.1.2.3.5.2 by hand, fcd 80 t/m2, nu 0.5. Two 8 mm bars at 3900
    // kg/cm2: 3.92 t a layer.
    const double Asw = forzaStaffe(8.0, 2.0, 3900.0);
    // Every 0.80 m: omega = 3.92 / (0.3 x 80 x 0.8) = 0.2042; cot(theta) =
    // sqrt(0.5 / 0.2042 - 1) = 1.203, where the two resistances meet.
    {
        const double w = Asw / (0.3 * 80.0 * 0.8);
        // Equating the two resistances leaves omega = alfaC x 0.5 / (1 + cot^2), which solved for
        // the cotangent gives this root. The result is then held between 1 and 2.5.
        const double c = std::sqrt(0.5 * 1.0 / w - 1.0);
        QTest::newRow("bielle e staffe si incontrano")
            << 1.0 << 0.3 << Asw << 0.8 << 3.85 << w << c << 0.9 * 3.85 * Asw / 0.8 * c
            << 0.9 * 3.85 * 0.3 * 1.0 * 0.5 * 80.0 * c / (1.0 + c * c);
    }
    // Every 0.40 m: 0.5 / 0.4084 - 1 = 0.224, below 1: cot(theta) 1 and
    // the strut governs.
    {
        const double w = Asw / (0.3 * 80.0 * 0.4);
        QTest::newRow("cot theta non sotto 1") << 1.0 << 0.3 << Asw << 0.4 << 3.85 << w << 1.0
                                               << 0.9 * 3.85 * Asw / 0.4 << 0.9 * 3.85 * 0.3 * 0.5 * 80.0 / 2.0;
    }
    // Few bars: the strut would lie flatter than cot(theta) 2.5 allows.
    {
        // An eighth of the steel gives omega 0.051, and sqrt(1.25 x 0.5 / 0.051 - 1) is about
        // 3.35, cut to 2.5. The 7.25 in the strut resistance is 1 + 2.5^2.
        const double w = Asw / 8.0 / (0.3 * 80.0 * 0.4);
        QTest::newRow("limitato a 2.5") << 1.25 << 0.3 << Asw / 8.0 << 0.4 << 3.85 << w << 2.5
                                        << 2.5 * 0.9 * 3.85 * Asw / 8.0 / 0.4
                                        << 0.9 * 3.85 * 0.3 * 1.25 * 0.5 * 80.0 * 2.5 / 7.25;
    }
    {
        // With alfaC 0 the value under the root is -1, so the cotangent must settle on its lower
        // bound of 1 without a root being taken of it.
        const double w = Asw / (0.3 * 80.0 * 0.4);
        QTest::newRow("biella schiacciata") << 0.0 << 0.3 << Asw << 0.4 << 3.85 << w << 1.0
                                            << 0.9 * 3.85 * Asw / 0.4 << 0.0;
        // A negative effective depth must give two zero resistances, not negative ones, while
        // omega and the cotangent are still worked out as usual.
        QTest::newRow("setto piu' corto del copriferro") << 1.0 << 0.3 << Asw << 0.4 << -0.05 << w << 1.0 << 0.0
                                                         << 0.0;
    }
    const double senza = 0.9 * 3.85 * 0.3 * 0.5 * 80.0 * 2.5 / 7.25;
    QTest::newRow("senza staffe") << 1.0 << 0.3 << 0.0 << 0.4 << 3.85 << 0.0 << 2.5 << 0.0 << senza;
    // A zero or NaN spacing counts as no stirrups at all: omega is 0, the cotangent goes to 2.5
    // and only the strut keeps a resistance.
    QTest::newRow("passo nullo: nessuna staffa") << 1.0 << 0.3 << Asw << 0.0 << 3.85 << 0.0 << 2.5 << 0.0 << senza;
    QTest::newRow("passo NaN") << 1.0 << 0.3 << Asw << nonNumero << 3.85 << 0.0 << 2.5 << 0.0 << senza;
    // No thickness makes omega unbounded, reported as 1e99. The stirrup resistance does not
    // contain the thickness and keeps its value; the strut falls to 0.
    QTest::newRow("spessore nullo") << 1.0 << 0.0 << Asw << 0.4 << 3.85 << 1e99 << 1.0 << 0.9 * 3.85 * Asw / 0.4
                                    << 0.0;
}

void TestBlocchi::taglio()
{
    QFETCH(double, alfaC);
    QFETCH(double, t);
    QFETCH(double, AswFyd);
    QFETCH(double, passo);
    QFETCH(double, d);
    QFETCH(double, omega);
    QFETCH(double, cotTheta);
    QFETCH(double, VRsd);
    QFETCH(double, VRcd);
    // The rows build their expected values with forzaStaffe itself, so its result is checked here
    // independently: diameter in metres, two legs, and 3900 kg/cm2 written as 39000 t/m2.
    QVERIFY(vicino(forzaStaffe(8.0, 2.0, 3900.0), M_PI / 4.0 * 0.008 * 0.008 * 2.0 * 39000.0));
    const TaglioBlocchi r = taglioBlocchi(alfaC, t, 80.0, AswFyd, passo, d);
    QVERIFY(vicino(r.omega, omega));
    QVERIFY2(vicino(r.cotTheta, cotTheta), qPrintable(QString::number(r.cotTheta, 'g', 12)));
    QVERIFY2(vicino(r.VRsd, VRsd), qPrintable(QString::number(r.VRsd, 'g', 12)));
    QVERIFY2(vicino(r.VRcd, VRcd), qPrintable(QString::number(r.VRcd, 'g', 12)));
    QCOMPARE(r.VR, std::min(r.VRsd, r.VRcd));
    QVERIFY(std::isfinite(r.omega) && std::isfinite(r.cotTheta) && std::isfinite(r.VR));
}

// The limit in these rows is 26.18 / sqrt(nu), with nu = N / 19.2: 4.8 t gives 0.25 and a limit of
// 52.36. The slenderness is the free length over t / sqrt(12), so 2.1 / 0.0577 = 36.4.
void TestBlocchi::snellezza_data()
{
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("H");
    QTest::addColumn<int>("strati");
    QTest::addColumn<double>("limite");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<bool>("verificata");

    // L 1 m, fk 240 t/m2, gammaM 2.5: L t fk / gammaM = 19.2 t for t 0.20.
    const double l1 = 2.1 / (0.2 / std::sqrt(12.0));
    QTest::newRow("nu 0.25, due file") << 4.8 << 0.2 << 3.0 << 2 << 52.36 << l1 << true;
    // One row of bars keeps the full height as free length: 3.0 / 0.0577 = 51.96, just inside the
    // limit of 52.36.
    QTest::newRow("nu 0.25, una fila: l0 = H") << 4.8 << 0.2 << 3.0 << 1 << 52.36 << 3.0 / (0.2 / std::sqrt(12.0))
                                                << true;
    QTest::newRow("nu 1: oltre il limite") << 19.2 << 0.2 << 3.0 << 2 << 26.18 << l1 << false;
    QTest::newRow("N nullo") << 0.0 << 0.2 << 3.0 << 2 << 1e99 << l1 << true;
    QTest::newRow("trazione") << -4.8 << 0.2 << 3.0 << 2 << 1e99 << l1 << true;
    // With no thickness the resistance is zero under a real load, so nu is capped at 1e99, the
    // limit shrinks almost to nothing and the slenderness becomes 1e99.
    QTest::newRow("spessore nullo") << 4.8 << 0.0 << 3.0 << 2 << 26.18 * std::sqrt(1e-99) << 1e99 << false;
    // Zero height over zero thickness must give 0, not NaN.
    QTest::newRow("senza altezza ne' spessore") << 0.0 << 0.0 << 0.0 << 2 << 1e99 << 0.0 << true;
}

void TestBlocchi::snellezza()
{
    QFETCH(double, N);
    QFETCH(double, t);
    QFETCH(double, H);
    QFETCH(int, strati);
    QFETCH(double, limite);
    QFETCH(double, lambda);
    QFETCH(bool, verificata);
    const Snellezza s = snellezzaBlocchi(N, 1.0, t, H, 240.0, 2.5, strati);
    QVERIFY2(vicino(s.limite, limite), qPrintable(QString::number(s.limite, 'g', 12)));
    QVERIFY2(vicino(s.snellezza, lambda), qPrintable(QString::number(s.snellezza, 'g', 12)));
    QCOMPARE(s.verificata, verificata);
    QCOMPARE(s.lunghezzaLibera, strati == 2 ? 0.7 * H : H);
    // Rows with a zero thickness or no load would divide by zero, so each number of the result is
    // checked to be finite, including those without a column.
    for (double v : {s.nu, s.limite, s.raggioInerzia, s.lunghezzaLibera, s.snellezza, s.Cs})
        QVERIFY(std::isfinite(v));
}

void TestBlocchi::esempiDiRiferimento()
{
    // A 1.00 m wall with the default bars: 4 positions of 2.26 cm2.
    const FerriDiffusi f = disponiFerriDiffusi(1.0, 0.03, 0.25, 2, 12.0);
    QCOMPARE(f.posizioni, 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(qRound((f.primaPosizione + i * f.passo) * 1000.0), 125 + 250 * i);
    QCOMPARE(qRound(f.areaPosizione * 100.0), 226);
    // The total is rounded after multiplying: 4 x 2.2619 = 9.048 cm2 gives 905, whereas four times
    // the rounded 2.26 would give 904.
    QCOMPARE(qRound(f.posizioni * f.areaPosizione * 100.0), 905);

    // 0.20 m thick, 3.00 m high, two rows, nu 0.25.
    const Snellezza s = snellezzaBlocchi(4.8, 1.0, 0.2, 3.0, 240.0, 2.5, 2);
    QVERIFY(vicino(s.nu, 0.25));
    QCOMPARE(qRound(s.raggioInerzia * 10000.0), 577);
    QVERIFY(vicino(s.lunghezzaLibera, 2.1));
    QCOMPARE(qRound(s.snellezza * 10.0), 364);
    QVERIFY(vicino(s.limite, 52.36));
    QCOMPARE(qRound(s.Cs * 100.0), 144);
}

PILASTRIX_TEST_MAIN(TestBlocchi)
#include "tst_blocchi.moc"
