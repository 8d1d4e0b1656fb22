// Seismic masses of the floors, storey forces and shears, and the centres
// of mass with their eccentricities from the stiffness centre.
#include "engine/pxcalcoli.h"

#include "engine/azionisismiche.h"
#include "engine/esitipiano.h"
#include "engine/istantaneaedificio.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

namespace {

// Holds plain sums, not coordinates: the division by W is left to centroMassa and
// centroMassaSismico. A floor without walls keeps the zeros, and the callers then rely on the
// valido flag of the result.
struct Pesi {
    double W = 0.0;
    double Wx = 0.0;
    double Wy = 0.0;
};

// Weights of the live walls of one floor and their moments about the axes;
// `fattoreQ` weighs the variable loads.
Pesi pesiDelPiano(const IstantaneaEdificio& ed, const PianoCalcolo& pc, double fattoreQ)
{
    Pesi p;
    for (int s = pc.primoSetto; s < pc.primoSetto + pc.numSetti; ++s) {
        // Only touches data of a wall further on in the loop; nothing read here enters the sums. A
        // null pointer means there is no such wall.
        if (const Tsetto* avanti = ed.settoAvanti(size_t(s)))
            anticipa(avanti->Xg, avanti->risultati.caricoPermanente);
        const Tsetto* setto = ed.setti[size_t(s)].setto;
        // With 1000 permanent and 300 variable, a factor of 1 weighs the wall 1300 and a factor of
        // 0 weighs it 1000.
        const double w = setto->risultati.caricoPermanente + fattoreQ * setto->risultati.caricoVariabile;
        p.W += w;
        p.Wx += w * setto->Xg;
        p.Wy += w * setto->Yg;
    }
    return p;
}

} // namespace

// Without a vector to reuse, the floor weights are summed again from the walls at each call.
void PXcalcoli::CalAzOrizzNTE(int c)
{
    CalAzOrizzNTE(c, nullptr);
}

// Sums the floor weights and from them sets the inertia forces and the base shear of condition c,
// which CalcAzOrizzPianoNTE reads later. The optional vector works as a store: if its size matches
// the number of floors its weights are used as they are, otherwise it is filled here. A caller
// that keeps it must clear it whenever the wall loads change, or old weights go on being used.
void PXcalcoli::CalAzOrizzNTE(int c, std::vector<double>* pesiPiani)
{
    if (c < 1 || c > 4)
        return;
    // Conditions run from 1 to 4 while the result arrays start at 0.
    const int k = c - 1;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    const TGeneraliOrdNTE::Spettro& sp = g.ParametriSpettro;

    const int n = ed->numeroPiani();
    const bool pesiNoti = pesiPiani && pesiPiani->size() == size_t(n);
    // Every entry starts from its default, so a floor that is not live carries nothing over from
    // an earlier call that used the same scratch array.
    lavoroPiani.assign(size_t(n), PianoSismico());
    for (int i = 0; i < n; ++i) {
        const PianoCalcolo& pc = ed->piani[size_t(i)];
        PianoSismico& ps = lavoroPiani[size_t(i)];
        ps.vivo = pc.vivo;
        if (pc.vivo)
            ps.peso = pesiNoti ? (*pesiPiani)[size_t(i)] : pesiDelPiano(*ed, pc, 1.0).W;
    }
    // The weights are saved before pesiPropri works on the array. A later call that reuses them
    // therefore starts from the same sums and goes through the same step, instead of applying it
    // twice.
    if (pesiPiani && !pesiNoti) {
        pesiPiani->resize(size_t(n));
        for (int i = 0; i < n; ++i)
            (*pesiPiani)[size_t(i)] = lavoroPiani[size_t(i)].peso;
    }
    pesiPropri(lavoroPiani.data(), n);

    TotaliSismici& t = totaliSismici;
    // The loop below adds to the building weights, so without this reset a second run of the same
    // condition would double them.
    t.pesoEdificio[k] = t.pesoTotaleEdificio[k] = t.taglioBase[k] = t.taglioBaseSLE[k] = 0.0;
    for (int i = 0; i < n; ++i) {
        if (!lavoroPiani[size_t(i)].vivo)
            continue;
        const double peso = lavoroPiani[size_t(i)].peso;
        RisultatiPiano& r = ed->piani[size_t(i)].piano->risultati;
        r.pesoPiano[k] = r.pesoTotalePiano[k] = peso;
        // Each floor takes the ordinate times its own weight, without the spectrum multiplier used
        // for the base shear: 0.2 on a weight of 1000 with gammaEOrd 1 gives 200.
        r.forzaInerziale[k] = sp.Se * peso * g.gammaEOrd;
        r.forzaInerzialeSLE[k] = sp.SeSLE * peso * g.gammaEOrd;
        t.pesoEdificio[k] += peso;
        t.pesoTotaleEdificio[k] += peso;
    }
    // Outside a seismic calculation the base shears stay at the zero set above. With weights of
    // 1000 and 1500, Se 0.2, a multiplier of 0.85 and gammaEOrd 1, the base shear is 0.2 * 0.85 *
    // 2500 = 425.
    if (calcoloSismico) {
        t.taglioBase[k] = sp.Se * sp.moltiplicatoreSpettro * t.pesoEdificio[k] * g.gammaEOrd;
        t.taglioBaseSLE[k] = sp.SeSLE * sp.moltiplicatoreSpettro * t.pesoEdificio[k] * g.gammaEOrd;
    }
}

// Turns the base shear into storey forces and shears for the current condition. It reads the
// weights, inertia forces and base shear that CalAzOrizzNTE stored, so that method must have run
// for the same condition first.
void PXcalcoli::CalcAzOrizzPianoNTE()
{
    if (cond < 1 || cond > 4)
        return;
    const int k = cond - 1;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;

    const int n = ed->numeroPiani();
    lavoroPiani.assign(size_t(n), PianoSismico());
    for (int i = 0; i < n; ++i) {
        const PianoCalcolo& pc = ed->piani[size_t(i)];
        PianoSismico& ps = lavoroPiani[size_t(i)];
        ps.vivo = pc.vivo;
        if (!pc.vivo)
            continue;
        const RisultatiPiano& r = pc.piano->risultati;
        ps.quota = pc.piano->quota;
        ps.peso = r.pesoPiano[k];
        ps.forzaInerziale = r.forzaInerziale[k];
        ps.forzaInerzialeSLE = r.forzaInerzialeSLE[k];
    }
    TaglioBase base;
    base.taglioBase = totaliSismici.taglioBase[k];
    base.taglioBaseSLE = totaliSismici.taglioBaseSLE[k];
    base.sismico = calcoloSismico;
    base.primoInterrato = primoPianoInterrato;
    // Any calculation type other than 1 counts as non-linear.
    base.nonLineare = generaliCondivisi().tipoCalcolo != 1;
    forzeDiPiano(lavoroPiani.data(), n, base);

    for (int i = 0; i < n; ++i) {
        const PianoSismico& ps = lavoroPiani[size_t(i)];
        if (!ps.vivo)
            continue;
        RisultatiPiano& r = ed->piani[size_t(i)].piano->risultati;
        r.forzaPiano[k] = ps.forza;
        r.forzaPianoSLE[k] = ps.forzaSLE;
        r.taglioPiano[k] = ps.taglio;
        r.taglioPianoSLE[k] = ps.taglioSLE;
        // The inertia shears have no condition index, so they hold the values of the latest
        // condition run, unlike the four results above.
        r.taglioInerziale = ps.taglioInerziale;
        r.taglioInerzialeSLE = ps.taglioInerzialeSLE;
    }
}

// Finds the centre of mass of each floor for the current condition and its distance from the
// stiffness centre. Xrigid and Yrigid must be up to date, so BarRigid comes first.
void PXcalcoli::BarMasseNTE()
{
    if (cond < 1 || cond > 4)
        return;
    const int k = cond - 1;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;
    const bool sitoNonSismico = generaliCondivisi().zona == 5;

    for (const PianoCalcolo& pc : ed->piani) {
        if (!pc.vivo)
            continue;
        CustomGraphicFloor* piano = pc.piano;
        RisultatiPiano& r = piano->risultati;
        if (sitoNonSismico) {
            // No seismic masses to weigh: the middle of the building's plan.
            r.XmassaCond[k] = xMinFabbricato + dimensioneX / 2.0;
            // X is measured forward from the lower bound and Y back from the upper one: with
            // yMaxFabbricato 8 and dimensioneY 6 the middle is at 5. This branch leaves Xmassa,
            // Ymassa and the symbol untouched.
            r.YmassaCond[k] = yMaxFabbricato - dimensioneY / 2.0;
            r.Ex[k] = r.XmassaCond[k] - r.Xrigid;
            r.Ey[k] = r.YmassaCond[k] - r.Yrigid;
            continue;
        }
        const Pesi p = pesiDelPiano(*ed, pc, 1.0);
        const CentroMassa cm =
            centroMassaSismico(p.W, p.Wx, p.Wy, r.Xrigid, r.Yrigid, eccAccidentaleX, eccAccidentaleY);
        if (!cm.valido) {
            // A floor that weighs nothing has no centre of mass, and no
            // eccentricity of its own for the torsion of this condition.
            r.Ex[k] = r.Ey[k] = 0.0;
            continue;
        }
        // Xmassa and Ymassa follow the condition computed last, while the XmassaCond and
        // YmassaCond arrays keep one value for each condition.
        r.XmassaCond[k] = r.Xmassa = cm.X;
        r.YmassaCond[k] = r.Ymassa = cm.Y;
        r.Ex[k] = cm.Ex;
        r.Ey[k] = cm.Ey;
        posaSimbolo(piano->simboloM, r.Xmassa, r.Ymassa);
    }
}

// Works through all four conditions in one call, whatever cond says, and adds no accidental
// eccentricity, unlike BarMasseNTE.
void PXcalcoli::BarMasse()
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;
    for (int c = 1; c <= 4; ++c) {
        // Condition 1 counts the variable loads, the others the permanent
        // ones alone.
        const double fattoreQ = c == 1 ? 1.0 : 0.0;
        for (const PianoCalcolo& pc : ed->piani) {
            // A floor without walls is left out altogether, so its earlier centres and
            // eccentricities stay as they were.
            if (!pc.vivo || pc.numSetti == 0)
                continue;
            CustomGraphicFloor* piano = pc.piano;
            RisultatiPiano& r = piano->risultati;
            const Pesi p = pesiDelPiano(*ed, pc, fattoreQ);
            const CentroMassa cm = centroMassa(p.W, p.Wx, p.Wy, r.Xrigid, r.Yrigid);
            if (!cm.valido) {
                // Only the eccentricities are cleared; the centre of mass and the symbol keep
                // their previous position.
                r.Ex[c - 1] = r.Ey[c - 1] = 0.0;
                continue;
            }
            // The conditions run in ascending order, so Xmassa, Ymassa and the symbol end on the
            // last one that gave a valid centre, normally condition 4 with permanent loads alone.
            r.XmassaCond[c - 1] = r.Xmassa = cm.X;
            r.YmassaCond[c - 1] = r.Ymassa = cm.Y;
            r.Ex[c - 1] = cm.Ex;
            r.Ey[c - 1] = cm.Ey;
            posaSimbolo(piano->simboloM, r.Xmassa, r.Ymassa);
        }
    }
}
