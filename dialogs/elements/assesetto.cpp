/*
 * Converts between a wall axis in item coordinates and the scene centre, angle and half length
 * that describe it; angoloAsseInGradi returns degrees, while asseDaCentro takes radians.
 */
#include "dialogs/elements/assesetto.h"

#include <QGraphicsItem>

#include <cmath>

#include "model/customlineitem.h"

QPointF centroCorpo(const CustomLineItem* linea)
{
    const QPolygonF& contorno = linea->selectionPolygon;
    if (contorno.size() < 4)
        return linea->mapToScene(linea->line().center());
    const QPointF inizio = linea->mapToScene((contorno.at(0) + contorno.at(1)) / 2);
    const QPointF fine = linea->mapToScene((contorno.at(2) + contorno.at(3)) / 2);
    return (inizio + fine) / 2;
}

double angoloAsseInGradi(const QLineF& asse, bool versoSinistraPiu180)
{
    const double dx = asse.dx();
    const double dy = asse.dy();
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    // A vertical axis divides by zero, which gives an infinity whose arctangent is 90 or -90. An
    // axis with dx = -1 and dy = 1 gives -45, or 135 once the 180 is added.
    double gradi = std::atan(dy / dx) * 180.0 / M_PI;
    if (versoSinistraPiu180 && dx < 0)
        gradi += 180.0;
    return gradi;
}

QLineF asseDaCentro(const QGraphicsItem* item, QPointF centro, double semiLunghezza, double angolo,
                    bool invertito)
{
    const QPointF d(std::cos(angolo), std::sin(angolo));
    const QPointF meno = centro - semiLunghezza * d;
    const QPointF piu = centro + semiLunghezza * d;
    const QPointF p1 = item->mapFromScene(invertito ? piu : meno);
    const QPointF p2 = item->mapFromScene(invertito ? meno : piu);
    return QLineF(p1, p2);
}
