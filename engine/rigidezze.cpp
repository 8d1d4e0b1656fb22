#include "engine/rigidezze.h"

#include <cmath>

#include "engine/numerisicuri.h"

namespace {

constexpr double tolleranzaRigidezza = 1e-12;

} // namespace

RigidezzaSetto rigidezzaSetto(double L, double t, double H, double G, double E, double angolo, bool incastrato,
                              double rappBH)
{
    RigidezzaSetto r;
    if (!(L > 0.0 && t > 0.0 && H > 0.0 && G > 0.0 && E > 0.0))
        return r;
    const double a = incastrato ? 1.0 : 4.0;
    const double K0 = G * t * L / (1.2 * H);
    r.lungo = K0 / (1.0 + a * (H / L) * (H / L) * (G / E) / 1.2);
    r.traverso = K0 / (1.0 + a * (H / t) * (H / t) * (G / E) / 1.2);

    // cos^2 and sin^2 from the double angle: exactly 1 and 0 along the axes
    // and, once the rounding of a drawn 45 degrees is taken out of cos 2a,
    // exactly 1/2 there, so that a wall resists alike in X and in Y.
    double doppio = std::cos(2.0 * angolo);
    if (std::fabs(doppio) < 1e-15)
        doppio = 0.0;
    const double c2 = 0.5 * (1.0 + doppio);
    const double s2 = 0.5 * (1.0 - doppio);
    const double s = std::sin(angolo);
    const double c = std::cos(angolo);
    // The width of the wall's plan rectangle seen along each direction.
    if ((std::fabs(t * s) + std::fabs(L * c)) / H + 0.001 >= rappBH)
        r.X = c2 * r.lungo + s2 * r.traverso;
    if ((std::fabs(t * c) + std::fabs(L * s)) / H + 0.001 >= rappBH)
        r.Y = s2 * r.lungo + c2 * r.traverso;
    return r;
}

bool senzaRigidezza(double K, double Ktotale)
{
    return !(K > tolleranzaRigidezza * Ktotale) || !(K > 0.0);
}

double periodoSetto(double h, double t, double gamma, double E)
{
    // Plate strip with 1 - nu^2 = 0.96, g = 9.8 m/s2; the factors 1000
    // cancel.
    const double D = E * 1000.0 * t * t * t / 12.0 / 0.96;
    const double m = gamma * 1000.0 * t / 9.8;
    if (!(m > 0.0))
        return 0.0;
    if (!(D > 0.0))
        return infinitoCalcolo;
    const double f = (M_PI / 2.0) / (h * h) * std::sqrt(D / m);
    if (!(f > 0.0))
        return infinitoCalcolo;
    return limitaFinito(1.0 / f);
}
