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

// In-plane shear of a reinforced-masonry wall, NTC §7.8.3.2.2: the masonry
// share over the effective depth plus the horizontal bars' share.
struct DatiTaglioArmato {
    double TX = 0.0;  // t
    double TY = 0.0;
    double angolo = 0.0;  // rad
    double N = 0.0;       // t
    double L = 0.0;       // m, length
    double t = 0.0;       // m, thickness
    double fvk0 = 0.0;    // t/m2
    double FC = 1.0;      // confidence factor
    double copriferro = 0.0;       // m, of the end bars
    double diametroOrizzontali = 0.0;  // mm
    double ferriPerStrato = 0.0;
    double distanzaStrati = 0.0;   // m
    double fyd = 0.0;              // kg/cm2
};

struct EsitoTaglioArmato {
    double V = 0.0;    // t, acting
    double Vm = 0.0;   // t, masonry share
    double Vs = 0.0;   // t, steel share
    double A = 0.0;    // m2
    double VR = 0.0;   // t, resistance
    double fvd = 0.0;  // t/m2
    double limiteBielle = 0.0;  // t, 0.3 fvd t d
    double Cs = 0.0;   // |VR / V|; 1e99 when no shear acts
    bool verificato = false;
};

// A wall shorter than the cover of its end bars has no effective depth and
// so no resistance; a wall of no section carries its axial force at an
// unbounded stress (1e99) and none at all at 0.
EsitoTaglioArmato taglioMuraturaArmata(const DatiTaglioArmato& d);
