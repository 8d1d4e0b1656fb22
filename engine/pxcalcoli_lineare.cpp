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
#include "engine/taglipiano.h"
#include "engine/tracciacalcolo.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

namespace {

// Largest |force / stiffness| over the live walls of a floor, in X, in Y
// and in both, in one walk; a wall with no stiffness in a direction adds
// nothing there.
PXcalcoli::DeformazioniMassime spostamentiMassimi(const IstantaneaEdificio& ed, int piano, int c)
{
    PXcalcoli::DeformazioniMassime d;
    if (!ed.pianoVivo(piano) || c < 0 || c > 3)
        return d;
    double dx = 0.0, dy = 0.0;
    const PianoCalcolo& pc = ed.piani[size_t(piano)];
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        if (const Tsetto* avanti = ed.settoAvanti(size_t(k)))
            anticipa(avanti->risultati.RigidX, avanti->risultati.TX[c], avanti->risultati.TY[c]);
        const RisultatiSetto& r = ed.setti[size_t(k)].setto->risultati;
        if (r.RigidX != 0.0)
            dx = std::max(dx, std::fabs(r.TX[c] / r.RigidX));
        if (r.RigidY != 0.0)
            dy = std::max(dy, std::fabs(r.TY[c] / r.RigidY));
    }
    d.entrambe = limitaFinito(std::max(dx, dy));
    d.X = limitaFinito(dx);
    d.Y = limitaFinito(dy);
    return d;
}

// What the checks of a load condition read besides the building.
struct ChiusuraCondizione {
    int c = 0;
    double scala = 0.0;  // serviceability over ultimate spectral ordinate
    double agSLE = 0.0;
};

// The checks of floor i that close load condition c in a run that leaves
// its results, floor by floor from the top.
void verificaPiano(PXcalcoli& m, const IstantaneaEdificio& ed, int i, const ChiusuraCondizione& cc, double& PGAcld)
{
    CustomGraphicFloor* piano = ed.piani[size_t(i)].piano;
    if (!piano->rigido) {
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

// The four load conditions of a linear run on standing values, taken one
// after the other on the same walls: a condition reads and writes its own
// element of every wall's values, and those elements lie side by side, so
// the second condition finds in the processor's caches what the first one
// brought.
class Condizioni
{
public:
    Condizioni(PXcalcoli& m, TGeneraliOrdNTE& g, const OrdinateSpettro& ordinate, bool soloEsito)
        : m(m)
        , g(g)
        , ordinate(ordinate)
        , soloEsito(soloEsito)
    {
    }

    // A run stopped by the user, or a search run that has found a check
    // failing (it is read for its verdict alone), does nothing more.
    bool ferma() const { return m.annullaCalcolo || (soloEsito && !m.tuttoVerificato); }

    // f(c) for each condition c from 1 to 4 with its spectral signs and
    // `cond` set, as long as the run goes on.
    template <class Stadio>
    void perOgni(Stadio f)
    {
        for (int c = 1; c <= 4 && !ferma(); ++c) {
            segnaCondizione(g, ordinate, c);
            m.cond = c;
            f(c);
        }
    }

    PXcalcoli& m;
    TGeneraliOrdNTE& g;

private:
    const OrdinateSpettro& ordinate;
    const bool soloEsito;
};

// A floor's minimum of one check over its walls in order (the first wall
// with the least factor), gathered part by part: each part's check starts
// its minimum afresh, and the floor's is the earlier one unless the part
// has a smaller factor.
class MinimoDelPiano
{
public:
    MinimoDelPiano(double& valore, const Tsetto*& setto)
        : valore(valore)
        , setto(setto)
        , valorePrima(valore)
        , settoPrima(setto)
    {
    }
    // After the check of a part that is not the floor's first.
    void unisci()
    {
        const bool parte = valore < valorePrima || (!settoPrima && setto);
        if (!parte) {
            valore = valorePrima;
            setto = settoPrima;
        }
    }

private:
    double& valore;
    const Tsetto*& setto;
    const double valorePrima;
    const Tsetto* const settoPrima;
};

// The walls of a floor taken a part at a time through the stages that read
// and write each wall's own values alone: a part's walls stay in the
// processor's caches from the first stage to the last and through the four
// conditions, where over a large building a whole floor would not.
constexpr int settiPerTratto = 128;

// f(primo) for each part of floor i (a TrattoDiPiano in force), in order,
// as long as the run goes on.
template <class Parte>
void perTratti(Condizioni& cc, IstantaneaEdificio& ed, int i, Parte f)
{
    const PianoCalcolo& pc = ed.piani[size_t(i)];
    const int primo = pc.primoSetto;
    const int fine = pc.primoSetto + pc.numSetti;
    for (int t = primo; t < fine && !cc.ferma(); t += settiPerTratto) {
        const TrattoDiPiano tratto(ed, i, t, std::min(settiPerTratto, fine - t));
        f(t == primo);
    }
}

// The checks of floor i's walls that the run makes, for the four
// conditions, part by part; `soloEsito` those that can clear
// tuttoVerificato alone.
void verificaTratti(Condizioni& cc, IstantaneaEdificio& ed, int i, int sezioni, bool soloEsito)
{
    PXcalcoli& m = cc.m;
    MinimiPiano& minimi = ed.piani[size_t(i)].piano->risultati.minimiPiano;
    const bool flessibile = !ed.piani[size_t(i)].piano->rigido;
    perTratti(cc, ed, i, [&](bool primo) {
        cc.perOgni([&](int c) {
            const int k = c - 1;
            MinimoDelPiano complanare(minimi.minPressoflessione[k], minimi.settoMinPressoflessione[k]);
            MinimoDelPiano ribaltamento(minimi.minRibaltamento[k], minimi.settoMinRibaltamento[k]);
            MinimoDelPiano ortogonale(minimi.minOrtogonale[k], minimi.settoMinOrtogonale[k]);
            m.TrovaEccentricitaPiano(ed, i, c, sezioni);
            if (flessibile && !soloEsito)
                m.CalcolaCFlessibile(i);
            m.VerificaComplanareNTE(i);
            if (!soloEsito)
                m.VerificaRibaltamento(i);
            m.VerificaOrtogonale(i);
            m.VerificaTaglioPiano(ed, i, soloEsito);
            if (!primo) {
                complanare.unisci();
                ribaltamento.unisci();
                ortogonale.unisci();
            }
        });
    });
}

// The stages of the four load conditions, as eseguiCondizioneSismica runs
// them, when the values that do not depend on the seismic intensity stand
// from an earlier full run of this recalculation: the loads and their
// transfer, the stiffnesses and the centres of stiffness and mass, the mean
// stresses, the slab loads and section forces and with them Es, Ea and Ev.
// The stages that would only write them again are left out. The in-plane
// eccentricity is found for the first `sezioni` sections (the base alone is
// what the shear check of a search run reads). A search run (`soloEsito`)
// makes only the checks that can clear tuttoVerificato and stops at the
// first that does: it is read for its verdict alone.
//
// After the storey forces of every condition, each floor takes its turn
// from the top: the shears and actions of its walls; the moments of the
// floor above handed down onto them; their overturning and out-of-plane
// actions; the overturning and out-of-plane actions of the floor above
// handed down onto them; their eccentricities and checks. Each stage reads
// of the floor above only what that floor's turn left final, and each
// check reads its own wall alone, so every wall gets the values of the
// order in which each condition walks the whole building in turn. The
// stages of a floor are taken a part of its walls at a time (perTratti),
// the four conditions one after the other (Condizioni); the forces at the
// top of the walls are the same in every condition and are handed down once.
void condizioniSuInvarianti(Condizioni& cc, IstantaneaEdificio& ed, int sezioni, bool soloEsito, double& PGAcld)
{
    PXcalcoli& m = cc.m;
    // The floors' weights and stiffness sums are among the values that stand.
    AmbitoRicalcolo& ambito = *m.ambitoRicalcolo;
    cc.perOgni([&](int c) {
        m.CalAzOrizzNTE(c, &ambito.pesiPiani);
        m.CalcAzOrizzPianoNTE();
    });
    ambito.ripartizioniPiani.resize(size_t(ed.numeroPiani()));
    int sopra = -1;
    for (int i = m.CercaPianoInferiore(ed.numeroPiani()); i >= 0 && !cc.ferma(); i = m.CercaPianoInferiore(i)) {
        std::optional<RipartizionePiano>& ripartizione = ambito.ripartizioniPiani[size_t(i)];
        // The stiffness sums are the whole floor's, whatever part the shears
        // then walk (a flexible floor shares none in a seismic run).
        const PianoCalcolo& pc = ed.piani[size_t(i)];
        if (!ripartizione && pc.numSetti > 0 && ed.materialiValidi() && !(m.calcoloSismico && !pc.piano->rigido))
            ripartizioneRigidezze(ed, pc, 0, &ripartizione);
        perTratti(cc, ed, i, [&](bool) {
            cc.perOgni([&](int) {
                m.CalcForzaOrizzSettoPiano(ed, i, &ripartizione);
                m.CalAzSettiPiano(ed, i);
            });
        });
        if (sopra >= 0)
            perTratti(cc, ed, sopra, [&](bool) { cc.perOgni([&](int) { m.DistribuisciMomentiPiano(sopra); }); });
        perTratti(cc, ed, i, [&](bool) {
            cc.perOgni([&](int) {
                m.AzioniRibaltanti(i);
                m.AzioniOrtogonali(i);
            });
        });
        if (sopra >= 0) {
            perTratti(cc, ed, sopra,
                      [&](bool) { cc.perOgni([&](int c) { m.DistribuisciRibaltamento(sopra, c == 1); }); });
        }
        verificaTratti(cc, ed, i, sezioni, soloEsito);
        if (!soloEsito && !cc.ferma()) {
            // The colour class reads the checks of all four conditions;
            // the drift is the floor's largest.
            m.memorizzacolori2(i);
            cc.perOgni([&](int c) { derivaPiano(m, ed, i, c, scalaSLE(cc.g), cc.g.agMaxSLE, PGAcld); });
        }
        sopra = i;
    }
}

} // namespace

double PXcalcoli::DeformazioneMassimaLineare(int piano, int)
{
    return DeformazioniMassimeLineari(piano).entrambe;
}

PXcalcoli::DeformazioniMassime PXcalcoli::DeformazioniMassimeLineari(int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    return ed ? spostamentiMassimi(*ed, piano, cond - 1) : DeformazioniMassime();
}

double PXcalcoli::DeformazioneMassimaLineareX(int piano)
{
    return DeformazioniMassimeLineari(piano).X;
}

double PXcalcoli::DeformazioneMassimaLineareY(int piano)
{
    return DeformazioniMassimeLineari(piano).Y;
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

    Condizioni cc(*this, g, ordinate, soloEsito);
    if (invarianti) {
        // The run's own snapshot, whose floors perTratti narrows.
        IstantaneaEdificio& istantanea = *ambito->istantanea;
        if (soloEsito) {
            condizioniSuInvarianti(cc, istantanea, 1, true, PGAcld);
        } else {
            condizioniSuInvarianti(cc, istantanea, 3, false, PGAcld);
            // The soil pressures of each condition, from the walls' actions
            // at the base.
            if (fondazioni) {
                cc.perOgni([this](int) {
                    calcolaAzTotali();
                    CalcolaPressioniMaxMin();
                });
            }
        }
    } else {
        cc.perOgni([&](int c) {
            const ChiusuraCondizione chiusura{c, scalaSLE(g), g.agMaxSLE};
            CalcolaCondizione(c);
            // The eccentricities stand from the condition's own sequence,
            // and no check changes what they are made of: computing them
            // again before every floor would give the same values.
            for (int i = CercaPianoInferiore(numPiani); i >= 0; i = CercaPianoInferiore(i))
                verificaPiano(*this, *ed, i, chiusura, PGAcld);
            if (fondazioni) {
                calcolaAzTotali();
                CalcolaPressioniMaxMin();
            }
        });
    }

    ripristinaOrdinate(g, ordinate);
    cond = condPrima;
    // A run stopped part way leaves the building's values part computed; a
    // run of the search leaves them as the full run before it did.
    if (ambito && !annullaCalcolo)
        ambito->invariantiLineari = true;
}
