/*
 * Computes the points, click test and angle of drawing gestures from coordinates alone, keeping no
 * state between calls.
 */
#include "editor/regoledisegno.h"

#include <cmath>

QPolygonF rettangoloDiCarico(QPointF a, QPointF b)
{
    QPolygonF r;
    r << QPointF(a.x(), a.y()) << QPointF(a.x(), b.y()) << QPointF(b.x(), b.y()) << QPointF(b.x(), a.y());
    return r;
}

QPointF estremoNonCoincidente(QPointF premuto, QPointF rilasciato)
{
    // Snapped points coincide exactly; the margin only absorbs rounding.
    constexpr double coincidenti = 1e-6;
    // Both axes must coincide: press and release at (10, 20) give (10.1, 20).
    if (std::fabs(rilasciato.x() - premuto.x()) < coincidenti && std::fabs(rilasciato.y() - premuto.y()) < coincidenti)
        return QPointF(premuto.x() + 0.1, premuto.y());
    return rilasciato;
}

bool eUnClic(QPointF premuto, QPointF rilasciato)
{
    return std::fabs(rilasciato.x() - premuto.x()) < 1.0 && std::fabs(rilasciato.y() - premuto.y()) < 1.0;
}

double angoloDiTraccia(double dx, double dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0.0 && dy == 0.0))
        return 0.0;
    // atan covers only the half plane to the right, so leftward directions are turned by 180: (-1,
    // 1) gives -45, then 135. With dx zero the quotient is infinite and atan gives 90 degrees
    // either way.
    double a = std::atan(dy / dx) * 180.0 / M_PI;
    if (dx < 0)
        a += 180.0;
    return a;
}
