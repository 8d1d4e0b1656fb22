// Slab loads by side, axial forces by section and the eccentricities of the
// axial force of every wall.
#include "engine/pxcalcoli.h"

#include <algorithm>

#include "engine/eccentricita.h"
#include "engine/istantaneaedificio.h"
#include "model/customgraphicfloor.h"
#include "model/geometriapoligono.h"
#include "model/tsetto.h"

// Lengths are scaled by 0.01 and the area by its square: a 200 by 300 rectangle with a corner at
// the origin gives x = 1.0, y = 1.5 and an area of 6. A null polygon leaves all three at zero.
void PXcalcoli::BaricentroPol(QPolygonF* polygon, double& x, double& y, double& area)
{
    x = y = area = 0.0;
    if (!polygon)
        return;
    const BaricentroArea b = baricentroPoligono(*polygon);
    x = b.baricentro.x() * 0.01;
    y = b.baricentro.y() * 0.01;
    area = b.area * 1e-4;
}

// Rebuilds the side loads from scratch, since each polygon is added to what the slot already
// holds. Polygons fill slots 0 to 2; slot 3 stays at zero.
void PXcalcoli::CalcolaSolaioSxDx()
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    FattoriCarico f;
    f.sismico = calcoloSismico;
    f.gammaG = gammaG;
    f.gammaQ = gammaQ;
    for (size_t i = 0; i < ed->setti.size(); ++i) {
        const SettoCalcolo& s = ed->setti[i];
        RisultatiSetto& r = s.setto->risultati;
        r.solaioSx = r.solaioDx = false;
        for (int slot = 0; slot < 4; ++slot)
            r.carichiSolaioSx[slot] = r.carichiSolaioDx[slot] = 0.0;
        // sagome runs parallel to setti, so the same index serves both. A contour with fewer than
        // four points has no axis, and its wall keeps the zeros just written.
        const QPolygonF& contorno = ed->sagome[i].contorno;
        if (contorno.size() < 4)
            continue;
        // The axis joins the midpoints of two opposite edges: corners (0,0), (0,30), (400,30),
        // (400,0) give (0,15) and (400,15). Corner order therefore decides which side counts as
        // left.
        const QPointF P1 = (contorno[0] + contorno[1]) / 2.0;
        const QPointF P2 = (contorno[2] + contorno[3]) / 2.0;
        for (int p = s.primoCarico; p < s.primoCarico + s.numCarichi; ++p) {
            const CaricoCalcolo& carico = ed->carichi[size_t(p)];
            // A polygon without area has no centroid and carries nothing:
            // it sets no side.
            if (!(carico.area > 0.0))
                continue;
            // Outside the seismic case only condition 1 reduces the variable load, by the wind
            // coefficient; the other conditions take it with a factor of 1.
            const double psi = calcoloSismico ? carico.psiSisma : (cond == 1 ? carico.psiVento : 1.0);
            double slot[3];
            carichiSolaioPerSlot(f, carico.G1, carico.G2, carico.Q, psi, carico.area, slot);
            const bool sinistra = aSinistraDellAsse(P1, P2, carico.baricentro);
            double* lato = sinistra ? r.carichiSolaioSx : r.carichiSolaioDx;
            (sinistra ? r.solaioSx : r.solaioDx) = true;
            for (int k = 0; k < 3; ++k)
                lato[k] += slot[k];
        }
    }
}

// Reads the loads from above already stored in each wall, so those must be up to date before this
// runs.
void PXcalcoli::CalcolaN1Sup()
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    for (const SettoCalcolo& s : ed->setti) {
        RisultatiSetto& r = s.setto->risultati;
        caricoSuperiorePerSlot(calcoloSismico, r.caricoPermanenteSuperiore, r.caricoVariabileSuperiore, r.N1Sup);
    }
}

// N1Sup is refreshed first because the section forces include it. The slab loads by side are read
// as they stand, so CalcolaSolaioSxDx has to come before.
void PXcalcoli::calcolaN()
{
    CalcolaN1Sup();
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    // A non-seismic run writes only the first two rows of NSezione and leaves the other two as
    // they were.
    const int condizioni = calcoloSismico ? 4 : 2;
    // A section's force is the same in every condition: each wall once.
    for (const SettoCalcolo& s : ed->setti) {
        RisultatiSetto& r = s.setto->risultati;
        for (int k = 1; k <= 3; ++k) {
            const double n = sforzoSezione(k, r.N1Sup, r.carichiSolaioDx, r.carichiSolaioSx, gammaG, s.densita,
                                           s.altezza, s.lunghezza, s.spessore);
            for (int c = 0; c < condizioni; ++c)
                r.NSezione[c][k - 1] = n;
        }
    }
}

namespace {

// c and sezione count from 1 and are not checked here; the callers keep c within 1 to 4 and
// sezione within 1 to 3.
void eccentricitaSezione(int c, Tsetto* setto, double angolo, int sezione, bool sismico,
                         const TGeneraliOrdNTE& g)
{
    RisultatiSetto& r = setto->risultati;
    // Loads from above and from slabs are indexed by slot, while section forces, moments and
    // results are indexed by condition. The two indices must not be swapped.
    const int slot = slotDiCondizione(c) - 1;
    DatiEccentricita d;
    d.sezione = sezione;
    d.Nk = r.NSezione[c - 1][sezione - 1];
    // Always the force of section 2, whichever section is being computed.
    d.N2 = r.NSezione[c - 1][1];
    d.N1SupSlot = r.N1Sup[slot];
    d.solaioSxSlot = r.carichiSolaioSx[slot];
    d.solaioDxSlot = r.carichiSolaioDx[slot];
    d.solaioSx = r.solaioSx;
    d.solaioDx = r.solaioDx;
    d.risega = setto->risega;
    d.spessore = setto->Ly;
    d.altezza = setto->Lz;
    d.lunghezza = setto->Lx;
    d.esterno = setto->esterno;
    d.momentoVento = sismico ? 0.0 : momentoVento(setto->Lx, setto->Lz, g.PresVento, g.C1);
    d.angolo = angolo;
    d.MX = r.MX[c - 1];
    d.MY = r.MY[c - 1];
    d.N = r.N[c - 1];
    const Eccentricita e = trovaEccentricita(d);
    r.Es[c - 1][sezione - 1] = e.Es;
    r.Ea[c - 1][sezione - 1] = e.Ea;
    r.Ev[c - 1][sezione - 1] = e.Ev;
    r.Eb[c - 1][sezione - 1] = e.Eb;
}

} // namespace

// Single-wall entry: the angle is worked out from the wall itself, where the batch versions take
// it from the snapshot. The second parameter is ignored, and arguments out of range leave the old
// results in place.
void PXcalcoli::TrovaEccentricita(int c, int, Tsetto* setto, int sezione)
{
    if (!setto || c < 1 || c > 4 || sezione < 1 || sezione > 3)
        return;
    eccentricitaSezione(c, setto, angoloAsse(setto), sezione, calcoloSismico, generaliCondivisi());
}

namespace {

// Sections 1 to `sezioni` of the walls [primo, fine) of the snapshot.
void eccentricitaSetti(const IstantaneaEdificio& ed, size_t primo, size_t fine, int c, int sezioni, bool sismico,
                       const TGeneraliOrdNTE& g)
{
    for (size_t i = primo; i < fine; ++i) {
        if (const Tsetto* s = i + IstantaneaEdificio::anticipoSetti < fine ? ed.settoAvanti(i) : nullptr) {
            const RisultatiSetto& r = s->risultati;
            anticipa(s->Lx, s->esterno, r.MX[c - 1], r.MY[c - 1], r.N[c - 1], r.solaioSx, r.carichiSolaioDx,
                     r.N1Sup, r.NSezione[c - 1], r.Es[c - 1], r.Ea[c - 1], r.Ev[c - 1], r.Eb[c - 1]);
        }
        for (int sezione = 1; sezione <= sezioni; ++sezione)
            eccentricitaSezione(c, ed.setti[i].setto, ed.sagome[i].angolo, sezione, sismico, g);
    }
}

} // namespace

// sezioni is an upper limit, not one section: 2 computes sections 1 and 2, more than 3 is cut to
// 3, and zero computes none.
void PXcalcoli::TrovaEccentricitaSetti(const IstantaneaEdificio& ed, int c, int sezioni)
{
    if (c < 1 || c > 4)
        return;
    eccentricitaSetti(ed, 0, ed.setti.size(), c, std::min(sezioni, 3), calcoloSismico, generaliCondivisi());
}

void PXcalcoli::TrovaEccentricitaPiano(const IstantaneaEdificio& ed, int piano, int c, int sezioni)
{
    // The floor is checked before piani is indexed with it.
    if (c < 1 || c > 4 || !ed.pianoVivo(piano))
        return;
    const PianoCalcolo& pc = ed.piani[size_t(piano)];
    eccentricitaSetti(ed, size_t(pc.primoSetto), size_t(pc.primoSetto + pc.numSetti), c, std::min(sezioni, 3),
                      calcoloSismico, generaliCondivisi());
}

// The order matters: side loads feed the section forces, and both feed the eccentricities. The
// stages pass their results through the walls' own fields, so it works even when each takes its
// own snapshot. With cond outside 1 to 4 the first two still run and the last does nothing.
void PXcalcoli::CalcoloEccentricita()
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;
    CalcolaSolaioSxDx();
    calcolaN();
    TrovaEccentricitaSetti(*ed, cond, 3);
}
