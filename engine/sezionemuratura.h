#pragma once

#include <array>

// Resistance of a reinforced masonry section to an axial force with
// bending, by strain compatibility (NTC §4.5.6.2 and §7.8.3.2.1): ultimate
// masonry strain 0.0035 with a rectangular stress block of fd over 0.8 x,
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
// tension edge) of each, and the stress of each at the domain's end point,
// the whole section compressed (kg/cm2, tension positive).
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

// One point of the interaction domain: its family (1 to 5), N (kg,
// compression positive) and M (kg cm) about the section's centre.
struct PuntoDominio {
    int famiglia = 0;
    double N = 0.0;
    double M = 0.0;
};

// Every point is a plane-sections strain state: the strain at the
// compressed edge ec and at the tension end bar (depth d = h - d') es fix
// each bar's strain, its stress follows the elastic-perfectly-plastic
// steel (+-fyd) and the masonry block, fd over 0.8 x, carries the
// compression. Families, points in order:
//  1 (49) whole section in tension: es 0.01, the compressed edge from 0.01
//         in tension to 0 (from pure tension to the neutral axis at the edge);
//  2 (49) es 0.01, ec 0.0001 i up to 0.0035;
//  3 (99) ec 0.0035, es from yield up to 0.01 (the first is the balanced point);
//  4 (49) ec 0.0035, es 0.0001 i up to yield (the first has x = d);
//  5 (49) the straight line from family 4's first point to the whole
//         section compressed: block over h, every bar yielding in compression.
// With distributed bars each bar's stress of the point last built (the
// end of family 5) stays in their work stresses.
constexpr int puntiDominio = 295;
using DominioSezione = std::array<PuntoDominio, puntiDominio>;
DominioSezione dominioSezione(const SezioneMuratura& s, const BarreDiffuse& barre);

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
