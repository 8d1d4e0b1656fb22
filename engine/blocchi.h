#pragma once

// Arithmetic of walls of formwork blocks filled with weakly reinforced
// concrete, over plain numbers: the layout of the distributed vertical bars,
// the crushing limit of the mean stress, the shear resistance with a
// variable strut angle and the slenderness. Units as the formulas state
// them: m, t, t/m2, bar diameters in mm, bar areas in cm2. The bar areas and
// the design of the end bars are those of reinforced masonry (armatura.h).

// The smallest spacing (m) at which bars of diameter d (mm) can stand side
// by side: their own diameter, never less than a millimetre.
double passoMinimoFerriDiffusi(double diametro);

// Whether spacing s (m) lays out bars of diameter d (mm): a finite spacing
// no smaller than passoMinimoFerriDiffusi. Any other spacing would give no
// count, or one that no wall can hold.
bool passoFerriDiffusiValido(double passo, double diametro);

// The bar positions along a wall of length L (m): n = (L - 2c) / s + 1,
// truncated toward zero, set symmetrically on the wall. A count below one,
// an invalid spacing or a length that is not finite give no position.
struct FerriDiffusi {
    int posizioni = 0;
    double areaPosizione = 0.0;   // cm2, every row at one position together
    double primaPosizione = 0.0;  // m, from the wall's start
    double passo = 0.0;           // m
};
FerriDiffusi disponiFerriDiffusi(double L, double copriferro, double passo, int strati, double diametro);

// The mean compression of the wall stays within k fd: k 0.4 with two rows
// of bars, 0.25 with one.
double coefficienteSchiacciamento(int strati);

// |k fd A / N|: the crushing factor of a wall of resisting area A (m2)
// under the axial force N (t), fd in t/m2. A tension is measured against
// the same limit; no axial force gives 1e99, no area under a force 0.
double fattoreSchiacciamento(double N, double area, double fd, int strati);

// NTC §4.1.2.3.5.2: coefficient alpha_c of the compressed strut for the
// mean stress sigma (compression positive) and the design strength fcd.
double coefficienteBiella(double sigma, double fcd);

// Design force (t) of one layer of horizontal bars: `numero` bars of
// diameter d (mm) at fyd (kg/cm2).
double forzaStaffe(double diametro, double numero, double fyd);

// NTC §4.1.2.3.5.2, shear reinforcement at right angles, with the reduced
// strength nu fcd (nu 0.5) of cracked concrete in the strut:
//   V_Rsd = 0.9 d AswFyd / s cot(theta),
//   V_Rcd = 0.9 d t alpha_c nu fcd cot(theta) / (1 + cot^2(theta)),
// the strut angle where the two meet, cot(theta) = sqrt(nu alpha_c / omega
// - 1), kept within 1 and 2.5, and VR the smaller of the two. A crushed
// strut (alpha_c 0) resists nothing; a wall without horizontal bars, or
// whose layers have no valid spacing, has omega 0, cot(theta) 2.5 and VR 0;
// a lever arm shorter than nothing counts as none.
constexpr double riduzioneBiellaFessurata = 0.5;
struct TaglioBlocchi {
    double omega = 0.0;     // mechanical ratio of the horizontal bars
    double cotTheta = 0.0;  // within 1 and 2.5
    double VRsd = 0.0;      // t, the bars
    double VRcd = 0.0;      // t, the concrete strut
    double VR = 0.0;        // t, the smaller
};
// t (m) thickness, fcd (t/m2), AswFyd (t), s (m) spacing of the layers,
// d (m) effective depth.
TaglioBlocchi taglioBlocchi(double alfaC, double t, double fcd, double AswFyd, double passo, double d);

// NTC §4.1.2.3.9.2: slenderness of a wall of thickness t and height H (m)
// under N (t), with fk (t/m2) over gammaM as the section's strength. The
// limit is 15.4 C / sqrt(nu) with C = 1.7, that is 26.18 / sqrt(nu); a wall
// with no compression (N of 0 or a tension) cannot buckle and has an
// unbounded limit (1e99). Two rows of bars restrain the wall to a free
// length of 0.7 H.
struct Snellezza {
    double nu = 0.0;               // N over L t fk / gammaM
    double limite = 0.0;
    double raggioInerzia = 0.0;    // m
    double lunghezzaLibera = 0.0;  // m
    double snellezza = 0.0;
    double Cs = 0.0;               // limite / snellezza
    bool verificata = false;       // snellezza within the limit
};
Snellezza snellezzaBlocchi(double N, double L, double t, double H, double fk, double gammaM, int strati);
