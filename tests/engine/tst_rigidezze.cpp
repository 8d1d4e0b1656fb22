// Lateral stiffness of the walls, the stiffness centre of the floors with
// its messages and markers, and the period of a wall strip.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/ambitoricalcolo.h"
#include "engine/pxcalcoliordinaria.h"
#include "engine/rigidezze.h"
#include "model/customgraphicfloor.h"
#include "model/symbol.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// Checks wall stiffness from the bare formula up to the stiffness centre of a floor, and
// separately the period of a wall strip. Kl and Kt give the expected stiffness independently of
// the engine. CalcRigidSetto stores RigidX and RigidY in each wall, and BarRigid then weighs the
// wall positions with them, so it has to run second. BarRigid also places the floor's marker and
// reports a direction in which no wall resists.
constexpr double Gm = 40000.0;  // the built-in material
constexpr double Em = 120000.0;

// Along the wall's axis and across it, as the building code's formula
// writes them.
double Kl(double L, double t, double H, double a)
{
    // K0 is the shear part alone, and the divisor adds bending. The factor a is 4 for a cantilever
    // and 1 for a wall fixed at both ends: with L = 4, t = 0.3, H = 3 the divisor is 1.625 or
    // 1.156, giving about 8205 or 11532.
    const double K0 = Gm * t * L / (1.2 * H);
    return K0 / (1 + a * (H / L) * (H / L) * (Gm / Em) / 1.2);
}
double Kt(double L, double t, double H, double a)
{
    // Only the bending term differs from Kl, with the thickness in place of the length. For the
    // same wall as a cantilever it gives about 119, little more than 1% of the stiffness along the
    // axis.
    const double K0 = Gm * t * L / (1.2 * H);
    return K0 / (1 + a * (H / t) * (H / t) * (Gm / Em) / 1.2);
}

QString senzaSetti(int piano, char direzione)
{
    // The floor number counts from 0, the ground floor.
    return QStringLiteral("Al piano %1 non ci sono setti resistenti in direzione %2").arg(piano).arg(direzione);
}

} // namespace

class TestRigidezze : public QObject
{
    Q_OBJECT

private slots:
    void rigidezzaSetto_data();
    void rigidezzaSetto();
    void settoDegenere_data();
    void settoDegenere();
    void vincoloESolaio();
    void centroDiRigidezza();
    void direzioneSenzaSetti_data();
    void direzioneSenzaSetti();
    void pianoVuoto();
    void periodoSetto_data();
    void periodoSetto();
};

// rappBH is the least width over height that still resists. For a wall along an axis the width is
// its length in one direction and its thickness in the other: 0.3 / 3 = 0.1 is dropped at a
// cut-off of 0.3, 1.0 / 3 = 0.33 is kept.
void TestRigidezze::rigidezzaSetto_data()
{
    QTest::addColumn<double>("angolo");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("rappBH");
    QTest::addColumn<bool>("conX");
    QTest::addColumn<bool>("conY");

    QTest::newRow("lungo X") << 0.0 << 4.0 << 0.3 << 0.3 << true << false;
    QTest::newRow("lungo Y") << M_PI / 2 << 4.0 << 0.3 << 0.3 << false << true;
    QTest::newRow("45 gradi") << M_PI / 4 << 4.0 << 0.3 << 0.3 << true << true;
    QTest::newRow("inverso") << M_PI << 4.0 << 0.3 << 0.3 << true << false;
    // Thick and short: it resists across its axis too.
    QTest::newRow("tozzo") << 0.0 << 1.5 << 1.0 << 0.3 << true << true;
    // Width over height exactly at the cut-off keeps the stiffness.
    QTest::newRow("al limite") << 0.0 << 1.5 << 0.3 << 1.5 / 3.0 + 0.001 << true << false;
    // Width over height is 0.5. A cut-off of 0.501 still keeps the wall and 0.502 drops it, so the
    // comparison has a tolerance of 0.001.
    QTest::newRow("sotto il limite") << 0.0 << 1.5 << 0.3 << 0.502 << false << false;
}

void TestRigidezze::rigidezzaSetto()
{
    QFETCH(double, angolo);
    QFETCH(double, L);
    QFETCH(double, t);
    QFETCH(double, rappBH);
    QFETCH(bool, conX);
    QFETCH(bool, conY);
    const double H = 3.0;
    // The leading :: is needed: inside the class the plain name means the test slot. Passing false
    // selects the cantilever, hence the factor 4 below.
    const RigidezzaSetto k = ::rigidezzaSetto(L, t, H, Gm, Em, angolo, false, rappBH);
    // lungo and traverso hold the full values even where the cut-off drops the wall; only X and Y
    // become zero.
    QCOMPARE(k.lungo, Kl(L, t, H, 4.0));
    QCOMPARE(k.traverso, Kt(L, t, H, 4.0));
    QCOMPARE(k.X != 0.0, conX);
    QCOMPARE(k.Y != 0.0, conY);
    // The sine of M_PI is not exactly zero in floating point, yet a reversed wall must give
    // exactly its own stiffness in X and exactly zero in Y.
    if (angolo == 0.0 || angolo == M_PI) {
        // Along X: the wall's own stiffness, bit for bit.
        if (conX)
            QVERIFY(k.X == k.lungo);
        if (conY)
            QVERIFY(k.Y == k.traverso);
    } else if (angolo == M_PI / 2) {
        QVERIFY(k.Y == k.lungo);
    } else {
        // At 45 degrees both directions take half of each stiffness. The transverse part counts
        // here although the thickness alone is below the cut-off.
        QVERIFY(k.X == (k.lungo + k.traverso) / 2);
        QVERIFY(k.Y == k.X);
    }
}

void TestRigidezze::settoDegenere_data()
{
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("H");
    QTest::addColumn<double>("G");
    QTest::addColumn<double>("E");

    QTest::newRow("altezza nulla") << 4.0 << 0.3 << 0.0 << Gm << Em;
    QTest::newRow("lunghezza nulla") << 0.0 << 0.3 << 3.0 << Gm << Em;
    QTest::newRow("spessore nullo") << 4.0 << 0.0 << 3.0 << Gm << Em;
    QTest::newRow("G nullo") << 4.0 << 0.3 << 3.0 << 0.0 << Em;
    QTest::newRow("E nullo") << 4.0 << 0.3 << 3.0 << Gm << 0.0;
}

// Each row zeroes one input. Zero height would make K0 infinite, and the oblique angle would carry
// that into both X and Y.
void TestRigidezze::settoDegenere()
{
    QFETCH(double, L);
    QFETCH(double, t);
    QFETCH(double, H);
    QFETCH(double, G);
    QFETCH(double, E);
    const RigidezzaSetto k = ::rigidezzaSetto(L, t, H, G, E, 0.3, true, 0.3);
    QCOMPARE(k.X, 0.0);
    QCOMPARE(k.Y, 0.0);
}

// The same wall is recalculated three times, so each call must overwrite the earlier result.
// vincolo 2 gives the factor 1, vincolo 1 the factor 4.
void TestRigidezze::vincoloESolaio()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    Tsetto* s = e.ultimoSetto();
    PXcalcoli* m = w.calcoliOrdinaria;

    s->vincolo = 2;
    m->CalcRigidSetto();
    QCOMPARE(s->risultati.RigidX, Kl(4, 0.3, 3, 1.0));
    QCOMPARE(s->risultati.RigidY, 0.0);

    s->vincolo = 1;
    m->CalcRigidSetto();
    QCOMPARE(s->risultati.RigidX, Kl(4, 0.3, 3, 4.0));

    // On a flexible floor a wall fixed at both ends works as a cantilever.
    s->vincolo = 2;
    w.piani[0]->rigido = false;
    m->CalcRigidSetto();
    QCOMPARE(s->risultati.RigidX, Kl(4, 0.3, 3, 4.0));
}

void TestRigidezze::centroDiRigidezza()
{
    MainWindow w;
    Edificio e(w);
    // One wall resisting in Y at x = 1 m, one in X at y = -5 m, one in X at
    // y = 0 twice as long (the stiffness is not proportional to it).
    e.piano(3.0).setto({100, 0}, {100, 400}).setto({0, 500}, {400, 500}).setto({0, 0}, {800, 0});
    PXcalcoli* m = w.calcoliOrdinaria;
    CatturaMessaggi messaggi(QMessageBox::Ok);
    m->CalcRigidSetto();
    m->BarRigid();

    const RisultatiPiano& r = w.piani[0]->risultati;
    const double Ka = e.settoDi(0, 1)->risultati.RigidX;
    const double Kb = e.settoDi(0, 2)->risultati.RigidX;
    QCOMPARE(r.Xrigid, 1.0);
    // Plan coordinates are in centimetres with y downwards, the results in metres with y upwards,
    // hence -5. Weights in proportion to length would give -1.67; bending makes the long wall more
    // than twice as stiff and draws the centre nearer to 0.
    QCOMPARE(r.Yrigid, -5.0 * Ka / (Ka + Kb));
    QCOMPARE(r.datiPushoverPiano.XRfase[0], r.Xrigid);
    QCOMPARE(r.datiPushoverPiano.YRfase[0], r.Yrigid);
    symbol* R = w.piani[0]->simboloR;
    QVERIFY(R->isVisible());
    // The marker goes back to plan coordinates: metres times 100, with the sign of y turned.
    QCOMPARE(R->pos(), QPointF(100.0, -r.Yrigid * 100));
    QCOMPARE(messaggi.quanti(), 0);
}

void TestRigidezze::direzioneSenzaSetti_data()
{
    QTest::addColumn<QPointF>("fine");
    QTest::addColumn<char>("direzione");

    QTest::newRow("tutti lungo X") << QPointF(400, 0) << 'Y';
    QTest::newRow("tutti lungo Y") << QPointF(0, 400) << 'X';
}

void TestRigidezze::direzioneSenzaSetti()
{
    QFETCH(QPointF, fine);
    QFETCH(char, direzione);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    // Two equal parallel walls put the centre halfway between 300 and 700 cm, at 5 m from the
    // origin in the direction that can be computed.
    e.piano(6.0).setto({300, 300}, QPointF(300, 300) + fine).setto({700, 700}, QPointF(700, 700) + fine);
    PXcalcoli* m = w.calcoliOrdinaria;
    RisultatiPiano& r = w.piani[1]->risultati;
    r.Xrigid = r.Yrigid = 0.25;  // an earlier calculation

    CatturaMessaggi messaggi(QMessageBox::Ok);
    {
        // Four passes over two floors would give eight messages. While this object lives, a
        // repeated one is held back and two remain.
        AmbitoRicalcolo ricalcolo(*m);
        for (int c = 1; c <= 4; ++c) {
            m->CalcRigidSetto();
            m->BarRigid();
        }
    }
    // Once per recalculation and floor; the ground floor has no stiffness
    // in Y either.
    QCOMPARE(messaggi.quanti(), 2);
    QCOMPARE(messaggi.boxes()[0].testo, QStringLiteral("Mancanza di setti resistenti"));
    QCOMPARE(messaggi.boxes()[0].informativo, senzaSetti(0, 'Y'));
    QCOMPARE(messaggi.boxes()[0].pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(messaggi.boxes().last().informativo, senzaSetti(1, direzione));
    // The missing direction keeps its coordinate, the other is computed.
    if (direzione == 'Y') {
        QCOMPARE(r.Xrigid, 0.25);
        QCOMPARE(r.Yrigid, -5.0);
    } else {
        QCOMPARE(r.Xrigid, 5.0);
        QCOMPARE(r.Yrigid, 0.25);
    }
    QVERIFY(w.piani[1]->simboloR->isVisible());
}

void TestRigidezze::pianoVuoto()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    // With no walls the sums of stiffness are zero. The centre must keep its 0.0 rather than
    // become the NaN of 0 / 0.
    w.calcoliOrdinaria->BarRigid();
    // Both directions, Y first.
    QCOMPARE(messaggi.quanti(), 2);
    QCOMPARE(messaggi.boxes()[0].informativo, senzaSetti(0, 'Y'));
    QCOMPARE(messaggi.boxes()[1].informativo, senzaSetti(0, 'X'));
    QCOMPARE(w.piani[0]->risultati.Xrigid, 0.0);
}

void TestRigidezze::periodoSetto_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("T");

    // D is the bending stiffness, with 0.027 = 0.3 cubed, and mu the mass per unit of area. They
    // give D = 281250, mu = 55.1 and a period of about 0.080 s.
    const double D = 120000.0 * 1000 * 0.027 / 12 / 0.96;
    const double mu = 1.8 * 1000 * 0.3 / 9.8;
    QTest::newRow("3 m, 30 cm") << 3.0 << 0.3 << 1.8 << 120000.0 << 1.0 / ((M_PI / 2) / 9.0 * std::sqrt(D / mu));
    QTest::newRow("senza massa") << 3.0 << 0.3 << 0.0 << 120000.0 << 0.0;
    // Stiffness and mass are both zero here, so the formula alone would give 0 / 0; the expected
    // period is 0.
    QTest::newRow("senza spessore") << 3.0 << 0.0 << 1.8 << 120000.0 << 0.0;
    // Without stiffness the frequency is zero, and the period is the finite 1e99 instead of
    // infinity.
    QTest::newRow("senza rigidezza") << 3.0 << 0.3 << 1.8 << 0.0 << 1e99;
    QTest::newRow("senza altezza") << 0.0 << 0.3 << 1.8 << 120000.0 << 0.0;
}

void TestRigidezze::periodoSetto()
{
    QFETCH(double, h);
    QFETCH(double, t);
    QFETCH(double, gamma);
    QFETCH(double, E);
    QFETCH(double, T);
    MainWindow w;
    QCOMPARE(w.calcoliOrdinaria->CalcolaPeriodoSetto(h, t, gamma, E), T);
}

PILASTRIX_TEST_MAIN(TestRigidezze)

#include "tst_rigidezze.moc"
