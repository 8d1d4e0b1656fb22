#pragma once

// Resistance of a reinforced masonry section to an axial force with
// bending, by strain compatibility (NTC §4.5.6.2 and §7.8.3.2.1): ultimate
// masonry strain 0.0035 with a rectangular stress block of 0.8 fd over 0.8 x,
// ultimate steel strain 0.01. The interaction domain is built point by point
// from five families of strain states, and the point whose dimensionless
// axial force is nearest to the applied one gives the resistance. Kilograms
// and centimetres throughout; compression positive.

struct SezioneMuratura {
    double As = 0.0;          // cm2, each end bar, or each of the two layers
    double fyd = 0.0;         // kg/cm2, design stress of the steel
    double fd = 0.0;          // kg/cm2, design strength of the masonry
    double b = 0.0;           // cm, width
    double h = 0.0;           // cm, depth in the bending plane
    double copriferro = 0.0;  // cm, d' of the end bars from the faces
    double Es = 0.0;          // kg/cm2, elastic modulus of the steel
};

// The distributed vertical bars: area (cm2) and position (cm from the
// tension edge) of each, and the work stress each point of the domain
// leaves behind (kg/cm2, tension positive).
struct BarreDiffuse {
    int n = 0;
    const double* area = nullptr;
    const double* posizione = nullptr;
    double* tensione = nullptr;
};

struct EsitoSezione {
    int zona = 0;       // family 1 to 5 of the chosen point; 0 when none qualifies
    double Nu = 0.0;    // kg
    double Mu = 0.0;    // kg cm
    bool verificato = false;  // Mu > M
};

// A point qualifies when its axial force has the sign of the applied one
// (zero excluded) and lies within 10 of it, dimensionless. When none does
// (an applied N of 0, or a section without size, strength or steel
// modulus) the section shows no resistance: zona 0, Nu and Mu 0, not
// verified.

// Two layers of area As at d' from each face (out-of-plane bending).
EsitoSezione verificaDueStrati(double M, double N, const SezioneMuratura& s);

// One bar of area As at d' from each end plus the distributed bars
// (in-plane bending); points of families 3 to 5 must also exceed the
// applied axial force.
EsitoSezione verificaConBarreDiffuse(double M, double N, const SezioneMuratura& s, const BarreDiffuse& barre);
