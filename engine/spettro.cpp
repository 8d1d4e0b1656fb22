#include "engine/spettro.h"

#include <cmath>

namespace {

// NTC 2008 table 3.2.V: SS = a - b F0 ag within [min, max]; CC = k Tc*^esp.
struct RigaSuolo {
    double a, b, min, max;
    double k, esp;
};

constexpr RigaSuolo tabellaSuoli[5] = {
    {1.00, 0.00, 1.00, 1.00, 1.00, 0.00},   // A
    {1.40, 0.40, 1.00, 1.20, 1.10, -0.20},  // B
    {1.70, 0.60, 1.00, 1.50, 1.05, -0.33},  // C
    {2.40, 1.50, 0.90, 1.80, 1.25, -0.50},  // D
    {2.00, 1.10, 1.00, 1.60, 1.15, -0.40},  // E
};

const RigaSuolo& riga(int catSuolo)
{
    return tabellaSuoli[catSuolo - 1];
}

} // namespace

bool categoriaSuoloValida(int catSuolo)
{
    return catSuolo >= 1 && catSuolo <= 5;
}

double SSNonLimitato(int catSuolo, double F0ag)
{
    const RigaSuolo& r = riga(catSuolo);
    return r.a - r.b * F0ag;
}

double SSLimitato(int catSuolo, double F0ag)
{
    const RigaSuolo& r = riga(catSuolo);
    const double ss = SSNonLimitato(catSuolo, F0ag);
    if (ss < r.min)
        return r.min;
    if (ss > r.max)
        return r.max;
    return ss;
}

double coefficienteCC(int catSuolo, double TcStella)
{
    const RigaSuolo& r = riga(catSuolo);
    // Soil A has CC = 1 whatever Tc* is (also Tc* = 0, where 0^0 would do).
    if (r.esp == 0.0)
        return r.k;
    return r.k * std::pow(TcStella, r.esp);
}

ParametriStatoLimite parametriStatoLimite(int catSuolo, double ag, double F0, double TcStella)
{
    ParametriStatoLimite p;
    p.SS = SSLimitato(catSuolo, F0 * ag);
    p.CC = coefficienteCC(catSuolo, TcStella);
    // NTC §3.2.3.2.1: corner periods.
    p.TC = p.CC * TcStella;
    p.TB = p.TC / 3.0;
    p.TD = 4.0 * ag + 1.6;
    // NTC §3.2.3.2.2: Fv = 1.35 F0 (ag/g)^0.5.
    p.Fv = 1.35 * F0 * std::sqrt(ag > 0.0 ? ag : 0.0);
    return p;
}

double ordinataOrizzontale(double T, double ag, double S, double eta, double F0, double TB, double TC, double TD)
{
    const double plateau = ag * S * eta * F0;
    // ag S eta F0 (T/TB + (1 - T/TB) / (eta F0)), written without the
    // division by eta F0 so that F0 = 0 gives 0 and not 0/0.
    if (T < TB)
        return plateau * T / TB + ag * S * (1.0 - T / TB);
    if (T < TC)
        return plateau;
    if (T < TD)
        return plateau * TC / T;
    return plateau * TC * TD / (T * T);
}

double ordinataVerticale(double T, double ag, double ST, double etaV, double Fv)
{
    constexpr double TB = 0.05, TC = 0.15, TD = 1.0;
    const double plateau = ag * ST * etaV * Fv;
    if (T < TB)
        return plateau * T / TB + ag * ST * (1.0 - T / TB);
    if (T < TC)
        return plateau;
    if (T < TD)
        return plateau * TC / T;
    return plateau * TC / (T * T);
}

double coefficienteOrtogonale(double ag, double SS, double ST, double F0, double TB, double TC, double TD,
                              double T1)
{
    const double plateau = ag * SS * ST * F0 / 3.0;
    // NTC §3.2.3.2.1, the rising branch written as in ordinataOrizzontale,
    // so that F0 = 0 gives 0 and not 0/0.
    if (T1 < TB)
        return plateau * T1 / TB + ag * SS * ST / 3.0 * (1.0 - T1 / TB);
    // Up to TC inclusive: with TC = 0 a period of 0 stays on the plateau
    // instead of dividing 0 by 0.
    if (T1 <= TC)
        return plateau;
    if (T1 < TD)
        return plateau * TC / T1;
    return plateau * TC * TD / (T1 * T1);
}
