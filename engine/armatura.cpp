/*
 * Computes bar areas, in-plane moments, strengths and the shear check of reinforced walls from
 * plain numbers, with no shared state. The shear check builds the masonry and steel shares on one
 * effective depth, adds them, caps the sum by the strut limit and compares it with the acting
 * shear.
 */
#include "engine/armatura.h"

#include <algorithm>
#include <cmath>

#include "engine/numerisicuri.h"
#include "engine/ripartizionetaglio.h"

namespace {

constexpr double pi = 3.14159265358979323846;

} // namespace

double areaBarra(double diametroMm)
{
    // Millimetres to cm2: a 16 mm bar gives pi * 256 / 400, about 2.01.
    return pi * diametroMm * diametroMm / 400.0;
}

double momentoNelPiano(double MX, double MY, double angolo)
{
    // Magnitudes are added, so components of opposite sign cannot cancel.
    return std::fabs(MY * std::cos(angolo)) + std::fabs(MX * std::sin(angolo));
}

double resistenzaProgettoMuratura(double fk, double FC, double gammaM)
{
    // fk in t/m2 over 10 gives kg/cm2.
    return limitaFinito(rapportoLimitato(rapportoLimitato(0.85 * fk, FC) / 10.0, gammaM));
}

double fattorePressoflessione(double MUltimo, double M)
{
    if (M == 0.0)
        return 1e9;
    return std::fabs(rapportoLimitato(MUltimo, M));
}

double eccentricitaOrtogonale(double Ea, double Es, double Ev, bool esterno)
{
    const double e = std::fabs(Ea) + std::fabs(Es);
    // With Ea 0.02, Es 0.01 and Ev 0.03, an external wall takes 0.045 and an internal one 0.03.
    return esterno ? std::fabs(Ev) + 0.5 * e : e;
}

EsitoTaglioArmato taglioMuraturaArmata(const DatiTaglioArmato& d)
{
    EsitoTaglioArmato e;
    e.V = std::fabs(d.TX * std::cos(d.angolo)) + std::fabs(d.TY * std::sin(d.angolo));
    e.A = d.L * d.t;
    const double dUtile = std::max(0.0, d.L - d.copriferro);
    // NTC §4.5.6.1: fvk = fvk0 + 0.4 sigma_n on the effective section.
    const double sigmaN = tensioneMedia(d.N, dUtile, d.t);
    const double fvk = std::max(0.0, rapportoLimitato(d.fvk0, d.FC) + 0.4 * sigmaN);
    e.fvd = limitaFinito(rapportoLimitato(fvk, d.gammaM));
    e.Vm = dUtile > 0.0 && d.t > 0.0 ? limitaFinito(dUtile * d.t * e.fvd) : 0.0;
    // The bar diameter in metres, the steel stress times 10 in t/m2.
    const double barre = 0.6 * dUtile * pi / 4.0 * std::pow(d.diametroOrizzontali / 1000.0, 2) * d.ferriPerStrato
        * d.fyd * 10.0;
    // The product is in t m, so dividing by the layer spacing gives t. Without bars the share is 0
    // whatever the spacing.
    e.Vs = barre == 0.0 ? 0.0 : rapportoLimitato(barre, d.distanzaStrati);
    // NTC §7.8.3.2.2: the compressed struts bound the resistance.
    const double fd = std::max(0.0, rapportoLimitato(rapportoLimitato(d.fk, d.FC), d.gammaM));
    e.limiteBielle = limitaFinito(0.3 * fd * d.t * dUtile);
    // Shares of 12 and 8 under a limit of 15 give 15.
    e.VR = limitaFinito(std::min(e.Vm + e.Vs, e.limiteBielle));
    e.Cs = std::fabs(rapportoLimitato(e.VR, e.V));
    // Compares forces, not Cs, so zero shear passes even with zero resistance.
    e.verificato = e.VR >= std::fabs(e.V);
    return e;
}
