#pragma once

// The storey shear shared among the walls of a rigid floor, translation
// plus torsion about the stiffness centre, and the actions at the wall
// base, over plain numbers.

// The stiffness sums of one floor and what they allow.
struct RipartizionePiano {
    double Sx = 0.0;  // t/m, sum of RigidX
    double Sy = 0.0;  // t/m, sum of RigidY
    double Jr = 0.0;  // t m, polar stiffness about the stiffness centre
    bool resisteX = false;  // some wall takes a share in X
    bool resisteY = false;
    // The polar stiffness is more than the rounding noise of the centre: a
    // single wall, or walls all through the stiffness centre, leave Jr at
    // K ulp^2, and dividing by it would make the torsion term any size.
    bool torsione = false;
};

// `dimensione`: the floor's plan size (m), the scale of the lever arms.
RipartizionePiano ripartizionePiano(double Sx, double Sy, double Jr, double dimensione);

// The fractions of the storey shear a wall takes in X and in Y: its
// stiffness share plus the torsion of the eccentricities Ex, Ey; dx, dy its
// offsets from the stiffness centre. A direction without stiffness gives no
// share; without polar stiffness the torsion term is dropped.
struct QuoteSetto {
    double fX = 0.0;
    double fY = 0.0;
};
QuoteSetto quoteSetto(const RipartizionePiano& p, double RigidX, double RigidY, double dx, double dy, double Ex,
                      double Ey);

// Base moments and axial force of a wall of height H: a cantilever
// (`vincolo` 1) takes the whole moment at its base, a wall fixed at both
// ends half of it at each end. The vertical seismic action `Sve` (0 when
// off) raises or lowers the permanent load G, never the variable load Q.
struct AzioniSetto {
    double MX = 0.0;  // t m, from TY
    double MY = 0.0;  // t m, from TX
    double N = 0.0;   // t
};
AzioniSetto azioniSetto(double TX, double TY, double H, int vincolo, double G, double Q, double Sve);

// Mean vertical stress (G + Q) / (L t); a wall of no section carrying
// nothing has none, one carrying a load is bounded at +-1e99.
double tensioneMedia(double carico, double L, double t);
