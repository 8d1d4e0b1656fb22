// Pointer input of the plan editor: the press that starts a gesture, the
// move that drags it, the wheel, the keys and the drag of files over the plan.

#include "editor/scene.h"

#include <QDebug>
#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPen>
#include <QUndoStack>
#include <QtMath>

#include "app/mainwindow.h"
#include "editor/addcommand.h"
#include "editor/movecommand.h"
#include "editor/regoledisegno.h"
#include "model/documentosenzarisorse.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/custompolygonitem.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"

namespace {

// A new text is drawn at this scale, so that its point size reads as
// centimetres at the usual drawing scale.
constexpr double scalaTesto = 1000.0 / 283.0;

// Lengths, angles and positions in the status texts all pass through here with the same two
// arguments, so they differ only in the formatter handed in.
QString numero(const Formatter& f, double valore)
{
    return f.formatReal(valore, 6, 2);
}

// The scene owns the rectangle once it is added. The caller keeps the bare pointer in
// rettangoloSelezione, and dimenticaGesti takes the item out of the scene and deletes it.
QGraphicsRectItem* nuovoRettangolo(Scene& s, QPointF da, QPointF a, const QColor& colore, double opacita)
{
    const QPointF d = a - da;
    auto* r = new QGraphicsRectItem(QRectF(da, QSizeF(d.x(), d.y())));
    r->setBrush(QBrush(colore, Qt::SolidPattern));
    r->setOpacity(opacita);
    s.addItem(r);
    return r;
}

// Records the move at the press, before anything has been dragged. It relies on mousePressEvent
// having set selezioneNonVuota after Qt updated the selection.
void premiSelezione(Scene& s)
{
    MainWindow* w = s.mainWindow;
    if (!s.selezioneNonVuota || !w)
        return;
    // Both marks are read before the push, so that they hold the state from before this press.
    s.ricalcolarePrimaDellaPressione = w->daRicalcolare;
    s.modificatoPrimaDellaPressione = w->isWindowModified();
    auto* mossa = new MoveCommand(&s);
    w->undoStack->push(mossa);
    // The undo stack owns the command and this is a borrowed pointer. verificaGesti drops it as
    // soon as the command is no longer the top one, by address and without reading it.
    s.comandoPressione = mossa;

    // This is a snapshot, so selecting the parents in the loop below does not change the list
    // being walked.
    const QList<QGraphicsItem*> scelti = s.selectedItems();
    // The wall chosen here is the one that load rectangles and polygons need later. One selected
    // wall sets it; two walls, or one wall and a text, clear it. An empty selection returned
    // earlier and leaves the former wall in place.
    if (scelti.size() == 1 && eDiTipo(scelti.first(), TipoElemento::Tsetto))
        s.settoCorrente = static_cast<Tsetto*>(scelti.first());
    else
        s.settoCorrente = nullptr;
    s.update(scelti.first()->sceneBoundingRect());

    // Picking the snap grip of an imported line or path takes the line or
    // path with it, so the drag moves the whole entity.
    for (QGraphicsItem* item : scelti) {
        if (!eDiTipo(item, TipoElemento::dxfHandle) || !item->isVisible() || !item->parentItem())
            continue;
        QGraphicsItem* padre = item->parentItem();
        // The parent's itemChange gets no position or transform notices while it is being
        // selected. The flag is on afterwards, whatever it was before.
        padre->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        padre->setSelected(true);
        padre->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }
}

// Creates the element at the press and puts it on the undo stack at once; mouseMoveEvent then
// reshapes that same element. While lineaCorrente is set, a further press creates nothing.
void premiLinea(Scene& s, QPointF grezzo)
{
    MainWindow* w = s.mainWindow;
    if (s.lineaCorrente || !w)
        return;
    // Strips always go under the foundation floor; walls and lines need a
    // live current floor.
    QGraphicsItem* padre = s.mode == Scene::Fondazioni ? static_cast<QGraphicsItem*>(w->pianoFondazioni)
                                                        : s.pianoCorrenteVivo();
    // The foundation floor comes straight from the main window, so its scene and its deletion mark
    // are checked here. For the other modes pianoCorrenteVivo has already refused a deleted floor
    // or one of another scene.
    if (!padre || padre->scene() != &s || eCancellato(padre))
        return;

    // A click that turns out to draw nothing gives both marks back.
    s.ricalcolarePrimaDellaPressione = w->daRicalcolare;
    s.modificatoPrimaDellaPressione = w->isWindowModified();
    // The start is the adjusted point and the end the raw pointer, so the first line may have some
    // length: a start adjusted to (100, 0) and a press at (103, 2) give a line of 3 by 2. The
    // first move replaces the end with an adjusted point.
    const QLineF asse(s.puntoIniziale, grezzo);
    CustomLineItem* elemento = nullptr;
    if (s.mode == Scene::Setti) {
        elemento = new Tsetto(asse, padre);
    } else if (s.mode == Scene::Fondazioni) {
        elemento = new Tfondrec(asse, padre);
    } else {
        elemento = new CustomLineItem(asse, padre);
        elemento->semiLarghezza = w->semiLarghezzaLinea;
        elemento->setZValue(0);
    }
    s.lineaCorrente = elemento;
    auto* aggiunta = new AddCommand(elemento, &s, padre);
    w->undoStack->push(aggiunta);
    // abbandonaGesti hands this command to scartaElemento together with the line, and a command
    // that is still on top is undone and dropped from the history.
    s.comandoPressione = aggiunta;
    elemento->setPen(QPen(QBrush(Qt::red), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Moves still arrive while a button is held, so the line follows the drag without tracking.
    w->graphicsView->setMouseTracking(false);
    w->graphicsView->ensureVisible(elemento, 50, 50);
}

// Starts a polygon as a child of the current wall, so without a wall nothing happens. Later
// presses of the same polygon return at once, because poligonoCorrente is already set.
void premiPoligono(Scene& s)
{
    MainWindow* w = s.mainWindow;
    if (s.poligonoCorrente || !s.settoCorrente || !w)
        return;
    CustomPolygonItem* p = nullptr;
    if (s.mode == Scene::PoligoniCarico)
        p = new TPolCar(QPolygonF(), s.settoCorrente);
    else
        p = new CustomPolygonItem(QPolygonF(), s.settoCorrente);
    s.poligonoCorrente = p;
    // The polygon keeps its points in its own coordinates, so the scene point is mapped first. It
    // starts with a single vertex, at index 0.
    p->setPolygon(QPolygonF() << p->mapFromScene(s.puntoIniziale));
    p->updateSelectionPolygon();
    auto* aggiunta = new AddCommand(p, &s, s.settoCorrente);
    w->undoStack->push(aggiunta);
    // Kept apart from comandoPressione, which mousePressEvent clears on a press with no line in
    // hand: a polygon lasts over several presses and its command must outlive them.
    s.comandoPoligono = aggiunta;
    // The polygon is drawn between clicks with no button down, and without tracking the view would
    // send no moves then.
    w->graphicsView->setMouseTracking(true);
    p->createSelectionPolygon();
    p->setSelected(true);
}

void premiTesto(Scene& s)
{
    MainWindow* w = s.mainWindow;
    CustomGraphicFloor* piano = s.pianoCorrenteVivo();
    if (!w || !piano)
        return;
    // Its text can be pasted from anywhere: the document loads nothing it names.
    QGraphicsTextItem* testo = DocumentoSenzaRisorse::nuovoTesto();
    testo->setRotation(0);
    testo->setFont(s.font());
    // A height of 10 in the text's own units becomes about 35 in its parent's.
    testo->setScale(scalaTesto);
    testo->setPos(s.puntoIniziale);
    testo->setTextInteractionFlags(Qt::TextEditorInteraction);
    // push() runs the command's redo() before it returns, so selection and focus are given last,
    // once the command has been carried out.
    w->undoStack->push(new AddCommand(testo, &s, piano));
    testo->setSelected(true);
    testo->setFocus(Qt::OtherFocusReason);
}

// Expects the axis in scene coordinates and a main window, which mouseMoveEvent has checked. An
// axis from (0, 0) to (3, 4) gives a length of 5. A plain line keeps the thickness at 0.
QString testoLinea(const Scene& s, const QLineF& asse)
{
    const MainWindow* w = s.mainWindow;
    const Formatter c = w->FormatCoordinate();
    const double dx = asse.dx();
    const double dy = asse.dy();
    double spessore = 0.0;
    if (s.mode == Scene::Setti)
        spessore = w->SettoDefault().spessore;
    else if (s.mode == Scene::Fondazioni)
        spessore = w->defaultFondazione.spessore;
    return QStringLiteral("s: ") + numero(c, spessore) + QStringLiteral(" l: ") + numero(c, std::hypot(dx, dy))
           + QStringLiteral(" a: ") + numero(w->FormatAngle(), angoloDiTraccia(dx, dy))
           + QStringLiteral(" \u2206x: ") + numero(c, dx) + QStringLiteral(" \u2206y: ") + numero(c, dy);
}

QString testoPosizione(const MainWindow* w, QPointF p)
{
    const Formatter c = w->FormatCoordinate();
    // Scene y grows downwards while the user reads it upwards, so a point at scene y -250 is shown
    // as 250.
    return QStringLiteral("x: ") + numero(c, p.x()) + QStringLiteral(" y: ") + numero(c, -p.y());
}

}  // namespace

void Scene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An undo or a deletion since the last event may have left gesture pointers to items or
    // commands that no longer count, so they are dropped before anything below reads them.
    verificaGesti();
    // Starting a gesture of another tool gives up the polygon being drawn,
    // before anything of the new gesture is recorded.
    if (poligonoCorrente && !lineaCorrente && mode != PoligoniCarico && mode != Poligono)
        abbandonaGesti();
    puntoIniziale = aggiustaPunto(event->scenePos());
    // Must come before the base class handles the press, so that Qt selects and grabs the single
    // line under the pointer instead of the whole run. The raw position is used because Qt looks
    // for the item there too, not at the adjusted point.
    if (mode == Selezione && event->button() == Qt::LeftButton)
        separaSottoPuntatore(event->scenePos());
    QGraphicsScene::mousePressEvent(event);
    // Splits any run that is selected once Qt has handled the press, so that the move recorded
    // below starts from single lines.
    if (mode == Selezione)
        separaSelezionate();
    selezioneNonVuota = !selectedItems().isEmpty();
    // A press that pushes nothing leaves nothing for its release to withdraw.
    if (!lineaCorrente)
        comandoPressione = nullptr;

    switch (mode) {
    case Selezione:
        premiSelezione(*this);
        break;
    case Setti:
    case Fondazioni:
    case Linea:
        premiLinea(*this, event->scenePos());
        break;
    case RettangoliCarico:
        // A load rectangle needs a current wall, while the zoom window below needs none. Both
        // share rettangoloSelezione, so only one can be open at a time.
        if (settoCorrente && !rettangoloSelezione)
            rettangoloSelezione = nuovoRettangolo(*this, puntoIniziale, event->scenePos(), Qt::green, 0.6);
        break;
    case ZoomFinestra:
        if (!rettangoloSelezione)
            rettangoloSelezione = nuovoRettangolo(*this, puntoIniziale, event->scenePos(), Qt::gray, 0.3);
        break;
    case PoligoniCarico:
    case Poligono:
        premiPoligono(*this);
        break;
    case Testo:
        premiTesto(*this);
        break;
    default:
        break;
    }
}

// A line, rectangle or polygon in progress takes the move for itself and returns. Only a move
// outside those gestures reaches the base class, which drags the selected items.
void Scene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    verificaGesti();
    const QPointF p = aggiustaPunto(event->scenePos());
    // The grips the pointer needed on its way stay only while it is near.
    if (event->buttons() == Qt::NoButton && !qIsNaN(event->scenePos().x()) && !qIsNaN(event->scenePos().y())) {
        const QRectF zona = zonaManiglie(event->scenePos());
        // Needs the former zone as well as the new one, so m_zonaPuntatore is overwritten only
        // afterwards.
        togliManiglieLontane(m_zonaPuntatore, zona);
        m_zonaPuntatore = zona;
    }
    if (!mainWindow) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    const Formatter c = mainWindow->FormatCoordinate();
    const bool linea = mode == Setti || mode == Fondazioni || mode == Linea;
    const bool rettangolo = mode == RettangoliCarico || mode == ZoomFinestra;
    const bool poligono = mode == PoligoniCarico || mode == Poligono;

    if (linea && lineaCorrente) {
        // The line is rebuilt from the press point at every move, in the item's own coordinates,
        // so no error builds up from one move to the next.
        const QPointF a = lineaCorrente->mapFromScene(puntoIniziale);
        const QPointF b = lineaCorrente->mapFromScene(p);
        lineaCorrente->setAdjustedLine(a.x(), a.y(), b.x(), b.y(), event->modifiers());
        lineaCorrente->updateSelectionPolygon();
        // Read back from the item, since setAdjustedLine may have changed the end: the status bar
        // shows the line as drawn, not the pointer.
        const QLineF asse(lineaCorrente->mapToScene(lineaCorrente->line().p1()),
                          lineaCorrente->mapToScene(lineaCorrente->line().p2()));
        mostraStato(testoLinea(*this, asse));
        return;
    }
    if (rettangolo && rettangoloSelezione) {
        const QPointF d = p - puntoIniziale;
        rettangoloSelezione->setRect(QRectF(puntoIniziale, QSizeF(d.x(), d.y())));
        mostraStato(QStringLiteral(" \u2206x: ") + numero(c, d.x()) + QStringLiteral(" \u2206y: ") + numero(c, d.y()));
        return;
    }
    if (poligono && poligonoCorrente) {
        // The last vertex is the one that follows the pointer: index 2 of three. An empty polygon
        // gives -1 and is left alone.
        const int ultimo = poligonoCorrente->polygon().size() - 1;
        if (ultimo >= 0)
            poligonoCorrente->setAdjustedPoly(ultimo, poligonoCorrente->mapFromScene(p), event->modifiers());
        // Each press sets puntoIniziale anew, so the length and angle are those of the side being
        // drawn, not of the whole outline.
        const QPointF d = p - puntoIniziale;
        mostraStato(testoPosizione(mainWindow, p) + QStringLiteral(" l: ") + numero(c, std::hypot(d.x(), d.y()))
                    + QStringLiteral(" a: ") + numero(mainWindow->FormatAngle(), angoloDiTraccia(d.x(), d.y()))
                    + QStringLiteral(" \u2206x: ") + numero(c, d.x()) + QStringLiteral(" \u2206y: ")
                    + numero(c, d.y()));
        return;
    }

    // Every drag with the left button comes through here, but separaNellaBanda returns at once
    // unless the view is drawing a rubber band that is not empty.
    if (mode == Selezione && (event->buttons() & Qt::LeftButton))
        separaNellaBanda(event->modifiers());
    // Alt picks what a rubber band takes: every item it touches, or only
    // the items wholly inside it.
    if (mainWindow->graphicsView)
        mainWindow->graphicsView->setRubberBandSelectionMode(
            (event->modifiers() & Qt::AltModifier) ? Qt::IntersectsItemShape : Qt::ContainsItemShape);
    mostraStato(testoPosizione(mainWindow, p));
    QGraphicsScene::mouseMoveEvent(event);
}

void Scene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || !mainWindow || !mainWindow->graphicsView) {
        QGraphicsScene::wheelEvent(event);
        return;
    }
    // The factors multiply, so one step in and one step out leave 1.1 x 0.9 = 0.99 of the former
    // scale.
    const double s = event->delta() > 0 ? 1.1 : 0.9;
    mainWindow->graphicsView->scale(s, s);
    // An accepted wheel event is not passed on to the view's scroll bars, so the plan zooms
    // without scrolling as well.
    event->accept();
}

void Scene::keyPressEvent(QKeyEvent* event)
{
    // Delete removes the selected elements even while a text is being typed.
    if (event->key() == Qt::Key_Delete) {
        deleteSelectedElements();
        // Returning here keeps the key from the text that has the focus. Other keys, Backspace
        // among them, still reach it through the base class.
        return;
    }
    QGraphicsScene::keyPressEvent(event);
}

void Scene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* dati = event->mimeData();
    if (dati && (dati->hasImage() || dati->hasUrls())) {
        event->acceptProposedAction();
        event->accept();
        update();
        return;
    }
    QGraphicsScene::dragEnterEvent(event);
}

// The base class would offer the drag to the items under the pointer and accept it only where one
// of them does. Without that call the drag is accepted anywhere on the plan.
void Scene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->acceptProposedAction();
    event->accept();
}

// dragMoveEvent hands the drag to no item, so no item has to be told that it left.
void Scene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}
