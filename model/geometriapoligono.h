#pragma once

#include <QPointF>

class QPolygonF;

struct BaricentroArea {
    QPointF baricentro;  // same coordinates as the vertices
    double area = 0.0;   // unsigned
};

// Centroid and area of the closed polygon by the trapezoids under each edge,
// whichever way the vertices run. A polygon without area (fewer than three
// distinct vertices, or all on one line) has no centroid by that rule: it gets
// the mean of its vertices, so the result is always finite.
BaricentroArea baricentroPoligono(const QPolygonF& poligono);

// Mean of the vertices; the origin for an empty polygon.
QPointF mediaVertici(const QPolygonF& poligono);

// The point that makes the edge from `precedente` horizontal or vertical,
// whichever is nearer to `punto`; a tie gives the vertical edge.
QPointF puntoAllineato(QPointF precedente, QPointF punto);
