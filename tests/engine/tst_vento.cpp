// Wind surfaces, wind forces and their storey shares, and the vertical-load
// checks of the non-seismic run, over plain numbers.
#include <QtTest>

#include <cmath>
#include <limits>

#include "engine/vento.h"
#include "testmain.h"

namespace {

constexpr double pi = 3.14159265358979323846;

using Piani = QVector<PianoVento>;
using Valori = QVector<double>;

// Builds an input floor; the two flags default to a live floor with walls, so rows spell them out
// only for the exceptions. Forces and shears are not set here, as forzeVentoPiani writes them.
PianoVento piano(double quota, double SX, double SY, bool vivo = true, bool conElementi = true)
{
    PianoVento p;
    p.vivo = vivo;
    p.conElementi = conElementi;
    p.quota = quota;
    p.superficieX = SX;
    p.superficieY = SY;
    return p;
}

// The second argument is the expected value. The tolerance is 1e-12 absolute up to 1 and relative
// beyond, so both zeros and the 1e99 results can be checked. A NaN on either side makes the
// comparison false.
bool vicini(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
}

} // namespace

// QtTest columns need their types known to the meta-type system. The macro specialises a template
// at global scope, which is why it stands outside the anonymous namespace and ahead of its first
// use.
Q_DECLARE_METATYPE(Piani)
Q_DECLARE_METATYPE(Valori)

class TestVento : public QObject
{
    Q_OBJECT

private slots:
    void superficieParete_data();
    void superficieParete();
    void esempioVento();
    void forzeVentoPiani_data();
    void forzeVentoPiani();
    void terzoMedio_data();
    void terzoMedio();
    void eccentricita();
    void verificaInterno_data();
    void verificaInterno();
    void verificaEsterno();
    void pressoflessioneVento_data();
    void pressoflessioneVento();
};

void TestVento::superficieParete_data()
{
    QTest::addColumn<double>("angolo");
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("Y");

    // A wall 5 m long and 3 m high.
    QTest::newRow("lungo X") << 0.0 << 0.0 << 15.0;
    QTest::newRow("lungo X, verso opposto") << pi << 0.0 << 15.0;
    QTest::newRow("lungo Y") << pi / 2 << 15.0 << 0.0;
    QTest::newRow("lungo Y, verso opposto") << -pi / 2 << 15.0 << 0.0;
    // The 15 m2 are projected on both directions: 15 x sin 30 = 7.5 for X and 15 x cos 30, about
    // 12.99, for Y. Turning the wall round changes the signs of sine and cosine but must not
    // change the areas.
    QTest::newRow("30 gradi") << pi / 6 << 7.5 << 15.0 * std::sqrt(3.0) / 2.0;
    QTest::newRow("-150 gradi") << -5 * pi / 6 << 7.5 << 15.0 * std::sqrt(3.0) / 2.0;
}

void TestVento::superficieParete()
{
    QFETCH(double, angolo);
    QFETCH(double, X);
    QFETCH(double, Y);
    // The leading :: is required: inside the class the plain name means the test slot, which hides
    // the free function.
    const SuperficieVento s = ::superficieParete(5.0, 3.0, angolo);
    // An absolute tolerance is needed because the cosine of pi / 2 as a double is about 6e-17, not
    // zero, so the expected 0 comes out as a tiny number.
    QVERIFY2(std::fabs(s.X - X) < 1e-12, qPrintable(QString::number(s.X)));
    QVERIFY2(std::fabs(s.Y - Y) < 1e-12, qPrintable(QString::number(s.Y)));
}

void TestVento::esempioVento()
{
    // An external wall along X, 5 m by 3 m, the only wall of the floor:
    // the floor offers its upper half, 7.5 m2, to the wind in Y.
    const SuperficieVento s = superficiePiano(::superficieParete(5.0, 3.0, 0.0));
    QCOMPARE(s.Y, 7.5);
    QCOMPARE(s.X, 0.0);
    // (C1 + C2) p S = 1.2 x 80 daN/m2 x 7.5 m2 = 720 daN.
    QVERIFY(vicini(forzaVento(0.8, 0.4, 80.0, s.Y), 0.72));
    QCOMPARE(forzaVento(0.8, 0.4, 80.0, s.X), 0.0);
}

void TestVento::forzeVentoPiani_data()
{
    QTest::addColumn<Piani>("piani");
    QTest::addColumn<bool>("interrato");
    QTest::addColumn<Valori>("forzeX");
    QTest::addColumn<Valori>("VX");
    QTest::addColumn<Valori>("VY");

    // F = 9 in X and 3 in Y throughout.
    QTest::newRow("livelli 3 e 6, superfici uguali")
        << Piani{piano(3, 10, 10), piano(6, 10, 10)} << false << Valori{3, 6} << Valori{9, 6} << Valori{3, 2};
    // Each direction uses its own surfaces. In Y only the upper floor offers any, so it takes all
    // 3 t and the lower floor's shear is 3 as well.
    QTest::newRow("superfici diverse per direzione")
        << Piani{piano(3, 10, 0), piano(6, 0, 4)} << false << Valori{9, 0} << Valori{9, 0} << Valori{3, 3};
    // The sum of height times surface is zero here, and the result must be zero forces rather than
    // a division by zero.
    QTest::newRow("nessuna superficie")
        << Piani{piano(3, 0, 0), piano(6, 0, 0)} << false << Valori{0, 0} << Valori{0, 0} << Valori{0, 0};
    // The basement takes no wind, but heights are still counted from the original zero: 6 and 9
    // give 9 x 6 / 15 = 3.6 and 5.4. Measured from the basement's level they would give 3 and 6.
    QTest::newRow("primo interrato")
        << Piani{piano(3, 10, 10), piano(6, 10, 10), piano(9, 10, 10)} << true << Valori{0, 3.6, 5.4}
        << Valori{0, 9, 5.4} << Valori{0, 3, 1.8};
    QTest::newRow("primo interrato, nessun piano sopra")
        << Piani{piano(3, 10, 10)} << true << Valori{0} << Valori{0} << Valori{0};
    // The basement is the first live floor, not the first in the list: the one at 3 m is left out
    // and the top floor takes everything.
    QTest::newRow("interrato sopra un piano cancellato")
        << Piani{piano(0, 10, 10, false), piano(3, 10, 10), piano(6, 10, 10)} << true << Valori{0, 0, 9}
        << Valori{0, 0, 9} << Valori{0, 0, 3};
    // A deleted floor gets zeros but does not interrupt the sum, so the 6 t from above still reach
    // the lowest floor.
    QTest::newRow("piano cancellato in mezzo")
        << Piani{piano(3, 10, 10), piano(6, 10, 10, false), piano(6, 10, 10)} << false << Valori{3, 0, 6}
        << Valori{9, 0, 6} << Valori{3, 0, 2};
    // The wind above a floor without walls does not reach the floors below.
    QTest::newRow("piano vivo senza setti")
        << Piani{piano(3, 10, 10), piano(6, 10, 10, true, false), piano(6, 10, 10)} << false << Valori{3, 0, 6}
        << Valori{3, 0, 6} << Valori{1, 0, 2};
    QTest::newRow("nessun piano vivo")
        << Piani{piano(3, 10, 10, false)} << false << Valori{0} << Valori{0} << Valori{0};
}

void TestVento::forzeVentoPiani()
{
    QFETCH(Piani, piani);
    QFETCH(bool, interrato);
    QFETCH(Valori, forzeX);
    QFETCH(Valori, VX);
    QFETCH(Valori, VY);
    // What an earlier run left is overwritten everywhere.
    for (PianoVento& p : piani)
        p.forzaX = p.forzaY = p.VX = p.VY = -1.0;
    ::forzeVentoPiani(piani.data(), piani.size(), interrato, 9.0, 3.0);
    for (int i = 0; i < piani.size(); ++i) {
        const QByteArray dove = "piano " + QByteArray::number(i);
        QVERIFY2(vicini(piani[i].forzaX, forzeX[i]), dove + " forzaX " + QByteArray::number(piani[i].forzaX));
        QVERIFY2(vicini(piani[i].VX, VX[i]), dove + " VX " + QByteArray::number(piani[i].VX));
        QVERIFY2(vicini(piani[i].VY, VY[i]), dove + " VY " + QByteArray::number(piani[i].VY));
    }
}

void TestVento::terzoMedio_data()
{
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("fuori");

    QTest::newRow("E/t = 0.33333, al limite") << 0.33333 << 1.0 << false;
    QTest::newRow("appena oltre") << 0.333331 << 1.0 << true;
    // The limit is the decimal 0.33333, slightly below one third: 0.1 / 0.3 = 0.333333... already
    // exceeds it.
    QTest::newRow("un terzo esatto supera 0.33333") << 0.1 << 0.3 << true;
    QTest::newRow("centrato") << 0.0 << 0.3 << false;
    // With no thickness the ratio is 0 / 0 and has no value. This row and the next require an
    // undefined ratio to count as outside, so the condition must not let NaN through.
    QTest::newRow("senza spessore") << 0.0 << 0.0 << true;
    QTest::newRow("eccentricita' non definita") << std::numeric_limits<double>::quiet_NaN() << 0.3 << true;
}

void TestVento::terzoMedio()
{
    QFETCH(double, e);
    QFETCH(double, t);
    QFETCH(bool, fuori);
    QCOMPARE(fuoriTerzoMedio(e, t), fuori);
}

void TestVento::eccentricita()
{
    // Signs do not cancel: each part is taken by its size.
    QVERIFY(vicini(eccentricitaEsterno(-0.01, 0.02, -0.005), 0.02));
    // 0.01 + 0.02 = 0.03, where a signed sum would give 0.01. The combined bending check below
    // expects half of that, 0.015.
    QVERIFY(vicini(eccentricitaInterno(-0.01, 0.02), 0.03));
    QVERIFY(vicini(eccentricitaPressoflessione(-0.01, 0.02), 0.015));
}

void TestVento::verificaInterno_data()
{
    QTest::addColumn<double>("phi");
    QTest::addColumn<double>("FC");
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<double>("NR");
    QTest::addColumn<bool>("verificato");

    // A = 2 x 0.5 = 1 m2, fk 200 t/m2 (fk / 5 = 40), gammaM 2.5.
    QTest::newRow("tensione al limite fk/5") << 0.5 << 1.0 << 20.0 << 40.0 << 40.0 << true;
    QTest::newRow("tensione oltre fk/5") << 0.5 << 1.0 << 20.5 << 41.0 << 40.0 << false;
    // FC = 4 lowers the resistance to 100 / 10 = 10 while the stress stays well under 40, so here
    // the resistance alone decides. Equality passes.
    QTest::newRow("resistenza uguale al carico") << 0.5 << 4.0 << 10.0 << 20.0 << 10.0 << true;
    QTest::newRow("resistenza sotto il carico") << 0.5 << 4.0 << 10.5 << 21.0 << 10.0 << false;
    QTest::newRow("nessun carico") << 0.5 << 1.0 << 0.0 << 0.0 << 40.0 << true;
    // Beyond the table no strip is left to carry the load.
    QTest::newRow("phi nullo") << 0.0 << 1.0 << 5.0 << 1e99 << 0.0 << false;
    // With FC at zero the resistance would be a division by zero; 1e99 stands for no limit, and
    // the stress of 10 still has to pass.
    QTest::newRow("FC nullo") << 0.5 << 0.0 << 5.0 << 10.0 << 1e99 << true;
}

void TestVento::verificaInterno()
{
    QFETCH(double, phi);
    QFETCH(double, FC);
    QFETCH(double, N);
    QFETCH(double, sigma);
    QFETCH(double, NR);
    QFETCH(bool, verificato);
    const EsitoVerticale v = ::verificaInterno(2.0, 0.5, phi, 200.0, FC, 2.5, N);
    QCOMPARE(v.m, 0.0);
    QVERIFY2(vicini(v.sigma, sigma), qPrintable(QString::number(v.sigma)));
    QVERIFY2(vicini(v.NR, NR), qPrintable(QString::number(v.NR)));
    QCOMPARE(v.verificato, verificato);
}

void TestVento::verificaEsterno()
{
    // E2 = 0.05 on 0.3 m: m = 1; NR = 2 x 0.3 x 0.55 x 240 / (1.2 x 2.5).
    const double NR = 2.0 * 0.3 * 0.55 * 240.0 / (1.2 * 2.5);
    const EsitoVerticale uguale = ::verificaEsterno(0.05, 2.0, 0.3, 0.55, 240.0, 1.2, 2.5, NR);
    QVERIFY(vicini(uguale.m, 1.0));
    QVERIFY(vicini(uguale.NR, 26.4));
    QVERIFY(uguale.verificato);
    QVERIFY(!::verificaEsterno(0.05, 2.0, 0.3, 0.55, 240.0, 1.2, 2.5, NR * 1.0001).verificato);
    // An axial force that is no number fails.
    QVERIFY(!::verificaEsterno(0.05, 2.0, 0.3, 0.55, 240.0, 1.2, 2.5, std::nan("")).verificato);
}

void TestVento::pressoflessioneVento_data()
{
    QTest::addColumn<double>("phiT");
    QTest::addColumn<double>("phiL");
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<double>("Nu");
    QTest::addColumn<double>("Cs");
    QTest::addColumn<bool>("verificato");

    // A = 1 m2, fk 200, FC 1, gammaM 2.5.
    QTest::newRow("resistenza uguale al carico") << 0.5 << 1.0 << 40.0 << 80.0 << 40.0 << 1.0 << true;
    // The two factors multiply: 0.5 x 0.5 = 0.25 gives a stress of 40 / 0.25 = 160, a resistance
    // of 0.25 x 200 / 2.5 = 20 and a ratio of 20 / 40 = 0.5, below 1.
    QTest::newRow("entrambi i phi") << 0.5 << 0.5 << 40.0 << 160.0 << 20.0 << 0.5 << false;
    QTest::newRow("nessun carico") << 0.5 << 1.0 << 0.0 << 0.0 << 40.0 << 1e99 << true;
    // Under tension the stress keeps its sign, but the ratio uses the size of the force: 40 / 10 =
    // 4.
    QTest::newRow("trazione") << 0.5 << 1.0 << -10.0 << -20.0 << 40.0 << 4.0 << true;
    QTest::newRow("phi nullo") << 0.0 << 1.0 << 10.0 << 1e99 << 0.0 << 0.0 << false;
}

void TestVento::pressoflessioneVento()
{
    QFETCH(double, phiT);
    QFETCH(double, phiL);
    QFETCH(double, N);
    QFETCH(double, sigma);
    QFETCH(double, Nu);
    QFETCH(double, Cs);
    QFETCH(bool, verificato);
    const EsitoPressoflessioneVento v = verificaPressoflessioneVento(2.0, 0.5, phiT, phiL, 200.0, 1.0, 2.5, N);
    QVERIFY2(vicini(v.sigmaMedia, sigma), qPrintable(QString::number(v.sigmaMedia)));
    QVERIFY2(vicini(v.sforzoUltimo, Nu), qPrintable(QString::number(v.sforzoUltimo)));
    QVERIFY2(vicini(v.Cs, Cs), qPrintable(QString::number(v.Cs)));
    QCOMPARE(v.verificato, verificato);
}

PILASTRIX_TEST_MAIN(TestVento)
#include "tst_vento.moc"
