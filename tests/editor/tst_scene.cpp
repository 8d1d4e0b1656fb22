/*
 * Checks how the scene turns a pointer position into a drawing point: rounding to the grid step,
 * the pull of nearby grips, and the items that are passed over. It also covers what a change of
 * mode does to flags, dragging and zoom, which grips imported lines and paths receive, and how a
 * grip is painted. Every test starts from a fresh window with one rectangle on its first floor.
 * The grid step is set on the window and the scale on the view, and the scene reads both when it
 * adjusts a point.
 */
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "app/mainwindow.h"
#include "editor/dxfhandle.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "editor/snap.h"
#include "model/customgraphicfloor.h"
#include "model/symbol.h"
#include "model/tipoelemento.h"
#include "testmain.h"

class TestScene : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and every data row, so a step,
    // mode or zoom set by one row does not reach the next.
    void init();
    void cleanup();

    void arrotondamento_data();
    void arrotondamento();
    void gridSnapSegueIlPasso();
    void manigliaBatteGriglia_data();
    void manigliaBatteGriglia();
    void manigliaSelezionataIgnorata();
    void soloManiglieAttraggono();
    void puntoNaN();
    void modiEFlag();
    void zoomDeiModi();
    void maniglieDisegnoImportato();
    void aspettoManiglia();

private:
    // A grip on an element of the current floor, where walls will live.
    rectHandle* maniglia(QPointF pos);
    void zoom(double s);

    MainWindow* w = nullptr;
    QGraphicsRectItem* elemento = nullptr;
};

void TestScene::init()
{
    w = new MainWindow;
    elemento = new QGraphicsRectItem(QRectF(0, -1000, 1000, 1000), w->piani.first());
}

void TestScene::cleanup()
{
    delete w;
    w = nullptr;
}

rectHandle* TestScene::maniglia(QPointF pos)
{
    return new rectHandle(0, pos, elemento);
}

void TestScene::zoom(double s)
{
    // setTransform replaces the matrix instead of multiplying it, so s is the absolute scale: at
    // 0.05 one pixel covers 20 scene units.
    w->graphicsView->setTransform(QTransform::fromScale(s, s));
}

void TestScene::arrotondamento_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<double>("passo");
    QTest::addColumn<double>("atteso");
    QTest::newRow("34 su 10") << 34.0 << 10.0 << 30.0;
    QTest::newRow("35 a meta va lontano da zero") << 35.0 << 10.0 << 40.0;
    // Two roundings in a row: 34.6 becomes 35, then 3.5 steps become 4. A single rounding would
    // see 3.46 steps and give 30.
    QTest::newRow("34.6 arrotonda prima al cm") << 34.6 << 10.0 << 40.0;
    QTest::newRow("-34") << -34.0 << 10.0 << -30.0;
    QTest::newRow("-35") << -35.0 << 10.0 << -40.0;
    QTest::newRow("-37") << -37.0 << 10.0 << -40.0;
    QTest::newRow("-34.5 al cm lontano da zero") << -34.5 << 10.0 << -40.0;
    QTest::newRow("passo 5") << 12.4 << 5.0 << 10.0;
    QTest::newRow("passo 100") << -150.0 << 100.0 << -200.0;
    // Without a usable step even the rounding to whole units is skipped.
    QTest::newRow("passo zero: invariato") << 34.37 << 0.0 << 34.37;
    QTest::newRow("passo negativo: invariato") << 34.37 << -10.0 << 34.37;
    // The expected value is the largest 32-bit int, 2147483647, taken to the nearest ten.
    QTest::newRow("fuori scala: limitato") << 1e12 << 10.0 << 2147483650.0;
}

void TestScene::arrotondamento()
{
    QFETCH(double, valore);
    QFETCH(double, passo);
    QFETCH(double, atteso);
    QCOMPARE(arrotondaAGriglia(valore, passo), atteso);
    w->passoGriglia = passo;
    QCOMPARE(w->scene->Arrotonda(valore), atteso);
}

void TestScene::gridSnapSegueIlPasso()
{
    w->passoGriglia = 10;
    QPointF p(34, -36);
    // gridSnap changes the point in place, while aggiustaPunto returns a new one.
    w->scene->gridSnap(p);
    QCOMPARE(p, QPointF(30, -40));
    QCOMPARE(w->scene->aggiustaPunto(QPointF(35, -35)), QPointF(40, -40));

    w->passoGriglia = 0;
    QCOMPARE(w->scene->aggiustaPunto(QPointF(34.3, -36.7)), QPointF(34.3, -36.7));
}

void TestScene::manigliaBatteGriglia_data()
{
    QTest::addColumn<double>("scala");
    QTest::newRow("lontano") << 0.05;
    QTest::newRow("1:100 a schermo") << 0.378;
    QTest::newRow("pixel per cm") << 1.0;
    QTest::newRow("vicino") << 8.0;
}

void TestScene::manigliaBatteGriglia()
{
    QFETCH(double, scala);
    zoom(scala);
    w->passoGriglia = 10;
    // The grid alone would give (120, -460), so the result tells whether the grip or the grid
    // decided.
    const QPointF g(123, -457);  // off the grid on purpose
    maniglia(g);

    // Within 5 pixels on screen, in x and y, the grip's centre wins.
    QCOMPARE(w->scene->aggiustaPunto(g + QPointF(5 / scala, -5 / scala)), g);
    // The reach is counted in pixels; dividing by the scale gives scene units, 100 at scale 0.05
    // and 0.625 at scale 8.
    QCOMPARE(w->scene->aggiustaPunto(g + QPointF(-5 / scala, 0)), g);
    // Beyond 5.5 pixels the grid decides.
    const QPointF fuori = g + QPointF(6 / scala, 0);
    QPointF atteso = fuori;
    w->scene->gridSnap(atteso);
    QCOMPARE(w->scene->aggiustaPunto(fuori), atteso);
}

void TestScene::manigliaSelezionataIgnorata()
{
    zoom(1.0);
    w->passoGriglia = 10;
    const QPointF g(123, -457);
    rectHandle* sotto = maniglia(g + QPointF(1, 1));
    rectHandle* sopra = maniglia(g);
    // The higher z value puts this grip on top, so the search has to go past it to find the other
    // one.
    sopra->setZValue(1000);
    // Qt ignores setSelected on an item without the selectable flag, so this comes before any
    // selection.
    w->scene->makeItemsControllable(true);
    sopra->setSelected(true);

    // The selected grip (the one being dragged) is never its own target.
    QCOMPARE(w->scene->aggiustaPunto(g), g + QPointF(1, 1));

    sotto->setSelected(true);
    QCOMPARE(w->scene->aggiustaPunto(g), QPointF(120, -460));

    // A hidden grip does not attract either.
    sotto->setSelected(false);
    sotto->hide();
    QCOMPARE(w->scene->aggiustaPunto(g), QPointF(120, -460));
}

void TestScene::soloManiglieAttraggono()
{
    zoom(1.0);
    w->passoGriglia = 10;
    // A floor marker, shown and right under the pointer, is passed over.
    CustomGraphicFloor* piano = w->piani.first();
    // Were the marker a target, the result would be its own position and not the grid point.
    piano->simboloM->setPos(123, -457);
    piano->simboloM->show();
    QCOMPARE(w->scene->aggiustaPunto(QPointF(123, -457)), QPointF(120, -460));

    // A snap grip of imported geometry attracts like a grip.
    auto* linea = new QGraphicsLineItem(QLineF(0, 0, 200, -100), piano);
    w->scene->dxfLineAddHandles(linea);
    QCOMPARE(w->scene->aggiustaPunto(QPointF(101, -48)), QPointF(100, -50));
}

void TestScene::puntoNaN()
{
    w->passoGriglia = 10;
    // One NaN coordinate discards the whole point: the valid 5 is not kept either.
    QCOMPARE(w->scene->aggiustaPunto(QPointF(qQNaN(), 5)), QPointF(0, 0));
    QCOMPARE(w->scene->aggiustaPunto(QPointF(5, qQNaN())), QPointF(0, 0));
}

void TestScene::modiEFlag()
{
    Scene* s = w->scene;
    QCOMPARE(int(s->mode), 0);
    auto* linea = new QGraphicsLineItem(QLineF(0, 0, 200, 0), w->piani.first());
    s->dxfLineAddHandles(linea);
    QGraphicsItem* snap = linea->childItems().first();
    rectHandle* h = maniglia(QPointF(10, -10));

    s->setMode(Scene::Selezione);
    QCOMPARE(s->views().first()->dragMode(), QGraphicsView::RubberBandDrag);
    // The result depends on the mode left behind. Entered from Selezione, PoligoniCarico keeps
    // elements selectable and grips movable; entered from Setti, further down, it does not.
    s->setMode(Scene::PoligoniCarico);
    QCOMPARE(s->previousMode, Scene::Selezione);
    QVERIFY(elemento->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(h->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(s->views().first()->dragMode(), QGraphicsView::NoDrag);

    s->setMode(Scene::Setti);
    s->setMode(Scene::PoligoniCarico);
    QVERIFY(!(elemento->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(h->flags() & QGraphicsItem::ItemIsMovable));
    // Snap grips keep the flags they were made with.
    QVERIFY(snap->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(snap->flags() & QGraphicsItem::ItemIsMovable);
}

void TestScene::zoomDeiModi()
{
    zoom(1.0);
    w->scene->setMode(Scene::ZoomPiu);
    QCOMPARE(w->graphicsView->transform().m11(), 2.0);
    w->scene->setMode(Scene::ZoomMeno);
    // Entering the same mode again must zoom again: 2.0 goes to 1.0 and then 0.5. An early return
    // for an unchanged mode would stop at 1.0.
    w->scene->setMode(Scene::ZoomMeno);
    QCOMPARE(w->graphicsView->transform().m11(), 0.5);
}

void TestScene::maniglieDisegnoImportato()
{
    CustomGraphicFloor* piano = w->piani.first();
    auto* linea = new QGraphicsLineItem(QLineF(10, 20, 110, -80), piano);
    w->scene->dxfLineAddHandles(linea);
    const QList<QGraphicsItem*> figli = linea->childItems();
    QCOMPARE(figli.size(), 3);
    // The order is start, end, midpoint; the last is ((10 + 110) / 2, (20 - 80) / 2).
    QCOMPARE(figli[0]->pos(), QPointF(10, 20));
    QCOMPARE(figli[1]->pos(), QPointF(110, -80));
    QCOMPARE(figli[2]->pos(), QPointF(60, -30));
    for (QGraphicsItem* f : figli) {
        QCOMPARE(f->type(), tipoDi(TipoElemento::dxfHandle));
        QCOMPARE(f->zValue(), 1000.0);
        // Without this flag Qt does not report position changes to itemChange.
        QVERIFY(!(f->flags() & QGraphicsItem::ItemSendsGeometryChanges));
    }

    QPainterPath percorso;
    percorso.addPolygon(QPolygonF({{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    auto* p = new QGraphicsPathItem(percorso, piano);
    w->scene->dxfGraphicsPathAddHndles(p);
    const QList<QGraphicsItem*> vertici = p->childItems();
    QCOMPARE(vertici.size(), 5);  // n vertices plus the closing point
    // The closing grip lies over the first one but has its own index, 4 and not 0.
    QCOMPARE(vertici.first()->pos(), vertici.last()->pos());
    QCOMPARE(static_cast<rectHandle*>(vertici.last())->index, 4);
    QCOMPARE(vertici.first()->zValue(), 0.0);
}

void TestScene::aspettoManiglia()
{
    zoom(1.0);
    rectHandle* h = maniglia(QPointF(0, 0));
    h->setPen(QPen(Qt::black));
    QCOMPARE(h->type(), tipoDi(TipoElemento::rectHandle));
    // Half the side is 5, the same distance in pixels at which a grip still attracts.
    QCOMPARE(h->rect(), QRectF(-5, -5, 10, 10));
    QVERIFY(h->flags() & QGraphicsItem::ItemIgnoresTransformations);

    // Paints without a view. After the shift the grip covers 5 to 15 on both axes, so pixel (5,
    // 10) lies on its left edge and shows whether the outline was drawn.
    auto disegna = [h]() {
        QImage img(20, 20, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.translate(10, 10);
        QStyleOptionGraphicsItem opzione;
        h->paint(&p, &opzione, nullptr);
        // The painter must let go of the image before the image is returned.
        p.end();
        return img;
    };
    // Invisible until hovered, selected, or its element is selected.
    QCOMPARE(disegna().pixelColor(5, 10), QColor(Qt::white));
    h->hovered = true;
    QCOMPARE(disegna().pixelColor(5, 10), QColor(Qt::black));
    h->hovered = false;
    w->scene->makeItemsControllable(true);
    elemento->setSelected(true);
    QCOMPARE(disegna().pixelColor(5, 10), QColor(Qt::black));
    elemento->setSelected(false);

    h->setSelected(true);
    // The brush follows the selection itself; no repaint is needed in between.
    QCOMPARE(h->brush().color(), QColor(0, 255, 0, 150));
    QCOMPARE(h->brush().style(), Qt::SolidPattern);
    h->setSelected(false);
    QCOMPARE(h->brush().style(), Qt::NoBrush);
}

PILASTRIX_TEST_MAIN(TestScene)
#include "tst_scene.moc"
