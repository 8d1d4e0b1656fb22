// Flexible floors, whose walls take the storey action in proportion to
// their vertical load, and the in-plane compression-with-bending check of
// the walls of every floor.
#include "engine/pxcalcoli.h"

#include <algorithm>
#include <cmath>

#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/pushover.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

// Gives each wall of floor i its ultimate shear from the mean stress sigma0. That stress is set by
// assegnaSONTE, which must run again after any change of the wall loads.
void PXcalcoli::ForzeUltimeFlessibili(int i)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(i) || !ed->materialiValidi())
        return;
    const double FC = generaliCondivisi().gammaMord;
    const PianoCalcolo& pc = ed->piani[size_t(i)];
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        const SettoCalcolo& s = ed->setti[size_t(k)];
        RisultatiSetto& r = s.setto->risultati;
        // NTC §C8.7.1.5: diagonal cracking with tau_d = fvk / FC.
        const double taud = s.materiale->fvk / FC;
        // A tension beyond 1.5 taud would make the radicand negative and the root not a number;
        // the floor at zero gives no resistance instead. With taud 3 and sigma0 13.5 the ratio is
        // 3 and the root is 2.
        const double radice = std::sqrt(std::max(0.0, 1.0 + rapportoLimitato(r.sigma0, 1.5 * taud)));
        // For a wall of 100 by 30 with taud 3 and a root of 2 this gives 18000.
        r.datiPushoverSetto.Fu = limitaFinito(s.lunghezza * s.spessore * taud * radice);
    }
}

void PXcalcoli::CalcolaCFlessibile(int i)
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(i))
        return;
    const double Se = generaliCondivisi().ParametriSpettro.Se;
    const int c = cond - 1;
    const PianoCalcolo& pc = ed->piani[size_t(i)];
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        const SettoCalcolo& s = ed->setti[size_t(k)];
        // Multiplying sigma0 by the wall's area gives back its vertical load, so this too depends
        // on assegnaSONTE: a stress of 5 on 100 by 30 with Se 0.2 gives 3000.
        RisultatiSetto& r = s.setto->risultati;
        // The wall's own share of the storey action: its vertical load times
        // the signed spectral ordinate.
        r.datiPushoverSetto.Fxr[c][0] = r.sigma0 * s.lunghezza * s.spessore * Se;
    }
}

// Compares acting and ultimate moment of each wall for the current condition, and keeps the lowest
// factor of the floor with the wall it belongs to. MX, MY and N must already be those of this
// condition.
void PXcalcoli::VerificaComplanareNTE(int i)
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(i) || !ed->materialiValidi())
        return;
    const PianoCalcolo& pc = ed->piani[size_t(i)];
    if (pc.numSetti <= 0)
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    const double FC = g.gammaMord;
    // NTC §7.8.1.1: gammaM = 2 for the linear analysis; the non-linear one
    // uses the characteristic strength itself.
    const double gammaM = g.tipoCalcolo == 1 ? 2.0 : 1.0;
    const int c = cond - 1;
    MinimiPiano& minimi = pc.piano->risultati.minimiPiano;
    // The wall of an earlier run must not stand for this run's minimum.
    minimi.minPressoflessione[c] = infinitoCalcolo;
    minimi.settoMinPressoflessione[c] = nullptr;

    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        if (const Tsetto* avanti = ed->settoAvanti(size_t(k))) {
            const RisultatiSetto& ra = avanti->risultati;
            const DatiPressoflessione& da = ra.datiPressoflessione;
            anticipa(ra.MX[c], ra.MY[c], ra.N[c], da.MPressoflessione[c], da.sigmaPressoflessione[c],
                     da.MUltimoPressoflessione[c], ra.CsPressoflessione[c]);
        }
        const SettoCalcolo& s = ed->setti[size_t(k)];
        Tsetto* setto = s.setto;
        RisultatiSetto& r = setto->risultati;
        DatiPressoflessione& d = r.datiPressoflessione;
        const double L = s.lunghezza;
        const double t = s.spessore;
        const double a = ed->sagome[size_t(k)].angolo;
        // Projects the two moments on the wall by its axis angle. The absolute values are added,
        // so components of opposite sign cannot cancel: at 30 degrees, 100 and 200 give 50 + 173 =
        // 223.
        const double M = std::fabs(std::sin(a) * r.MX[c]) + std::fabs(std::cos(a) * r.MY[c]);
        d.MPressoflessione[c] = M;
        const double s0 = rapportoLimitato(r.N[c], L * t);
        d.sigmaPressoflessione[c] = s0;
        const double Mu = momentoUltimoComplanare(L, t, s0, s.materiale->fk / gammaM, FC);
        d.MUltimoPressoflessione[c] = Mu;
        r.CsPressoflessione[c] = fattoreMomento(Mu, M);
        // The strict comparison keeps the first of several walls with the same factor.
        if (r.CsPressoflessione[c] < minimi.minPressoflessione[c]) {
            minimi.minPressoflessione[c] = r.CsPressoflessione[c];
            minimi.settoMinPressoflessione[c] = setto;
        }
        // If a wall's factor is not below the starting infinity, the test above does not store it.
        // Recording the wall here leaves a floor with walls with a wall to point to.
        if (!minimi.settoMinPressoflessione[c])
            minimi.settoMinPressoflessione[c] = setto;
    }
    // The flag can only go from true to false. A minimum of 0.9 on one floor clears it, and a
    // later floor at 1.5 does not restore it; exactly 1.0 still passes.
    if (tuttoVerificato)
        tuttoVerificato = minimi.minPressoflessione[c] >= 1.0;
}
