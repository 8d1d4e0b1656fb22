/*
 * Computes wind forces on a building and checks its walls under vertical load, keeping nothing
 * between calls. For the wind, wall surfaces become floor surfaces and total forces, which
 * forzeVentoPiani spreads over the floors and sums into storey shears. For the checks,
 * sforzoResistente gives the resistance that each verdict compares with the axial force.
 */
#include "engine/vento.h"

#include <cmath>

#include "engine/numerisicuri.h"

SuperficieVento superficieParete(double L, double H, double angolo)
{
    SuperficieVento s;
    s.X = H * std::fabs(L * std::sin(angolo));
    s.Y = H * std::fabs(L * std::cos(angolo));
    return s;
}

SuperficieVento superficiePiano(const SuperficieVento& pareti)
{
    return {pareti.X / 2.0, pareti.Y / 2.0};
}

// Coefficients 0.8 and 0.4 with 50 daN/m2 on 100 m2 give 6 t, a daN being counted as a kilogram.
double forzaVento(double C1, double C2, double pressione, double S)
{
    // daN/m2 to t/m2.
    return limitaFinito((C1 + C2) * pressione * S / 1000.0);
}

int primoPianoEsposto(const PianoVento* piani, int n, bool primoInterrato)
{
    int i0 = 0;
    while (i0 < n && !piani[i0].vivo)
        ++i0;
    // Only the lowest live floor can be the underground one, so deleted entries beneath it are
    // passed over first. If it is the sole live floor, the result is -1.
    if (i0 < n && primoInterrato) {
        ++i0;
        while (i0 < n && !piani[i0].vivo)
            ++i0;
    }
    return i0 < n ? i0 : -1;
}

void forzeVentoPiani(PianoVento* piani, int n, bool primoInterrato, double FX, double FY)
{
    for (int i = 0; i < n; ++i)
        piani[i].forzaX = piani[i].forzaY = piani[i].VX = piani[i].VY = 0.0;
    const int i0 = primoPianoEsposto(piani, n, primoInterrato);
    if (i0 < 0)
        return;

    double SX = 0.0, SY = 0.0;
    // This sum must leave out the same floors as the loop below, or the shares would not add up to
    // FX and FY.
    for (int i = i0; i < n; ++i) {
        if (!piani[i].vivo || !piani[i].conElementi)
            continue;
        SX += piani[i].superficieX * piani[i].quota;
        SY += piani[i].superficieY * piani[i].quota;
    }

    // The shear of the next live floor above, summed from the top.
    double sopraX = 0.0, sopraY = 0.0;
    // Two floors of surface 10 at levels 3 and 6 under FX = 9 give SX = 90, forces 3 and 6, and
    // shears 6 above and 9 below.
    for (int i = n - 1; i >= i0; --i) {
        PianoVento& p = piani[i];
        // A deleted floor leaves the running shear untouched, unlike a live floor without walls,
        // which resets it.
        if (!p.vivo)
            continue;
        if (!p.conElementi) {
            sopraX = sopraY = 0.0;
            continue;
        }
        p.forzaX = SX > 0.0 ? limitaFinito(FX * p.superficieX * p.quota / SX) : 0.0;
        p.forzaY = SY > 0.0 ? limitaFinito(FY * p.superficieY * p.quota / SY) : 0.0;
        p.VX = sopraX = limitaFinito(p.forzaX + sopraX);
        p.VY = sopraY = limitaFinito(p.forzaY + sopraY);
    }
}

// The limit sits just under one third, so a ratio of exactly 1/3 already counts as outside.
bool fuoriTerzoMedio(double e, double t)
{
    // NaN, and any eccentricity over no thickness, reads as unbounded.
    return rapportoLimitato(e, t) > limiteTerzoMedio;
}

double eccentricitaEsterno(double Ea, double Es, double Ev)
{
    // The wind's part is added whole, not halved: Ea 2, Es 4 and Ev 1 give 4.
    return (std::fabs(Ea) + std::fabs(Es)) / 2.0 + std::fabs(Ev);
}

double eccentricitaInterno(double Ea, double Es)
{
    return std::fabs(Ea) + std::fabs(Es);
}

double eccentricitaPressoflessione(double Ea, double Es)
{
    return (std::fabs(Ea) + std::fabs(Es)) / 2.0;
}

double sforzoResistente(double A, double phi, double fk, double FC, double gammaM)
{
    return rapportoLimitato(A * phi * fk, FC * gammaM);
}

EsitoVerticale verificaEsterno(double E2, double L, double t, double phi, double fk, double FC, double gammaM,
                               double N2)
{
    EsitoVerticale v;
    v.m = rapportoLimitato(6.0 * E2, t);
    v.NR = sforzoResistente(L * t, phi, fk, FC, gammaM);
    // The coefficient m is only reported; the verdict rests on the resistance, and equality
    // passes.
    v.verificato = v.NR >= N2;
    return v;
}

EsitoVerticale verificaInterno(double L, double t, double phi, double fk, double FC, double gammaM, double N3)
{
    EsitoVerticale v;
    const double A = L * t;
    // Without load the stress is 0 even when phi or the area is 0, where the ratio would be
    // unbounded.
    v.sigma = N3 == 0.0 ? 0.0 : rapportoLimitato(N3, phi * A);
    v.NR = sforzoResistente(A, phi, fk, FC, gammaM);
    // The stress limit governs while FC gammaM is below 5: with fk 500, FC 1 and gammaM 2,
    // resistance allows 250 on the reduced section but the stress limit only 100.
    v.verificato = v.NR >= N3 && v.sigma <= fk / 5.0;
    return v;
}

EsitoPressoflessioneVento verificaPressoflessioneVento(double L, double t, double phiT, double phiL, double fk,
                                                       double FC, double gammaM, double N)
{
    EsitoPressoflessioneVento v;
    const double A = L * t;
    const double phi = phiT * phiL;
    v.sigmaMedia = N == 0.0 ? 0.0 : rapportoLimitato(N, phi * A);
    v.sforzoUltimo = sforzoResistente(A, phi, fk, FC, gammaM);
    // Cs is for reporting; the verdict compares the forces directly, so N = 0 needs no case of its
    // own there.
    v.Cs = std::fabs(rapportoLimitato(v.sforzoUltimo, N));
    v.verificato = v.sforzoUltimo >= N;
    return v;
}
