#pragma once

class QPolygonF;

// Vertical loads a wall carries by itself: own weight, the two pressures on
// its section and the floor loads of its load polygons, factored for the
// running load condition.

// Area in m2 of a polygon given in plan centimetres (shoelace formula, either
// orientation, no closing vertex needed); 0 below three vertices.
double areaGauss(const QPolygonF& poligono);

// What decides the coefficients of a condition.
struct CondizioneCarico {
    bool sismica = false;   // a seismic run
    int cond = 2;           // 1 vertical loads with wind in a non-seismic run
    double psi = 0.0;       // general data: variable loads with the earthquake
    double psiVento = 0.0;  // general data: variable loads with the wind
    double gammaG = 1.0;    // structural permanent loads
    double gammaQ = 1.0;    // variable and non-structural permanent loads
};

// Combination coefficient of the wall's own pressures.
double coefficienteSetto(const CondizioneCarico& c);
// Combination coefficient of a load polygon's variable load.
double coefficientePoligono(const CondizioneCarico& c, double psiSisma, double psiVento);

struct CaricoSetto {
    double G = 0.0;  // t
    double Q = 0.0;  // t
};

// Own weight and own pressures of a wall of length L, thickness t, height H
// (m), density (t/m3) and pressures Pp, Pe (t/m2) acting on L x t. The
// combination coefficient multiplies both pressures alike.
CaricoSetto caricoProprioSetto(double L, double t, double H, double densita, double Pp, double Pe,
                               const CondizioneCarico& c);

// Adds a load polygon of `area` m2 with G1, G2, Q (t/m2) to the wall's sums.
void aggiungiPoligono(CaricoSetto& carico, double area, double G1, double G2, double Q,
                      double psiPoligono, const CondizioneCarico& c);
