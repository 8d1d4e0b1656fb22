/*
 * Computes the bar layout, crushing factor, shear resistance and slenderness of a block wall. The
 * functions share no state: each takes plain numbers and returns a value or a small result struct.
 * The caller links them, for instance by passing the results of coefficienteBiella and forzaStaffe
 * to taglioBlocchi as alfaC and AswFyd.
 */
#include "engine/blocchi.h"

#include <algorithm>
#include <cmath>

#include "engine/armatura.h"
#include "engine/numerisicuri.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// More positions than this belong to no wall; the lists would only
// exhaust memory.
constexpr double maxPosizioni = 1e7;

} // namespace

double passoMinimoFerriDiffusi(double diametro)
{
    return std::max(diametro / 1000.0, 0.001);
}

bool passoFerriDiffusiValido(double passo, double diametro)
{
    // An infinite spacing would pass the comparison alone, hence the separate finite test.
    return std::isfinite(passo) && passo >= passoMinimoFerriDiffusi(diametro);
}

FerriDiffusi disponiFerriDiffusi(double L, double copriferro, double passo, int strati, double diametro)
{
    FerriDiffusi f;
    if (!passoFerriDiffusiValido(passo, diametro))
        return f;
    // For L 3, cover 0.05 and spacing 0.5 the quotient gives 6.8, so 6 positions; they span 2.5 m
    // and the first stands at 0.25 m.
    const double n = std::trunc((L - 2.0 * copriferro) / passo + 1.0);
    // Written as a negation so that a NaN count is refused too; the upper bound also keeps the
    // conversion to int in range.
    if (!(n >= 1.0) || n > maxPosizioni)
        return f;
    f.posizioni = int(n);
    f.areaPosizione = strati * areaBarra(diametro);
    f.primaPosizione = (L - (n - 1.0) * passo) / 2.0;
    f.passo = passo;
    return f;
}

double coefficienteSchiacciamento(int strati)
{
    return strati == 1 ? 0.25 : 0.4;
}

double fattoreSchiacciamento(double N, double area, double fd, int strati)
{
    return std::fabs(rapportoLimitato(coefficienteSchiacciamento(strati) * fd * area, N));
}

double coefficienteBiella(double sigma, double fcd)
{
    // The branches join without a jump: 1.25 at a quarter and at half of fcd, 0 at fcd. With fcd
    // 1000, a sigma of 100 gives 1.1, 300 gives 1.25 and 800 gives 0.5. With fcd 0 a positive
    // sigma reaches the last return without a division.
    if (sigma <= 0.0)
        return 1.0;
    if (sigma < 0.25 * fcd)
        return 1.0 + sigma / fcd;
    if (sigma < 0.5 * fcd)
        return 1.25;
    if (sigma <= fcd)
        return 2.5 * (1.0 - sigma / fcd);
    return 0.0;
}

double forzaStaffe(double diametro, double numero, double fyd)
{
    const double d = diametro / 1000.0;
    // The factor 10 turns kg/cm2 into t/m2, to match the area in m2: two 10 mm bars at 4000 give
    // 6.28 t.
    return pi / 4.0 * d * d * numero * fyd * 10.0;
}

TaglioBlocchi taglioBlocchi(double alfaC, double t, double fcd, double AswFyd, double passo, double d)
{
    TaglioBlocchi r;
    const bool staffe = AswFyd > 0.0 && passo > 0.0 && std::isfinite(passo);
    if (staffe)
        r.omega = rapportoLimitato(AswFyd, t * fcd * passo);
    const double nu = riduzioneBiellaFessurata;
    const double alfa = alfaC > 0.0 ? alfaC : 0.0;
    // Without bars the strut lies as flat as the code allows.
    const double radicando = r.omega > 0.0 ? nu * alfa / r.omega - 1.0 : infinitoCalcolo;
    // The inner max also keeps a negative value out of the root. With nu 0.5 and alfa 1, omega 0.1
    // gives a cotangent of 2, omega 0.05 gives 3 cut to 2.5, and omega 0.4 gives 0.25 raised to 1.
    r.cotTheta = std::min(std::sqrt(std::max(radicando, 1.0)), 2.5);
    const double braccio = 0.9 * std::max(d, 0.0);
    if (staffe)
        r.VRsd = limitaFinito(braccio * AswFyd / passo * r.cotTheta);
    r.VRcd = limitaFinito(braccio * std::max(t, 0.0) * alfa * nu * fcd * r.cotTheta / (1.0 + r.cotTheta * r.cotTheta));
    r.VR = std::min(r.VRsd, r.VRcd);
    return r;
}

Snellezza snellezzaBlocchi(double N, double L, double t, double H, double fk, double gammaM, int strati)
{
    Snellezza s;
    s.nu = N == 0.0 ? 0.0 : rapportoLimitato(N, L * t * fk / gammaM);
    // A nu of 0.25 gives a limit of 52.36. A wall 3 m high and 0.3 m thick has a slenderness of
    // 34.6, or 24.2 with two rows of bars.
    s.limite = s.nu > 0.0 ? limitaFinito(26.18 / std::sqrt(s.nu)) : infinitoCalcolo;
    s.raggioInerzia = t / std::sqrt(12.0);
    s.lunghezzaLibera = strati == 2 ? H * 0.7 : H;
    s.snellezza = s.lunghezzaLibera > 0.0 ? rapportoLimitato(s.lunghezzaLibera, s.raggioInerzia) : 0.0;
    s.Cs = rapportoLimitato(s.limite, s.snellezza);
    s.verificata = !(s.snellezza > s.limite);
    return s;
}
