// Stages of the engine that start each load condition: the resets of the
// walls' working fields and the sum of the loads each wall carries itself.
#include "engine/pxcalcoli.h"

#include "engine/carichisetto.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "model/tsetto.h"

namespace {

// The two side flags belong to the wall, not to condition k, so clearing any one condition drops
// them for the whole wall. k indexes the arrays from 0 and is not checked here.
void azzeraCondizione(RisultatiSetto& r, int k)
{
    r.solaioSx = false;
    r.solaioDx = false;
    r.N1Sup[k] = 0.0;
    r.carichiSolaioDx[k] = 0.0;
    r.carichiSolaioSx[k] = 0.0;
    for (double& n : r.NSezione[k])
        n = 0.0;
}

} // namespace

// n is a count of conditions, not an index: 2 clears slots 0 and 1, 7 is cut to four, and below 1
// nothing changes, side flags included.
void PXcalcoli::PXAzzerasolai(int n)
{
    if (n < 1)
        return;
    // Owns the snapshot when edificio() takes a fresh one outside a recalculation, so it has to
    // live as long as ed.
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    const int condizioni = n < 4 ? n : 4;
    for (const SettoCalcolo& s : ed->setti)
        for (int k = 0; k < condizioni; ++k)
            azzeraCondizione(s.setto->risultati, k);
}

void PXcalcoli::Azzerasolai()
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    const double Se = generaliCondivisi().ParametriSpettro.Se;
    for (const SettoCalcolo& s : ed->setti) {
        RisultatiSetto& r = s.setto->risultati;
        // The shear factor of the previous computation, scaled to this
        // run's spectral ordinate; the shear stages write over it.
        if (cond >= 1 && cond <= 4) {
            const double base = rapportoLimitato(r.datiPushoverSetto.Fu, r.sigma0 * s.lunghezza * s.spessore);
            r.CsTaglio[cond - 1] = rapportoLimitato(base, Se);
        }
        for (int k = 0; k < 4; ++k)
            azzeraCondizione(r, k);
    }
}

void PXcalcoli::Gauss(QPolygonF poly, double& area)
{
    area = areaGauss(poly);
}

void PXcalcoli::SommaCaricoPol()
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    // edificio() returns the snapshot even after a wall was found without a material, so validity
    // is tested again before the densities are used.
    if (!ed || !ed->materialiValidi())
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    CondizioneCarico c;
    c.sismica = calcoloSismico;
    c.cond = cond;
    c.psi = g.psi;
    c.psiVento = g.psiVento;
    c.gammaG = gammaG;
    c.gammaQ = gammaQ;

    for (const SettoCalcolo& s : ed->setti) {
        CaricoSetto carico = caricoProprioSetto(s.lunghezza, s.spessore, s.altezza, s.densita, s.prPermanente,
                                                s.prEsercizio, c);
        RisultatiSetto& r = s.setto->risultati;
        // Loads from above start from zero, so at this stage the totals below equal the wall's own
        // share.
        r.caricoPermanenteSuperiore = 0.0;
        r.caricoVariabileSuperiore = 0.0;
        // A wall's polygons are one contiguous run of ed->carichi; with numCarichi 0 only the
        // wall's own load remains.
        for (int k = s.primoCarico; k < s.primoCarico + s.numCarichi; ++k) {
            const CaricoCalcolo& p = ed->carichi[size_t(k)];
            aggiungiPoligono(carico, p.area, p.G1, p.G2, p.Q, coefficientePoligono(c, p.psiSisma, p.psiVento), c);
        }
        r.caricoPermanente = carico.G;
        r.caricoVariabile = carico.Q;
        r.caricoPermanenteProprio = carico.G;
        r.caricoVariabileProprio = carico.Q;
    }
}
