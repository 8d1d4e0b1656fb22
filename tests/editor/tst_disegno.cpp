/*
 * Runs simulated pointer gestures on the scene of a fresh main window and checks what each drawing
 * mode leaves behind: the items under a floor or under the foundations, their geometry and names,
 * the undo history and the status bar. A few tests skip the gestures and call the geometric rules
 * directly. In the others a mode is set first, then press, move and release (or a double click) go
 * through the pointer helper to the scene, which creates the item, may open a dialog and records
 * an undo step. The object that answers the dialogs has to exist before the gesture that opens
 * one.
 */
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QStatusBar>
#include <QUndoStack>
#include <QtMath>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "editor/modifycommand.h"
#include "editor/recthandle.h"
#include "editor/regoledisegno.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/labelitem.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "puntatorescena.h"
#include "testmain.h"

// Drawing in the plan: the press starts an element, the move drags it, the
// release (or the double click of a load polygon) finishes it.
class TestDisegno : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each row of its data
    // table, so no case inherits items, mode or history from another.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the suffix,
    // which then runs once per row. Renaming one of the pair means renaming the other.
    void rettangoloDiCaricoDaOgniAngolo_data();
    void rettangoloDiCaricoDaOgniAngolo();
    void angoloDiTraccia_data();
    void angoloDiTraccia();
    void estremiEClic();

    void settoDisegnato();
    void settiUndoRedoENomi();
    void settoDiLunghezzaZero_data();
    void settoDiLunghezzaZero();
    void settoConShift();
    void strisciaSempreSottoLeFondazioni();
    void dialogoAnnullato_data();
    void dialogoAnnullato();
    void rettangoloSulSetto_data();
    void rettangoloSulSetto();
    void rettangoloAnnullato();
    void rettangoloSenzaSettoCorrente();
    void poligonoChiusoDaDoppioClic();
    void poligonoDiUnVertice();
    void poligonoRifiutato();
    void poligonoRifiutatoDopoUnAltroComando();
    void poligonoAnnullatoMentreSiDisegna();
    void shiftSulPrimoVertice();
    void lineaLibera();
    void testo();
    void senzaPianoVivo();

private:
    // Builds the wall directly under floor 0, without going through the undo stack. Tests that
    // expect an empty history after calling it depend on that.
    Tsetto* settoSelezionabile(QLineF asse);
    QList<QGraphicsItem*> figliDiTipo(QGraphicsItem* padre, int tipo) const;
    QPolygonF inScena(const CustomPolygonItem* p) const;

    MainWindow* w = nullptr;
    PuntatoreScena* puntatore = nullptr;
};

void TestDisegno::init()
{
    w = new MainWindow;
    // With an identity transform one scene unit is one view pixel, so a zoom set while the window
    // was built cannot influence the gestures.
    w->graphicsView->setTransform(QTransform());
    puntatore = new PuntatoreScena(w->scene);
}

void TestDisegno::cleanup()
{
    // The pointer was built on w->scene, so it goes while the window still exists. Both members
    // are assigned afresh by the next init().
    delete puntatore;
    delete w;
}

// A wall as it stands once drawn: outline, grips, label and name.
Tsetto* TestDisegno::settoSelezionabile(QLineF asse)
{
    // The wall becomes a child of the floor, which owns it from then on. NumeraSetti() comes last
    // because it gives the name that later checks read, such as 1-1 for the first wall.
    auto* m = new Tsetto(asse, w->piano(0));
    m->createSelectionPolygon();
    m->addHandles();
    m->aggiornaGeometria();
    w->scene->NumeraSetti();
    return m;
}

QList<QGraphicsItem*> TestDisegno::figliDiTipo(QGraphicsItem* padre, int tipo) const
{
    // Looks at direct children alone: asked of a floor it finds walls but not their grips or
    // labels. childItems() lists items in stacking order, lowest first, and callers rely on it
    // when they take first() or last() as the oldest or newest element.
    QList<QGraphicsItem*> r;
    for (QGraphicsItem* f : padre->childItems())
        if (f->type() == tipo)
            r.append(f);
    return r;
}

QPolygonF TestDisegno::inScena(const CustomPolygonItem* p) const
{
    // The polygon is stored in the item's own coordinates, while the pointer works in scene
    // coordinates; mapping makes the two comparable wherever the item or its parent stands.
    return p->mapToScene(p->polygon());
}

void TestDisegno::rettangoloDiCaricoDaOgniAngolo_data()
{
    // Four drags over the same 100 by 50 rectangle, one starting from each corner, so that the
    // expected bounding box is the same for all the rows.
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::newRow("da alto sinistra") << QPointF(0, 0) << QPointF(100, 50);
    QTest::newRow("da basso destra") << QPointF(100, 50) << QPointF(0, 0);
    QTest::newRow("da alto destra") << QPointF(100, 0) << QPointF(0, 50);
    QTest::newRow("da basso sinistra") << QPointF(0, 50) << QPointF(100, 0);
}

void TestDisegno::rettangoloDiCaricoDaOgniAngolo()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    const QPolygonF r = rettangoloDiCarico(a, b);
    QCOMPARE(r.size(), 4);
    // The start of the drag is the first vertex and the end is the third, the opposite corner.
    // Dragging from (100, 0) to (0, 50) leaves (0, 0) and (100, 50) for the other two, in either
    // order.
    QCOMPARE(r.first(), a);
    QCOMPARE(r.at(2), b);
    // Whichever way the drag ran, the same four corners, each edge on an axis.
    QCOMPARE(r.boundingRect(), QRectF(0, 0, 100, 50));
    // The modulo closes the outline: for i = 3 the edge runs from the last vertex back to the
    // first. Vertices in a crossed order would produce a diagonal, with both d.x() and d.y()
    // different from zero.
    for (int i = 0; i < 4; ++i) {
        const QPointF d = r.at((i + 1) % 4) - r.at(i);
        QVERIFY(d.x() == 0 || d.y() == 0);
    }
}

void TestDisegno::angoloDiTraccia_data()
{
    // Scene y grows downwards, so a positive dy is a drag down the screen and gives +90. Up and to
    // the left is expected as 225, not as the -135 that atan2 would return. A drag of no length
    // and one that is not a number both have to give 0.
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<double>("gradi");
    QTest::newRow("destra") << 100.0 << 0.0 << 0.0;
    QTest::newRow("sinistra") << -100.0 << 0.0 << 180.0;
    QTest::newRow("giu sullo schermo") << 0.0 << 100.0 << 90.0;
    QTest::newRow("su sullo schermo") << 0.0 << -100.0 << -90.0;
    QTest::newRow("sinistra e su") << -100.0 << -100.0 << 225.0;
    QTest::newRow("fermo") << 0.0 << 0.0 << 0.0;
    QTest::newRow("non finito") << qQNaN() << 1.0 << 0.0;
}

void TestDisegno::angoloDiTraccia()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(double, gradi);
    // The leading :: is needed because the slot has the same name as the free function and would
    // hide it. The comparison of doubles is relative, so where the table says 0 the result must be
    // exactly zero.
    QCOMPARE(::angoloDiTraccia(dx, dy), gradi);
}

void TestDisegno::estremiEClic()
{
    // An end that falls on the start is pushed 0.1 along x, so the element keeps a direction and a
    // length; an end one unit away is returned unchanged.
    QCOMPARE(estremoNonCoincidente(QPointF(10, -20), QPointF(10, -20)), QPointF(10.1, -20));
    QCOMPARE(estremoNonCoincidente(QPointF(10, -20), QPointF(10, -21)), QPointF(10, -21));
    // The limit applies to each axis by itself and excludes 1.0. A shift of (0.9, -0.9) is about
    // 1.27 long and still counts as a click, while a full unit along one axis does not.
    QVERIFY(eUnClic(QPointF(0, 0), QPointF(0.9, -0.9)));
    QVERIFY(!eUnClic(QPointF(0, 0), QPointF(1.0, 0)));
    QVERIFY(!eUnClic(QPointF(0, 0), QPointF(0, -1.0)));
}

void TestDisegno::settoDisegnato()
{
    CatturaMessaggi messaggi;
    // The answer types the thickness into the open dialog before accepting it, so the value
    // reaches the wall through the dialog. The later checks on semiLarghezza and on the default
    // thickness depend on this 0.40.
    CatturaDialoghi dialoghi([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("spessore"))->setText(QStringLiteral("0.40"));
        return CatturaDialoghi::premiOk(d);
    });
    w->scene->setMode(Scene::Setti);
    puntatore->premi(QPointF(0, 0));
    // The wall exists from the press, recorded by its addition.
    QVERIFY(w->scene->lineaCorrente);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Aggiungi setto"));
    // The button is still down here, so the message describes a wall in progress. A drag of 200
    // units reads as 2.00, a hundred units to one, and the thickness is still the 0.30 from before
    // the dialog.
    puntatore->muovi(QPointF(200, 0));
    QCOMPARE(w->statusBar()->currentMessage(),
             QStringLiteral("s:   0.30 l:   2.00 a:   0.00 \u2206x:   2.00 \u2206y:   0.00"));
    // The release point decides the end of the wall, not the last move: the pointer was seen at
    // 200, yet the axis must reach 400.
    puntatore->rilascia(QPointF(400, 0));

    QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("ParametriSettoDialog")});
    QCOMPARE(messaggi.quanti(), 0);
    const QList<QGraphicsItem*> setti = figliDiTipo(w->piano(0), tipoDi(TipoElemento::Tsetto));
    QCOMPARE(setti.size(), 1);
    auto* m = static_cast<Tsetto*>(setti.first());
    QCOMPARE(m->line(), QLineF(0, 0, 400, 0));
    QCOMPARE(m->nome, QStringLiteral("1-1"));
    // The typed 0.40 becomes 40 scene units of thickness, and half of that lies on either side of
    // the axis.
    QCOMPARE(m->semiLarghezza, 20.0);
    QCOMPARE(figliDiTipo(m, tipoDi(TipoElemento::rectHandle)).size(), 6);
    const QList<QGraphicsItem*> etichette = figliDiTipo(m, tipoDi(TipoElemento::LabelItem));
    QCOMPARE(etichette.size(), 1);
    QCOMPARE(static_cast<LabelItem*>(etichette.first())->toPlainText(), QStringLiteral("1-1"));
    // The next wall starts with this one's thickness.
    QCOMPARE(w->SettoDefault().spessore, 40.0);
    // Press, drag and accepted dialog add up to one step. Afterwards the scene must hold neither
    // the line being drawn nor a current wall, or the next gesture would start from stale state.
    QCOMPARE(w->undoStack->count(), 1);
    QVERIFY(!w->scene->lineaCorrente);
    QVERIFY(!w->scene->settoCorrente);
    QVERIFY(w->isWindowModified());
    QVERIFY(w->daRicalcolare);
}

void TestDisegno::settiUndoRedoENomi()
{
    CatturaDialoghi dialoghi;
    w->scene->setMode(Scene::Setti);
    puntatore->trascina(QPointF(0, 0), QPointF(400, 0));
    puntatore->trascina(QPointF(0, -300), QPointF(400, -300));
    // These pointers are used again after undo and redo, so an undone wall must leave the scene
    // without being destroyed, and redo has to bring back the same object with its name and line.
    const QList<QGraphicsItem*> setti = figliDiTipo(w->piano(0), tipoDi(TipoElemento::Tsetto));
    QCOMPARE(setti.size(), 2);
    auto* primo = static_cast<Tsetto*>(setti.at(0));
    auto* secondo = static_cast<Tsetto*>(setti.at(1));
    QCOMPARE(primo->nome, QStringLiteral("1-1"));
    QCOMPARE(secondo->nome, QStringLiteral("1-2"));
    QCOMPARE(w->undoStack->count(), 2);

    // Each wall is one step.
    w->undoStack->undo();
    QVERIFY(!secondo->scene());
    QCOMPARE(primo->scene(), w->scene);
    w->undoStack->undo();
    QVERIFY(!primo->scene());
    w->undoStack->redo();
    w->undoStack->redo();
    QCOMPARE(secondo->parentItem(), w->piano(0));
    QCOMPARE(primo->nome, QStringLiteral("1-1"));
    QCOMPARE(secondo->nome, QStringLiteral("1-2"));
    QCOMPARE(secondo->line(), QLineF(0, -300, 400, -300));
}

void TestDisegno::settoDiLunghezzaZero_data()
{
    // The mode travels through the table as an int, a type addColumn() already knows, and is cast
    // back in the test. The second column tells whether the element hangs from the floor or from
    // pianoFondazioni, as strips do.
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("figlioDelPiano");
    QTest::newRow("setto") << int(Scene::Setti) << true;
    QTest::newRow("striscia") << int(Scene::Fondazioni) << false;
    QTest::newRow("linea") << int(Scene::Linea) << true;
}

// A click without a drag gives no element two distinct ends: nothing is
// drawn, no dialog opens, the history, the modified mark and the results are
// as before; the drag that follows draws as usual.
void TestDisegno::settoDiLunghezzaZero()
{
    QFETCH(int, modo);
    QFETCH(bool, figlioDelPiano);
    CatturaMessaggi messaggi;
    CatturaDialoghi dialoghi;
    QGraphicsItem* padre = figlioDelPiano ? static_cast<QGraphicsItem*>(w->piano(0)) : w->pianoFondazioni;
    // The parent may have children before anything is drawn, so the checks compare with this count
    // and not with zero.
    const int figliPrima = padre->childItems().size();
    // Both marks are cleared by hand so that a mark found after the click can only come from the
    // click.
    w->setWindowModified(false);
    w->daRicalcolare = false;
    w->scene->setMode(Scene::Mode(modo));

    puntatore->clic(QPointF(50, -50));
    QCOMPARE(dialoghi.quanti(), 0);
    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(padre->childItems().size(), figliPrima);
    QVERIFY(!w->scene->lineaCorrente);
    // The index is compared, not the count, because the press may have left a step behind the
    // current position. Such a step is tolerated just if it has no text, so that nothing is
    // offered for redo.
    QCOMPARE(w->undoStack->index(), 0);
    QVERIFY(!w->undoStack->canUndo());
    QVERIFY(!w->undoStack->canRedo() || w->undoStack->redoText().isEmpty());
    QVERIFY(!w->isWindowModified());
    QVERIFY(!w->daRicalcolare);

    // What the user does next: a drag draws the element, undo takes it away.
    puntatore->trascina(QPointF(50, -50), QPointF(450, -50));
    QCOMPARE(padre->childItems().size(), figliPrima + 1);
    // Free lines open no dialog even for a real drag, whereas walls and strips open one.
    QCOMPARE(dialoghi.quanti(), modo == Scene::Linea ? 0 : 1);
    w->undoStack->undo();
    QCOMPARE(padre->childItems().size(), figliPrima);
}

void TestDisegno::settoConShift()
{
    CatturaDialoghi dialoghi;
    w->scene->setMode(Scene::Setti);
    puntatore->premi(QPointF(0, 0), Qt::ShiftModifier);
    puntatore->muovi(QPointF(300, 40), Qt::ShiftModifier);
    // Shift keeps the larger component of the drag and drops the other: (300, 40) becomes (300,
    // 0).
    QCOMPARE(w->scene->lineaCorrente->line(), QLineF(0, 0, 300, 0));
    // The axis is chosen anew from the start point at each event. The move had made the wall
    // horizontal, but releasing at (30, -200) gives a larger vertical component, so it ends at (0,
    // -200).
    puntatore->rilascia(QPointF(30, -200), Qt::ShiftModifier);
    auto* m = static_cast<Tsetto*>(figliDiTipo(w->piano(0), tipoDi(TipoElemento::Tsetto)).first());
    QCOMPARE(m->line(), QLineF(0, 0, 0, -200));
}

void TestDisegno::strisciaSempreSottoLeFondazioni()
{
    CatturaDialoghi dialoghi;
    Edificio(*w).piano(3.0).piano(6.0);
    // A current floor well above the foundations must not attract the strip: its parent is
    // pianoFondazioni whatever pianoCorrente says.
    w->pianoCorrente = 2;
    w->scene->setMode(Scene::Fondazioni);
    puntatore->trascina(QPointF(0, 0), QPointF(500, 0));
    QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("ParametriFondazioneDialog")});
    const QList<QGraphicsItem*> strisce = figliDiTipo(w->pianoFondazioni, tipoDi(TipoElemento::Tfondrec));
    QCOMPARE(strisce.size(), 1);
    QCOMPARE(static_cast<Tfondrec*>(strisce.first())->nome, QStringLiteral("f-1"));
    QVERIFY(figliDiTipo(w->piano(1), tipoDi(TipoElemento::Tfondrec)).isEmpty());
    QCOMPARE(w->undoStack->count(), 1);

    // Strips need no floor of the building: with every floor deleted they
    // are still drawn.
    for (CustomGraphicFloor* p : w->piani)
        p->cancellato = true;
    puntatore->trascina(QPointF(0, -400), QPointF(500, -400));
    QCOMPARE(figliDiTipo(w->pianoFondazioni, tipoDi(TipoElemento::Tfondrec)).size(), 2);
}

void TestDisegno::dialogoAnnullato_data()
{
    // The last column is the name expected for the element drawn after a cancelled one. The
    // cancelled element must not use up a number, so the second survivor is 1-2 and not 1-3.
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("nomeSeguente");
    QTest::newRow("setto") << int(Scene::Setti) << tipoDi(TipoElemento::Tsetto) << QStringLiteral("1-2");
    QTest::newRow("striscia") << int(Scene::Fondazioni) << tipoDi(TipoElemento::Tfondrec) << QStringLiteral("f-2");
}

void TestDisegno::dialogoAnnullato()
{
    QFETCH(int, modo);
    QFETCH(int, tipo);
    QFETCH(QString, nomeSeguente);
    CatturaDialoghi dialoghi;
    w->scene->setMode(Scene::Mode(modo));
    QGraphicsItem* padre = modo == Scene::Fondazioni ? static_cast<QGraphicsItem*>(w->pianoFondazioni) : w->piano(0);
    // One accepted element comes first, so the cancelled one is tested against a history and a
    // numbering already in use.
    puntatore->trascina(QPointF(0, 0), QPointF(400, 0));
    const int indice = w->undoStack->index();

    // rispondi() replaces the answer for the dialogs that follow, so one capture object serves the
    // accepted and the cancelled gestures.
    dialoghi.rispondi(CatturaDialoghi::annulla);
    puntatore->trascina(QPointF(0, -300), QPointF(400, -300));
    // No trace: not in the plan, the history where it was, nothing to redo.
    QCOMPARE(figliDiTipo(padre, tipo).size(), 1);
    QCOMPARE(w->undoStack->index(), indice);
    QCOMPARE(w->undoStack->redoText(), QString());
    // Redo is called although nothing is offered: should an empty step lie ahead of the index,
    // running it must not bring the cancelled element back.
    w->undoStack->redo();
    QCOMPARE(figliDiTipo(padre, tipo).size(), 1);
    QVERIFY(!w->scene->lineaCorrente);

    dialoghi.rispondi(CatturaDialoghi::accetta);
    puntatore->trascina(QPointF(0, -600), QPointF(400, -600));
    const QList<QGraphicsItem*> elementi = figliDiTipo(padre, tipo);
    QCOMPARE(elementi.size(), 2);
    QCOMPARE(static_cast<Tsetto*>(elementi.last())->nome, nomeSeguente);
    // The empty step redone above stands between the two additions.
    w->undoStack->undo();
    // The steps are now the first element, the empty one and the new element. Two undos take away
    // the new element and pass the empty step; the third removes the first element.
    w->undoStack->undo();
    QCOMPARE(figliDiTipo(padre, tipo).size(), 1);
    w->undoStack->undo();
    QCOMPARE(figliDiTipo(padre, tipo).size(), 0);
}

void TestDisegno::rettangoloSulSetto_data()
{
    // The same area, across the wall's axis, dragged in opposite directions. The bounding box has
    // to agree in both rows, while the first vertex follows the press.
    QTest::addColumn<QPointF>("da");
    QTest::addColumn<QPointF>("a");
    QTest::newRow("verso basso destra") << QPointF(100, -50) << QPointF(300, 50);
    QTest::newRow("verso alto sinistra") << QPointF(300, 50) << QPointF(100, -50);
}

void TestDisegno::rettangoloSulSetto()
{
    QFETCH(QPointF, da);
    QFETCH(QPointF, a);
    CatturaDialoghi dialoghi;
    Tsetto* m = settoSelezionabile(QLineF(0, 0, 400, 0));
    // A click on the wall alone makes it the current wall.
    w->scene->setMode(Scene::Selezione);
    puntatore->clic(QPointF(80, 5));
    QCOMPARE(w->scene->settoCorrente, m);
    // Taken after the click, so the history is measured from here and anything the selection might
    // have recorded does not matter.
    const int indice = w->undoStack->index();

    w->scene->setMode(Scene::RettangoliCarico);
    // The press creates just a selection rectangle, and the release replaces it with the load
    // polygon. A rectangle still set after the release would mean that the gesture did not end.
    puntatore->premi(da);
    QVERIFY(w->scene->rettangoloSelezione);
    puntatore->muovi(a);
    puntatore->rilascia(a);
    QVERIFY(!w->scene->rettangoloSelezione);
    QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("DialogCarPol")});

    const QList<QGraphicsItem*> carichi = figliDiTipo(m, tipoDi(TipoElemento::TPolCar));
    QCOMPARE(carichi.size(), 1);
    auto* c = static_cast<TPolCar*>(carichi.first());
    const QPolygonF v = inScena(c);
    QCOMPARE(v.size(), 4);
    // The vertices come out in the order rettangoloDiCarico() gives, starting at the press point,
    // which is why the first one equals da in both rows.
    QCOMPARE(v.first(), da);
    QCOMPARE(v.boundingRect(), QRectF(100, -50, 200, 100));
    QCOMPARE(c->nome, QStringLiteral("(1-1)"));
    QVERIFY(c->isSelected());
    QVERIFY(w->statusBar()->currentMessage().startsWith(QStringLiteral("Carico (1-1) tipo: Senza Nome")));
    // The wall stays current, so the next rectangle goes on it too.
    QCOMPARE(w->scene->settoCorrente, m);
    QCOMPARE(w->undoStack->index(), indice + 1);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Aggiungi poligono di carico"));
    w->undoStack->undo();
    QVERIFY(!c->scene());
    w->undoStack->redo();
    QCOMPARE(c->parentItem(), m);
}

void TestDisegno::rettangoloAnnullato()
{
    CatturaDialoghi dialoghi(CatturaDialoghi::annulla);
    Tsetto* m = settoSelezionabile(QLineF(0, 0, 400, 0));
    w->scene->settoCorrente = m;
    w->scene->setMode(Scene::RettangoliCarico);
    // The count is compared here, not the index: a rejected rectangle may not leave even an empty
    // step, which a cancelled wall is allowed to do.
    const int conteggio = w->undoStack->count();
    puntatore->trascina(QPointF(100, -50), QPointF(300, 50));
    QCOMPARE(dialoghi.quanti(), 1);
    QVERIFY(figliDiTipo(m, tipoDi(TipoElemento::TPolCar)).isEmpty());
    QCOMPARE(w->undoStack->count(), conteggio);
    QVERIFY(!w->scene->poligonoCorrente);
}

void TestDisegno::rettangoloSenzaSettoCorrente()
{
    CatturaDialoghi dialoghi;
    // The wall exists but is not made current. The drags below cross it, and crossing it must not
    // be enough to put a load on it.
    settoSelezionabile(QLineF(0, 0, 400, 0));
    for (int modo : {int(Scene::RettangoliCarico), int(Scene::PoligoniCarico), int(Scene::Poligono)}) {
        w->scene->setMode(Scene::Mode(modo));
        puntatore->trascina(QPointF(100, -50), QPointF(300, 50));
        puntatore->doppioClic(QPointF(300, 50));
        QVERIFY(!w->scene->rettangoloSelezione);
        QVERIFY(!w->scene->poligonoCorrente);
        QCOMPARE(w->statusBar()->currentMessage(), QString());
    }
    QCOMPARE(w->undoStack->count(), 0);
    QCOMPARE(dialoghi.quanti(), 0);
}

void TestDisegno::poligonoChiusoDaDoppioClic()
{
    Tsetto* m = settoSelezionabile(QLineF(0, 0, 400, 0));
    // The answer runs while the dialog is open, when the polygon is still reachable as
    // poligonoCorrente; after the double click that pointer is null. The returned code stands for
    // the user's acceptance.
    CatturaDialoghi dialoghi([&](QDialog&) {
        // What the dialog would write into the polygon.
        static_cast<TPolCar*>(w->scene->poligonoCorrente)->PesoProprio = 0.45;
        return int(QDialog::Accepted);
    });
    w->scene->settoCorrente = m;
    w->scene->setMode(Scene::PoligoniCarico);
    const int indice = w->undoStack->index();

    puntatore->clic(QPointF(100, -100));
    // Between clicks no button is held, and Qt sends move events to a widget in that state just
    // when mouse tracking is on. Without it the open polygon could not follow the pointer.
    QVERIFY(w->graphicsView->hasMouseTracking());
    auto* p = w->scene->poligonoCorrente;
    QVERIFY(p);
    // The last vertex follows the pointer until a click fixes it. It stands at (250, -100) now,
    // and the next click moves it to (300, -100), so 250 does not appear in the finished polygon.
    puntatore->muovi(QPointF(250, -100));
    QCOMPARE(inScena(p).last(), QPointF(250, -100));
    puntatore->clic(QPointF(300, -100));
    puntatore->doppioClic(QPointF(300, 100));

    QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("DialogCarPol")});
    QVERIFY(!w->scene->poligonoCorrente);
    QVERIFY(!w->graphicsView->hasMouseTracking());
    // Three points clicked, three vertices: the vertex that trailed the pointer must not survive
    // as a duplicate of the last one. The grips checked below are likewise one per vertex.
    QCOMPARE(inScena(p), QPolygonF(QVector<QPointF>{QPointF(100, -100), QPointF(300, -100), QPointF(300, 100)}));
    auto* c = static_cast<TPolCar*>(p);
    QCOMPARE(c->nome, QStringLiteral("(1-1)"));
    QCOMPARE(figliDiTipo(c, tipoDi(TipoElemento::rectHandle)).size(), 3);
    QCOMPARE(figliDiTipo(c, tipoDi(TipoElemento::LabelItem)).size(), 1);
    // The weight accepted in the dialog becomes the window's default load.
    QCOMPARE(w->defaultCarico.G1, 0.45);
    // The whole polygon is one step.
    QCOMPARE(w->undoStack->index(), indice + 1);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Aggiungi poligono di carico"));
    w->undoStack->undo();
    QVERIFY(!c->scene());
    w->undoStack->redo();
    QCOMPARE(c->parentItem(), m);
    QCOMPARE(c->nome, QStringLiteral("(1-1)"));
}

void TestDisegno::poligonoDiUnVertice()
{
    CatturaDialoghi dialoghi;
    Tsetto* m = settoSelezionabile(QLineF(0, 0, 400, 0));
    w->scene->settoCorrente = m;
    w->scene->setMode(Scene::PoligoniCarico);
    // A double click with no polygon open starts one and ends it at once. The result has a single
    // vertex and is kept, not discarded.
    puntatore->doppioClic(QPointF(100, -100));
    const QList<QGraphicsItem*> carichi = figliDiTipo(m, tipoDi(TipoElemento::TPolCar));
    QCOMPARE(carichi.size(), 1);
    QCOMPARE(inScena(static_cast<TPolCar*>(carichi.first())), QPolygonF(QVector<QPointF>{QPointF(100, -100)}));

    // A double click with no release before it (as QTest sends it) ends the
    // polygon all the same.
    puntatore->premi(QPointF(200, -100));
    puntatore->soloDoppioClic(QPointF(200, -100));
    QVERIFY(!w->scene->poligonoCorrente);
    QCOMPARE(figliDiTipo(m, tipoDi(TipoElemento::TPolCar)).size(), 2);
}

void TestDisegno::poligonoRifiutato()
{
    CatturaDialoghi dialoghi(CatturaDialoghi::annulla);
    Tsetto* m = settoSelezionabile(QLineF(0, 0, 400, 0));
    // An earlier command gives the stack something to lose: rejecting the polygon has to remove
    // the polygon's own addition and leave this one in place. The stack owns the command after the
    // push, and the pointer is kept for comparison.
    auto* precedente = new ModifyCommand(m, w->scene);
    w->undoStack->push(precedente);
    w->scene->settoCorrente = m;
    w->scene->setMode(Scene::PoligoniCarico);
    puntatore->clic(QPointF(100, -100));
    puntatore->clic(QPointF(300, -100));
    puntatore->doppioClic(QPointF(300, 100));

    QVERIFY(!w->scene->poligonoCorrente);
    QVERIFY(figliDiTipo(m, tipoDi(TipoElemento::TPolCar)).isEmpty());
    QCOMPARE(w->undoStack->index(), 1);
    QCOMPARE(w->undoStack->command(0), precedente);
    w->undoStack->redo();
    QVERIFY(figliDiTipo(m, tipoDi(TipoElemento::TPolCar)).isEmpty());
}

void TestDisegno::poligonoRifiutatoDopoUnAltroComando()
{
    CatturaDialoghi dialoghi(CatturaDialoghi::annulla);
    Tsetto* m = settoSelezionabile(QLineF(0, 0, 400, 0));
    w->scene->settoCorrente = m;
    w->scene->setMode(Scene::PoligoniCarico);
    puntatore->clic(QPointF(100, -100));
    puntatore->clic(QPointF(300, -100));
    // Kept aside because poligonoCorrente is null once the dialog is rejected, while the checks
    // below still need the polygon.
    auto* p = w->scene->poligonoCorrente;
    // Another part of the program records a change while the polygon is open.
    auto* altro = new ModifyCommand(m, w->scene);
    // The history is now the polygon's addition followed by altro. The addition is no longer the
    // newest step, so rejecting the polygon cannot take it off the stack without undoing altro
    // too; the polygon stays recorded but hidden and marked deleted.
    w->undoStack->push(altro);
    puntatore->doppioClic(QPointF(300, 100));

    // That change stays the newest step; the polygon shows nothing, now or
    // after undoing and redoing its own addition.
    QVERIFY(!w->scene->poligonoCorrente);
    QCOMPARE(w->undoStack->index(), 2);
    QCOMPARE(w->undoStack->command(1), altro);
    QVERIFY(!p->isVisible());
    QVERIFY(eCancellato(p));
    // The first undo reverts altro and the second the addition, which takes the polygon out of the
    // scene. One redo puts it back, still hidden.
    w->undoStack->undo();
    w->undoStack->undo();
    QVERIFY(!p->scene());
    w->undoStack->redo();
    QCOMPARE(p->scene(), w->scene);
    QVERIFY(!p->isVisible());
    // Renumbering has to pass over a polygon marked deleted, so its name stays empty.
    w->scene->NumeraCarichi();
    QVERIFY(static_cast<TPolCar*>(p)->nome.isEmpty());
}

void TestDisegno::poligonoAnnullatoMentreSiDisegna()
{
    CatturaDialoghi dialoghi;
    Tsetto* m = settoSelezionabile(QLineF(0, 0, 400, 0));
    w->scene->settoCorrente = m;
    w->scene->setMode(Scene::PoligoniCarico);
    puntatore->clic(QPointF(100, -100));
    puntatore->clic(QPointF(300, -100));
    QVERIFY(w->scene->poligonoCorrente);
    // Undo takes the polygon out of the plan: the gesture lets go of it.
    w->undoStack->undo();
    QVERIFY(!w->scene->poligonoCorrente);
    QVERIFY(!w->graphicsView->hasMouseTracking());
    // With no polygon open, a bare double click must neither open the dialog nor touch the polygon
    // that undo removed.
    puntatore->soloDoppioClic(QPointF(300, 100));
    QCOMPARE(dialoghi.quanti(), 0);
    // The next press begins a new polygon on the same wall.
    puntatore->clic(QPointF(100, -200));
    QVERIFY(w->scene->poligonoCorrente);
    QCOMPARE(w->scene->poligonoCorrente->parentItem(), m);
}

void TestDisegno::shiftSulPrimoVertice()
{
    CatturaDialoghi dialoghi;
    Tsetto* m = settoSelezionabile(QLineF(0, 0, 400, 0));
    w->scene->settoCorrente = m;
    w->scene->setMode(Scene::PoligoniCarico);
    // Between the first press and its release the only vertex has no
    // previous one: Shift takes the pointer as it is.
    puntatore->premi(QPointF(100, -100), Qt::ShiftModifier);
    puntatore->muovi(QPointF(130, -170), Qt::ShiftModifier);
    auto* p = w->scene->poligonoCorrente;
    QCOMPARE(inScena(p), QPolygonF(QVector<QPointF>{QPointF(130, -170)}));
    puntatore->rilascia(QPointF(140, -180), Qt::ShiftModifier);
    // The release fixes the first vertex and adds a second at the same place, which will follow
    // the pointer from now on.
    QCOMPARE(inScena(p), QPolygonF(QVector<QPointF>{QPointF(140, -180), QPointF(140, -180)}));
    // From the second vertex on, Shift aligns with the previous one.
    puntatore->muovi(QPointF(300, -170), Qt::ShiftModifier);
    // From (140, -180) the pointer moved 160 across and 10 down. The larger component wins, so the
    // vertex keeps y = -180.
    QCOMPARE(inScena(p).last(), QPointF(300, -180));
}

void TestDisegno::lineaLibera()
{
    CatturaDialoghi dialoghi;
    w->scene->setMode(Scene::Linea);
    puntatore->premi(QPointF(0, 0));
    puntatore->muovi(QPointF(0, 100));
    // Straight down the screen reads as 90 degrees, in agreement with the angoloDiTraccia() table.
    QCOMPARE(w->statusBar()->currentMessage(),
             QStringLiteral("s:   0.00 l:   1.00 a:  90.00 \u2206x:   0.00 \u2206y:   1.00"));
    puntatore->rilascia(QPointF(0, 200));
    QCOMPARE(dialoghi.quanti(), 0);
    const QList<QGraphicsItem*> linee = figliDiTipo(w->piano(0), tipoDi(TipoElemento::CustomLineItem));
    QCOMPARE(linee.size(), 1);
    auto* l = static_cast<CustomLineItem*>(linee.first());
    QCOMPARE(l->line(), QLineF(0, 0, 0, 200));
    QCOMPARE(l->semiLarghezza, 30.0);
    QCOMPARE(l->zValue(), 0.0);
    QCOMPARE(l->pen().color(), QColor(Qt::red));
    QCOMPARE(figliDiTipo(l, tipoDi(TipoElemento::rectHandle)).size(), 6);
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Aggiungi linea"));
    w->undoStack->undo();
    QVERIFY(!l->scene());
    w->undoStack->redo();
    QCOMPARE(l->parentItem(), w->piano(0));
}

void TestDisegno::testo()
{
    w->scene->setMode(Scene::Testo);
    w->passoGriglia = 10;
    puntatore->clic(QPointF(52, -47));
    QList<QGraphicsItem*> testi = figliDiTipo(w->piano(0), QGraphicsTextItem::Type);
    QCOMPARE(testi.size(), 1);
    auto* t = static_cast<QGraphicsTextItem*>(testi.first());
    // With a step of 10 the press snaps to the nearest grid point: 52 goes to 50 and -47 to -50,
    // not to -40 as truncation would give.
    QCOMPARE(t->pos(), QPointF(50, -50));
    QCOMPARE(t->scale(), 1000.0 / 283.0);
    QVERIFY(t->toPlainText().isEmpty());
    // The new text is editable and has the focus, so the user can type straight after the press.
    QCOMPARE(t->textInteractionFlags(), Qt::TextEditorInteraction);
    QCOMPARE(w->scene->focusItem(), t);
    QCOMPARE(w->undoStack->count(), 1);
    w->undoStack->undo();
    QVERIFY(!t->scene());
    w->undoStack->redo();
    QCOMPARE(t->parentItem(), w->piano(0));
    // Every press places a new text.
    puntatore->clic(QPointF(200, -200));
    // The first text was left empty and is still counted: moving on to another place does not drop
    // it.
    QCOMPARE(figliDiTipo(w->piano(0), QGraphicsTextItem::Type).size(), 2);
    QCOMPARE(w->undoStack->count(), 2);
}

void TestDisegno::senzaPianoVivo()
{
    CatturaDialoghi dialoghi;
    Tsetto* m = settoSelezionabile(QLineF(0, 0, 400, 0));
    w->scene->settoCorrente = m;
    // A floor is deleted by a flag and stays in the list, so the modes have to look at the flag
    // and not just at whether a floor exists. Strips are absent from the loop because they need no
    // floor.
    w->piano(0)->cancellato = true;
    for (int modo : {int(Scene::Setti), int(Scene::Linea), int(Scene::Testo), int(Scene::RettangoliCarico),
                     int(Scene::PoligoniCarico)}) {
        w->scene->setMode(Scene::Mode(modo));
        puntatore->trascina(QPointF(0, -100), QPointF(300, -100));
        puntatore->doppioClic(QPointF(300, -100));
    }
    // The wall on the deleted floor is no current wall either.
    QVERIFY(!w->scene->settoCorrente);
    QCOMPARE(w->undoStack->count(), 0);

    // The second case has no floor in the list at all, so a press must cope with finding nothing
    // to draw on.
    w->piani.clear();
    w->scene->setMode(Scene::Setti);
    puntatore->trascina(QPointF(0, -100), QPointF(300, -100));
    QCOMPARE(w->undoStack->count(), 0);
    QCOMPARE(dialoghi.quanti(), 0);
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output is included after it; without
// that include the meta-object code would not be compiled in.
PILASTRIX_TEST_MAIN(TestDisegno)
#include "tst_disegno.moc"
