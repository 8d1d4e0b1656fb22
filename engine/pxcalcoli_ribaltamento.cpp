// Overturning of walls about their base: own actions, their transfer down
// the building on the support map, and the check.
#include "engine/pxcalcoli.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/dimensioniedificio.h"
#include "engine/istantaneaedificio.h"
#include "engine/listaintervalli.h"
#include "engine/mappasostegni.h"
#include "engine/numerisicuri.h"
#include "engine/tracciacalcolo.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

namespace {

// Lower wall `sotto` takes the fraction k of the actions of `sopra` in
// condition c (index c - 1), and with `forze` its forces at the top. The top
// forces act at the lower wall's own top, so they add their lever arm HL to
// the moments.
void riceviAzioni(Tsetto* sotto, const Tsetto* sopra, double k, int c, bool ortogonale, bool forze)
{
    RisultatiSetto& l = sotto->risultati;
    const RisultatiSetto& w = sopra->risultati;
    const double HL = sotto->Lz;
    const double dF = k * w.datiRibaltamento.forzaSommita;
    const double dR = k * w.datiRibaltamento.forzaResistente;
    if (forze) {
        l.datiRibaltamento.forzaSommita += dF;
        l.datiRibaltamento.forzaResistente += dR;
    }
    l.datiRibaltamento.momentoRibaltante[c] += k * w.datiRibaltamento.momentoRibaltante[c] + dF * HL;
    l.datiRibaltamento.momentoResistente[c] += k * w.datiRibaltamento.momentoResistente[c] + dR * HL;
    if (!ortogonale)
        return;
    const double dT = k * w.datiOrtogonale.taglioOrt[c];
    const double dM = k * w.datiOrtogonale.momentoOrt[c] + dT * HL;
    l.datiOrtogonale.taglioOrt[c] += dT;
    l.datiOrtogonale.momentoOrt[c] += dM;
    // The lower wall's check uses what it received; with several walls on
    // it, the last one handed on decides.
    l.datiOrtogonale.momentoVerificaOrt[c] = dM;
}

// What riceviAzioni reads of the wall of entry v and writes of its support
// when it has one alone.
void anticipaRibaltamento(const MappaSostegni& mappa, const MappaSostegni::Voce& v, int c)
{
    const RisultatiSetto& w = v.superiore->risultati;
    anticipa(w.datiRibaltamento.forzaSommita, w.datiRibaltamento.momentoRibaltante[c],
             w.datiRibaltamento.momentoResistente[c], w.datiOrtogonale.taglioOrt[c], w.datiOrtogonale.momentoOrt[c]);
    const Tsetto* sostegno = nullptr;
    if (v.caso == MappaSostegni::Caso::Unico)
        sostegno = v.sostegno;
    else if (v.caso == MappaSostegni::Caso::Intervalli && v.numIntervalli == 1)
        sostegno = mappa.intervalli[size_t(v.primoIntervallo)].setto;
    if (!sostegno)
        return;
    const RisultatiSetto& l = sostegno->risultati;
    anticipa(sostegno->Lz, l.datiRibaltamento.forzaSommita, l.datiRibaltamento.momentoRibaltante[c],
             l.datiRibaltamento.momentoResistente[c], l.datiOrtogonale.taglioOrt[c], l.datiOrtogonale.momentoOrt[c],
             l.datiOrtogonale.momentoVerificaOrt[c]);
}

void tracciaSenzaSostegno(const Tsetto* s, int piano)
{
    qCDebug(tracciaCalcolo) << "setto" << s->nome;
    qCDebug(tracciaCalcolo) << "piano" << piano;
    qCDebug(tracciaCalcolo) << "non ha setti sottostanti";
}

} // namespace

void PXcalcoli::AzioniRibaltanti(int piano)
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(piano) || !ed->materialiValidi())
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    const TGeneraliOrdNTE::Spettro& sp = g.ParametriSpettro;
    const int c = cond - 1;
    // NTC §7.2.3: the wall's own mass takes ag S ST / 3 at mid-height.
    const double coeffPesoProprio = g.agMax * sp.Ss * g.st / 3.0;
    const double coeffSolaio = std::fabs(sp.Se) * g.gammaEOrd;

    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    for (int i = pc.primoSetto; i < pc.primoSetto + pc.numSetti; ++i) {
        if (const Tsetto* avanti = ed->settoAvanti(size_t(i))) {
            const RisultatiSetto& ra = avanti->risultati;
            anticipa(avanti->ForzaSuperioreSpingente, ra.caricoPermanenteProprio, ra.N[c],
                     ra.datiRibaltamento.momentoRibaltante[c], ra.datiRibaltamento.momentoResistente[c],
                     ra.datiRibaltamento.forzaSommita, ra.datiOrtogonale.sforzoNormaleOrt[c]);
        }
        const SettoCalcolo& s = ed->setti[size_t(i)];
        Tsetto* setto = s.setto;
        RisultatiSetto& r = setto->risultati;
        const double Lp = std::max(s.lunghezza, s.spessore);
        const double tp = std::min(s.lunghezza, s.spessore);
        const double H = s.altezza;
        const double W = s.densita * Lp * tp * H;
        const double Fw = coeffPesoProprio * W;
        const double Fq = coeffSolaio * (r.caricoPermanenteProprio - W + r.caricoVariabileProprio);
        const double Fs = setto->ForzaSuperioreSpingente;
        const double Fr = setto->ForzaSuperioreResistente;

        r.datiRibaltamento.momentoRibaltante[c] = Fq * H + Fw * H / 2.0 + Fs * Lp * H;
        r.datiRibaltamento.momentoResistente[c] = r.N[c] * tp / 2.0 + Fr * Lp * H;
        r.datiRibaltamento.forzaSommita = Fs * Lp + Fq;
        r.datiRibaltamento.forzaResistente = Fr * Lp;
        r.datiOrtogonale.sforzoNormaleOrt[c] = r.N[c];
    }
}

void PXcalcoli::RipartizioneMomentiRibaltanti(bool lungoY, Tsetto* setto, QPointF p1, QPointF p2, double& lunghezza,
                                               bool forzeInSommita)
{
    const double a = coordinataLungo(p1, lungoY);
    const double b = coordinataLungo(p2, lungoY);
    const double mn = std::min(a, b);
    const double mx = std::max(a, b);
    lunghezza = mx - mn;
    const int n = std::min(numIntersezioni, capacitaIntervalli);
    if (n < 1 || cond < 1 || cond > 4)
        return;
    double l[capacitaIntervalli];
    if (n >= 2) {
        lunghezzeTributarie(listaIntersezioni, n, mn, mx, l);
    } else {
        l[0] = lunghezza;
    }
    const bool ortogonale = !generaliCondivisi().vincolati;
    for (int k = 0; k < n; ++k) {
        // An axis of no length spreads its actions equally, as the load
        // transfer does.
        const double frazione = lunghezza > 0.0 ? l[k] / lunghezza : 1.0 / n;
        riceviAzioni(listaIntersezioni[k].setto, setto, frazione, cond - 1, ortogonale, forzeInSommita);
    }
}

void PXcalcoli::DistribuisciRibaltamento(int piano, bool forzeInSommita)
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(piano) || !ed->materialiValidi())
        return;
    if (cercaPianoSotto(ed->numeroPiani(), piano, [ed](int j) { return ed->pianoVivo(j); }) < 0)
        return;

    // The supports are those of the load transfer: found once per
    // recalculation inside a scope, from scratch otherwise.
    std::unique_ptr<MappaSostegni> propria;
    const MappaSostegni* mappa = nullptr;
    if (ambitoRicalcolo) {
        if (!ambitoRicalcolo->mappa)
            ambitoRicalcolo->mappa = std::make_unique<MappaSostegni>(MappaSostegni::costruisci(*ed));
        mappa = ambitoRicalcolo->mappa.get();
    } else {
        propria = std::make_unique<MappaSostegni>(MappaSostegni::costruisci(*ed));
        mappa = propria.get();
    }

    const bool ortogonale = !generaliCondivisi().vincolati;
    const int c = cond - 1;
    const MappaSostegni::Voce* prima = nullptr;
    const MappaSostegni::Voce* fine = nullptr;
    mappa->vociDeiSetti(*ed, piano, prima, fine);
    for (const MappaSostegni::Voce* voce = prima; voce != fine; ++voce) {
        if (fine - voce > std::ptrdiff_t(IstantaneaEdificio::anticipoSetti))
            anticipaRibaltamento(*mappa, voce[IstantaneaEdificio::anticipoSetti], c);
        const MappaSostegni::Voce& v = *voce;
        Tsetto* superiore = v.superiore;
        switch (v.caso) {
        case MappaSostegni::Caso::Nessuno:
            tracciaSenzaSostegno(superiore, piano);
            break;
        case MappaSostegni::Caso::Unico:
            riceviAzioni(v.sostegno, superiore, 1.0, c, ortogonale, forzeInSommita);
            break;
        case MappaSostegni::Caso::Intervalli:
            if (v.numIntervalli == 0) {
                tracciaSenzaSostegno(superiore, piano);
            } else if (v.numIntervalli == 1) {
                riceviAzioni(mappa->intervalli[size_t(v.primoIntervallo)].setto, superiore, 1.0, c, ortogonale,
                             forzeInSommita);
            } else {
                mappa->copiaIntervalli(v, listaIntersezioni, numIntersezioni);
                double lunghezza = 0.0;
                RipartizioneMomentiRibaltanti(v.lungoY, superiore, v.aAumentato, v.bAumentato, lunghezza,
                                              forzeInSommita);
            }
            break;
        }
    }

    // The list is scratch: it keeps no wall once the transfer is over.
    std::fill(std::begin(listaIntersezioni), std::end(listaIntersezioni), Tinters());
    numIntersezioni = 0;
}

void PXcalcoli::VerificaRibaltamento(int piano)
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(piano))
        return;
    const int c = cond - 1;
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    MinimiPiano& minimi = pc.piano->risultati.minimiPiano;
    minimi.minRibaltamento[c] = infinitoCalcolo;
    minimi.settoMinRibaltamento[c] = nullptr;
    for (int i = pc.primoSetto; i < pc.primoSetto + pc.numSetti; ++i) {
        if (const Tsetto* avanti = ed->settoAvanti(size_t(i))) {
            const RisultatiSetto& ra = avanti->risultati;
            anticipa(avanti->esterno, ra.datiRibaltamento.momentoRibaltante[c],
                     ra.datiRibaltamento.momentoResistente[c], ra.CsRibaltamento[c]);
        }
        Tsetto* setto = ed->setti[size_t(i)].setto;
        RisultatiSetto& r = setto->risultati;
        // Nothing overturning the wall (a zero moment) leaves it unbounded.
        r.CsRibaltamento[c] = rapportoLimitato(r.datiRibaltamento.momentoResistente[c],
                                               r.datiRibaltamento.momentoRibaltante[c]);
        // Only an external wall can overturn out of the building.
        if (setto->esterno && r.CsRibaltamento[c] < minimi.minRibaltamento[c]) {
            minimi.minRibaltamento[c] = r.CsRibaltamento[c];
            minimi.settoMinRibaltamento[c] = setto;
        }
    }
    // tuttoVerificato stays as it is: overturning never lowers the capacity
    // acceleration that the search derives from it.
}
