// The four checks of a formwork-block wall for the current load condition:
// in-plane compression-bending with the design of the end bars, out of
// plane, in-plane shear and slenderness.
#include "engine/istantaneaedificio.h"
#include "engine/pxcalcoliblocchi.h"

#include <algorithm>
#include <cmath>

#include "app/mainwindow.h"
#include "engine/armatura.h"
#include "engine/blocchi.h"
#include "engine/esitipiano.h"
#include "engine/numerisicuri.h"
#include "engine/ripartizionetaglio.h"
#include "model/tgeneraliordntc_marm.h"
#include "model/contestodisegno.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

// Combines two limits, bending with the designed end bars and crushing under the mean stress, and
// keeps the lower factor. Nothing is written when the wall, the window, the bar data or the
// material is missing, or when cond is outside 1 to 4.
void PXcalcoliBlocchi::VerificaPressFlessNTE2005(int, Tsetto* setto)
{
    MainWindow* w = finestra();
    const TGeneraliOrdNTC_MArm* a = datiArmatura();
    if (!setto || !w || !a || cond < 1 || cond > 4)
        return;
    const Tmateriale* mat = materialeDi(setto);
    if (!mat)
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    const int c = cond - 1;
    RisultatiSetto& r = setto->risultati;
    DatiArmatura& d = r.datiArmatura;

    const double fd = resistenzaProgettoMuratura(mat->fk, g.gammaMord, mat->gammaEmme);  // kg/cm2
    const double M = momentoNelPiano(r.MX[c], r.MY[c], angoloAsse(setto));
    const double N = r.N[c];
    const double L = setto->Lx;
    // The strength reduction is taken on the thickness: 0.30 m with a coefficient of 0.8 counts as
    // 0.24 m.
    const double tRidotto = setto->Ly * a->coeffRidResistenza;

    // Has to come before the design below, whose section trials count the distributed bars as well
    // as the end bars.
    CreaArmaturaDiffusa(L);
    const int n = armaturaDiffusa.numeroFerri;
    // The list holds positions along the wall, each with one bar per layer: 10 positions in 2
    // layers are 20 bars.
    d.numeroFerriDiffusi = n * a->num_strati_vert;
    d.areaFerriDiffusi = n * a->num_strati_vert * areaBarra(a->diam_vert);

    // The distributed bars may verify the wall alone: the design starts
    // without end bars.
    const ProgettoFerriEstremita p = progettaFerriEstremita(0, areaBarra(a->diam_prin), [&](double As) {
        EsitoSezione e;
        VerificaMuraturaNTE(M * 100000.0, N * 1000.0, As, g.tensioneCalcolo, fd, tRidotto * 100.0, L * 100.0,
                            e.zona, e.Nu, e.Mu, e.verificato);
        return e;
    });
    d.numeroFerriEstremita[c] = p.numeroFerri;
    d.areaFerriEstremita[c] = p.area;
    d.NUltimo[c] = limitaFinito(p.NUltimo);
    d.MUltimo[c] = limitaFinito(p.MUltimo);

    const double flessione = fattorePressoflessione(d.MUltimo[c], M * 100000.0);
    // N is in t and the area in m2, so fd goes back from kg/cm2 to t/m2 with the factor 10.
    const double schiacciamento = fattoreSchiacciamento(N, tRidotto * L, fd * 10.0, a->num_strati_vert);
    r.CsPressoflessione[c] = std::min(flessione, schiacciamento);
    // Written as a negated comparison so that a factor that is not a number counts as failed;
    // exactly 1 passes.
    if (!(r.CsPressoflessione[c] >= 1.0))
        segnaNonVerificato(*this);
}

// Bends the wall across its thickness with the distributed bars alone; the end bars designed in
// plane take no part, so unlike reinforced masonry this check does not depend on that design.
void PXcalcoliBlocchi::VerificaOrtogonaleNTEArm(int, Tsetto* setto)
{
    MainWindow* w = finestra();
    const TGeneraliOrdNTC_MArm* a = datiArmatura();
    if (!setto || !w || !a || cond < 1 || cond > 4)
        return;
    const Tmateriale* mat = materialeDi(setto);
    if (!mat)
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    const int c = cond - 1;
    RisultatiSetto& r = setto->risultati;
    const DatiOrtogonale& o = r.datiOrtogonale;

    // The middle section of condition 1.
    const double e = eccentricitaOrtogonale(r.Ea[0][1], r.Es[0][1], r.Ev[0][1], setto->esterno);
    // Kept in t m here; the factor 100000 is applied both in the section check and in the safety
    // ratio, and the two must stay alike.
    const double Mo = std::fabs(o.sforzoNormaleOrt[c]) * e + std::fabs(o.momentoVerificaOrt[c]);

    const double L = setto->Lx;
    const double t = setto->Ly;
    // Out of plane the wall's length is the section width, so the reduction falls on the length
    // and the thickness stays whole as the depth.
    const double b = L * a->coeffRidResistenza;
    // A single row of bars stands in the middle of the thickness.
    const double dp = a->num_strati_vert == 1 ? t / 2.0 : a->copriferro_vert;

    // Laid out again because the seismic driver runs the in-plane check on all walls of a floor
    // first, which leaves the last wall's bars in the list.
    CreaArmaturaDiffusa(L);
    const double As = armaturaDiffusa.numeroFerri * areaBarra(a->diam_vert);

    int zona = 0;
    double Nu = 0.0, Mu = 0.0;
    bool verificato = false;
    VerificaMuraturaNTEOrt(Mo * 100000.0, o.sforzoNormaleOrt[c] * 1000.0, As, g.tensioneCalcolo, mat->fk / 10.0,
                           b * 100.0, t * 100.0, dp * 100.0, zona, Nu, Mu, verificato);
    DatiArmatura& d = r.datiArmatura;
    d.NUltimoOrtogonale[c] = limitaFinito(Nu);
    d.MUltimoOrtogonale[c] = limitaFinito(Mu);
    d.verificatoOrtogonale[c] = verificato;
    r.CsOrtogonale[c] = std::fabs(rapportoLimitato(d.MUltimoOrtogonale[c], Mo * 100000.0));
    if (!(r.CsOrtogonale[c] >= 1.0))
        segnaNonVerificato(*this);
}

// Compares the amplified shear along the wall with the resistance from taglioBlocchi, in t and m.
// The analysis must have set amplificazioneTaglio beforehand.
void PXcalcoliBlocchi::VerificaTaglioNTE_CA(int, Tsetto* setto)
{
    MainWindow* w = finestra();
    const TGeneraliOrdNTC_MArm* a = datiArmatura();
    if (!setto || !w || !a || cond < 1 || cond > 4)
        return;
    const Tmateriale* mat = materialeDi(setto);
    if (!mat)
        return;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    const int c = cond - 1;
    RisultatiSetto& r = setto->risultati;

    const double L = setto->Lx;
    const double t = setto->Ly;
    const double angolo = angoloAsse(setto);
    // Each component is projected on the wall's axis and taken as absolute, so the two cannot
    // cancel. At angle 0 with TX = 10 t and a behaviour factor of 3, the amplification is (3 + 1)
    // / 2 = 2 and V is 20 t.
    const double V = limitaFinito((std::fabs(r.TX[c] * std::cos(angolo)) + std::fabs(r.TY[c] * std::sin(angolo)))
                                  * amplificazioneTaglio);
    const double A = L * t * a->coeffRidResistenza;
    const double sigma = tensioneMedia(r.N[c], L, t * a->coeffRidResistenza);
    const double fcd = resistenzaProgettoMuratura(mat->fk, g.gammaMord, mat->gammaEmme) * 10.0;  // t/m2
    const double alfaC = coefficienteBiella(sigma, fcd);
    const double AswFyd = forzaStaffe(a->diam_oriz, a->num_ferri, g.tensioneCalcolo);
    const TaglioBlocchi tb = taglioBlocchi(alfaC, t, fcd, AswFyd, a->dist_fra, L - g.Copriferro);

    r.CsTaglio[c] = rapportoLimitato(tb.VR, V);
    DatiTaglio& d = r.datiTaglio[c];
    d.slot[0] = V;
    d.slot[1] = sigma;
    d.slot[2] = tb.omega;
    d.slot[3] = A;
    d.slot[4] = tb.VR;
    d.slot[5] = tb.cotTheta;
    d.slot[6] = alfaC;
    d.slot[7] = tb.VRsd;
    d.slot[8] = tb.VRcd;
    // Decided on the forces and not on CsTaglio: a wall with neither shear nor resistance passes,
    // since 0 >= 0.
    d.verificato = tb.VR >= std::fabs(V);
    if (!d.verificato)
        segnaNonVerificato(*this);
}

// Reads the axial force of the current condition and hands the whole calculation to
// snellezzaBlocchi, then copies its outcome into the wall.
void PXcalcoliBlocchi::VerificaInstabilitaNTEArm(int, Tsetto* setto)
{
    MainWindow* w = finestra();
    const TGeneraliOrdNTC_MArm* a = datiArmatura();
    if (!setto || !w || !a || cond < 1 || cond > 4)
        return;
    const Tmateriale* mat = materialeDi(setto);
    if (!mat)
        return;
    const int c = cond - 1;
    RisultatiSetto& r = setto->risultati;

    const Snellezza s = snellezzaBlocchi(r.N[c], setto->Lx, setto->Ly, setto->Lz, mat->fk, mat->gammaEmme,
                                         a->num_strati_vert);
    DatiInstabilita& d = r.datiInstabilita;
    d.rapportoNAfcd[c] = s.nu;
    d.snellezzaLimite[c] = s.limite;
    // Radius of gyration and free length have one value per wall, so each condition overwrites
    // them, while the other results are kept per condition.
    d.raggioInerzia = s.raggioInerzia;
    d.lunghezzaLibera = s.lunghezzaLibera;
    d.snellezza[c] = s.snellezza;
    d.CsInstabilita[c] = s.Cs;
    // The verdict is the wall's alone: the shear block keeps the shear
    // check's mark.
    if (!s.verificata)
        segnaNonVerificato(*this);
}
