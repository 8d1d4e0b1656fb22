/*
 * Tests a thick line item: an axis with a half-width, the four-corner outline built from them, and
 * the grips that edit both. Rows of plain values first check the free functions that choose the
 * outline's side, build the outline and move a face. Later tests drive the item itself, through
 * its update methods or through mouse events sent by the scene, and compare axis, half-width,
 * outline and grips. The last ones fix the byte layout of the record and what a damaged one leaves
 * behind. Corner order matters throughout, since grips and face edits refer to corners by index.
 */
#include <QDataStream>
#include <QGraphicsSceneMouseEvent>
#include <QtMath>

#include <cmath>
#include <limits>

#include "app/mainwindow.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/geometrialinea.h"
#include "model/tipoelemento.h"
#include "testmain.h"

// Qt Test keeps row values in QVariant-like storage, so the enum must be registered as a metatype,
// at global scope and before the first column that uses it.
Q_DECLARE_METATYPE(LatoContorno)

namespace {

const double nonNumero = std::numeric_limits<double>::quiet_NaN();

// Corners are compared in order, so the same shape starting from another corner counts as
// different. The tolerance is a distance, to absorb rounding from normals and projections.
bool uguali(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (QLineF(a.at(i), b.at(i)).length() > 1e-9)
            return false;
    }
    return true;
}

bool uguali(const QLineF& a, const QLineF& b)
{
    return QLineF(a.p1(), b.p1()).length() < 1e-9 && QLineF(a.p2(), b.p2()).length() < 1e-9;
}

// The type check comes before the cast because a line's children need not all be grips. The line
// keeps ownership, so the pointers are good only while it lives and keeps its grips.
QList<rectHandle*> maniglie(QGraphicsItem* item)
{
    QList<rectHandle*> m;
    for (QGraphicsItem* f : item->childItems())
        if (eDiTipo(f, TipoElemento::rectHandle))
            m << static_cast<rectHandle*>(f);
    return m;
}

// The stream version is fixed so that the bytes do not depend on the Qt used to build the tests;
// the readers below set the same one.
QByteArray scrivi(const CustomLineItem& l)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << l;
    return bytes;
}

}  // namespace

// Holds one window at a time, made before and deleted after each test run, rows included. Mode,
// tracing side and modified flags changed by one row therefore can't reach the next.
class TestCustomLineItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void latoDelContorno_data();
    void latoDelContorno();
    void contorno_data();
    void contorno();
    void contornoSecondoLaScena();
    void distanze_data();
    void distanze();
    void facciaTrascinata_data();
    void facciaTrascinata();
    void facciaRifiutataRicostruisceIlContorno();
    void estremoASpessoreCostante_data();
    void estremoASpessoreCostante();
    void lineaAggiustata_data();
    void lineaAggiustata();
    void maniglieSeguonoLaLinea();
    void presaDegliEstremi_data();
    void presaDegliEstremi();
    void trascinamentoDiUnEstremo();
    void record();
    void recordGuasto_data();
    void recordGuasto();

private:
    MainWindow* w = nullptr;
};

void TestCustomLineItem::init()
{
    w = new MainWindow;
}

void TestCustomLineItem::cleanup()
{
    delete w;
    w = nullptr;
}

// Being outside a scene, reading a file (mode 12) and selecting (mode 1) give a centred body
// whatever the tracing value. Otherwise tracing 2 means right, 1 centre and 0 left, even in mode
// 0.
void TestCustomLineItem::latoDelContorno_data()
{
    QTest::addColumn<bool>("inScena");
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tracciamento");
    QTest::addColumn<LatoContorno>("atteso");
    QTest::newRow("fuori scena") << false << 2 << 2 << LatoContorno::Centro;
    QTest::newRow("lettura file") << true << 12 << 0 << LatoContorno::Centro;
    QTest::newRow("selezione") << true << 1 << 2 << LatoContorno::Centro;
    QTest::newRow("setti a destra") << true << 2 << 2 << LatoContorno::Destra;
    QTest::newRow("setti al centro") << true << 2 << 1 << LatoContorno::Centro;
    QTest::newRow("setti a sinistra") << true << 2 << 0 << LatoContorno::Sinistra;
    QTest::newRow("nessun modo, sinistra") << true << 0 << 0 << LatoContorno::Sinistra;
}

void TestCustomLineItem::latoDelContorno()
{
    QFETCH(bool, inScena);
    QFETCH(int, modo);
    QFETCH(int, tracciamento);
    QFETCH(LatoContorno, atteso);
    // The leading colons are required: inside this class the plain name finds the test slot, which
    // hides the free function.
    QCOMPARE(::latoDelContorno(inScena, modo, tracciamento), atteso);
}

// Looking from the first end to the second, corner 0 is right of the first end, 1 left of it, 2
// left of the second end and 3 right of it. A traced side puts the full width there: with
// half-width 10, Destra gives offsets 20 and 0 where Centro gives 10 and -10.
void TestCustomLineItem::contorno_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::addColumn<LatoContorno>("lato");
    QTest::addColumn<QPolygonF>("atteso");

    // Left to right on screen: the right-hand side is below (y grows down).
    const QLineF orizzontale(0, 0, 100, 0);
    QTest::newRow("centrato") << orizzontale << LatoContorno::Centro
                              << QPolygonF({{0, 10}, {0, -10}, {100, -10}, {100, 10}});
    QTest::newRow("destra sotto") << orizzontale << LatoContorno::Destra
                                  << QPolygonF({{0, 20}, {0, 0}, {100, 0}, {100, 20}});
    QTest::newRow("sinistra sopra") << orizzontale << LatoContorno::Sinistra
                                    << QPolygonF({{0, 0}, {0, -20}, {100, -20}, {100, 0}});
    // Downwards on screen the right-hand side is towards -x.
    QTest::newRow("verso il basso a destra") << QLineF(0, 0, 0, 100) << LatoContorno::Destra
                                             << QPolygonF({{-20, 0}, {0, 0}, {0, 100}, {-20, 100}});
    // With no length there is no direction to take a normal from, so the outline is built as if
    // the axis ran left to right: the corners fall 10 below and 10 above the point, in coincident
    // pairs.
    QTest::newRow("lunghezza nulla") << QLineF(5, 5, 5, 5) << LatoContorno::Centro
                                     << QPolygonF({{5, 15}, {5, -5}, {5, -5}, {5, 15}});
}

void TestCustomLineItem::contorno()
{
    QFETCH(QLineF, asse);
    QFETCH(LatoContorno, lato);
    QFETCH(QPolygonF, atteso);
    const QPolygonF c = contornoLinea(asse, 10.0, lato);
    QVERIFY2(uguali(c, atteso), qPrintable(QString("%1,%2 %3,%4 %5,%6 %7,%8")
                                               .arg(c[0].x()).arg(c[0].y()).arg(c[1].x()).arg(c[1].y())
                                               .arg(c[2].x()).arg(c[2].y()).arg(c[3].x()).arg(c[3].y())));
}

void TestCustomLineItem::contornoSecondoLaScena()
{
    w->tracciamento = 2;
    w->scene->setMode(Scene::Setti);
    // The flags are cleared after the mode is set and just before the line is built, so finding
    // them on afterwards is due to the line's construction and not to the setup.
    w->setWindowModified(false);
    w->daRicalcolare = false;

    auto* linea = new CustomLineItem(QLineF(0, 0, 100, 0), w->piani.first());
    // A new line has half-width 30. In wall mode with tracing 2 the body lies wholly on the right,
    // from y 0 to y 60.
    QVERIFY(uguali(linea->selectionPolygon, QPolygonF({{0, 60}, {0, 0}, {100, 0}, {100, 60}})));
    QVERIFY(w->isWindowModified());
    QVERIFY(w->daRicalcolare);
    QCOMPARE(linea->boundingRect(), QRectF(0, 0, 100, 60));

    // Select mode centres the body; reading a file centres it and marks nothing.
    w->scene->setMode(Scene::Selezione);
    linea->createSelectionPolygon();
    QVERIFY(uguali(linea->selectionPolygon, QPolygonF({{0, 30}, {0, -30}, {100, -30}, {100, 30}})));

    w->scene->setMode(Scene::LetturaFile);
    w->setWindowModified(false);
    w->daRicalcolare = false;
    linea->createSelectionPolygon();
    QVERIFY(!w->isWindowModified());
    QVERIFY(!w->daRicalcolare);

    // Outside any scene the body is centred whatever the window says.
    CustomLineItem sola(QLineF(0, 0, 100, 0));
    QVERIFY(uguali(sola.selectionPolygon, QPolygonF({{0, 30}, {0, -30}, {100, -30}, {100, 30}})));
    QVERIFY(CustomLineItem().boundingRect().isEmpty());
}

// The result's x runs along the axis from the chosen end, positive towards the second end: x 30
// seen from the end at 100 is -70. Its y is the distance from the axis without a sign. The points
// (30, -20) and (-4, 3) lie on opposite sides of their axes, yet give 20 and 5.
void TestCustomLineItem::distanze_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QPointF>("atteso");
    QTest::newRow("dal primo") << QLineF(0, 0, 100, 0) << 1 << QPointF(30, -20) << QPointF(30, 20);
    QTest::newRow("dal secondo") << QLineF(0, 0, 100, 0) << 2 << QPointF(30, -20) << QPointF(-70, 20);
    QTest::newRow("diagonale") << QLineF(0, 0, 30, 40) << 1 << QPointF(3, 4) << QPointF(5, 0);
    QTest::newRow("diagonale di lato") << QLineF(0, 0, 30, 40) << 1 << QPointF(-4, 3) << QPointF(0, 5);
}

void TestCustomLineItem::distanze()
{
    QFETCH(QLineF, asse);
    QFETCH(int, indice);
    QFETCH(QPointF, p);
    QFETCH(QPointF, atteso);
    CustomLineItem linea(asse);
    const QPointF d = linea.deltaDistanze(indice, p);
    QVERIFY(std::fabs(d.x() - atteso.x()) < 1e-9);
    QVERIFY(std::fabs(d.y() - atteso.y()) < 1e-9);
}

void TestCustomLineItem::facciaTrascinata_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::addColumn<int>("angolo");
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QLineF>("asseAtteso");
    QTest::addColumn<double>("semiAttesa");

    // Half-width 10 around (0,0)-(100,0): corners 0 and 3 are below (y 10).
    const QLineF asse(0, 0, 100, 0);
    // The opposite face stays where it is, and the axis moves to the middle. Face 0 goes from y 10
    // to 30 while the other remains at -10: the width is 40, so the half-width is 20 and the axis
    // lies at y 10.
    QTest::newRow("faccia 0 allontanata") << asse << 0 << QPointF(0, 30) << QLineF(0, 10, 100, 10) << 20.0;
    // The end next to the dragged corner also slides along the axis. Here the faces end at y -40
    // and 10, giving half-width 25 and axis y -15, and the first end moves to x 20 while the
    // second keeps x 100.
    QTest::newRow("faccia 1 con scorrimento") << asse << 1 << QPointF(20, -40) << QLineF(20, -15, 100, -15) << 25.0;
    // Faces 0 and 3 share one side and may be brought exactly onto the axis: from -10 to 0 the
    // width is 10, so the half-width becomes 5. The row for face 2 on the axis shows that the
    // other side refuses the same position.
    QTest::newRow("faccia 3 sull'asse") << asse << 3 << QPointF(50, 0) << QLineF(0, -5, 50, -5) << 5.0;
    // A face is never dragged across the axis.
    QTest::newRow("faccia 0 oltre l'asse") << asse << 0 << QPointF(0, -30) << asse << 10.0;
    QTest::newRow("faccia 2 oltre l'asse") << asse << 2 << QPointF(80, 25) << asse << 10.0;
    QTest::newRow("faccia 2 sull'asse") << asse << 2 << QPointF(80, 0) << asse << 10.0;
    QTest::newRow("angolo inesistente") << asse << 4 << QPointF(0, 30) << asse << 10.0;
    // A coordinate that is not a number must be turned down before any arithmetic, or it would
    // spread into both the axis and the half-width.
    QTest::newRow("punto non finito") << asse << 0 << QPointF(nonNumero, 30) << asse << 10.0;
    // A zero-length axis keeps its ends; only the half-width follows.
    QTest::newRow("lunghezza nulla") << QLineF(5, 5, 5, 5) << 0 << QPointF(5, 35) << QLineF(5, 5, 5, 5) << 20.0;
    QTest::newRow("lunghezza nulla, lato rifiutato") << QLineF(5, 5, 5, 5) << 1 << QPointF(5, -35)
                                                     << QLineF(5, 5, 5, 5) << 10.0;
}

void TestCustomLineItem::facciaTrascinata()
{
    QFETCH(QLineF, asse);
    QFETCH(int, angolo);
    QFETCH(QPointF, p);
    QFETCH(QLineF, asseAtteso);
    QFETCH(double, semiAttesa);

    const LineaSpessa esito = aggiustaFaccia({asse, 10.0}, angolo, p);
    QVERIFY2(uguali(esito.asse, asseAtteso),
             qPrintable(QString("%1,%2 %3,%4").arg(esito.asse.x1()).arg(esito.asse.y1())
                            .arg(esito.asse.x2()).arg(esito.asse.y2())));
    QCOMPARE(esito.semiLarghezza, semiAttesa);
    QVERIFY(std::isfinite(esito.semiLarghezza));
}

void TestCustomLineItem::facciaRifiutataRicostruisceIlContorno()
{
    CustomLineItem linea(QLineF(0, 0, 100, 0));
    // Assigning the half-width directly does not rebuild the outline, which still has the 30 it
    // was constructed with. Corner 1 is above the axis and the point is below it, so the edit is
    // refused, yet the outline must come out with 10.
    linea.semiLarghezza = 10;
    // The outline is stale until an edit rebuilds it, refused or not.
    linea.aggiustaLineaPerp(1, QPointF(50, 30));
    QCOMPARE(linea.line(), QLineF(0, 0, 100, 0));
    QVERIFY(uguali(linea.selectionPolygon, QPolygonF({{0, 10}, {0, -10}, {100, -10}, {100, 10}})));

    // Grip indices 0 and 1 are the ends and corners start at 2, so grip 3 is corner 1. A point at
    // y 500 is again across the axis and changes nothing.
    linea.updateCustomItem(3, QPointF(500, 500));
    QCOMPARE(linea.line(), QLineF(0, 0, 100, 0));
}

// The pointer is projected on the axis and the chosen end goes to that foot, so the direction is
// kept: (150, 40) puts the second end at (150, 0). A zero-length line has no direction to project
// on and stays put.
void TestCustomLineItem::estremoASpessoreCostante_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::addColumn<int>("estremo");
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QLineF>("atteso");
    QTest::newRow("secondo allungato") << QLineF(0, 0, 100, 0) << 1 << QPointF(150, 40) << QLineF(0, 0, 150, 0);
    QTest::newRow("primo accorciato") << QLineF(0, 0, 100, 0) << 0 << QPointF(20, -5) << QLineF(20, 0, 100, 0);
    QTest::newRow("diagonale") << QLineF(0, 0, 30, 40) << 1 << QPointF(60, 80) << QLineF(0, 0, 60, 80);
    QTest::newRow("lunghezza nulla ferma") << QLineF(5, 5, 5, 5) << 1 << QPointF(50, 5) << QLineF(5, 5, 5, 5);
}

void TestCustomLineItem::estremoASpessoreCostante()
{
    QFETCH(QLineF, asse);
    QFETCH(int, estremo);
    QFETCH(QPointF, p);
    QFETCH(QLineF, atteso);
    CustomLineItem linea(asse);
    linea.semiLarghezza = 12;
    linea.aggiustaLineaPerpSpessoreCostante(estremo, p);
    QVERIFY(uguali(linea.line(), atteso));
    QCOMPARE(linea.semiLarghezza, 12.0);
}

// With Shift held the line keeps the longer of its two spans and flattens the other. From (10, 10)
// to (100, 50) the spans are 90 and 40, giving a horizontal line. Equal spans give a vertical one,
// so horizontal needs a strictly larger x span.
void TestCustomLineItem::lineaAggiustata_data()
{
    QTest::addColumn<QPointF>("fine");
    QTest::addColumn<bool>("maiuscolo");
    QTest::addColumn<QLineF>("atteso");
    QTest::newRow("libera") << QPointF(100, 50) << false << QLineF(10, 10, 100, 50);
    QTest::newRow("orizzontale") << QPointF(100, 50) << true << QLineF(10, 10, 100, 10);
    QTest::newRow("verticale") << QPointF(50, 100) << true << QLineF(10, 10, 10, 100);
    QTest::newRow("campate uguali: verticale") << QPointF(60, 60) << true << QLineF(10, 10, 10, 60);
}

void TestCustomLineItem::lineaAggiustata()
{
    QFETCH(QPointF, fine);
    QFETCH(bool, maiuscolo);
    QFETCH(QLineF, atteso);
    CustomLineItem linea(QLineF(0, 0, 1, 0));
    const QPolygonF prima = linea.selectionPolygon;
    linea.setAdjustedLine(10, 10, fine.x(), fine.y(), maiuscolo ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(linea.line(), atteso);
    // Only the axis changes here. Code that needs the outline to match has to call
    // createSelectionPolygon afterwards.
    QCOMPARE(linea.selectionPolygon, prima);
}

void TestCustomLineItem::maniglieSeguonoLaLinea()
{
    auto* linea = new CustomLineItem(QLineF(0, 0, 100, 0), w->piani.first());
    linea->semiLarghezza = 10;
    // The outline has to be rebuilt after the direct change of half-width and before the grips are
    // added, so that the corner grips start from the 10-wide faces.
    linea->createSelectionPolygon();
    linea->addHandles();

    const QList<rectHandle*> m = maniglie(linea);
    QCOMPARE(m.size(), 6);
    // The ends above the corners they cover at the usual zoom.
    for (rectHandle* h : m)
        QCOMPARE(h->zValue(), h->index <= 1 ? 1001.0 : 1000.0);
    // A free line has no name label.
    QCOMPARE(linea->childItems().size(), 6);

    linea->updateCustomItem(1, QPointF(200, 0));
    QCOMPARE(linea->line(), QLineF(0, 0, 200, 0));
    const QPolygonF c = linea->selectionPolygon;
    for (rectHandle* h : m) {
        // Grips 0 and 1 sit on the axis ends, and 2 to 5 on outline corners 0 to 3. All of them
        // must follow a move of a single end, since that changes two corners as well.
        const QPointF atteso = h->index == 0 ? QPointF(0, 0) : h->index == 1 ? QPointF(200, 0) : c.at(h->index - 2);
        QCOMPARE(h->pos(), atteso);
    }
    // Without this flag Qt does not report position changes to itemChange, so it must still be on
    // once an update is over.
    QVERIFY(linea->flags() & QGraphicsItem::ItemSendsGeometryChanges);

    // This call replaces both ends and the half-width together and rebuilds the outline. The axis
    // now points down the screen, so its right side is towards -x and corner 0 is (-4, 0).
    linea->updateCustomItemLine(QPointF(0, 0), QPointF(0, 50), 4);
    QCOMPARE(linea->semiLarghezza, 4.0);
    QVERIFY(uguali(linea->selectionPolygon, QPolygonF({{-4, 0}, {4, 0}, {4, 50}, {-4, 50}})));
}

// An end is caught when both the x and the y distance are under 10, a square and not a circle:
// (9.9, -9.9) is about 14 away and still counts, while exactly 10 does not. If both ends qualify
// the first wins, even when the second is nearer, as with x 3 on a line of length 5.
void TestCustomLineItem::presaDegliEstremi_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<int>("atteso");
    const QLineF asse(0, 0, 100, 0);
    QTest::newRow("vicino al primo") << asse << 1 << QPointF(9.9, -9.9) << 1;
    QTest::newRow("vicino al secondo") << asse << 1 << QPointF(95, 3) << 2;
    QTest::newRow("a 10 esatti") << asse << 1 << QPointF(10, 0) << 0;
    QTest::newRow("vicino a entrambi: il primo") << QLineF(0, 0, 5, 0) << 1 << QPointF(3, 0) << 1;
    QTest::newRow("fuori selezione") << asse << 2 << QPointF(0, 0) << 0;
}

void TestCustomLineItem::presaDegliEstremi()
{
    QFETCH(QLineF, asse);
    QFETCH(int, modo);
    QFETCH(QPointF, click);
    QFETCH(int, atteso);

    auto* linea = new CustomLineItem(asse, w->piani.first());
    // Moving the item away from the origin makes item and scene coordinates differ, so a mix-up
    // between them would show.
    linea->setPos(300, 300);
    w->scene->setMode(Scene::Mode(modo));

    QGraphicsSceneMouseEvent premi(QEvent::GraphicsSceneMousePress);
    // The event is sent straight to the item with only its scene position filled in, not its item
    // position, so the handler has to do the conversion itself.
    premi.setScenePos(linea->mapToScene(click));
    premi.setButton(Qt::LeftButton);
    premi.setButtons(Qt::LeftButton);
    w->scene->sendEvent(linea, &premi);
    QCOMPARE(linea->puntoTrascinato, atteso);

    QGraphicsSceneMouseEvent rilascia(QEvent::GraphicsSceneMouseRelease);
    rilascia.setScenePos(premi.scenePos());
    rilascia.setButton(Qt::LeftButton);
    w->scene->sendEvent(linea, &rilascia);
    QCOMPARE(linea->puntoTrascinato, 0);
}

void TestCustomLineItem::trascinamentoDiUnEstremo()
{
    auto* linea = new CustomLineItem(QLineF(0, 0, 100, 0), w->piani.first());
    linea->setPos(300, 300);
    linea->addHandles();
    w->scene->setMode(Scene::Selezione);
    w->setWindowModified(false);

    QGraphicsSceneMouseEvent premi(QEvent::GraphicsSceneMousePress);
    // In item coordinates this is (98, 1), within reach of the second end. The later move to
    // (433.3, 350) becomes (133.3, 50), which the end must take exactly.
    premi.setScenePos(QPointF(398, 301));
    premi.setButton(Qt::LeftButton);
    premi.setButtons(Qt::LeftButton);
    w->scene->sendEvent(linea, &premi);
    QCOMPARE(linea->puntoTrascinato, 2);

    // The end follows the pointer without snapping; the item stays put.
    QGraphicsSceneMouseEvent muovi(QEvent::GraphicsSceneMouseMove);
    muovi.setScenePos(QPointF(433.3, 350));
    muovi.setButtons(Qt::LeftButton);
    w->scene->sendEvent(linea, &muovi);
    QCOMPARE(linea->line(), QLineF(0, 0, 133.3, 50));
    QCOMPARE(linea->pos(), QPointF(300, 300));
    QVERIFY(w->isWindowModified());
    // puntoTrascinato counts the ends from 1 and uses 0 for none, while grip indices start at 0,
    // so dragged end 2 is grip 1.
    for (rectHandle* h : maniglie(linea))
        if (h->index == 1)
            QCOMPARE(h->pos(), QPointF(133.3, 50));
}

// Comparing with fixed bytes catches a layout change made alike in writer and reader, which a
// plain round trip would miss. The record is seven big-endian doubles, 56 bytes in all.
void TestCustomLineItem::record()
{
    CustomLineItem linea(QLineF(1, 2, 3, 4));
    linea.setPos(5, 6);
    linea.semiLarghezza = 12.5;

    // The free line's record, written field by field from the layout.
    const QByteArray atteso = QByteArray::fromHex(
        "3ff0000000000000" "4000000000000000"   // axis first end (1, 2)
        "4008000000000000" "4010000000000000"   // axis second end (3, 4)
        "4014000000000000" "4018000000000000"   // position (5, 6)
        "4029000000000000");                    // semiLarghezza 12.5
    QCOMPARE(scrivi(linea).toHex(), atteso.toHex());

    // Read back the outline is centred and the grips are there.
    CustomLineItem letta;
    QDataStream in(atteso);
    in.setVersion(QDataStream::Qt_5_6);
    in >> letta;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(letta.line(), QLineF(1, 2, 3, 4));
    QCOMPARE(letta.pos(), QPointF(5, 6));
    QCOMPARE(letta.semiLarghezza, 12.5);
    QVERIFY(uguali(letta.selectionPolygon, contornoLinea(QLineF(1, 2, 3, 4), 12.5, LatoContorno::Centro)));
    // The grips come when the editor first needs them.
    QVERIFY(maniglie(&letta).isEmpty());
    // Reading only leaves the line waiting for grips. The editor's call then creates the six, and
    // its true result tells that it did.
    QVERIFY(letta.maniglieAttese());
    QVERIFY(letta.aggiungiManiglie());
    QCOMPARE(maniglie(&letta).size(), 6);
}

void TestCustomLineItem::recordGuasto_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray buono = QByteArray::fromHex(
        "3ff0000000000000" "4000000000000000" "4008000000000000" "4010000000000000"
        "4014000000000000" "4018000000000000" "4029000000000000");
    // Three bytes short, the first six numbers are whole and only the half-width is cut.
    QTest::newRow("troncato") << buono.left(buono.size() - 3);
    QByteArray conNaN = buono;
    // Offset 48 is the seventh double, the half-width, and offset 0 in the next row is the x of
    // the first end. Both rows keep the full length, so the stream alone sees nothing wrong and
    // the reader must check that the numbers are finite.
    conNaN.replace(48, 8, QByteArray::fromHex("7ff8000000000000"));
    QTest::newRow("semilarghezza NaN") << conNaN;
    QByteArray conInf = buono;
    conInf.replace(0, 8, QByteArray::fromHex("7ff0000000000000"));
    QTest::newRow("estremo infinito") << conInf;
}

void TestCustomLineItem::recordGuasto()
{
    QFETCH(QByteArray, bytes);
    CustomLineItem letta;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    in >> letta;
    // The reader has to report the failure through the stream status and leave the line as
    // constructed: null axis, half-width 30 and no grips. A half-applied record would give an axis
    // and a width that don't belong together.
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(letta.line(), QLineF());
    QCOMPARE(letta.semiLarghezza, 30.0);
    QVERIFY(letta.childItems().isEmpty());
}

PILASTRIX_TEST_MAIN(TestCustomLineItem)
#include "tst_customlineitem.moc"
