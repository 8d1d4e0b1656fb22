#pragma once

#include <QPointF>
#include <QPolygonF>

// Rules of the drawing gestures of the plan editor, on points alone (scene
// centimetres, y down), so that they can be checked without any event.

// The four vertices of a load rectangle dragged from `a` to `b`: (a.x, a.y),
// (a.x, b.y), (b.x, b.y), (b.x, a.y). The same corners whichever way the drag
// ran; the first vertex is where it started.
QPolygonF rettangoloDiCarico(QPointF a, QPointF b);

// The release point of a line gesture: a point on the press point is moved
// 0.1 cm to the right, so that no line is ever of zero length.
QPointF estremoNonCoincidente(QPointF premuto, QPointF rilasciato);

// Whether press and release, both snapped, lie less than 1 cm apart in
// each axis: the gesture was a click, not a move.
bool eUnClic(QPointF premuto, QPointF rilasciato);

// The direction shown while drawing, in degrees: atan(dy / dx), plus 180 when
// dx < 0; 0 for no movement and for a direction that is not finite.
double angoloDiTraccia(double dx, double dy);
