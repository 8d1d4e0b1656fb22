/*
 * Derives the building's plan sizes and accidental eccentricities from a box grown point by point,
 * estimates its first period, and finds the drift of a storey under its own gravity loads applied
 * sideways. The box works in plan centimetres with y down, while the results are in metres with Y
 * up.
 */
#include "engine/dimensioniedificio.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

#include "engine/numerisicuri.h"
#include "engine/ripartizionetaglio.h"

void BoxFabbricato::allarga(const QPointF& p)
{
    // The start values are inverted, so the first point sets both the minimum and the maximum.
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
    // The upper edge is the smallest plan y, because y grows downwards; the sign change turns it
    // into the largest Y.
    d.yMaxFabbricato = b.minY * (-0.01);
    return d;
}

double periodoDaAltezza(double H)
{
    if (!(H > 0.0))
        return 0.0;
    // A height of 16 m gives 0.05 x 8 = 0.4 s.
    return 0.05 * std::pow(H, 0.75);
}

double periodoDaDeformazione(double d)
{
    if (!(d > 0.0))
        return 0.0;
    return 2.0 * std::sqrt(d);
}

double spostamentoPianoGravitazionale(const SettoSpostamento* setti, int n, double Xrigid, double Yrigid,
                                      double diagonale, int dir)
{
    double V = 0.0, Vx = 0.0, Vy = 0.0, Sx = 0.0, Sy = 0.0, Jr = 0.0;
    for (int i = 0; i < n; ++i) {
        const SettoSpostamento& s = setti[i];
        V += s.peso;
        Vx += s.peso * s.Xg;
        Vy += s.peso * s.Yg;
        const double dx = s.Xg - Xrigid;
        const double dy = s.Yg - Yrigid;
        Sx += s.RigidX;
        Sy += s.RigidY;
        // Stiffness in X resists the rotation with its arm in Y, and the other way round.
        Jr += s.RigidX * dy * dy + s.RigidY * dx * dx;
    }
    // Guards the divisions by V below; a NaN sum is caught as well.
    if (!(V > 0.0))
        return 0.0;
    const RipartizionePiano rip = ripartizionePiano(Sx, Sy, Jr, diagonale);
    const double Ex = Vx / V - Xrigid;
    const double Ey = Vy / V - Yrigid;
    double d = 0.0;
    for (int i = 0; i < n; ++i) {
        const SettoSpostamento& s = setti[i];
        const QuoteSetto q = quoteSetto(rip, s.RigidX, s.RigidY, s.Xg - Xrigid, s.Yg - Yrigid, Ex, Ey);
        // The wall's share of V over its own stiffness: the floor's
        // displacement where the wall stands.
        if (dir == 0 && s.RigidX != 0.0)
            d = std::max(d, std::fabs(q.fX * V / s.RigidX));
        else if (dir == 1 && s.RigidY != 0.0)
            d = std::max(d, std::fabs(q.fY * V / s.RigidY));
    }
    return limitaFinito(d);
}
