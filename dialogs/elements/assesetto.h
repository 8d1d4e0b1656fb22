#pragma once

#include <QLineF>
#include <QPointF>

class CustomLineItem;
class QGraphicsItem;

// The geometry the wall and strip dialogs show and rebuild: scene
// centimetres with y down, angles in the plan's own axes (clockwise on
// screen).

// The centre of the body in scene coordinates: the mean of the midpoints of
// the outline's start corners (0, 1) and end corners (2, 3). It differs from
// the axis midpoint when the outline lies on one side of the axis; an item
// without a four-corner outline gives the axis midpoint.
QPointF centroCorpo(const CustomLineItem* linea);

// The axis direction in degrees as atan(dy/dx). With `versoSinistraPiu180`
// an axis running towards negative x gets 180 added, giving (-90, 270];
// without it the value stays in [-90, 90]. A zero-length axis gives 0.
double angoloAsseInGradi(const QLineF& asse, bool versoSinistraPiu180);

// The axis of length 2 * semiLunghezza centred on `centro` (scene) along
// `angolo` (radians): first end centro - h d, second centro + h d, or the
// other way round with `invertito`; both mapped into the item's coordinates.
QLineF asseDaCentro(const QGraphicsItem* item, QPointF centro, double semiLunghezza, double angolo,
                    bool invertito);
