/*
 * Pushes the editor's undo commands directly on the window's stack and checks their texts, their
 * effect and the way back. QUndoStack::push runs redo at once, so adding and deleting take effect
 * with the push. Moving and modifying work the other way round: the command is pushed first and
 * records the old state, the test then edits the item, and undo must keep the edited state for a
 * later redo. The helpers build numbered walls and load polygons, and names such as 1-2 show
 * whether a command renumbered the plan.
 */
#include <QGraphicsTextItem>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "editor/addcommand.h"
#include "editor/comandi.h"
#include "editor/deletecommand.h"
#include "editor/modifycommand.h"
#include "editor/movecommand.h"
#include "editor/nullcommand.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/tfondrec.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"

class TestComandi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paroleDeiComandi();
    void aggiungiSetto();
    void cancellaSettoECarico();
    void cancellaFondazioniSenzaRinumerare();
    void dueSpostamentiDuePassi();
    void modificaSetto();
    void modificaCaricoELinea();
    void modificaSenzaDati();
    void ritiroDelComandoPiuRecente();

private:
    Tsetto* setto(QLineF asse);
    TPolCar* carico(Tsetto* muro, QRectF r);
    void pulisciSegni();

    MainWindow* w = nullptr;
};

void TestComandi::init()
{
    w = new MainWindow;
    // Selection mode is set before any item is made, since the commands that delete and move work
    // on the selected items.
    w->scene->setMode(Scene::Selezione);
}

void TestComandi::cleanup()
{
    delete w;
}

// The numbering comes last and covers the plan, so the first wall becomes 1-1 and the second 1-2.
// The floor is the wall's parent and owns it until a command detaches it.
Tsetto* TestComandi::setto(QLineF asse)
{
    auto* m = new Tsetto(asse, w->piano(0));
    m->createSelectionPolygon();
    m->addHandles();
    m->aggiornaGeometria();
    w->scene->NumeraSetti();
    return m;
}

// The polygon is a child of its wall and takes its name from it, (1-2) for wall 1-2, so the wall
// must be numbered first.
TPolCar* TestComandi::carico(Tsetto* muro, QRectF r)
{
    auto* p = new TPolCar(QPolygonF(r), muro);
    p->addHandles();
    w->scene->NumeraCarichi();
    return p;
}

// Called between steps, so that a flag found raised afterwards was raised by the command under
// test.
void TestComandi::pulisciSegni()
{
    w->setWindowModified(false);
    w->daRicalcolare = false;
}

// These words complete the undo texts. A foundation strip and a plain text item have no word of
// their own and fall back to "elemento". The items live on the stack and are not put in a scene.
void TestComandi::paroleDeiComandi()
{
    CustomLineItem linea(QLineF(0, 0, 10, 0));
    Tsetto muro;
    Tfondrec striscia;
    TPolCar pol(nullptr);
    QGraphicsTextItem testo;
    QCOMPARE(createCommandString(&linea), QStringLiteral("linea"));
    QCOMPARE(createCommandString(&muro), QStringLiteral("setto"));
    QCOMPARE(createCommandString(&striscia), QStringLiteral("elemento"));
    QCOMPARE(createCommandString(&pol), QStringLiteral("poligono di carico"));
    QCOMPARE(createCommandString(w->piano(0)), QStringLiteral("piano"));
    QCOMPARE(createCommandString(&testo), QStringLiteral("elemento"));
}

void TestComandi::aggiungiSetto()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    m->setSelected(true);
    pulisciSegni();
    // The wall is already on its floor, as after drawing, so the redo run by the push must cope
    // with an item that is in place.
    w->undoStack->push(new AddCommand(m, w->scene, w->piano(0)));
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Aggiungi setto"));
    QVERIFY(w->scene->selectedItems().isEmpty());
    QVERIFY(w->isWindowModified() && w->daRicalcolare);

    const int figli = m->childItems().size();
    w->undoStack->undo();
    // Undo takes the wall out of the scene and off its floor but does not destroy it: redo needs
    // the same object, and m is read below.
    QVERIFY(!m->scene());
    QVERIFY(!m->parentItem());
    QCOMPARE(m->childItems().size(), figli);  // grips and label go with it
    QCOMPARE(w->piano(0)->NumOfElements(), 0);

    pulisciSegni();
    w->undoStack->redo();
    QVERIFY(m->parentItem() == w->piano(0));
    QVERIFY(m->scene() == w->scene);
    QVERIFY(w->isWindowModified() && w->daRicalcolare);
}

void TestComandi::cancellaSettoECarico()
{
    Tsetto* a = setto(QLineF(0, 0, 400, 0));
    Tsetto* b = setto(QLineF(0, -300, 400, -300));
    TPolCar* pa = carico(a, QRectF(0, -100, 400, 100));
    TPolCar* pb = carico(b, QRectF(0, -400, 400, 100));
    QCOMPARE(b->nome, QStringLiteral("1-2"));
    QCOMPARE(pb->nome, QStringLiteral("(1-2)"));

    a->setSelected(true);
    // The polygon is selected along with its wall, so both are flagged.
    pa->setSelected(true);
    pulisciSegni();
    w->undoStack->push(new DeleteCommand(w->scene));
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Cancella elementi"));
    QVERIFY(a->cancellato && pa->cancellato);
    QVERIFY(!a->isVisible() && !pa->isVisible());
    // Deleting the first wall closes the gap: the second goes from 1-2 to 1-1 and its polygon
    // follows. Undo must number them back.
    QCOMPARE(b->nome, QStringLiteral("1-1"));
    QCOMPARE(pb->nome, QStringLiteral("(1-1)"));
    QVERIFY(w->isWindowModified() && w->daRicalcolare);

    w->undoStack->undo();
    QVERIFY(!a->cancellato && !pa->cancellato);
    QVERIFY(a->isVisible() && pa->isVisible());
    QCOMPARE(a->nome, QStringLiteral("1-1"));
    QCOMPARE(b->nome, QStringLiteral("1-2"));
    QCOMPARE(pb->nome, QStringLiteral("(1-2)"));
}

void TestComandi::cancellaFondazioniSenzaRinumerare()
{
    auto* f1 = new Tfondrec(QLineF(0, 0, 400, 0), w->pianoFondazioni);
    auto* f2 = new Tfondrec(QLineF(0, -300, 400, -300), w->pianoFondazioni);
    w->scene->NumeraFondazioni();
    QCOMPARE(f2->nome, QStringLiteral("f-2"));
    // Qt ignores setSelected on an item that is not selectable, and DeleteCommand would then find
    // nothing to delete.
    w->scene->makeItemsControllable(true);
    f1->setSelected(true);
    w->undoStack->push(new DeleteCommand(w->scene));
    QVERIFY(f1->cancellato);
    QCOMPARE(f2->nome, QStringLiteral("f-2"));
    // The deleted strip is still a child of the foundation floor, but the count covers live
    // elements.
    QCOMPARE(w->pianoFondazioni->NumOfElements(), 1);
}

void TestComandi::dueSpostamentiDuePassi()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    m->setSelected(true);
    const double xg = m->Xg;

    // Pushed before setPos, because the command has to record the position the wall is leaving.
    w->undoStack->push(new MoveCommand(w->scene));
    m->setPos(100, 0);
    w->undoStack->push(new MoveCommand(w->scene));
    m->setPos(100, -200);
    // Two moves of the same wall are not merged into one step.
    QCOMPARE(w->undoStack->count(), 2);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Muovi elementi"));

    w->undoStack->undo();
    QCOMPARE(m->pos(), QPointF(100, 0));
    // Positions are in scene units, 100 to one unit of Xg, so moving by 100 adds 1.0.
    QCOMPARE(m->Xg, xg + 1.0);  // the derived centre follows the wall
    w->undoStack->undo();
    QCOMPARE(m->pos(), QPointF(0, 0));
    QCOMPARE(m->Xg, xg);
    w->undoStack->redo();
    w->undoStack->redo();
    QCOMPARE(m->pos(), QPointF(100, -200));
    // The scene's y axis points down and Yg points up: -200 in the scene gives 2.0.
    QCOMPARE(m->Yg, 2.0);
}

void TestComandi::modificaSetto()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    m->Lz = 3.0;
    m->PrPermanente = 0.5;
    m->vincolo = 2;
    m->esterno = false;
    m->NumMat = 1;
    pulisciSegni();
    // The values just set are recorded here; the redo run by the push must leave them as they are.
    w->undoStack->push(new ModifyCommand(m, w->scene));
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Modifica setto"));
    QVERIFY(w->isWindowModified() && w->daRicalcolare);

    // The edit made after the push, as the wall dialog would.
    m->Lz = 4.5;
    m->PrPermanente = 1.25;
    m->vincolo = 1;
    m->esterno = true;
    m->NumMat = 2;
    m->setLine(QLineF(0, 0, 600, 0));
    m->aggiornaGeometria();
    m->nome = QStringLiteral("cambiato");
    m->classeColore = 3;

    // Undo exchanges the recorded values with the present ones, which is how the later redo can
    // bring back 4.5 and the longer line.
    w->undoStack->undo();
    QCOMPARE(m->Lz, 3.0);
    QCOMPARE(m->PrPermanente, 0.5);
    QCOMPARE(m->vincolo, 2);
    QVERIFY(!m->esterno);
    QCOMPARE(m->NumMat, 1);
    QCOMPARE(m->line(), QLineF(0, 0, 400, 0));
    // Derived from the restored line: 400 scene units give 4.0, so undo also refreshes the
    // geometry.
    QCOMPARE(m->Lx, 4.0);
    QCOMPARE(m->nome, QStringLiteral("1-1"));
    QCOMPARE(m->classeColore, 3);  // results are not part of the record

    w->undoStack->redo();
    QCOMPARE(m->Lz, 4.5);
    QCOMPARE(m->line(), QLineF(0, 0, 600, 0));
    QCOMPARE(m->nome, QStringLiteral("cambiato"));
}

void TestComandi::modificaCaricoELinea()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    TPolCar* p = carico(m, QRectF(0, -100, 400, 100));
    p->CarichiPerm = 0.2;
    // Same push-then-edit order as for a wall, here with the data of a load polygon and then with
    // the two ends of a line.
    w->undoStack->push(new ModifyCommand(p, w->scene));
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Modifica poligono di carico"));
    p->CarichiPerm = 0.6;
    p->Descrizione = QStringLiteral("Copertura");
    w->undoStack->undo();
    QCOMPARE(p->CarichiPerm, 0.2);
    QCOMPARE(p->nome, QStringLiteral("(1-1)"));

    auto* linea = new CustomLineItem(QLineF(0, 0, 100, 0), w->piano(0));
    w->undoStack->push(new ModifyCommand(linea, w->scene));
    linea->setLine(QLineF(0, 0, 300, 50));
    w->undoStack->undo();
    QCOMPARE(linea->line(), QLineF(0, 0, 100, 0));
    w->undoStack->redo();
    QCOMPARE(linea->line(), QLineF(0, 0, 300, 50));
}

// A text item has no data that ModifyCommand records. Undo must pass without moving it back from
// (50, 50), yet it still raises both flags.
void TestComandi::modificaSenzaDati()
{
    auto* testo = new QGraphicsTextItem(QStringLiteral("nota"), w->piano(0));
    w->undoStack->push(new ModifyCommand(testo, w->scene));
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Modifica elemento"));
    testo->setPos(50, 50);
    pulisciSegni();
    w->undoStack->undo();
    QCOMPARE(testo->pos(), QPointF(50, 50));
    QVERIFY(w->isWindowModified() && w->daRicalcolare);
}

void TestComandi::ritiroDelComandoPiuRecente()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    w->undoStack->push(new AddCommand(m, w->scene, w->piano(0)));
    m->setSelected(true);
    w->undoStack->push(new MoveCommand(w->scene));

    // A click without a move records nothing: undo it, push the empty step, undo that.
    const bool ricalcolare = w->daRicalcolare;
    w->undoStack->undo();
    // Pushing after an undo makes the stack discard the undone move. The empty step takes its
    // place, so redo can no longer reach the move.
    w->undoStack->push(new NullCommand);
    w->undoStack->undo();
    w->daRicalcolare = ricalcolare;

    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Aggiungi setto"));
    // The empty step can still be redone but has no text, and redoing it leaves the wall where it
    // is.
    QCOMPARE(w->undoStack->redoText(), QString());
    QVERIFY(w->undoStack->canRedo());
    w->undoStack->redo();
    QCOMPARE(m->pos(), QPointF(0, 0));
    // The wall's addition and the empty step; the move is gone.
    QCOMPARE(w->undoStack->count(), 2);
}

PILASTRIX_TEST_MAIN(TestComandi)
#include "tst_comandi.moc"
