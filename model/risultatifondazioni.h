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

    // Working values of the last evaluation of each condition: the total
    // load, its first moments about the centroid, the sums of the moments
    // of the lowest floor's walls, and all of them in the principal axes
    // (v across the first axis, u along it).
    double NFondazioni[4] = {0, 0, 0, 0};    // t
    double MxFondazioni[4] = {0, 0, 0, 0};   // t m, load times (Y - yG)
    double MyFondazioni[4] = {0, 0, 0, 0};   // t m, load times (X - xG)
    double MXSetti[4] = {0, 0, 0, 0};        // t m
    double MYSetti[4] = {0, 0, 0, 0};
    double M1Fondazioni[4] = {0, 0, 0, 0};   // load times v
    double M2Fondazioni[4] = {0, 0, 0, 0};   // load times u
    double MXSettiV[4] = {0, 0, 0, 0};
    double MXSettiU[4] = {0, 0, 0, 0};
    double MYSettiV[4] = {0, 0, 0, 0};
    double MYSettiU[4] = {0, 0, 0, 0};
};
