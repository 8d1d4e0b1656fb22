#pragma once

// The response spectra of NTC 2008 §3.2.3 as plain functions over numbers.
// Accelerations are fractions of g, periods are in seconds.

// Soil categories 1 to 5 stand for A to E.
bool categoriaSuoloValida(int catSuolo);

// What the site data of one limit state give: NTC §3.2.3.2 and table 3.2.V.
struct ParametriStatoLimite {
    double SS = 1.0;  // stratigraphic amplification
    double CC = 1.0;  // soil coefficient of TC
    double TB = 0.0;
    double TC = 0.0;
    double TD = 0.0;
    double Fv = 0.0;  // amplification of the vertical spectrum
};

// SS of table 3.2.V for the soil, before its bounds.
double SSNonLimitato(int catSuolo, double F0ag);
// SS within the bounds of its soil: a value below the lower bound takes it,
// else a value above the upper bound takes that.
double SSLimitato(int catSuolo, double F0ag);
double coefficienteCC(int catSuolo, double TcStella);

// SS, CC, the corner periods and Fv of one limit state from ag, F0 and Tc*.
// A category outside 1 to 5 has no table row: the caller refuses it first.
ParametriStatoLimite parametriStatoLimite(int catSuolo, double ag, double F0, double TcStella);

// NTC §3.2.3.2.1: horizontal ordinate Se/g at T with S = SS ST and the
// factor eta (1/q for the design spectrum, 1 for the elastic one).
double ordinataOrizzontale(double T, double ag, double S, double eta, double F0, double TB, double TC, double TD);

// NTC §3.2.3.2.2: vertical ordinate Sve/g at T, with the fixed corner
// periods 0.05, 0.15 and 1.0 s, ST alone and the factor etaV.
double ordinataVerticale(double T, double ag, double ST, double etaV, double Fv);

// Spectral coefficient Sa (g) of a wall bending out of its plane, NTC
// §7.2.3 for non-structural elements in the simplified form the checks use:
// ag SS ST F0 / 3 scaled by the shape of the elastic spectrum at the
// building's first period T1, branch by branch (rising below TB, plateau
// up to TC, TC / T1 up to TD, TC TD / T1^2 beyond). Continuous in T1 and
// never above ag SS ST F0 / 3; T1 = 0 gives ag SS ST / 3, the spectrum's
// value at the origin.
double coefficienteOrtogonale(double ag, double SS, double ST, double F0, double TB, double TC, double TD,
                              double T1);
