/*
 * Turns a floor's stiffness sums into each wall's share of the storey shear, and a wall's shear
 * into base moments and axial force. ripartizionePiano settles which directions resist and whether
 * torsion counts; quoteSetto divides by Sx, Sy and Jr only where those flags allow it, so the
 * flags must match the sums.
 */
#include "engine/ripartizionetaglio.h"

#include "engine/numerisicuri.h"
#include "engine/rigidezze.h"

namespace {

// Below this fraction of K D^2 the polar stiffness is rounding noise: a
// real lever arm of a millimetre on a 30 m floor is still 1e-9 of it.
constexpr double tolleranzaTorsione = 1e-10;

} // namespace

RipartizionePiano ripartizionePiano(double Sx, double Sy, double Jr, double dimensione)
{
    RipartizionePiano p;
    p.Sx = Sx;
    p.Sy = Sy;
    p.Jr = Jr;
    const double K = Sx + Sy;
    p.resisteX = !senzaRigidezza(Sx, K);
    p.resisteY = !senzaRigidezza(Sy, K);
    p.torsione = Jr > tolleranzaTorsione * K * dimensione * dimensione && Jr > 0.0;
    return p;
}

QuoteSetto quoteSetto(const RipartizionePiano& p, double RigidX, double RigidY, double dx, double dy, double Ex,
                      double Ey)
{
    QuoteSetto q;
    if (p.resisteX) {
        // With RigidX 200 and Sx 1000 the share is 0.2; dy = 5, Ey = 0.5 and Jr = 50000 add 0.01.
        q.fX = RigidX / p.Sx;
        if (p.torsione)
            q.fX += dy * RigidX * Ey / p.Jr;
    }
    if (p.resisteY) {
        q.fY = RigidY / p.Sy;
        if (p.torsione)
            q.fY += dx * RigidY * Ex / p.Jr;
    }
    q.fX = limitaFinito(q.fX);
    q.fY = limitaFinito(q.fY);
    return q;
}

AzioniSetto azioniSetto(double TX, double TY, double H, int vincolo, double G, double Q, double Sve)
{
    // For TX = 10 t and H = 3 m, MY is 30 t m as a cantilever and 15 otherwise.
    const double d = vincolo == 1 ? 1.0 : 2.0;
    AzioniSetto a;
    a.MY = TX * H / d;
    a.MX = TY * H / d;
    a.N = G * (1.0 + Sve) + Q;
    return a;
}

double tensioneMedia(double carico, double L, double t)
{
    const double area = L * t;
    if (area > 0.0)
        return limitaFinito(carico / area);
    return carico == 0.0 ? 0.0 : rapportoLimitato(carico, 0.0);
}
