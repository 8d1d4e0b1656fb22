// The non-linear static (pushover) seismic analysis of ordinary masonry:
// the spectra damped by the structure's viscosity, then the four load
// conditions, each with the pushover of every rigid floor in X and in Y,
// the checks of every floor, the colour classes and the soil pressures.
#include "engine/pxcalcoli.h"

#include <cmath>
#include <optional>

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/preparazionesismica.h"
#include "engine/pushover.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

namespace {

// Forgets what an earlier run left in condition c of a floor's pushover
// state: the phases read some of it before writing it (the largest
// displacement of phase 1 takes both directions as they stand), and a run
// must give the same results whatever ran before it.
void azzeraSpintaCondizione(const IstantaneaEdificio& ed, int i, int c)
{
    const PianoCalcolo& pc = ed.piani[size_t(i)];
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        RisultatiSetto& r = ed.setti[size_t(k)].setto->risultati;
        for (DatiPushoverSetto* p : {&r.datiPushoverSetto, &r.risultatiX}) {
            for (int f = 0; f < 3; ++f) {
                p->Kx[c][f] = p->Ky[c][f] = 0.0;
                p->PLX[c][f] = p->PLY[c][f] = 0;
                p->dx[c][f] = p->dy[c][f] = 0.0;
                p->rox[c][f] = p->roy[c][f] = 0.0;
                p->Fxr[c][f] = p->Fyr[c][f] = 0.0;
                p->fix[c][f] = p->fiy[c][f] = 0.0;
            }
        }
    }
    DatiPushoverPiano& dp = pc.piano->risultati.datiPushoverPiano;
    for (int f = 0; f < 3; ++f) {
        dp.rigidezzaTotaleX[c][f] = dp.rigidezzaTotaleY[c][f] = 0.0;
        dp.forzaReattivaX[c][f] = dp.forzaReattivaY[c][f] = 0.0;
    }
    for (int d = 0; d < 2; ++d) {
        dp.forzaReattivaPiano[c][d] = 0.0;
        dp.spostamentoAzione[c][d] = 0.0;
    }
}

// The pushover of rigid floor i in X, then in Y, in condition `cond`.
void spingiPiano(PXcalcoli& m, const IstantaneaEdificio& ed, int i)
{
    const int c = m.cond - 1;
    DatiPushoverPiano& dp = ed.piani[size_t(i)].piano->risultati.datiPushoverPiano;
    azzeraSpintaCondizione(ed, i, c);
    m.rigidezzeiniziali(i);
    m.baricentrorigidezze(1, i);
    m.forzeultime(i);
    for (tdir d : {tdir::X, tdir::Y}) {
        const int di = d == tdir::X ? 0 : 1;
        dp.superamentoDrift = false;
        dp.spostamentoMaxSetto = 0.0;
        dp.verificatoSLE[c][di] = false;
        dp.verificatoPiano[c][di] = false;
        dp.faseAzione[c][di] = 2;
        m.FaseElastica(i, d);
        m.FaseUltima(i, d);
        if (d == tdir::X)
            m.MemorizzaRisX(i);
        if (!dp.verificatoPiano[c][di])
            m.tuttoVerificato = false;
    }
    m.RegistraRisX(i);
    for (int k = 0; k < 3; ++k) {
        dp.momentoInerziaXCondizione[c][k] = dp.momentoInerziaX[k];
        dp.momentoInerziaYCondizione[c][k] = dp.momentoInerziaY[k];
    }
}

} // namespace

void PXcalcoli::MemorizzaRisX(int piano)
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(piano))
        return;
    const int c = cond - 1;
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        RisultatiSetto& r = ed->setti[size_t(k)].setto->risultati;
        for (int f = 0; f < 3; ++f) {
            r.risultatiX.dx[c][f] = r.datiPushoverSetto.dx[c][f];
            r.risultatiX.Kx[c][f] = r.datiPushoverSetto.Kx[c][f];
            r.risultatiX.Fxr[c][f] = r.datiPushoverSetto.Fxr[c][f];
            r.risultatiX.fix[c][f] = r.datiPushoverSetto.fix[c][f];
        }
    }
}

void PXcalcoli::RegistraRisX(int piano)
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(piano))
        return;
    const int c = cond - 1;
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    if (pc.numSetti < 1)
        return;
    DatiPushoverPiano& dp = pc.piano->risultati.datiPushoverPiano;
    for (int f = 0; f < 3; ++f) {
        dp.rigidezzaTotaleX[c][f] = 0.0;
        dp.forzaReattivaX[c][f] = 0.0;
    }
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        RisultatiSetto& r = ed->setti[size_t(k)].setto->risultati;
        DatiPushoverSetto& p = r.datiPushoverSetto;
        for (int f = 0; f < 3; ++f) {
            p.dx[c][f] = r.risultatiX.dx[c][f];
            p.Kx[c][f] = r.risultatiX.Kx[c][f];
            p.Fxr[c][f] = r.risultatiX.Fxr[c][f];
            p.fix[c][f] = r.risultatiX.fix[c][f];
            dp.rigidezzaTotaleX[c][f] += p.Kx[c][f];
            dp.forzaReattivaX[c][f] += p.Fxr[c][f];
        }
    }
}

namespace {

// The phase slot whose forces a floor's walls are checked with: the final
// pushover (phase 2) on a rigid floor, the acting force that the flexible-floor
// stage keeps in phase slot 1 on a flexible one. The floor's own rigidity
// decides, not that of the lowest floor.
int slotForze(const CustomGraphicFloor* piano)
{
    return piano->rigido ? 1 : 0;
}

} // namespace

void PXcalcoli::MemorizzaAzioniTaglio(int piano)
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(piano))
        return;
    const int c = cond - 1;
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    const int f = slotForze(pc.piano);
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        Tsetto* setto = ed->setti[size_t(k)].setto;
        RisultatiSetto& r = setto->risultati;
        const DatiPushoverSetto& p = r.datiPushoverSetto;
        // The in-plane component of the wall's pushover forces.
        const double a = angoloAsse(setto);
        const double T = limitaFinito(std::fabs(std::cos(a) * p.Fxr[c][f]) + std::fabs(std::sin(a) * p.Fyr[c][f]));
        DatiTaglio& d = r.datiTaglio[c];
        d.slot[0] = T;
        r.CsTaglio[c] = rapportoLimitato(d.slot[4], T);
        d.verificato = d.slot[4] >= std::fabs(T);
    }
}

void PXcalcoli::MemorizzaAzioniMomento(int piano)
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(piano))
        return;
    const int c = cond - 1;
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    const int f = slotForze(pc.piano);
    MinimiPiano& minimi = pc.piano->risultati.minimiPiano;
    minimi.minPressoflessione[c] = infinitoCalcolo;
    // The reference names the wall of this run's minimum, or none.
    minimi.settoMinPressoflessione[c] = nullptr;
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        Tsetto* setto = ed->setti[size_t(k)].setto;
        RisultatiSetto& r = setto->risultati;
        const DatiPushoverSetto& p = r.datiPushoverSetto;
        // A cantilever takes the whole moment at its base, a wall fixed at
        // both ends half of it at each end.
        const double braccio = setto->Lz / (setto->vincolo == 1 ? 1.0 : 2.0);
        const double a = angoloAsse(setto);
        const double M = limitaFinito(std::fabs(std::cos(a) * p.Fxr[c][f] * braccio)
                                      + std::fabs(std::sin(a) * p.Fyr[c][f] * braccio));
        DatiPressoflessione& d = r.datiPressoflessione;
        d.MPressoflessione[c] = M;
        r.CsPressoflessione[c] = fattoreMomento(d.MUltimoPressoflessione[c], M);
        if (minimi.minPressoflessione[c] > r.CsPressoflessione[c]) {
            minimi.minPressoflessione[c] = r.CsPressoflessione[c];
            minimi.settoMinPressoflessione[c] = setto;
        }
    }
}

void PXcalcoli::Calcola()
{
    MainWindow* w = finestra();
    if (!w)
        return;
    // A run called on its own is a recalculation of its own, as the linear
    // one: one walk of the model, each message once.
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

    calcoloSismico = g.zona != 5;
    PGAcld = infinitoCalcolo;
    g.ParametriSpettro.moltiplicatoreSpettro = 1.0;
    gammaQ = 1.0;
    gammaG = 1.0;
    tuttoVerificato = true;
    for (int d = 0; d < 2; ++d) {
        RisultatiPushoverEdificio.resistenzaElastica[d] = 1e6;
        RisultatiPushoverEdificio.resistenzaUltima[d] = 1e6;
    }
    RisultatiRischioSismico.esponenteTR = esponenteTR(g.agMax);

    g.ParametriSpettro.lambda = fattoreLambda(*ed, primoPianoInterrato);

    CalcDimensioniFabbricato();
    // Both ultimate-limit-state ordinates reduced by the damping factor
    // instead of the structure factor: the pushover finds the structure's
    // own capacity.
    const double eta = fattoreSmorzamento(g.viscosita);
    calcolaSpettri(g, eta, eta);
    const OrdinateSpettro ordinate = ordinateAssolute(g);
    const int condPrima = cond;
    const bool fondazioni = preparaFondazioni(*this);

    // A wall without support stops nothing here: every condition runs, and
    // the recalculation shows the message once.
    for (int c = 1; c <= 4; ++c) {
        segnaCondizione(g, ordinate, c);
        // Loads, storey forces, stiffness, shear to the walls with the
        // moments handed down once, per-floor actions and eccentricities.
        // The moments are not handed down again after the pushover: nothing
        // rewrites the walls' own moments in between, so a second transfer
        // would add them twice.
        CalcolaCondizione(c);

        for (int i = CercaPianoInferiore(numPiani); i >= 0; i = CercaPianoInferiore(i)) {
            fase = 1;
            azzeraPLXePLY(i);
            // The mean stresses stand from the condition's sequence.
            if (ed->piani[size_t(i)].piano->rigido)
                spingiPiano(*this, *ed, i);
        }

        // The eccentricities stand from the condition's sequence: the
        // pushover changes nothing they are made of.
        for (int i = CercaPianoInferiore(numPiani); i >= 0; i = CercaPianoInferiore(i)) {
            const PianoCalcolo& pc = ed->piani[size_t(i)];
            if (pc.piano->rigido) {
                DistribuisciRibaltamento(i);
                VerificaRibaltamento(i);
                VerificaOrtogonale(i);
                MemorizzaAzioniTaglio(i);
                MemorizzaAzioniMomento(i);
            } else {
                ForzeUltimeFlessibili(i);
                CalcolaCFlessibile(i);
                VerificaComplanareNTE(i);
                DistribuisciRibaltamento(i);
                VerificaRibaltamento(i);
                VerificaOrtogonale(i);
                for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k)
                    VerificaTaglioNTE(i, ed->setti[size_t(k)].setto);
            }
            memorizzacolori2(i);
        }

        if (fondazioni) {
            calcolaAzTotali();
            CalcolaPressioniMaxMin();
        }
    }

    ripristinaOrdinate(g, ordinate);
    cond = condPrima;
    RisultatiPushoverEdificio.rapportoAlfa =
        rapportoAlfa(RisultatiPushoverEdificio.resistenzaElastica, RisultatiPushoverEdificio.resistenzaUltima);
}
