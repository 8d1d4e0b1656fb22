/*
 * Moves the grips of walls, a load polygon and the camera line, and checks how the element
 * follows: snapping, thickness, direction, derived fields and undo. Each test gets a new main
 * window from init, adds its elements, finds a grip by index and drags it with trascina, which
 * selects the grip before moving it. The drags are plain position changes with no mouse involved;
 * only the last test sends mouse events, straight to a wall.
 */
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QUndoStack>
#include <QtMath>

#include "app/mainwindow.h"
#include "editor/camerahandle.h"
#include "editor/movecommand.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "model/cameraitem.h"
#include "model/customgraphicfloor.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"

class TestManiglie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void estremoSullaGriglia();
    void estremoSuUnAltraManiglia();
    void spigoloCambiaSpessore();
    void shiftTieneLaDirezione();
    void annullaTrascinamento();
    void verticePoligono();
    void estremoCamera();
    void manigliaNonSelezionata();
    void pressioneSullEstremo();

private:
    Tsetto* setto(QLineF asse);
    rectHandle* maniglia(QGraphicsItem* elemento, int indice);
    void trascina(rectHandle* h, QPointF inScena);

    MainWindow* w = nullptr;
};

void TestManiglie::init()
{
    w = new MainWindow;
    // Replaces the zoom the window starts with, so one scene unit is one pixel in every test.
    w->graphicsView->setTransform(QTransform::fromScale(1, 1));
    w->scene->setMode(Scene::Selezione);
}

void TestManiglie::cleanup()
{
    // Runs after a failed test too. The pointer is left as it is because init sets it again before
    // the next test.
    delete w;
}

Tsetto* TestManiglie::setto(QLineF asse)
{
    auto* m = new Tsetto(asse, w->piano(0));
    // The outline comes before the grips because the corner grips sit on its points.
    m->createSelectionPolygon();
    m->addHandles();
    m->aggiornaGeometria();
    // Comes last so that it reaches the new wall and its grips; a test that adds more items
    // afterwards has to call it again.
    w->scene->makeItemsControllable(true);
    return m;
}

// Skips children that aren't grips and gives null when no grip has that index. On a wall, 0 and 1
// are the ends of the axis and the corners start at 2.
rectHandle* TestManiglie::maniglia(QGraphicsItem* elemento, int indice)
{
    for (QGraphicsItem* f : elemento->childItems()) {
        auto* h = dynamic_cast<rectHandle*>(f);
        if (h && h->index == indice)
            return h;
    }
    return nullptr;
}

// What a drag does to the grip under the pointer, one step.
void TestManiglie::trascina(rectHandle* h, QPointF inScena)
{
    // Must come before the move: an unselected grip moves without reshaping its element, as
    // manigliaNonSelezionata shows.
    h->setSelected(true);
    // A child's position is in its parent's coordinates, so the scene point is mapped first.
    h->setPos(h->parentItem()->mapFromScene(inScena));
}

void TestManiglie::estremoSullaGriglia()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    w->passoGriglia = 10;
    rectHandle* h = maniglia(m, 1);
    QVERIFY(h);
    for (QPointF p : {QPointF(433, -4), QPointF(447.2, -61.4), QPointF(512, 38)}) {
        trascina(h, p);
        // Each coordinate goes to the nearest multiple of 10: (447.2, -61.4) becomes (450, -60).
        const QPointF atteso(qRound(p.x() / 10) * 10.0, qRound(p.y() / 10) * 10.0);
        QCOMPARE(m->mapToScene(m->line().p2()), atteso);
        QCOMPARE(h->scenePos(), atteso);
        // The derived fields follow at every step.
        const QLineF asse(m->mapToScene(m->line().p1()), atteso);
        // The scene is in centimetres and the fields are in metres: a 430 long axis gives Lx 4.3.
        QVERIFY(qAbs(m->Lx - asse.length() / 100) < 1e-12);
        QVERIFY(qAbs(m->Xg - asse.center().x() / 100) < 1e-12);
        // Scene y grows downwards and Yg upwards, hence the plus: an end at (450, -60) puts the
        // centre at y -30 and Yg at 0.3.
        QVERIFY(qAbs(m->Yg + asse.center().y() / 100) < 1e-12);
        QVERIFY(qAbs(m->angolo - qAtan2(asse.dy(), asse.dx())) < 1e-12);
    }
}

void TestManiglie::estremoSuUnAltraManiglia()
{
    Tsetto* a = setto(QLineF(0, 0, 400, 0));
    Tsetto* b = setto(QLineF(403, -207, 403, -600));  // its first end is off the grid
    w->passoGriglia = 10;
    // The grid alone would give (410, -200). The grip of b, 3 away on each axis, has to win and
    // give (403, -207).
    trascina(maniglia(a, 1), QPointF(406, -204));
    QCOMPARE(a->mapToScene(a->line().p2()), b->mapToScene(b->line().p1()));
}

void TestManiglie::spigoloCambiaSpessore()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    const double semi = m->semiLarghezza;
    // Corner grips sit on the outline: drag one 10 cm further out.
    rectHandle* angolo = maniglia(m, 2);
    QVERIFY(angolo);
    const QPointF prima = angolo->scenePos();
    // Picks the outward direction from the side the corner is on, so the test doesn't depend on
    // which face grip 2 belongs to.
    const double lato = prima.y() > 0 ? 1 : -1;
    trascina(angolo, prima + QPointF(0, 10 * lato));
    QVERIFY(qAbs(m->semiLarghezza * 2 - (2 * semi + 10)) < 1e-9);
    QVERIFY(qAbs(m->Ly - (2 * semi + 10) / 100) < 1e-12);
    // The opposite face stays where it was.
    const QLineF asse = m->line();
    // Only one face moves, so the axis shifts by half the drag. With lato 1 it goes to y 5, the
    // half thickness becomes semi + 5, and 5 - (semi + 5) is -semi.
    QCOMPARE(asse.p1().y() - lato * m->semiLarghezza, -lato * semi);
}

void TestManiglie::shiftTieneLaDirezione()
{
    Tsetto* m = setto(QLineF(0, 0, 300, -300));
    const double angolo = m->angolo;
    QTest::keyPress(w->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    // A position change carries no modifiers, so Shift has to be visible in the application's
    // state before the drag starts.
    QVERIFY(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
    trascina(maniglia(m, 1), QPointF(600, -500));
    QTest::keyRelease(w->windowHandle(), Qt::Key_Shift, Qt::NoModifier);
    QVERIFY(qAbs(m->angolo - angolo) < 1e-9);
    // The wall starts 300 * sqrt(2) long, about 4.24 m. A drag that was simply ignored would also
    // keep the angle, so the length must have grown.
    QVERIFY(m->Lx > 300 * std::sqrt(2.0) / 100);
}

void TestManiglie::annullaTrascinamento()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    w->passoGriglia = 10;
    rectHandle* h = maniglia(m, 1);
    h->setSelected(true);
    // Each command is pushed before its drag, with the grip already selected, and its undo brings
    // back the shape of that moment.
    w->undoStack->push(new MoveCommand(w->scene));
    trascina(h, QPointF(500, -100));
    w->undoStack->push(new MoveCommand(w->scene));
    trascina(h, QPointF(600, -200));
    // The two drags stay separate steps, so the first undo stops at (500, -100) and the second at
    // (400, 0).
    QCOMPARE(w->undoStack->count(), 2);

    w->undoStack->undo();
    QCOMPARE(m->mapToScene(m->line().p2()), QPointF(500, -100));
    w->undoStack->undo();
    QCOMPARE(m->mapToScene(m->line().p2()), QPointF(400, 0));
    QVERIFY(qAbs(m->Lx - 4.0) < 1e-12);
    QCOMPARE(m->angolo, 0.0);
}

void TestManiglie::verticePoligono()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    auto* p = new TPolCar(QPolygonF(QRectF(0, -100, 400, 100)), m);
    p->addHandles();
    // Called again because the polygon and its grips didn't exist when setto called it.
    w->scene->makeItemsControllable(true);
    w->passoGriglia = 5;
    // The polygon made from the rectangle starts at its top left corner and goes clockwise on
    // screen, so vertex 2 is the bottom right one, (400, 0).
    rectHandle* v = maniglia(p, 2);
    QVERIFY(v);
    trascina(v, QPointF(452, -118));
    QCOMPARE(p->mapToScene(p->polygon().at(2)), QPointF(450, -120));
    QCOMPARE(v->scenePos(), QPointF(450, -120));
}

void TestManiglie::estremoCamera()
{
    w->passoGriglia = 10;
    cameraHandle* c = nullptr;
    for (QGraphicsItem* f : w->camera->childItems())
        if (auto* h = dynamic_cast<cameraHandle*>(f); h && h->index == 0)
            c = h;
    QVERIFY(c);
    // No wall is made here, so the call that setto would make is needed for the camera's grips.
    w->scene->makeItemsControllable(true);
    trascina(c, QPointF(123, 456));
    QCOMPARE(w->camera->mapToScene(w->camera->line().p1()), QPointF(120, 460));
}

void TestManiglie::manigliaNonSelezionata()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    rectHandle* h = maniglia(m, 1);
    h->setSelected(false);
    h->setPos(700, -50);
    // The grip has moved but the axis hasn't: only the move of a selected grip counts as an edit.
    QCOMPARE(m->line(), QLineF(0, 0, 400, 0));
}

void TestManiglie::pressioneSullEstremo()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    auto premi = [&](QPointF inScena) {
        QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
        e.setScenePos(inScena);
        e.setButton(Qt::LeftButton);
        e.setButtons(Qt::LeftButton);
        // The event goes straight to the wall, so no hit test in the view can hand the press to a
        // grip or another item.
        w->scene->sendEvent(m, &e);
        QGraphicsSceneMouseEvent r(QEvent::GraphicsSceneMouseRelease);
        r.setScenePos(inScena);
        r.setButton(Qt::LeftButton);
        w->scene->sendEvent(m, &r);
    };
    // Within 10 cm of an end the press grabs it and records the wall first,
    // even if the pointer never moves.
    premi(QPointF(396, 9));
    // The press at (396, 9) is 4 and 9 away from the end at (400, 0), under 10 on both axes.
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Modifica setto"));
    // In the middle it does not.
    premi(QPointF(200, 5));
    // The count is still the 1 of the first press: this point is 200 away from either end.
    QCOMPARE(w->undoStack->count(), 1);
    // Exactly 10 away on one axis grabs nothing.
    premi(QPointF(410, 0));
    QCOMPARE(w->undoStack->count(), 1);
}

PILASTRIX_TEST_MAIN(TestManiglie)
#include "tst_maniglie.moc"
