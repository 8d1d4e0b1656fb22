/*
 * Sums signed trapezoids edge by edge to get a polygon's area and centroid, and falls back on the
 * vertex mean when that division cannot give a usable point. A separate helper snaps a point to a
 * horizontal or vertical edge.
 */
#include "model/geometriapoligono.h"

#include <QPolygonF>
#include <QRectF>
#include <cmath>

namespace {
bool finito(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}
}  // namespace

QPointF mediaVertici(const QPolygonF& poligono)
{
    if (poligono.isEmpty())
        return QPointF();
    double sx = 0.0, sy = 0.0;
    for (const QPointF& v : poligono) {
        sx += v.x();
        sy += v.y();
    }
    const QPointF media(sx / poligono.size(), sy / poligono.size());
    // Huge coordinates can overflow the sums; the origin then stands in, which keeps the fallback
    // finite.
    return finito(media) ? media : QPointF();
}

BaricentroArea baricentroPoligono(const QPolygonF& poligono)
{
    double A = 0.0, Mx = 0.0, My = 0.0;
    const int n = poligono.size();
    for (int i = 0; i < n; ++i) {
        const QPointF& p0 = poligono.at(i);
        // The modulo closes the outline by pairing the last vertex with the first.
        const QPointF& p1 = poligono.at((i + 1) % n);
        const double x0 = p0.x(), y0 = p0.y(), x1 = p1.x(), y1 = p1.y();
        const double dx = x1 - x0;
        A += dx * (y0 + y1) / 2.0;
        Mx += dx * (x0 * (2.0 * y0 + y1) + x1 * (y0 + 2.0 * y1)) / 6.0;
        My += dx * (y0 * y0 + y0 * y1 + y1 * y1) / 6.0;
    }

    BaricentroArea r;
    r.area = std::isfinite(A) ? std::fabs(A) : 0.0;

    // Collinear vertices leave only rounding noise in A; dividing by it would
    // throw the centroid arbitrarily far, so such an area counts as none.
    const QRectF box = poligono.boundingRect();
    const double scala = box.width() * box.width() + box.height() * box.height();
    const bool senzaArea = !(r.area > 1e-12 * scala);
    if (!senzaArea) {
        // A keeps its sign here: reversing the vertices flips A, Mx and My together, so the
        // quotients stay the same.
        r.baricentro = QPointF(Mx / A, My / A);
        if (finito(r.baricentro))
            return r;
    }
    r.baricentro = mediaVertici(poligono);
    // An area that passed the threshold is kept even when its centroid overflowed.
    if (senzaArea)
        r.area = 0.0;
    return r;
}

QPointF puntoAllineato(QPointF precedente, QPointF punto)
{
    // From (10, 10) to (13, 15) the spans are 3 and 5, giving (10, 15).
    if (std::fabs(punto.x() - precedente.x()) <= std::fabs(punto.y() - precedente.y()))
        return QPointF(precedente.x(), punto.y());
    return QPointF(punto.x(), precedente.y());
}
