#include "engine/dimensioniedificio.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

void BoxFabbricato::allarga(const QPointF& p)
{
    minX = std::min(minX, p.x());
    maxX = std::max(maxX, p.x());
    minY = std::min(minY, p.y());
    maxY = std::max(maxY, p.y());
}

double BoxFabbricato::diagonale() const
{
    if (maxX < minX)
        return 0.0;
    return std::hypot(maxX - minX, maxY - minY) * 0.01;
}

DimensioniFabbricato dimensioniDaBox(const BoxFabbricato& b)
{
    DimensioniFabbricato d;
    d.dimensioneX = (b.maxX - b.minX) * 0.01;
    d.dimensioneY = (b.maxY - b.minY) * 0.01;
    d.eccAccidentaleX = 0.05 * d.dimensioneX;
    d.eccAccidentaleY = 0.05 * d.dimensioneY;
    d.xMinFabbricato = b.minX * 0.01;
    d.yMaxFabbricato = b.minY * (-0.01);
    return d;
}

double periodoDaAltezza(double H)
{
    if (!(H > 0.0))
        return 0.0;
    return 0.05 * std::pow(H, 0.75);
}

double periodoDaDeformazione(double d)
{
    if (!(d > 0.0))
        return 0.0;
    return 2.0 * std::sqrt(d);
}
