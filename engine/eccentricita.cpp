/*
 * Sorts slab and upper loads into three combination slots, sums them into the axial force of a
 * section and derives the eccentricities of that force. The slot arrays filled by
 * carichiSolaioPerSlot and caricoSuperiorePerSlot are what sforzoSezione adds up, so all of them
 * must come from the same kind of run, seismic or not.
 */
#include "engine/eccentricita.h"

#include <cmath>

#include "engine/numerisicuri.h"

namespace {

// An eccentricity of a load of the section: none without axial force when
// nothing is eccentric, unbounded when something is.
double eccentricitaDi(double momento, double N)
{
    if (N == 0.0)
        return momento == 0.0 ? 0.0 : rapportoLimitato(std::fabs(momento), 0.0);
    return limitaFinito(momento / N);
}

} // namespace

bool aSinistraDellAsse(const QPointF& P1, const QPointF& P2, const QPointF& C)
{
    // The sign of the cross product, with y down: for an axis from (0,0) to (1,0), the point
    // (0,-1) gives -1 and lies on the left.
    const double s = (P2.x() - P1.x()) * (C.y() - P1.y()) - (P2.y() - P1.y()) * (C.x() - P1.x());
    return s < 0.0;
}

void carichiSolaioPerSlot(const FattoriCarico& f, double G1, double G2, double Q, double psi, double A,
                          double slot[3])
{
    if (f.sismico) {
        slot[0] = slot[1] = (G1 + G2 + psi * Q) * A;
        slot[2] = (G1 + G2) * A;
    } else {
        slot[0] = slot[2] = (f.gammaG * G1 + f.gammaQ * G2 + f.gammaQ * psi * Q) * A;
        slot[1] = (f.gammaG * G1 + f.gammaQ * G2) * A;
    }
}

void caricoSuperiorePerSlot(bool sismico, double NG, double NQ, double slot[3])
{
    slot[0] = NG + NQ;
    slot[1] = sismico ? NG + NQ : NG;
    slot[2] = sismico ? NG : NG + NQ;
}

double sforzoSezione(int k, const double N1Sup[3], const double solaioDx[3], const double solaioSx[3],
                     double gammaG, double densita, double H, double L, double t)
{
    static constexpr double quotaPeso[3] = {0.0, 0.5, 1.0};
    // Sections count from 1 and the arrays from 0; a k outside 1 to 3 would read past them. A
    // factored self weight of 6 t adds 0, 3 or 6 t.
    const int s = k - 1;
    return N1Sup[s] + solaioDx[s] + solaioSx[s] + gammaG * densita * H * L * t * quotaPeso[s];
}

int slotDiCondizione(int c)
{
    return c == 4 ? 3 : c;
}

Eccentricita trovaEccentricita(const DatiEccentricita& d)
{
    Eccentricita e;
    double e1 = 0.0;
    // Negative, so that the set-back offsets the slab term before the absolute value is taken.
    // With risega 0.1, 20 t from above and Nk 40, e1 is -0.025; slabs of 10 and 4 t on a 0.3 m
    // wall give e2 0.015, and Es is 0.01.
    if (d.risega > 0.0 && d.Nk != 0.0)
        e1 = limitaFinito(-0.5 * d.risega * d.N1SupSlot / d.Nk);

    double e2 = 0.0;
    // With slabs on both sides only their difference counts, at a third of the thickness;
    // otherwise the whole load acts at a sixth.
    if (d.solaioSx && d.solaioDx)
        e2 = eccentricitaDi(std::fabs(d.solaioSxSlot - d.solaioDxSlot) * (d.spessore / 3.0), d.Nk);
    else if (!(d.solaioDxSlot == 0.0 && d.solaioSxSlot == 0.0))
        e2 = eccentricitaDi(std::fabs(d.solaioDxSlot + d.solaioSxSlot) * (d.spessore / 6.0), d.Nk);
    e.Es = limitaFinito(std::fabs(e1 + e2));

    e.Ea = d.altezza / 200.0;

    if (d.esterno && d.sezione == 2)
        e.Ev = std::fabs(eccentricitaDi(d.momentoVento, d.N2));

    // Both projections are taken as absolute values, so they add up and never cancel; at angle 0
    // only MY counts.
    const double M = std::fabs(std::cos(d.angolo) * d.MY) + std::fabs(std::sin(d.angolo) * d.MX);
    // A tension takes the same branch as a zero force.
    if (d.N > 0.0)
        e.Eb = limitaFinito(M / d.N);
    else
        e.Eb = M > 0.0 ? 1111.11 : 0.0;
    return e;
}

double momentoVento(double L, double H, double p, double C1)
{
    // The moment p H^2 / 8 at mid-span, with daN turned into t: L 1, H 3, p 80 and C1 0.8 give
    // 0.072 t m.
    return L * p * C1 * H * H * 0.125 / 1000.0;
}
