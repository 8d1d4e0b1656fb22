#pragma once

// Wind on an ordinary-masonry building of a non-seismic site and the
// vertical-load checks of its walls, over plain numbers: the engine copies
// the floors and walls in, runs these and writes the results back.

// Surfaces (m2) a wall offers to the wind blowing in X (its extent along Y
// times its height) and in Y (its extent along X times its height).
struct SuperficieVento {
    double X = 0.0;
    double Y = 0.0;
};

// A wall of length L and height H (m) at `angolo` (rad) from the X axis.
SuperficieVento superficieParete(double L, double H, double angolo);

// What a floor offers of the summed surfaces of its external walls: the
// upper half of their height, the lower half going to the floor below.
SuperficieVento superficiePiano(const SuperficieVento& pareti);

// Total wind force (t) on a surface S (m2): windward plus leeward
// coefficients times the pressure (daN/m2).
double forzaVento(double C1, double C2, double pressione, double S);

// One entry of the window's piani as the wind sees it; deleted floors keep
// their place so that indices match the list.
struct PianoVento {
    bool vivo = false;
    bool conElementi = false;  // it holds a live wall
    double quota = 0.0;        // m
    double superficieX = 0.0;  // m2, the floor's superficieVentoX
    double superficieY = 0.0;
    // Written by forzeVentoPiani.
    double forzaX = 0.0;  // t, storey force
    double forzaY = 0.0;
    double VX = 0.0;  // t, storey shear
    double VY = 0.0;
};

// The lowest floor the wind reaches: the lowest live one, or the next live
// one above it when the lowest is underground; -1 when there is none.
int primoPianoEsposto(const PianoVento* piani, int n, bool primoInterrato);

// The building's forces FX, FY spread over the exposed floors with walls in
// proportion to surface times level, and the storey shears summed from the
// top down. Every floor starts at 0; a live floor without walls keeps 0 and
// hands 0 to the floor below; with no positive surface-times-level sum a
// direction takes no force.
void forzeVentoPiani(PianoVento* piani, int n, bool primoInterrato, double FX, double FY);

// --- Vertical-load checks (NTC §4.5.6.2) -----------------------------------

// The resultant leaves the middle third when e / t passes this.
constexpr double limiteTerzoMedio = 0.33333;

// Whether eccentricity e leaves the middle third of thickness t; a wall
// without thickness has no middle third to stay in.
bool fuoriTerzoMedio(double e, double t);

// Mid-height eccentricity of an external wall: half the accidental and
// structural ones plus the wind's.
double eccentricitaEsterno(double Ea, double Es, double Ev);
// Base eccentricity of an internal wall.
double eccentricitaInterno(double Ea, double Es);
// Out-of-plane eccentricity of the compression-bending check.
double eccentricitaPressoflessione(double Ea, double Es);

// Design resistance (t) of a section of area A (m2) reduced by phi:
// A phi fk / (FC gammaM).
double sforzoResistente(double A, double phi, double fk, double FC, double gammaM);

struct EsitoVerticale {
    double m = 0.0;  // eccentricity coefficient 6e/t
    double NR = 0.0;  // t, resisting axial force
    double sigma = 0.0;  // t/m2, internal walls only
    bool verificato = false;
};

// External wall of length L, thickness t (m) with mid-height eccentricity
// E2, reduction phi and axial force N2 of the middle section.
EsitoVerticale verificaEsterno(double E2, double L, double t, double phi, double fk, double FC, double gammaM,
                               double N2);
// Internal wall, centred load, axial force N3 of the base section; the
// mean stress on the reduced section may not pass fk / 5 either.
EsitoVerticale verificaInterno(double L, double t, double phi, double fk, double FC, double gammaM, double N3);

struct EsitoPressoflessioneVento {
    double sigmaMedia = 0.0;    // t/m2
    double sforzoUltimo = 0.0;  // t
    double Cs = 0.0;            // sforzoUltimo / N
    bool verificato = false;
};

// Compression with bending of a wall reduced by phiT out of its plane and
// phiL in it, under the axial force N. No load gives no stress and an
// unbounded factor.
EsitoPressoflessioneVento verificaPressoflessioneVento(double L, double t, double phiT, double phiL, double fk,
                                                       double FC, double gammaM, double N);
