// In-plane shear check of ordinary masonry walls.
#include "engine/istantaneaedificio.h"
#include "engine/pxcalcoli.h"

#include <algorithm>
#include <cmath>

#include "app/mainwindow.h"
#include "engine/numerisicuri.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

namespace {

// Compressed fraction of the length for an in-plane eccentricity e: the
// whole section while the resultant stays in the middle third, none once
// it leaves the section.
double frazioneCompressa(double e, double L)
{
    if (!(L > 0.0))
        return 0.0;
    const double r = e / L;
    if (r <= 1.0 / 6.0)
        return 1.0;
    if (r > 0.5)
        return 0.0;
    return 3.0 * (L / 2.0 - e) / L;
}

// NTC §C8.7.1.5 (Circ. 617/2009): shape factor b = H / L of the diagonal
// cracking formula, within 1 and 1.5.
double fattoreForma(double H, double L)
{
    const double b = H / L;
    if (!(b > 1.0))
        return 1.0;
    return b > 1.5 ? 1.5 : b;
}

} // namespace

void PXcalcoli::VerificaTaglioNTE(int, Tsetto* setto)
{
    MainWindow* w = finestra();
    if (!setto || !w || cond < 1 || cond > 4)
        return;
    verificaTaglioSetto(setto, angoloAsse(setto), w->materiali, generaliCondivisi());
}

void PXcalcoli::VerificaTaglioPiano(const IstantaneaEdificio& ed, int piano, bool finoAlPrimoNonVerificato)
{
    MainWindow* w = finestra();
    if (!w || cond < 1 || cond > 4 || !ed.pianoVivo(piano))
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    const PianoCalcolo& pc = ed.piani[size_t(piano)];
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        if (finoAlPrimoNonVerificato && !tuttoVerificato)
            break;
        if (const Tsetto* s = ed.settoAvanti(size_t(k))) {
            const RisultatiSetto& r = s->risultati;
            const int c = cond - 1;
            anticipa(s->Lx, s->NumMat, r.TX[c], r.TY[c], r.N[c], r.NSezione[c], r.Eb[c], r.CsTaglio[c],
                     r.datiTaglio[c].slot[0], r.datiTaglio[c].verificato);
        }
        verificaTaglioSetto(ed.setti[size_t(k)].setto, ed.sagome[size_t(k)].angolo, w->materiali, g);
    }
}

void PXcalcoli::verificaTaglioSetto(Tsetto* setto, double angolo, const QVector<Tmateriale*>& materiali,
                                    const TGeneraliOrdNTE& g)
{
    if (setto->NumMat < 0 || setto->NumMat >= materiali.size() || !materiali[setto->NumMat])
        return;
    const Tmateriale& mat = *materiali[setto->NumMat];
    const double FC = g.gammaMord;
    const bool lineare = g.tipoCalcolo == 1;
    const int c = cond - 1;
    RisultatiSetto& r = setto->risultati;

    const double L = setto->Lx;
    const double t = setto->Ly;
    const double A = L * t;
    const double a = angolo;
    const double T = std::fabs(r.TX[c] * std::cos(a)) + std::fabs(r.TY[c] * std::sin(a));

    double beta = 1.0, fvd = 0.0, Vt = 0.0;
    if (mat.tipoMuratura == 0) {
        // NTC §7.8.2.2.2: sliding shear on the compressed part of the section.
        beta = frazioneCompressa(r.Eb[c][0], L);
        if (beta > 0.0 && A > 0.0) {
            const double sigma = r.N[c] / (A * beta);
            if (!calcoloSismico)
                fvd = (mat.fvk0 + 0.4 * sigma) / (mat.gammaEmme * FC);
            else if (lineare)
                fvd = (mat.fvk0 + 0.4 * sigma) / (2.0 * FC);
            else
                fvd = (mat.fvk0 / 0.7 + 0.4 * sigma) / FC;
            Vt = beta * A * fvd;
        }
        // With no compressed part there is no strength to speak of: fvd and
        // Vt stay 0.
    } else {
        // Irregular masonry: diagonal cracking, NTC §C8.7.1.5.
        const double sigma0 = A > 0.0 ? r.NSezione[c][0] / A : 0.0;
        const double gamma = !calcoloSismico ? mat.gammaEmme : (lineare ? 2.0 : 1.0);
        const double tau0d = mat.fvk0 / (gamma * FC);
        fvd = limitaFinito(0.4 * sigma0 + tau0d);
        if (tau0d > 0.0 && A > 0.0) {
            // A tension beyond the cracking limit leaves nothing under the root.
            const double radice = std::sqrt(std::max(0.0, 1.0 + sigma0 / (1.5 * tau0d)));
            Vt = A / fattoreForma(setto->Lz, L) * 1.5 * tau0d * radice;
        }
    }
    fvd = limitaFinito(fvd);
    Vt = limitaFinito(Vt);

    r.CsTaglio[c] = rapportoLimitato(Vt, T);
    DatiTaglio& d = r.datiTaglio[c];
    d.slot[0] = T;
    d.slot[1] = beta;
    d.slot[2] = 0.0;
    d.slot[3] = A;
    d.slot[4] = Vt;
    d.slot[5] = fvd;
    d.verificato = Vt >= T;
    if (!d.verificato)
        tuttoVerificato = false;
}
