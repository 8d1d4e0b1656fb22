#pragma once

#include "engine/sezionemuratura.h"

// Arithmetic of the reinforced walls, over plain numbers: bar areas, the
// in-plane moment of a wall, the design of the bars at its two ends and
// the in-plane shear of reinforced masonry. The section checks work in kg
// and cm; everything else in t, m and t/m2, as each function says.

// Area (cm2) of one bar of diameter d (mm).
double areaBarra(double diametroMm);

// The in-plane moment (t m) of a wall whose axis makes angle `angolo`
// (rad) with X: the share of MY along the axis plus that of MX across it.
double momentoNelPiano(double MX, double MY, double angolo);

// Design strength of masonry fd (kg/cm2) from fk (t/m2), the confidence
// factor FC and the partial factor gammaM: NTC §4.5.6.1, 0.85 fk / FC / gammaM.
double resistenzaProgettoMuratura(double fk, double FC, double gammaM);

// The largest number of bars the design puts at each end of a wall.
constexpr int maxFerriEstremita = 21;

struct ProgettoFerriEstremita {
    int numeroFerri = 0;      // at each end
    double area = 0.0;        // cm2, of those bars
    double NUltimo = 0.0;     // kg
    double MUltimo = 0.0;     // kg cm
    bool verificato = false;  // the last section check passed
    int verifiche = 0;        // section checks made
};

// The design of the end bars: nf = `primo`, primo + 1, ... up to
// maxFerriEstremita bars of area As1 (cm2) at each end, until the section
// check `verifica(As)` (an EsitoSezione for end bars of area As) passes.
// Nu and Mu are those of the last check that found a point of the domain;
// 0 when none did.
template <class Verifica>
ProgettoFerriEstremita progettaFerriEstremita(int primo, double As1, Verifica&& verifica)
{
    ProgettoFerriEstremita p;
    for (int nf = primo < 0 ? 0 : primo; nf <= maxFerriEstremita; ++nf) {
        const EsitoSezione e = verifica(nf * As1);
        ++p.verifiche;
        p.numeroFerri = nf;
        p.area = nf * As1;
        p.verificato = e.verificato;
        if (e.zona != 0) {
            p.NUltimo = e.Nu;
            p.MUltimo = e.Mu;
        }
        if (e.verificato)
            break;
    }
    return p;
}

// Safety factor |Mu / M| of a compression-bending check (both in kg cm). A
// wall bent by no moment takes 1e9, whatever its section gives.
double fattorePressoflessione(double MUltimo, double M);

// Eccentricity (m) of the axial force out of the wall's plane from the
// middle section's eccentricities: accidental Ea, structural Es and, for an
// external wall, the wind's Ev with half of the other two.
double eccentricitaOrtogonale(double Ea, double Es, double Ev, bool esterno);

// In-plane shear of a reinforced-masonry wall, NTC §4.5.6.2 and
// §7.8.3.2.2: V_Rd = min(d t fvd + 0.6 d Asw fyd / s, 0.3 fd t d), over
// the effective depth d = L - d'. fvd = fvk / gammaM with fvk = fvk0 / FC +
// 0.4 sigma_n, sigma_n = N / (d t) the mean compression of the effective
// section; fd = fk / FC / gammaM. FC divides the material strengths, as
// the in-plane check does.
struct DatiTaglioArmato {
    double TX = 0.0;  // t
    double TY = 0.0;
    double angolo = 0.0;  // rad
    double N = 0.0;       // t
    double L = 0.0;       // m, length
    double t = 0.0;       // m, thickness
    double fvk0 = 0.0;    // t/m2
    double fk = 0.0;      // t/m2
    double FC = 1.0;      // confidence factor
    double gammaM = 1.0;  // partial factor of the masonry
    double copriferro = 0.0;       // m, of the end bars
    double diametroOrizzontali = 0.0;  // mm
    double ferriPerStrato = 0.0;
    double distanzaStrati = 0.0;   // m
    double fyd = 0.0;              // kg/cm2
};

struct EsitoTaglioArmato {
    double V = 0.0;    // t, acting
    double Vm = 0.0;   // t, masonry share d t fvd
    double Vs = 0.0;   // t, steel share
    double A = 0.0;    // m2, L t
    double VR = 0.0;   // t, resistance: the shares, bounded by limiteBielle
    double fvd = 0.0;  // t/m2
    double limiteBielle = 0.0;  // t, 0.3 fd t d
    double Cs = 0.0;   // |VR / V|; 1e99 when no shear acts
    bool verificato = false;
};

// A wall shorter than the cover of its end bars has no effective depth and
// so no resistance. A tension leaves the masonry no shear strength, never
// a negative one.
EsitoTaglioArmato taglioMuraturaArmata(const DatiTaglioArmato& d);
