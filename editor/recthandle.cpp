/*
 * Turns the movement of a grip into a change of its parent element. A drag of a selected grip
 * arrives in itemChange as a position notice, while portaA comes in directly; both end in
 * rimodellaGenitore, which snaps the point, hands it to the parent according to its type and puts
 * the grip where the parent now has that point. Geometry notices are switched off around the
 * code's own moves, so that these do not start another reshaping. The free functions at the end
 * attach grips to an element and delete them.
 */
#include "editor/recthandle.h"

#include <QBrush>
#include <QCursor>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/cameraitem.h"
#include "model/customlineitem.h"
#include "model/custompolygonitem.h"
#include "model/tsetto.h"
#include "model/tipoelemento.h"
#include "model/registro.h"

// The square is centred on the grip's point, five units each way; as the item ignores
// transformations, these are pixels in the view.
rectHandle::rectHandle(unsigned short i, QPointF pos, QGraphicsItem* parent)
    : rectHandle(i, pos, QRectF(-5, -5, 10, 10), parent)
{
}

rectHandle::rectHandle(unsigned short i, QPointF pos, const QRectF& rettangolo, QGraphicsItem* parent)
    : QGraphicsRectItem(rettangolo, parent), index(i)
{
    // Placed before geometry notices are switched on below, so a new grip's first position sends
    // none.
    setPos(pos);
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

void rectHandle::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // Camera grips are always drawn; the others only when they matter.
    const bool padreSelezionato = parentItem() && parentItem()->isSelected();
    // A grip left undrawn keeps its shape and still receives the pointer, which is how hovering
    // brings it into view.
    if (!eDiTipo(this, TipoElemento::cameraHandle) && !isSelected() && !padreSelezionato && !hovered)
        return;
    QGraphicsRectItem::paint(painter, option, widget);
}

int rectHandle::type() const
{
    return tipoDi(TipoElemento::rectHandle);
}

void rectHandle::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    hovered = true;
    if (scene())
        scene()->update();
    QGraphicsRectItem::hoverEnterEvent(event);
}

void rectHandle::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    auto* s = dynamic_cast<Scene*>(scene());
    const bool selezione = s && s->mode == Scene::Selezione;
    setCursor(selezione ? Qt::PointingHandCursor : Qt::DragMoveCursor);
    QGraphicsRectItem::hoverMoveEvent(event);
}

void rectHandle::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    hovered = false;
    if (scene())
        scene()->update();
    QGraphicsRectItem::hoverLeaveEvent(event);
}

// The scene decides what a double click on a grip opens; the default handling
// would take it for a second press.
void rectHandle::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
}

QVariant rectHandle::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == QGraphicsItem::ItemSelectedChange) {
        qCDebug(registroEditor) << "ItemSelectedChange";
    } else if (change == QGraphicsItem::ItemSelectedHasChanged) {
        qCDebug(registroEditor) << "ItemSelectedHasChanged";
        setBrush(value.toBool() ? QBrush(QColor(0, 255, 0, 150)) : QBrush());
        // A grip once selected may be held by a move in the history.
        if (value.toBool())
            delPuntatore = false;
    } else if (change == QGraphicsItem::ItemPositionHasChanged && isSelected() && parentItem()) {
        // Only a selected grip reshapes its element. When the element itself moves its unselected
        // grips, their notices must not come back as edits.
        rimodellaGenitore(value.toPointF());
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void rectHandle::portaA(QPointF posizione)
{
    if (pos() != posizione) {
        // With notices on, a selected grip would reshape its element twice, once from itemChange
        // and once from the call below. That call is made even when the position is unchanged.
        setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        setPos(posizione);
        setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }
    if (parentItem())
        rimodellaGenitore(posizione);
}

// A selected grip that moved reshapes its element: the moved point is
// snapped, the element takes it, and the grip sits on what the element now
// has there. The element's rebuild moves this grip too; that move arrives
// here with the snapped point, changes nothing and sends no further notice.
void rectHandle::rimodellaGenitore(QPointF p)
{
    // Callers check first that there is a parent; it is used here without a test.
    QGraphicsItem* padre = parentItem();
    qCDebug(registroEditor) << "ItemPositionHasChanged";
    qCDebug(registroEditor) << "ParentItemType = " << padre->type();

    auto* s = dynamic_cast<Scene*>(scene());
    // Snapping works in scene coordinates, while the grip and its element's points use the
    // parent's, hence the way there and back. Outside a Scene the point stays unsnapped.
    const QPointF inScena = padre->mapToScene(p);
    const QPointF q = padre->mapFromScene(s ? s->aggiustaPunto(inScena) : inScena);
    if (s && s->mainWindow && s->mainWindow->graphicsView)
        s->mainWindow->graphicsView->ensureVisible(this, 50, 50);

    const int tipo = padre->type();
    const bool linea = tipo == tipoDi(TipoElemento::CustomLineItem) || tipo == tipoDi(TipoElemento::Tsetto)
                       || tipo == tipoDi(TipoElemento::Tfondrec);
    // True for Tsetto and Tfondrec, the line types that also need aggiornaGeometria after a
    // change.
    const bool muro = tipo != tipoDi(TipoElemento::CustomLineItem) && linea;
    bool riposiziona = false;
    QPointF finale = q;

    if (linea) {
        auto* l = static_cast<CustomLineItem*>(padre);
        // Grips 0 and 1 are the ends of the axis. Higher ones are passed on counted from zero, so
        // grip 3 becomes 1, and are not repositioned at the end of this method.
        if (index <= 1) {
            if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)
                l->aggiustaLineaPerpSpessoreCostante(index, q);
            else
                l->updateCustomItem(index, q);
            // Read back from the line, since the end it now has may differ from the point it was
            // given.
            finale = index == 0 ? l->line().p1() : l->line().p2();
            riposiziona = true;
        } else {
            l->aggiustaLineaPerp(index - 2, q);
        }
        if (muro)
            static_cast<Tsetto*>(l)->aggiornaGeometria();
    } else if (tipo == tipoDi(TipoElemento::CustomPolygonItem) || tipo == tipoDi(TipoElemento::TPolCar)) {
        auto* poligono = static_cast<CustomPolygonItem*>(padre);
        QPolygonF vertici = poligono->polygon();
        // A grip whose index has no vertex leaves the polygon as it is.
        if (index < vertici.size()) {
            vertici[index] = q;
            poligono->setPolygon(vertici);
            poligono->createSelectionPolygon();
            riposiziona = true;
        }
    } else if (tipo == tipoDi(TipoElemento::cameraItem)) {
        auto* camera = static_cast<cameraItem*>(padre);
        camera->updateCustomItem(index, q);
        finale = index == 0 ? camera->line().p1() : camera->line().p2();
        riposiziona = true;
        if (s && s->mainWindow)
            s->mainWindow->aggiornaCamera3D();
    }

    // Notices are off for this last move, or a selected grip would enter this method again.
    if (riposiziona && pos() != finale) {
        setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        setPos(finale);
        setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }
}

void attaccaManiglia(rectHandle* maniglia, QGraphicsItem* proprietario)
{
    maniglia->setFlag(QGraphicsItem::ItemIsSelectable, proprietario->flags() & QGraphicsItem::ItemIsSelectable);
    maniglia->setFlag(QGraphicsItem::ItemIsMovable, proprietario->flags() & QGraphicsItem::ItemIsMovable);
    // From here on the grip belongs to the owner, which deletes it along with itself.
    maniglia->setParentItem(proprietario);
}

void eliminaManiglie(QGraphicsItem* proprietario)
{
    // childItems returns a list of its own, so deleting a child does not disturb the loop.
    for (QGraphicsItem* figlio : proprietario->childItems())
        if (eDiTipo(figlio, TipoElemento::rectHandle))
            delete figlio;
}
