// The linear static seismic analysis of ordinary masonry with the structure
// factor q: the response spectra, then the four load conditions, each
// with the checks of every floor, the colour classes, the drift and the
// soil pressures.
#include "engine/pxcalcoli.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/dimensioniedificio.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/preparazionesismica.h"
#include "engine/tracciacalcolo.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

namespace {

// Largest |force / stiffness| over the live walls of a floor; a wall with
// no stiffness in a direction adds nothing there.
double spostamentoMassimo(const IstantaneaEdificio& ed, int piano, int c, bool inX, bool inY)
{
    if (!ed.pianoVivo(piano) || c < 0 || c > 3)
        return 0.0;
    double d = 0.0;
    const PianoCalcolo& pc = ed.piani[size_t(piano)];
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        if (const Tsetto* avanti = ed.settoAvanti(size_t(k)))
            anticipa(avanti->risultati.RigidX, avanti->risultati.TX[c], avanti->risultati.TY[c]);
        const RisultatiSetto& r = ed.setti[size_t(k)].setto->risultati;
        if (inX && r.RigidX != 0.0)
            d = std::max(d, std::fabs(r.TX[c] / r.RigidX));
        if (inY && r.RigidY != 0.0)
            d = std::max(d, std::fabs(r.TY[c] / r.RigidY));
    }
    return limitaFinito(d);
}

// What the checks of a load condition read besides the building.
struct ChiusuraCondizione {
    int c = 0;
    double scala = 0.0;  // serviceability over ultimate spectral ordinate
    double agSLE = 0.0;
    bool invarianti = false;
};

// The checks of floor i that close load condition c in a run that leaves
// its results, floor by floor from the top.
void verificaPiano(PXcalcoli& m, const IstantaneaEdificio& ed, int i, const ChiusuraCondizione& cc, double& PGAcld)
{
    CustomGraphicFloor* piano = ed.piani[size_t(i)].piano;
    if (!piano->rigido) {
        if (!cc.invarianti)
            m.ForzeUltimeFlessibili(i);
        m.CalcolaCFlessibile(i);
    }
    m.VerificaComplanareNTE(i);
    m.DistribuisciRibaltamento(i);
    m.VerificaRibaltamento(i);
    m.VerificaOrtogonale(i);

    m.VerificaTaglioPiano(ed, i, false);
    m.memorizzacolori2(i);
    derivaPiano(m, ed, i, cc.c, cc.scala, cc.agSLE, PGAcld);
}

// The checks of floor i that can clear tuttoVerificato, as long as nothing
// has failed: a run of the capacity search stops checking at the first
// failure. The overturning actions are still handed down: the out-of-plane
// check of the floor below reads them.
void verificaPianoSoloEsito(PXcalcoli& m, const IstantaneaEdificio& ed, int i)
{
    if (!m.tuttoVerificato)
        return;
    m.VerificaComplanareNTE(i);
    m.DistribuisciRibaltamento(i);
    m.VerificaOrtogonale(i);
    m.VerificaTaglioPiano(ed, i, true);
}

// The stages of load condition c, as eseguiCondizioneSismica runs them,
// when the values that do not depend on the seismic intensity stand from an
// earlier full run of this recalculation: the loads and their transfer, the
// stiffnesses and the centres of stiffness and mass, the mean stresses, the
// slab loads and section forces and with them Es, Ea and Ev. The stages
// that would only write them again are left out. The in-plane eccentricity
// is found for the first `sezioni` sections (the base alone is what the
// shear check of a search run reads).
//
// After the storey forces, each floor takes its turn from the top: its
// shears, its actions, the moments of the floor above handed down onto it,
// its overturning and out-of-plane actions and its eccentricities, then
// the checks (`verifica`) of the floor above, whose overturning actions it
// receives. Every wall gets the same values in the same order as when each
// stage walks the whole building, but a floor's walls are still in the
// processor's cache from one stage to the next: over a large building a
// stage walking all of them finds none there.
template <class Verifica>
void condizioneSuInvarianti(PXcalcoli& m, const IstantaneaEdificio& ed, int c, int sezioni, Verifica verifica)
{
    m.cond = c;
    // The floors' weights and stiffness sums are among the values that stand.
    AmbitoRicalcolo& ambito = *m.ambitoRicalcolo;
    m.CalAzOrizzNTE(m.cond, &ambito.pesiPiani);
    m.CalcAzOrizzPianoNTE();
    ambito.ripartizioniPiani.resize(size_t(ed.numeroPiani()));
    int sopra = -1;
    for (int i = m.CercaPianoInferiore(ed.numeroPiani()); i >= 0; i = m.CercaPianoInferiore(i)) {
        m.CalcForzaOrizzSettoPiano(ed, i, &ambito.ripartizioniPiani[size_t(i)]);
        m.CalAzSettiPiano(ed, i);
        if (sopra >= 0)
            m.DistribuisciMomentiPiano(sopra);
        m.AzioniRibaltanti(i);
        m.AzioniOrtogonali(i);
        m.TrovaEccentricitaPiano(ed, i, c, sezioni);
        if (sopra >= 0)
            verifica(sopra);
        sopra = i;
    }
    if (sopra >= 0) {
        m.DistribuisciMomentiPiano(sopra);
        verifica(sopra);
    }
}

} // namespace

double PXcalcoli::DeformazioneMassimaLineare(int piano, int)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    return ed ? spostamentoMassimo(*ed, piano, cond - 1, true, true) : 0.0;
}

double PXcalcoli::DeformazioneMassimaLineareX(int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    return ed ? spostamentoMassimo(*ed, piano, cond - 1, true, false) : 0.0;
}

double PXcalcoli::DeformazioneMassimaLineareY(int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    return ed ? spostamentoMassimo(*ed, piano, cond - 1, false, true) : 0.0;
}

void PXcalcoli::CalcolaLineare()
{
    MainWindow* w = finestra();
    if (!w)
        return;
    // A run called on its own (not from a recalculation) is a
    // recalculation of its own: one walk of the model, each message once.
    std::optional<AmbitoRicalcolo> ambitoProprio;
    if (!ambitoRicalcolo)
        ambitoProprio.emplace(*this);
    if (!PrendiIstantanea())
        return;
    TGeneraliOrdNTE& g = generaliCondivisi();
    if (!suoloConSpettro(*this, g))
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    const int numPiani = ed->numeroPiani();

    // Inside a recalculation the values that do not depend on the seismic
    // intensity are found once, by the first full run; a run of the capacity
    // search, read for its verdict alone, then computes only the checks
    // that can fail and stops at the first that does.
    AmbitoRicalcolo* const ambito = ricalcoloRapido ? ambitoRicalcolo : nullptr;
    const bool invarianti = ambito && ambito->invariantiLineari;
    const bool soloEsito = invarianti && ambito->ricercaCapacita;
    if (ambito) {
        ambito->invariantiLineari = false;
        if (!invarianti) {
            ambito->pesiPiani.clear();
            ambito->ripartizioniPiani.clear();
        }
    }

    if (!soloEsito)
        PGAcld = infinitoCalcolo;
    const bool sismico = g.zona != 5;
    gammaQ = sismico ? 1.0 : 1.5;
    gammaG = sismico ? 1.0 : 1.3;
    calcoloSismico = sismico;
    g.ParametriSpettro.moltiplicatoreSpettro = 1.0;
    tuttoVerificato = true;

    g.ParametriSpettro.lambda = fattoreLambda(*ed, primoPianoInterrato);

    if (!invarianti)
        CalcDimensioniFabbricato();
    // The design spectrum reduced by 1 / q; the vertical action takes
    // q = 1.5 whatever the structure (NTC §7.3.1).
    calcolaSpettri(g, g.fs > 0.0 ? 1.0 / g.fs : 1.0, 2.0 / 3.0);
    const OrdinateSpettro ordinate = ordinateAssolute(g);
    const int condPrima = cond;

    // The foundation plan's centroid and second moments stand with the
    // other invariants.
    const bool fondazioni = invarianti ? conFondazioni(w) : preparaFondazioni(*this);

    for (int c = 1; c <= 4; ++c) {
        if (annullaCalcolo || (soloEsito && !tuttoVerificato))
            continue;
        segnaCondizione(g, ordinate, c);
        if (soloEsito) {
            condizioneSuInvarianti(*this, *ed, c, 1, [&](int i) { verificaPianoSoloEsito(*this, *ed, i); });
            continue;
        }

        const ChiusuraCondizione chiusura{c, scalaSLE(g), g.agMaxSLE, invarianti};
        auto verifica = [&](int i) { verificaPiano(*this, *ed, i, chiusura, PGAcld); };
        if (invarianti) {
            condizioneSuInvarianti(*this, *ed, c, 3, verifica);
        } else {
            CalcolaCondizione(c);
            // The eccentricities stand from the condition's own sequence,
            // and no check changes what they are made of: computing them
            // again before every floor would give the same values.
            for (int i = CercaPianoInferiore(numPiani); i >= 0; i = CercaPianoInferiore(i))
                verifica(i);
        }

        if (fondazioni) {
            calcolaAzTotali();
            CalcolaPressioniMaxMin();
        }
    }

    ripristinaOrdinate(g, ordinate);
    cond = condPrima;
    // A run stopped part way leaves the building's values part computed; a
    // run of the search leaves them as the full run before it did.
    if (ambito && !annullaCalcolo)
        ambito->invariantiLineari = true;
}
