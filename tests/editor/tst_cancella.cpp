/*
 * Sends the Delete key and the menu actions to a real MainWindow and checks which elements go, how
 * many undo steps appear and what undo restores. Each test gets a fresh window from init, and
 * Edificio fills it with floors, walls and load polygons. Deleted elements stay allocated and are
 * hidden, with cancellato raised on walls, polygons and strips, so pointers taken before a
 * deletion can be compared after it and after undo. Most actions turn into a selection that is
 * then deleted, which is why earlier selections and locked floors affect the outcome.
 */
#include <QAction>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "edificio.h"
#include "editor/addcommand.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "puntatorescena.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// Deleting from the plan: the Delete key and the four delete actions, each
// one undoable step.
class TestCancella : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test slot, so no undo step or selection
    // carries over to the next one.
    void init();
    void cleanup();

    void nienteDaCancellare();
    void cancellaLaSelezione();
    void tastoCancMentreSiScrive();
    void tuttiISetti();
    void tuttiIPoligoni();
    void fondazioni();
    void fondazioniAssentiNonToccanoLaSelezione();
    void soloIRecentiDopoLoStrumentoSetti();
    void cancellaMentreSiDisegna();

private:
    void premiCanc();
    Tfondrec* striscia(QLineF asse);

    MainWindow* w = nullptr;
};

void TestCancella::init()
{
    w = new MainWindow;
    // Puts the view at scale 1, so the tests do not depend on the zoom the window starts with.
    w->graphicsView->setTransform(QTransform());
}

void TestCancella::cleanup()
{
    // The pointer is left dangling here; the next init overwrites it before any test uses it.
    delete w;
}

// The event goes straight to the scene, without passing through the view or the window's
// shortcuts. sendEvent handles it before returning and does not take ownership, so a local event
// is enough.
void TestCancella::premiCanc()
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(w->scene, &e);
}

// The strip is a child of the foundation floor, which places it in the scene and owns it.
Tfondrec* TestCancella::striscia(QLineF asse)
{
    auto* f = new Tfondrec(asse, w->pianoFondazioni);
    f->createSelectionPolygon();
    return f;
}

// A wall exists but is not selected: neither the key nor the action may push an empty step.
void TestCancella::nienteDaCancellare()
{
    Edificio(*w).piano(3.0).setto({0, 0}, {400, 0});
    premiCanc();
    w->ui->actionDelete->trigger();
    QCOMPARE(w->undoStack->count(), 0);
}

void TestCancella::cancellaLaSelezione()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}).carico(Edificio::rettangolo(0, -100, 400, 100), 0.5, 0.2, 0.2);
    Tsetto* m = e.ultimoSetto();
    auto* linea = new CustomLineItem(QLineF(0, -300, 200, -300), w->piano(0));
    m->setSelected(true);
    linea->setSelected(true);
    // Creating the elements may have raised these flags, so they are lowered for the checks after
    // the key press.
    w->setWindowModified(false);
    w->daRicalcolare = false;

    premiCanc();
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Cancella elementi"));
    QVERIFY(!m->isVisible());
    QVERIFY(!linea->isVisible());
    QVERIFY(m->cancellato);
    // A plain line is hidden without being flagged, unlike the wall deleted in the same step.
    QVERIFY(!linea->cancellato);
    QVERIFY(w->scene->selectedItems().isEmpty());
    QVERIFY(w->isWindowModified());
    QVERIFY(w->daRicalcolare);
    // The wall's load polygon is hidden with it, not flagged itself.
    QVERIFY(!e.ultimoCarico()->isVisible());
    QVERIFY(!e.ultimoCarico()->cancellato);

    w->undoStack->undo();
    QVERIFY(m->isVisible());
    QVERIFY(linea->isVisible());
    QVERIFY(!m->cancellato);
    QVERIFY(e.ultimoCarico()->isVisible());
}

// The focused text has its cursor before the first letter, so a Delete key passed on to it would
// leave "bc". The scene must keep the key for the selected wall.
void TestCancella::tastoCancMentreSiScrive()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    auto* testo = new QGraphicsTextItem(QStringLiteral("abc"), w->piano(0));
    testo->setTextInteractionFlags(Qt::TextEditorInteraction);
    testo->setFocus();
    e.ultimoSetto()->setSelected(true);
    premiCanc();
    QCOMPARE(testo->toPlainText(), QStringLiteral("abc"));
    QVERIFY(e.ultimoSetto()->cancellato);
}

void TestCancella::tuttiISetti()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, -300}, {400, -300});
    e.piano(6.0).setto({0, 0}, {400, 0});
    e.piano(9.0).setto({0, 0}, {400, 0});
    // The third floor is locked: its walls cannot be selected.
    e.ultimoPiano()->setEnabled(false);
    auto* linea = new CustomLineItem(QLineF(0, -600, 200, -600), w->piano(0));
    // Selected beforehand, the line goes together with the walls: the action adds to the selection
    // instead of replacing it.
    linea->setSelected(true);
    Tfondrec* f = striscia(QLineF(0, 0, 400, 0));

    w->ui->actionCancella_tutti_i_setti->trigger();
    QCOMPARE(w->undoStack->count(), 1);
    // Covers the two unlocked floors; the wall of the locked one, index 2, is checked separately
    // and must survive.
    for (int p = 0; p < 2; ++p)
        for (Tsetto* m : e.settiDi(p))
            QVERIFY(m->cancellato);
    QVERIFY(!e.settoDi(2, 0)->cancellato);
    QVERIFY(!linea->isVisible());
    // A foundation strip is not a wall, so this action leaves it alone.
    QVERIFY(!f->cancellato);

    // One undo brings every wall and the line back.
    w->undoStack->undo();
    for (int p = 0; p < 2; ++p)
        for (Tsetto* m : e.settiDi(p))
            QVERIFY(!m->cancellato && m->isVisible());
    QVERIFY(linea->isVisible());
    QCOMPARE(w->undoStack->index(), 0);
}

void TestCancella::tuttiIPoligoni()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}).carico(Edificio::rettangolo(0, -100, 400, 100), 0.5, 0.2, 0.2);
    TPolCar* primo = e.ultimoCarico();
    e.setto({0, -300}, {400, -300}).carico(Edificio::rettangolo(0, -400, 400, 100), 0.5, 0.2, 0.2);
    TPolCar* suSettoCancellato = e.ultimoCarico();
    // Flagged by hand and not through a command, so the undo stack stays empty and the count of 1
    // below belongs to the action alone.
    e.ultimoSetto()->cancellato = true;
    e.ultimoSetto()->hide();
    e.piano(6.0).setto({0, 0}, {400, 0}).carico(Edificio::rettangolo(0, -100, 400, 100), 0.5, 0.2, 0.2);
    TPolCar* secondoPiano = e.ultimoCarico();

    w->ui->actionCancella_tutti_i_poligoni->trigger();
    QCOMPARE(w->undoStack->count(), 1);
    QVERIFY(primo->cancellato);
    QVERIFY(secondoPiano->cancellato);
    // A polygon whose wall is already deleted is passed over; otherwise it would end up in a step
    // it has no part in.
    QVERIFY(!suSettoCancellato->cancellato);
    QVERIFY(!e.settoDi(0, 0)->cancellato);
    QVERIFY(!e.settoDi(1, 0)->cancellato);
    w->undoStack->undo();
    QVERIFY(!primo->cancellato && primo->isVisible());
    QVERIFY(!secondoPiano->cancellato);
}

void TestCancella::fondazioni()
{
    Tfondrec* a = striscia(QLineF(0, 0, 400, 0));
    Tfondrec* b = striscia(QLineF(0, -300, 400, -300));
    Tfondrec* c = striscia(QLineF(0, -600, 400, -600));
    // Gives the strips the names f-1 to f-3 that are compared below.
    w->scene->NumeraFondazioni();
    QCOMPARE(c->nome, QStringLiteral("f-3"));
    b->setSelected(true);
    premiCanc();
    w->ui->actionCancella_le_fondazioni->trigger();
    // The key deleted b in the first step, and the action took a and c in the second.
    QCOMPARE(w->undoStack->count(), 2);
    QVERIFY(a->cancellato && c->cancellato);
    // Strips keep their names, also after undo.
    w->undoStack->undo();
    QVERIFY(!a->cancellato && !c->cancellato);
    // One undo brings back a and c but not b, so the second step did not include the strip already
    // deleted.
    QVERIFY(b->cancellato);
    QCOMPARE(a->nome, QStringLiteral("f-1"));
    QCOMPARE(c->nome, QStringLiteral("f-3"));
}

// With no strips on the plan, the foundation action must do nothing, even though a wall is
// selected.
void TestCancella::fondazioniAssentiNonToccanoLaSelezione()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.ultimoSetto()->setSelected(true);
    w->ui->actionCancella_le_fondazioni->trigger();
    QCOMPARE(w->undoStack->count(), 0);
    QVERIFY(!e.ultimoSetto()->cancellato);
    // The other two still delete what is selected when they find nothing.
    w->ui->actionCancella_tutti_i_poligoni->trigger();
    QCOMPARE(w->undoStack->count(), 1);
    QVERIFY(e.ultimoSetto()->cancellato);
}

// Once the wall tool has been started, the action that deletes all walls covers those drawn since
// then. The first trigger finds none and pushes nothing; after the drag it deletes the new wall
// and spares the old one.
void TestCancella::soloIRecentiDopoLoStrumentoSetti()
{
    CatturaDialoghi dialoghi;
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    Tsetto* vecchio = e.ultimoSetto();
    w->ui->actionIntroduzione_setti->trigger();
    w->ui->actionCancella_tutti_i_setti->trigger();
    QCOMPARE(w->undoStack->count(), 0);

    PuntatoreScena(w->scene).trascina(QPointF(0, -300), QPointF(400, -300));
    QCOMPARE(w->undoStack->count(), 1);
    w->ui->actionCancella_tutti_i_setti->trigger();
    QCOMPARE(w->undoStack->count(), 2);
    QVERIFY(!vecchio->cancellato);
    // Looks for the drawn wall among the floor's children by type, because the drag gives no
    // pointer to it.
    for (QGraphicsItem* f : w->piano(0)->childItems())
        if (eDiTipo(f, TipoElemento::Tsetto) && f != vecchio)
            QVERIFY(eCancellato(f));
}

void TestCancella::cancellaMentreSiDisegna()
{
    // Stands from the start of the test, so the zero count at the end covers the whole drawing and
    // deletion.
    CatturaDialoghi dialoghi;
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    auto* linea = new CustomLineItem(QLineF(0, -600, 200, -600), w->piano(0));
    // Pushed as a real step, so there is an earlier entry on the stack that the deletion could
    // wrongly remove.
    w->undoStack->push(new AddCommand(linea, w->scene, w->piano(0)));
    w->scene->settoCorrente = e.ultimoSetto();
    w->ui->actionPoligoni_di_carico->trigger();
    PuntatoreScena puntatore(w->scene);
    // Two clicks leave the load polygon unfinished, with poligonoCorrente still set.
    puntatore.clic(QPointF(100, -100));
    puntatore.clic(QPointF(300, -100));
    CustomPolygonItem* p = w->scene->poligonoCorrente;
    QVERIFY(p);
    linea->setSelected(true);

    premiCanc();
    // The polygon went first, without a trace; the deletion is the newest
    // step and the one before it is still there.
    QVERIFY(!w->scene->poligonoCorrente);
    // Mouse tracking is off again, so the drawing has really ended and pointer moves no longer
    // feed it.
    QVERIFY(!w->graphicsView->hasMouseTracking());
    for (QGraphicsItem* f : e.ultimoSetto()->childItems())
        QVERIFY(!eDiTipo(f, TipoElemento::TPolCar));
    // Index 2 is the added line plus the deletion; the abandoned polygon adds no step.
    QCOMPARE(w->undoStack->index(), 2);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Cancella elementi"));
    QVERIFY(!linea->isVisible());
    w->undoStack->undo();
    QVERIFY(linea->isVisible());
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Aggiungi linea"));
    QCOMPARE(dialoghi.quanti(), 0);
}

PILASTRIX_TEST_MAIN(TestCancella)
#include "tst_cancella.moc"
