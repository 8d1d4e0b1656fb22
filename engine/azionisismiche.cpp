/*
 * Turns the summed loads of the floors into each floor's own weight, spreads a base shear over
 * them by weight times level, sums it downwards into storey shears and locates centres of mass.
 * pesiPropri has to run before forzeDiPiano, which reads peso as the floor's own weight. Both work
 * in place on one array ordered from the lowest floor up and step over entries that are not vivo.
 */
#include "engine/azionisismiche.h"

#include <cmath>

#include "engine/numerisicuri.h"

namespace {

int primoVivoSopra(const PianoSismico* p, int n, int i)
{
    for (int j = i + 1; j < n; ++j)
        if (p[j].vivo)
            return j;
    return -1;
}

// With ecc 0.3, an e of 0.5 becomes 0.8, -0.5 becomes -0.8 and 0 becomes -0.3.
double conAccidentale(double e, double ecc)
{
    return e <= 0.0 ? e - ecc : e + ecc;
}

} // namespace

void pesiPropri(PianoSismico* p, int n)
{
    // Increasing order: floor j above is still whole when i gives it back.
    for (int i = 0; i < n; ++i) {
        if (!p[i].vivo)
            continue;
        // Carried weights of 30, 20 and 8 from the bottom up become 10, 12 and 8; the top floor
        // finds nothing above and keeps its value. A second run on the same array would subtract
        // again.
        const int j = primoVivoSopra(p, n, i);
        if (j >= 0)
            p[i].peso -= p[j].peso;
    }
}

void forzeDiPiano(PianoSismico* p, int n, const TaglioBase& b)
{
    int i0 = -1;
    for (int i = 0; i < n && i0 < 0; ++i)
        if (p[i].vivo)
            i0 = i;
    // When the underground floor is the only live one, i0 falls back to -1 and the function ends
    // after the zeroing below.
    if (i0 >= 0 && b.primoInterrato)
        i0 = primoVivoSopra(p, n, i0);

    for (int i = 0; i < n; ++i) {
        if (!p[i].vivo)
            continue;
        // Cleared before the early return, so results of a previous condition cannot survive;
        // forzaInerziale and forzaInerzialeSLE are inputs and stay.
        p[i].forza = p[i].forzaSLE = p[i].taglio = p[i].taglioSLE = 0.0;
        p[i].taglioInerziale = p[i].taglioInerzialeSLE = 0.0;
    }
    if (!b.sismico || i0 < 0)
        return;

    double S = 0.0;
    for (int i = i0; i < n; ++i)
        if (p[i].vivo)
            S += p[i].peso * p[i].quota;

    int sopra = -1;
    for (int k = n - 1; k >= i0; --k) {
        PianoSismico& f = p[k];
        if (!f.vivo)
            continue;
        if (S > 0.0) {
            // With a base shear of 10 and two floors of weight 10 at levels 3 and 6, S is 90, the
            // forces are 3.33 and 6.67, and the shears 10 below and 6.67 above.
            f.forza = limitaFinito(b.taglioBase * f.peso * f.quota / S);
            f.forzaSLE = limitaFinito(b.taglioBaseSLE * f.peso * f.quota / S);
        }
        f.taglio = f.forza;
        f.taglioSLE = f.forzaSLE;
        f.taglioInerziale = f.forzaInerziale;
        f.taglioInerzialeSLE = f.forzaInerzialeSLE;
        // sopra is the last live floor visited, whose shears are already complete because the loop
        // runs downwards.
        if (sopra >= 0) {
            f.taglio += p[sopra].taglio;
            f.taglioSLE += p[sopra].taglioSLE;
            f.taglioInerziale += p[sopra].taglioInerziale;
            f.taglioInerzialeSLE += p[sopra].taglioInerzialeSLE;
        }
        sopra = k;
    }

    if (!b.nonLineare)
        return;
    // The envelope needs its own pass: taken inside the summing loop, an enlarged shear would be
    // added into every floor below it.
    for (int k = n - 1; k >= i0; --k) {
        PianoSismico& f = p[k];
        if (!f.vivo)
            continue;
        if (std::fabs(f.taglio) < std::fabs(f.taglioInerziale))
            f.taglio = f.taglioInerziale;
        if (std::fabs(f.taglioSLE) < std::fabs(f.taglioInerzialeSLE))
            f.taglioSLE = f.taglioInerzialeSLE;
    }
}

CentroMassa centroMassa(double W, double Wx, double Wy, double Xrigid, double Yrigid)
{
    CentroMassa c;
    if (W == 0.0)
        return c;
    c.valido = true;
    c.X = limitaFinito(Wx / W);
    c.Y = limitaFinito(Wy / W);
    c.Ex = c.X - Xrigid;
    c.Ey = c.Y - Yrigid;
    return c;
}

CentroMassa centroMassaSismico(double W, double Wx, double Wy, double Xrigid, double Yrigid, double eccX,
                               double eccY)
{
    CentroMassa c = centroMassa(W, Wx, Wy, Xrigid, Yrigid);
    if (!c.valido)
        return c;
    c.Ex = conAccidentale(c.Ex, eccX);
    c.Ey = conAccidentale(c.Ey, eccY);
    // Rebuilt from the enlarged eccentricities, so that X - Xrigid still equals Ex.
    c.X = Xrigid + c.Ex;
    c.Y = Yrigid + c.Ey;
    return c;
}
