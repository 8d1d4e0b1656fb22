/*
 * Measures load polygons and builds the factored G and Q of a wall. caricoProprioSetto starts the
 * sums from the wall's own weight and pressures, then aggiungiPoligono adds one polygon at a time
 * to the same CaricoSetto.
 */
#include "engine/carichisetto.h"

#include <QPolygonF>

#include <cmath>

double areaGauss(const QPolygonF& p)
{
    const int n = p.size();
    if (n < 3)
        return 0.0;
    double s = 0.0;
    for (int i = 0; i < n - 1; ++i) {
        const double xi = p[i].x() * 0.01, yi = p[i].y() * 0.01;
        const double xj = p[i + 1].x() * 0.01, yj = p[i + 1].y() * 0.01;
        s += (xi - xj) * (yi + yj) * 0.5;
    }
    // The closing edge from the last vertex back to the first; it adds nothing when the polygon
    // already repeats its first vertex.
    const double x0 = p[0].x() * 0.01, y0 = p[0].y() * 0.01;
    const double xn = p[n - 1].x() * 0.01, yn = p[n - 1].y() * 0.01;
    s += (xn - x0) * (y0 + yn) * 0.5;
    // The sign of s only tells the orientation of the vertices.
    return std::fabs(s);
}

double coefficienteSetto(const CondizioneCarico& c)
{
    if (c.sismica)
        return c.psi;
    return c.cond == 1 ? c.psiVento : 1.0;
}

double coefficientePoligono(const CondizioneCarico& c, double psiSisma, double psiVento)
{
    if (c.sismica)
        return psiSisma;
    return c.cond == 1 ? psiVento : 1.0;
}

CaricoSetto caricoProprioSetto(double L, double t, double H, double densita, double Pp, double Pe,
                               const CondizioneCarico& c)
{
    const double k = coefficienteSetto(c);
    CaricoSetto r;
    r.Q = Pe * k * L * t * c.gammaQ;
    r.G = (densita * L * t * H + k * Pp * L * t) * c.gammaG;
    return r;
}

void aggiungiPoligono(CaricoSetto& carico, double area, double G1, double G2, double Q,
                      double psiPoligono, const CondizioneCarico& c)
{
    // G2 is summed into G but takes gammaQ: with G1 0.3, G2 0.2, factors 1.3 and 1.5 and 10 m2, G
    // grows by 6.9 t.
    carico.G += (G1 * c.gammaG + G2 * c.gammaQ) * area;
    carico.Q += Q * area * psiPoligono * c.gammaQ;
}
