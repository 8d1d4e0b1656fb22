#include "editor/recthandle.h"

#include <QBrush>
#include <QCursor>
#include <QDebug>
#include <QGraphicsScene>

#include "editor/scene.h"
#include "model/tipoelemento.h"

rectHandle::rectHandle(unsigned short i, QPointF pos, QGraphicsItem* parent)
    : rectHandle(i, pos, QRectF(-5, -5, 10, 10), parent)
{
}

rectHandle::rectHandle(unsigned short i, QPointF pos, const QRectF& rettangolo, QGraphicsItem* parent)
    : QGraphicsRectItem(rettangolo, parent), index(i)
{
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
        qDebug() << "ItemSelectedChange";
    } else if (change == QGraphicsItem::ItemSelectedHasChanged) {
        qDebug() << "ItemSelectedHasChanged";
        setBrush(value.toBool() ? QBrush(QColor(0, 255, 0, 150)) : QBrush());
    }
    return QGraphicsRectItem::itemChange(change, value);
}
