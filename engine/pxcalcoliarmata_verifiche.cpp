// The checks of a reinforced-masonry wall: compression with in-plane
// bending with the design of its end bars, in-plane shear with the
// horizontal bars, compression with out-of-plane bending.
#include "engine/istantaneaedificio.h"
#include "engine/pxcalcoliarmata.h"

#include <cmath>

#include "app/mainwindow.h"
#include "engine/armatura.h"
#include "engine/esitipiano.h"
#include "engine/numerisicuri.h"
#include "model/contestodisegno.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

// Designs the end bars through progettaFerriEstremita, which tries bar areas against the section
// check, and leaves the accepted area in datiArmatura. VerificaOrtogonaleNTEArm reads that area
// for the same condition, so this check has to run first. Without a material, or with cond outside
// 1 to 4, the earlier results stay as they were.
void PXcalcoliArmata::VerificaPressFlessNTE2005(int, Tsetto* setto)
{
    const Tmateriale* mat = materialeDi(setto);
    if (!mat || cond < 1 || cond > 4)
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    const int c = cond - 1;
    RisultatiSetto& r = setto->risultati;

    const double fd = resistenzaProgettoMuratura(mat->fk, g.gammaMord, mat->gammaEmme);
    const double As1 = areaBarra(generaliArmata.diam_prin);
    // N and the moments are stored in t and t m, the section check wants kg and cm: 2.5 t m
    // becomes 250000 kg cm.
    const double M = momentoNelPiano(r.MX[c], r.MY[c], angoloAsse(setto)) * 100000.0;  // kg cm
    const double N = r.N[c] * 1000.0;                                              // kg
    // In the plane of the wall the section depth is its length: a wall 3 m long and 0.30 m thick
    // gives b = 30 and h = 300. The out-of-plane check swaps the two.
    const double b = setto->Ly * 100.0;
    const double h = setto->Lx * 100.0;

    // The section has its end bars only.
    armaturaDiffusa.numeroFerri = 0;
    // The design starts from one bar, where the formwork-block engine starts from zero.
    const ProgettoFerriEstremita p = progettaFerriEstremita(1, As1, [&](double As) {
        EsitoSezione e;
        VerificaMuraturaNTE(M, N, As, g.tensioneCalcolo, fd, b, h, e.zona, e.Nu, e.Mu, e.verificato);
        return e;
    });

    DatiArmatura& a = r.datiArmatura;
    a.numeroFerriEstremita[c] = p.numeroFerri;
    a.areaFerriEstremita[c] = limitaFinito(p.area);
    a.NUltimo[c] = limitaFinito(p.NUltimo);
    a.MUltimo[c] = limitaFinito(p.MUltimo);
    r.CsPressoflessione[c] = fattorePressoflessione(a.MUltimo[c], M);
    if (r.CsPressoflessione[c] < 1.0)
        segnaNonVerificato(*this);
}

// Works in t and m throughout, unlike the two bending checks, so nothing is scaled here.
void PXcalcoliArmata::VerificaTaglioNTEArm(int, Tsetto* setto)
{
    const Tmateriale* mat = materialeDi(setto);
    if (!mat || cond < 1 || cond > 4)
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    const int c = cond - 1;
    RisultatiSetto& r = setto->risultati;

    DatiTaglioArmato d;
    d.TX = r.TX[c];
    d.TY = r.TY[c];
    d.angolo = angoloAsse(setto);
    d.N = r.N[c];
    d.L = setto->Lx;
    d.t = setto->Ly;
    d.fvk0 = mat->fvk0;
    d.fk = mat->fk;
    d.FC = g.gammaMord;
    d.gammaM = mat->gammaEmme;
    d.copriferro = g.Copriferro;
    d.diametroOrizzontali = generaliArmata.diam_oriz;
    d.ferriPerStrato = generaliArmata.num_ferri;
    d.distanzaStrati = generaliArmata.dist_fra;
    d.fyd = g.tensioneCalcolo;
    const EsitoTaglioArmato e = taglioMuraturaArmata(d);

    r.CsTaglio[c] = e.Cs;
    DatiTaglio& blocco = r.datiTaglio[c];
    // Slots are known by position only. The formwork-block shear check fills the same array and
    // agrees on slots 0, 3 and 4 (shear, area, resistance); the others hold different quantities
    // there.
    blocco.slot[0] = e.V;
    blocco.slot[1] = e.Vm;
    blocco.slot[2] = e.Vs;
    blocco.slot[3] = e.A;
    blocco.slot[4] = e.VR;
    blocco.slot[5] = e.fvd;
    blocco.slot[6] = e.limiteBielle;
    blocco.verificato = e.verificato;
    if (!e.verificato)
        segnaNonVerificato(*this);
}

void PXcalcoliArmata::VerificaOrtogonaleNTEArm(int, Tsetto* setto)
{
    const Tmateriale* mat = materialeDi(setto);
    if (!mat || cond < 1 || cond > 4)
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    const int c = cond - 1;
    RisultatiSetto& r = setto->risultati;
    DatiArmatura& a = r.datiArmatura;

    // The eccentricities of the middle section of load condition 1.
    const double e = eccentricitaOrtogonale(r.Ea[0][1], r.Es[0][1], r.Ev[0][1], setto->esterno);
    const double Nort = r.datiOrtogonale.sforzoNormaleOrt[c];
    // With N = 20 t, e = 0.02 m and a stored moment of 0.1 t m, Mo is 0.4 + 0.1 = 0.5 t m, that is
    // 50000 kg cm. Absolute values make the two parts add up whatever their signs.
    const double Mo = limitaFinito(std::fabs(Nort) * e + std::fabs(r.datiOrtogonale.momentoVerificaOrt[c])) * 100000.0;
    // The end bars of the in-plane design make each of the two layers.
    const double As = 2.0 * a.areaFerriEstremita[c];
    // The characteristic strength, without the factors of the in-plane check.
    const double fd = mat->fk / 10.0;

    EsitoSezione esito;
    VerificaMuraturaNTEOrt(Mo, Nort * 1000.0, As, g.tensioneCalcolo, fd, setto->Lx * 100.0, setto->Ly * 100.0,
                           g.Copriferro * 100.0, esito.zona, esito.Nu, esito.Mu, esito.verificato);
    // Zone 0 means that no point of the resistance domain qualified, so the capacity is recorded
    // as zero.
    a.NUltimoOrtogonale[c] = esito.zona != 0 ? limitaFinito(esito.Nu) : 0.0;
    a.MUltimoOrtogonale[c] = esito.zona != 0 ? limitaFinito(esito.Mu) : 0.0;
    a.verificatoOrtogonale[c] = esito.verificato;
    r.CsOrtogonale[c] = std::fabs(rapportoLimitato(a.MUltimoOrtogonale[c], Mo));
    if (r.CsOrtogonale[c] < 1.0)
        segnaNonVerificato(*this);
}
