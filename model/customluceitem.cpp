/*
 * Passes the position of a draggable disc on to the light of the 3D view. Each position change
 * arrives in itemChange, which finds the main window through the scene's parent, stores the point
 * in its camera item and then asks the window to refresh the light. Without a scene or such a
 * window the disc just moves.
 */
#include "model/customluceitem.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QPen>

#include <cmath>

#include "app/mainwindow.h"
#include "model/cameraitem.h"
#include "model/tipoelemento.h"

namespace {

// Above every other item of the plan, the camera line's 100000 included.
constexpr double zLuce = 1000000.0;

// The camera line of the document that shows this marker.
cameraItem* cameraDi(const QGraphicsScene* scena)
{
    const auto* w = scena ? qobject_cast<const MainWindow*>(scena->parent()) : nullptr;
    return w ? w->camera : nullptr;
}

}  // namespace

customLuceItem::customLuceItem(QGraphicsItem* parent)
    : QGraphicsEllipseItem(QRectF(-8, -8, 16, 16), parent)
{
    setPen(QPen(Qt::red, 3, Qt::SolidLine));
    setBrush(QBrush(Qt::yellow, Qt::SolidPattern));
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
    // Qt sends position changes to itemChange only with this flag; without it the light would not
    // follow the disc.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges);
}

int customLuceItem::type() const
{
    return tipoDi(TipoElemento::customLuceItem);
}

void customLuceItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
}

QVariant customLuceItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // This notice comes after the move, so value is the position already in force. Raising the Z
    // value here sends a different notice and does not re-enter this branch.
    if (change == QGraphicsItem::ItemPositionHasChanged) {
        setZValue(zLuce);
        const QPointF nuova = value.toPointF();
        if (cameraItem* camera = cameraDi(scene()); camera && std::isfinite(nuova.x()) && std::isfinite(nuova.y())) {
            // Stored before the refresh call, which comes second so that the new position is
            // already in place. A point that is not finite leaves the last one standing.
            camera->posizioneLuce = nuova;
            if (auto* w = qobject_cast<MainWindow*>(scene()->parent()))
                w->aggiornaLuce3D();
        }
    }
    return value;
}
