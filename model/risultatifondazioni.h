#pragma once

#include <QPointF>

// What the calculation leaves on the foundation floor. Lives in memory only.
struct RisultatiFondazioni {
    double areaFondazioni = 0.0;         // m2
    double xBaricentroFondazioni = 0.0;  // m, Y up
    double yBaricentroFondazioni = 0.0;
    double JxFondazioni = 0.0;           // m4, about the centroid
    double JyFondazioni = 0.0;
    double JxyFondazioni = 0.0;
    double angoloAssePrincipale = 0.0;   // rad
    double JmFondazioni = 0.0;           // principal second moments
    double JnFondazioni = 0.0;
    double pressioneMax[4] = {0, 0, 0, 0};  // t/m2, by load condition 1..4
    double pressioneMin[4] = {0, 0, 0, 0};
    QPointF puntoPressioneMax[4];            // m
    QPointF puntoPressioneMin[4];
};
