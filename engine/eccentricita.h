#pragma once

#include <QPointF>

// Slab loads by side, axial forces by section and the eccentricities of
// the axial force of a wall, over plain numbers.
//
// Combination slots (element s - 1 holds slot s): 1 all loads; in a seismic
// run 2 all loads and 3 permanent only, in a non-seismic run 2 permanent
// only and 3 all loads.

// Whether a point C lies on the left of the wall's axis from P1 to P2 (plan
// coordinates, y down); a point on the axis counts as on the right.
bool aSinistraDellAsse(const QPointF& P1, const QPointF& P2, const QPointF& C);

struct FattoriCarico {
    bool sismico = false;
    double gammaG = 1.0;  // structural permanent loads
    double gammaQ = 1.0;  // non-structural permanent and variable loads
};

// The three slot loads (t) of a slab polygon of area A (m2) with loads G1,
// G2, Q (t/m2) and combination coefficient psi.
void carichiSolaioPerSlot(const FattoriCarico& f, double G1, double G2, double Q, double psi, double A,
                          double slot[3]);

// The three slot loads of what the walls above pass down: NG permanent,
// NQ variable (t).
void caricoSuperiorePerSlot(bool sismico, double NG, double NQ, double slot[3]);

// Axial force of section k (1 top, 2 middle, 3 base): slot k of the load
// from above and of both slab sides, plus the part of the factored self
// weight above the section.
double sforzoSezione(int k, const double N1Sup[3], const double solaioDx[3], const double solaioSx[3],
                     double gammaG, double densita, double H, double L, double t);

// The slot the structural eccentricity reads in load condition c. Condition
// 4 (horizontal and vertical action both negative) has no slot of its own:
// it reads slot 3, condition 3's, which has the same vertical sign.
int slotDiCondizione(int c);

// What the eccentricities of one wall, condition and section read.
struct DatiEccentricita {
    int sezione = 1;              // 1 top, 2 middle, 3 base
    double Nk = 0.0;              // t, axial force of the section
    double N2 = 0.0;              // t, axial force of the middle section
    double N1SupSlot = 0.0;       // t, load from above of the condition's slot
    double solaioSxSlot = 0.0;    // t, slab loads of the condition's slot
    double solaioDxSlot = 0.0;
    bool solaioSx = false;
    bool solaioDx = false;
    double risega = 0.0;    // m, set-back of the wall above
    double spessore = 0.0;  // m
    double altezza = 0.0;   // m
    double lunghezza = 0.0;  // m
    bool esterno = false;
    double momentoVento = 0.0;  // t m; 0 in seismic runs
    double angolo = 0.0;        // rad
    double MX = 0.0;  // t m, the wall's in-plane moments of the condition
    double MY = 0.0;
    double N = 0.0;   // t, its axial force of the condition
};

struct Eccentricita {
    double Es = 0.0;  // m, structural
    double Ea = 0.0;  // m, accidental
    double Ev = 0.0;  // m, wind
    double Eb = 0.0;  // m, in-plane
};

// NTC §4.5.6.2: structural eccentricity from the set-back of the wall above
// and the unbalanced slab loads, accidental eccentricity H / 200, wind
// eccentricity at mid-height of external walls, and the in-plane
// eccentricity of the seismic moments. An axial force of 0 carries no
// eccentricity of its own loads; a moment without axial force gives the
// largest eccentricity (1111.11 in plane, 1e99 from the wind).
Eccentricita trovaEccentricita(const DatiEccentricita& d);

// Wind moment (t m) of a wall strip of length L and height H under the
// pressure p (daN/m2) with windward coefficient C1, simply supported.
double momentoVento(double L, double H, double p, double C1);
