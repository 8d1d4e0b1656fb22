// Out-of-plane actions of walls and their check as compressed masonry
// strips reduced by slenderness and eccentricity.
#include "engine/pxcalcoli.h"

#include <algorithm>
#include <cmath>

#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/spettro.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

namespace {

// The bracket of x among the headers h[1..5] (h[j] at stride `passo`): the
// first header x is below gives the upper index, the one before it the
// lower. False beyond the last header.
bool intervalloTabella(const double* h, int passo, double x, int& basso, int& alto)
{
    for (int j = 1; j <= 5; ++j) {
        if (x < h[j * passo]) {
            alto = std::max(j, 2);
            basso = alto - 1;
            return true;
        }
    }
    return false;
}

} // namespace

void PXcalcoli::AzioniOrtogonali(int piano)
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
    const double coeffSolaio = std::fabs(sp.Se) * g.gammaEOrd;
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    const bool rigido = pc.piano->rigido;

    for (int i = pc.primoSetto; i < pc.primoSetto + pc.numSetti; ++i) {
        if (const Tsetto* avanti = ed->settoAvanti(size_t(i))) {
            const RisultatiSetto& ra = avanti->risultati;
            const DatiOrtogonale& oa = ra.datiOrtogonale;
            anticipa(avanti->ForzaSuperioreSpingente, ra.caricoPermanenteProprio, oa.accelerazioneOrt[c],
                     oa.momentoVerificaOrt[c], oa.momentoOrt[c], oa.taglioOrt[c]);
        }
        const SettoCalcolo& s = ed->setti[size_t(i)];
        RisultatiSetto& r = s.setto->risultati;
        const double Lp = std::max(s.lunghezza, s.spessore);
        const double tp = std::min(s.lunghezza, s.spessore);
        const double H = s.altezza;
        const double rho = s.densita;

        // The demand on the wall follows the building's first period: its
        // own period as a strip spanning its height does not enter.
        const double Sa =
            limitaFinito(coefficienteOrtogonale(g.agMax, sp.Ss, g.st, g.f0, sp.TB, sp.TC, sp.TD, g.Ti));
        r.datiOrtogonale.accelerazioneOrt[c] = Sa;

        const double p = Sa * rho * Lp * tp;  // t per metre of height
        const double Fq = coeffSolaio * (r.caricoPermanenteProprio - rho * Lp * tp * H + r.caricoVariabileProprio);
        double M = 0.0, T = 0.0;
        if (rigido) {
            // The wall spans between two floors that hold it.
            M = p * H * H / 8.0;
            T = Fq + p * H / 2.0;
        } else {
            // Nothing holds the top: a cantilever from its base.
            const double Fs = s.setto->ForzaSuperioreSpingente;
            M = Fq * H + p * H * H / 2.0 + Fs * Lp * H;
            T = p * H + Fq + Fs * Lp;
        }
        r.datiOrtogonale.momentoVerificaOrt[c] = M;
        r.datiOrtogonale.momentoOrt[c] = M;
        r.datiOrtogonale.taglioOrt[c] = T;
    }
}

double PXcalcoli::EstraiPhiTabella(double e, double h0, double t)
{
    const double lambda = std::max(h0 / t, 0.0);
    // A tensile axial force turns e negative; the table is symmetric in the
    // sign of the eccentricity.
    const double m = 6.0 * std::fabs(e) / t;
    if (std::isnan(lambda) || std::isnan(m))
        return 0.0;
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    // Beyond lambda 20 or m 2 the wall has no compressed strip left.
    if (!intervalloTabella(&tabellaPhi[0][0], 1, lambda, c0, c1))
        return 0.0;
    if (!intervalloTabella(&tabellaPhi[0][0], 6, m, r0, r1))
        return 0.0;
    const double l0 = tabellaPhi[0][c0], l1 = tabellaPhi[0][c1];
    const double m0 = tabellaPhi[r0][0], m1 = tabellaPhi[r1][0];
    const double fl = (lambda - l0) / (l1 - l0);
    const double inBasso = tabellaPhi[r0][c0] + (tabellaPhi[r0][c1] - tabellaPhi[r0][c0]) * fl;
    const double inAlto = tabellaPhi[r1][c0] + (tabellaPhi[r1][c1] - tabellaPhi[r1][c0]) * fl;
    return inBasso + (inAlto - inBasso) * (m - m0) / (m1 - m0);
}

void PXcalcoli::VerificaOrtogonale(int piano)
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(piano) || !ed->materialiValidi())
        return;
    const double FC = generaliCondivisi().gammaMord;
    const int c = cond - 1;
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    MinimiPiano& minimi = pc.piano->risultati.minimiPiano;
    minimi.minOrtogonale[c] = infinitoCalcolo;
    minimi.settoMinOrtogonale[c] = nullptr;

    for (int i = pc.primoSetto; i < pc.primoSetto + pc.numSetti; ++i) {
        if (const Tsetto* avanti = ed->settoAvanti(size_t(i))) {
            const RisultatiSetto& ra = avanti->risultati;
            const DatiOrtogonale& oa = ra.datiOrtogonale;
            anticipa(avanti->esterno, ra.Es[0][1], ra.Ea[0][1], ra.Ev[0][1], oa.sforzoNormaleOrt[c],
                     oa.momentoVerificaOrt[c], oa.sigmaMediaOrt[c], oa.sforzoUltimoOrt[c], ra.CsOrtogonale[c]);
        }
        const SettoCalcolo& s = ed->setti[size_t(i)];
        Tsetto* setto = s.setto;
        RisultatiSetto& r = setto->risultati;
        DatiOrtogonale& o = r.datiOrtogonale;
        const double A = s.lunghezza * s.spessore;
        const double tp = std::min(s.lunghezza, s.spessore);
        // Eccentricities of the vertical loads at mid-height, condition 1.
        double e0 = std::fabs(r.Ea[0][1]) + r.Es[0][1];
        if (setto->esterno)
            e0 = std::fabs(r.Ev[0][1]) + e0 / 2.0;
        const double N = o.sforzoNormaleOrt[c];
        const double M = o.momentoVerificaOrt[c];
        // No moment adds no eccentricity; a moment without axial force is
        // beyond any eccentricity of the table.
        const double e = (M == 0.0 ? 0.0 : rapportoLimitato(M, N)) + e0;
        const double phi = EstraiPhiTabella(e, s.altezza, tp);

        o.sigmaMediaOrt[c] = N == 0.0 ? 0.0 : rapportoLimitato(N / A, phi);
        // NTC §4.5.6.1: design strength fk / gammaM with gammaM = 2 in the
        // seismic checks, reduced by the confidence factor.
        o.sforzoUltimoOrt[c] = limitaFinito(A * phi * s.materiale->fk / FC * 0.5);
        r.CsOrtogonale[c] = std::fabs(rapportoLimitato(o.sforzoUltimoOrt[c], N));

        if (r.CsOrtogonale[c] < minimi.minOrtogonale[c]) {
            minimi.minOrtogonale[c] = r.CsOrtogonale[c];
            minimi.settoMinOrtogonale[c] = setto;
        }
        if (tuttoVerificato)
            tuttoVerificato = minimi.minOrtogonale[c] >= 1.0;
    }
}
