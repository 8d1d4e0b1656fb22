// Soil pressures under the foundation strips: area, centroid, second
// moments, principal axes and corner pressures.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/symbol.h"
#include "model/tfondrec.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

constexpr double pi = 3.14159265358979323846;

bool vicino(double a, double b, double tolleranza = 1e-9)
{
    return std::fabs(a - b) <= tolleranza * std::max(1.0, std::fabs(b));
}

// Corner k of a strip's outline in plan metres, Y up.
QPointF angolo(const Tfondrec* f, int k)
{
    const QPointF p = f->mapToScene(f->selectionPolygon.at(k));
    return QPointF(p.x() / 100.0, -p.y() / 100.0);
}

void geometria(PXcalcoli& m)
{
    m.baricentroFond();
    m.MomInerFond();
}

void pressioni(PXcalcoli& m, int c)
{
    m.cond = c;
    m.calcolaAzTotali();
    m.CalcolaPressioniMaxMin();
}

// A 10 m strip, 1 m wide, at 30 degrees clockwise on screen from (0, 0).
QPointF fineObliqua()
{
    return QPointF(1000.0 * std::cos(pi / 6), 1000.0 * std::sin(pi / 6));
}

} // namespace

class TestFondazioni : public QObject
{
    Q_OBJECT

private slots:
    void strisciaSingola();
    void strisciaObliqua();
    void pianta_quadrata();
    void caricoCentrato();
    void caricoEccentricoSullaStrisciaObliqua();
    void pianoOltreMilleMetri();
    void senzaStrisce();
};

void TestFondazioni::strisciaSingola()
{
    MainWindow w;
    Edificio(w).fondazione({0, 0}, {1000, 0}, 100);
    PXcalcoli& m = *w.calcoliOrdinaria;
    geometria(m);
    const RisultatiFondazioni& r = w.pianoFondazioni->risultatiFondazioni;
    QVERIFY(vicino(r.areaFondazioni, 10.0));
    QVERIFY(vicino(r.xBaricentroFondazioni, 5.0));
    QVERIFY(vicino(r.yBaricentroFondazioni, 0.0));
    QVERIFY(vicino(r.JxFondazioni, 10.0 / 12.0));
    QVERIFY(vicino(r.JyFondazioni, 1000.0 / 12.0));
    QCOMPARE(r.JxyFondazioni, 0.0);
    QCOMPARE(r.angoloAssePrincipale, 0.0);
    QCOMPARE(r.JmFondazioni, r.JxFondazioni);
    QCOMPARE(r.JnFondazioni, r.JyFondazioni);
    const symbol* F = w.pianoFondazioni->simboloF;
    QVERIFY(F->isVisible());
    QVERIFY(vicino(F->pos().x(), 500.0) && vicino(F->pos().y(), 0.0));
}

void TestFondazioni::strisciaObliqua()
{
    MainWindow w;
    Edificio(w).fondazione({0, 0}, fineObliqua(), 100);
    PXcalcoli& m = *w.calcoliOrdinaria;
    geometria(m);
    const RisultatiFondazioni& r = w.pianoFondazioni->risultatiFondazioni;
    // The first principal axis runs along the strip: -30 degrees with Y up.
    QVERIFY2(vicino(r.angoloAssePrincipale, -pi / 6), qPrintable(QString::number(r.angoloAssePrincipale)));
    QVERIFY(vicino(r.JmFondazioni, 10.0 / 12.0));
    QVERIFY(vicino(r.JnFondazioni, 1000.0 / 12.0));
    // The F marker draws that axis at alpha anticlockwise on screen: along
    // the strip as drawn.
    const QPointF asse(std::cos(r.angoloAssePrincipale), -std::sin(r.angoloAssePrincipale));
    const QPointF striscia = fineObliqua() / 1000.0;
    QVERIFY(vicino(asse.x(), striscia.x()) && vicino(asse.y(), striscia.y()));
    // A point 3 m along the strip from the centroid lies at u = 3, v = 0.
    const double xG = r.xBaricentroFondazioni, yG = r.yBaricentroFondazioni;
    double u = 0.0, v = 0.0;
    m.RuotaAssi(xG + 3.0 * std::cos(pi / 6), yG - 3.0 * std::sin(pi / 6), r.angoloAssePrincipale, u, v);
    QVERIFY(vicino(u, 3.0) && std::fabs(v) < 1e-9);
}

void TestFondazioni::pianta_quadrata()
{
    MainWindow w;
    Edificio(w).fondazione({-500, 0}, {500, 0}, 100).fondazione({0, -500}, {0, 500}, 100);
    PXcalcoli& m = *w.calcoliOrdinaria;
    geometria(m);
    const RisultatiFondazioni& r = w.pianoFondazioni->risultatiFondazioni;
    QVERIFY(vicino(r.JxFondazioni, r.JyFondazioni));
    QCOMPARE(r.angoloAssePrincipale, pi / 4);
    const double media = (r.JxFondazioni + r.JyFondazioni) / 2.0;
    QVERIFY(vicino(r.JmFondazioni, media - r.JxyFondazioni));
    QVERIFY(vicino(r.JnFondazioni, media + r.JxyFondazioni));
}

void TestFondazioni::caricoCentrato()
{
    MainWindow w;
    Edificio e(w);
    e.fondazione({0, 0}, {1000, 0}, 100, 1.0, 0, 1.0, 0.5);
    PXcalcoli& m = *w.calcoliOrdinaria;
    geometria(m);
    pressioni(m, 3);
    const RisultatiFondazioni& r = w.pianoFondazioni->risultatiFondazioni;
    // Own weight 1.8 t/m3 10 m3 and (1.0 + 0.5) t/m2 on 10 m2, at the centroid.
    QVERIFY(vicino(r.NFondazioni[2], 18.0 + 15.0));
    QVERIFY(vicino(r.pressioneMax[2], 3.3));
    QCOMPARE(r.pressioneMin[2], r.pressioneMax[2]);
    // The first corner met keeps both extremes.
    const QPointF primo = angolo(e.ultimaFondazione(), 0);
    QVERIFY(vicino(r.puntoPressioneMax[2].x(), primo.x()) && vicino(r.puntoPressioneMax[2].y(), primo.y()));
    QCOMPARE(r.puntoPressioneMin[2], r.puntoPressioneMax[2]);
    // Another condition is evaluated apart.
    QCOMPARE(r.pressioneMax[0], 0.0);
}

void TestFondazioni::caricoEccentricoSullaStrisciaObliqua()
{
    MainWindow w;
    Edificio e(w);
    e.fondazione({0, 0}, fineObliqua(), 100);
    // A wall of the lowest floor 3 m along the strip from its centroid.
    const QPointF centro = fineObliqua() / 2.0;
    const QPointF carico = centro + 300.0 * fineObliqua() / 1000.0;
    e.piano(3.0).setto(carico - QPointF(10, 0), carico + QPointF(10, 0));
    e.ultimoSetto()->risultati.N[0] = 20.0;
    PXcalcoli& m = *w.calcoliOrdinaria;
    geometria(m);
    pressioni(m, 1);
    const RisultatiFondazioni& r = w.pianoFondazioni->risultatiFondazioni;
    // N = 18 + 20 on 10 m2; the wall's 60 t m bend the strip along its length
    // only: +-60 5 / (1000 / 12) = 3.6 at its ends.
    QVERIFY(vicino(r.NFondazioni[0], 38.0));
    QVERIFY2(vicino(r.pressioneMax[0], 3.8 + 3.6), qPrintable(QString::number(r.pressioneMax[0])));
    QVERIFY2(vicino(r.pressioneMin[0], 3.8 - 3.6), qPrintable(QString::number(r.pressioneMin[0])));
    double u = 0.0, v = 0.0;
    m.RuotaAssi(r.puntoPressioneMax[0].x(), r.puntoPressioneMax[0].y(), r.angoloAssePrincipale, u, v);
    QVERIFY(vicino(u, 5.0));

    // The next run starts its sums afresh.
    const double M1 = r.M1Fondazioni[0], M2 = r.M2Fondazioni[0];
    pressioni(m, 1);
    QCOMPARE(r.M1Fondazioni[0], M1);
    QCOMPARE(r.M2Fondazioni[0], M2);
    QVERIFY(vicino(r.pressioneMax[0], 3.8 + 3.6));
}

void TestFondazioni::pianoOltreMilleMetri()
{
    MainWindow w;
    Edificio e(w);
    e.fondazione({0, 0}, {1000, 0}, 100);
    e.piano(1000.0).setto({0, 0}, {400, 0});
    e.ultimoSetto()->risultati.N[0] = 20.0;
    PXcalcoli& m = *w.calcoliOrdinaria;
    geometria(m);
    pressioni(m, 1);
    QVERIFY(vicino(w.pianoFondazioni->risultatiFondazioni.NFondazioni[0], 18.0));
}

void TestFondazioni::senzaStrisce()
{
    MainWindow w;
    Edificio e(w);
    e.fondazione({0, 0}, {1000, 0}, 100);
    PXcalcoli& m = *w.calcoliOrdinaria;
    geometria(m);
    pressioni(m, 1);
    QVERIFY(w.pianoFondazioni->simboloF->isVisible());

    // The strip deleted: no centroid to show and nothing left over.
    e.ultimaFondazione()->cancellato = true;
    m.baricentroFond();
    const RisultatiFondazioni& r = w.pianoFondazioni->risultatiFondazioni;
    QVERIFY(!w.pianoFondazioni->simboloF->isVisible());
    QCOMPARE(r.areaFondazioni, 0.0);
    QCOMPARE(r.xBaricentroFondazioni, 0.0);
    QCOMPARE(r.pressioneMax[0], 0.0);
    QCOMPARE(r.NFondazioni[0], 0.0);
}

PILASTRIX_TEST_MAIN(TestFondazioni)
#include "tst_fondazioni.moc"
