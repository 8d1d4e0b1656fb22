/*
 * Converts between plan coordinates in centimetres and the 3D frame in metres, and turns slider
 * and dial values into lens and eye settings; the functions keep no state.
 */
#include "view3d/camera3d.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace camera3d {

QVector3D daPiano(QPointF scena, double quota)
{
    return QVector3D(float(scena.x() / 100.0), float(quota), float(scena.y() / 100.0));
}

QPointF versoPiano(const QVector3D& p)
{
    return QPointF(double(p.x()) * 100.0, double(p.z()) * 100.0);
}

double ampiezzaDaCursore(int valore, double ampiezza)
{
    return ((valore - 20) / 50.0 + 0.2) * ampiezza;
}

double pianoVicino(int valore, double distanza, double distanzaMinima)
{
    // At 50 with 400 cm between eye and observed point, 50 * 400 / 100 / 100 gives 2 m.
    return std::max(valore * distanza / 100.0 / 100.0, distanzaMinima);
}

QVector3D occhioRuotato(QPointF e, QPointF t, int gradi, double quotaCamera)
{
    const double r = QLineF(e, t).length();
    const double a = (gradi + 90) * 0.017453292519943295;
    return QVector3D(float((t.x() + r * std::cos(a)) / 100.0), float(quotaCamera),
                     float((t.y() + r * std::sin(a)) / 100.0));
}

}  // namespace camera3d
