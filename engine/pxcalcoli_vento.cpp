// The analysis of ordinary masonry on a non-seismic site: the vertical
// loads alone (condition 2), then with the wind on the external walls
// (condition 1), with the vertical-load and compression-bending checks.
#include "engine/pxcalcoli.h"

#include <optional>
#include <vector>

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/condizionesismica.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/preparazionesismica.h"
#include "engine/vento.h"
#include "model/contestodisegno.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

namespace {

// Floor i of the snapshot holds a live wall.
bool conSetti(const IstantaneaEdificio& ed, int i)
{
    // The index into piani is reached only after pianoVivo has accepted i, so callers can pass a
    // floor index without testing it first.
    return ed.pianoVivo(i) && ed.piani[size_t(i)].numSetti > 0;
}

// Builds one entry per snapshot floor in the same order, so CalcAzVentoPiano can copy results back
// by index. The surfaces come from the floors' stored results: CalcAzVento calls this just after
// clearing them, CalcAzVentoPiano once they are filled.
std::vector<PianoVento> pianiVento(const IstantaneaEdificio& ed)
{
    std::vector<PianoVento> v(size_t(ed.numeroPiani()));
    for (int i = 0; i < ed.numeroPiani(); ++i) {
        const PianoCalcolo& pc = ed.piani[size_t(i)];
        PianoVento& p = v[size_t(i)];
        p.vivo = pc.vivo;
        p.conElementi = pc.vivo && pc.numSetti > 0;
        // Height and surfaces are read for dead floors too, so each snapshot entry needs its piano
        // set.
        p.quota = pc.piano->quota;
        p.superficieX = pc.piano->risultati.superficieVentoX;
        p.superficieY = pc.piano->risultati.superficieVentoY;
    }
    return v;
}

void avvisaTerzoMedio(const Tsetto& setto, int piano, int cond)
{
    AmbitoRicalcolo::avvisa(QStringLiteral("Mancanza di setti resistenti"),
                            QStringLiteral("L'eccentricita' trasversale E2 del Setto ") + setto.nome
                                + QStringLiteral(", del piano ") + QString::number(piano)
                                + QStringLiteral(", della condizione di carico ") + QString::number(cond)
                                + QStringLiteral(", supera il terzo medio"));
}

} // namespace

// Adds up the surfaces of the external walls floor by floor, then turns the two building sums into
// total forces along X and Y. VX and VY are left at zero here; CalcAzVentoPiano fills them from
// the totals and must run afterwards.
void PXcalcoli::CalcAzVento()
{
    // Cleared before the early returns, so a run without a window or a snapshot leaves zero totals
    // instead of those of an earlier run.
    totaliVento = TotaliVento();
    sommaSuperficieVentoX = sommaSuperficieVentoY = 0.0;
    MainWindow* w = finestra();
    if (!w)
        return;
    // Goes through the window's own list, so floors skipped by the loop below, such as buried ones
    // or those without walls, also end with zero surface and force.
    for (CustomGraphicFloor* p : w->piani) {
        RisultatiPiano& r = p->risultati;
        r.superficieVentoX = r.superficieVentoY = r.VX = r.VY = 0.0;
    }
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;

    // An underground lowest floor offers nothing to the wind, whichever
    // index it has once the floors below it are deleted.
    const std::vector<PianoVento> piani = pianiVento(*ed);
    const int i0 = primoPianoEsposto(piani.data(), int(piani.size()), primoPianoInterrato);
    // A negative i0 means no exposed floor: the loop then starts at the floor count and does
    // nothing. With 3 floors, i0 = -1 starts at 3, while i0 = 1 visits floors 1 and 2.
    for (int i = i0 < 0 ? ed->numeroPiani() : i0; i < ed->numeroPiani(); ++i) {
        if (!conSetti(*ed, i))
            continue;
        const PianoCalcolo& pc = ed->piani[size_t(i)];
        SuperficieVento pareti;
        for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
            const SettoCalcolo& s = ed->setti[size_t(k)];
            if (!s.setto->esterno)
                continue;
            const SuperficieVento sp = superficieParete(s.lunghezza, s.altezza, angoloAsse(s.setto));
            pareti.X += sp.X;
            pareti.Y += sp.Y;
        }
        const SuperficieVento delPiano = superficiePiano(pareti);
        RisultatiPiano& r = pc.piano->risultati;
        r.superficieVentoX = limitaFinito(delPiano.X);
        r.superficieVentoY = limitaFinito(delPiano.Y);
        sommaSuperficieVentoX += r.superficieVentoX;
        sommaSuperficieVentoY += r.superficieVentoY;
    }
    // Limited again because adding values that are each finite can still overflow.
    sommaSuperficieVentoX = limitaFinito(sommaSuperficieVentoX);
    sommaSuperficieVentoY = limitaFinito(sommaSuperficieVentoY);

    const TGeneraliOrdNTE& g = generaliCondivisi();
    totaliVento.forzaVentoX = forzaVento(g.C1, g.C2, g.PresVento, sommaSuperficieVentoX);
    totaliVento.forzaVentoY = forzaVento(g.C1, g.C2, g.PresVento, sommaSuperficieVentoY);
}

void PXcalcoli::CalcAzVentoPiano()
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    std::vector<PianoVento> piani = pianiVento(*ed);
    // Takes the same primoPianoInterrato as CalcAzVento, so surfaces and floor forces start from
    // the same notion of the buried floor.
    forzeVentoPiani(piani.data(), int(piani.size()), primoPianoInterrato, totaliVento.forzaVentoX,
                    totaliVento.forzaVentoY);
    for (int i = 0; i < ed->numeroPiani(); ++i) {
        RisultatiPiano& r = ed->piani[size_t(i)].piano->risultati;
        r.VX = piani[size_t(i)].VX;
        r.VY = piani[size_t(i)].VY;
    }
}

// Strength check of an external wall at mid-height, section index 1. The eccentricities are fixed
// to condition 1 while the axial force follows cond, so the two agree when cond is 1, as
// CalcolaNTE2005Vento calls it.
void PXcalcoli::VerifiNormEstNTE2005(int i, Tsetto* setto)
{
    MainWindow* w = finestra();
    if (!setto || !w || cond < 1 || cond > 4)
        return;
    // Lowered before the remaining exits, so a wall without material or beyond the middle third
    // does not keep a pass from an earlier run.
    setto->risultati.verificatoVentoNormale = false;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    const Tmateriale* mat = materialeDi(setto);
    if (!ed || !conSetti(*ed, i) || !mat)
        return;
    RisultatiSetto& r = setto->risultati;
    const double t = setto->Ly;
    // Mid-height, condition 1: the section the wind bends most.
    const double E2 = eccentricitaEsterno(r.Ea[0][1], r.Es[0][1], r.Ev[0][1]);
    // With a thickness of 0.30 the middle third ends 0.05 from the centre line. Beyond it the wall
    // fails outright and no phi is looked up.
    if (fuoriTerzoMedio(E2, t)) {
        avvisaTerzoMedio(*setto, i, cond);
        tuttoVerificato = false;
        return;
    }
    const double phi = EstraiPhiTabella(E2, setto->Lz, t);
    const EsitoVerticale v = verificaEsterno(E2, setto->Lx, t, phi, mat->fk, generaliCondivisi().gammaMord,
                                             mat->gammaEmme, r.NSezione[cond - 1][1]);
    r.datiPressoflessione.MPressoflessione[cond - 1] = v.m;
    r.verificatoVentoNormale = v.verificato;
    if (!v.verificato)
        tuttoVerificato = false;
}

// Counterpart for internal walls, at the base, section index 2. No wind eccentricity Ev enters the
// sum.
void PXcalcoli::VerifiNormIntNTE(int i, Tsetto* setto)
{
    MainWindow* w = finestra();
    if (!setto || !w || cond < 1 || cond > 4)
        return;
    setto->risultati.verificatoVentoNormale = false;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    const Tmateriale* mat = materialeDi(setto);
    if (!ed || !conSetti(*ed, i) || !mat)
        return;
    RisultatiSetto& r = setto->risultati;
    const double t = setto->Ly;
    // At the base, condition 1.
    const double E = eccentricitaInterno(r.Ea[0][2], r.Es[0][2]);
    if (fuoriTerzoMedio(E, t)) {
        avvisaTerzoMedio(*setto, i, cond);
        tuttoVerificato = false;
        return;
    }
    // E has done its work in the middle-third test; phi is taken for a centred load, so it depends
    // on height and thickness alone.
    const double phi = EstraiPhiTabella(0.0, setto->Lz, t);
    const EsitoVerticale v = verificaInterno(setto->Lx, t, phi, mat->fk, generaliCondivisi().gammaMord,
                                             mat->gammaEmme, r.NSezione[cond - 1][2]);
    r.datiPressoflessione.MPressoflessione[cond - 1] = v.m;
    r.verificatoVentoNormale = v.verificato;
    if (!v.verificato)
        tuttoVerificato = false;
}

void PXcalcoli::VerificaPressFlessNTE2005Vento(int i, Tsetto* setto)
{
    MainWindow* w = finestra();
    if (!setto || !w || cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    const Tmateriale* mat = materialeDi(setto);
    if (!ed || !conSetti(*ed, i) || !mat)
        return;
    RisultatiSetto& r = setto->risultati;
    const int c = cond - 1;
    const double L = setto->Lx;
    const double t = setto->Ly;
    const double H = setto->Lz;
    // The vertical loads' own eccentricity at the base, condition 2, in
    // either condition: the wind adds its in-plane share through Eb.
    const double et = eccentricitaPressoflessione(r.Ea[1][2], r.Es[1][2]);
    // Two reductions of the same height H: phiT over the thickness t for bending out of the plane,
    // phiL over the length L for bending in the plane.
    const double phiT = EstraiPhiTabella(et, H, t);
    const double phiL = EstraiPhiTabella(r.Eb[c][2], H, L);
    const EsitoPressoflessioneVento v = verificaPressoflessioneVento(L, t, phiT, phiL, mat->fk,
                                                                     generaliCondivisi().gammaMord, mat->gammaEmme,
                                                                     r.N[c]);
    r.datiOrtogonale.sigmaMediaOrt[c] = v.sigmaMedia;
    r.datiOrtogonale.sforzoUltimoOrt[c] = v.sforzoUltimo;
    r.CsOrtogonale[c] = v.Cs;
    if (!v.verificato)
        tuttoVerificato = false;
}

void PXcalcoli::CalcolaNTE2005Vento()
{
    MainWindow* w = finestra();
    if (!w)
        return;
    // A run called on its own is a recalculation of its own: one walk of
    // the model, each message once over both combinations.
    std::optional<AmbitoRicalcolo> ambitoProprio;
    // The optional lives until the method returns, so a scope opened here covers both conditions;
    // one already opened by the caller is reused.
    if (!ambitoRicalcolo)
        ambitoProprio.emplace(*this);
    if (!PrendiIstantanea())
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    const int numPiani = numeroPianiDi(*this);

    // Every stage reads this flag: a run that finds it set from a seismic
    // analysis would mix the spectrum into the wind.
    calcoloSismico = false;
    gammaQ = 1.5;
    gammaG = 1.3;
    // Reset once, ahead of both conditions: the checks can only lower it, so a failure in
    // condition 2 survives the pass for condition 1.
    tuttoVerificato = true;
    const int condPrima = cond;

    CalcDimensioniFabbricato();
    const bool fondazioni = preparaFondazioni(*this);

    // Condition 2 must come first: the compression-bending check of condition 1 reads the
    // eccentricities of condition 2. The order also leaves the wind surfaces and forces in the
    // floor results, which the pass for condition 2 zeroes.
    for (int c : {2, 1}) {
        cond = c;
        Azzerasolai();
        SommaCaricoPol();
        // A search upwards from -1 finds the lowest usable floor; a negative answer means there is
        // none to distribute loads on.
        if (CercaPianoSuperiore(-1) >= 0)
            Distribuiscicarichi();
        CalAzOrizzNTE(c);
        if (c == 2) {
            // The vertical loads alone: no horizontal force on any floor.
            for (int i = 0; i < numPiani; ++i) {
                if (!conSetti(*ed, i))
                    continue;
                RisultatiPiano& r = ed->piani[size_t(i)].piano->risultati;
                r.superficieVentoX = r.superficieVentoY = r.VX = r.VY = 0.0;
            }
            CalcRigidSetto();
            BarRigid();
            BarMasse();
        } else {
            CalcAzVento();
            CalcAzVentoPiano();
            CalcRigidSetto();
            BarRigid();
            BarMasseNTE();
        }
        // Both branches have set VX and VY by now. The wall shears, moments and eccentricities
        // come before the checks, which read them from the wall results.
        CalcForzaOrizzSettoNTE();
        CalAzSettiNTE();
        DistribuisciMomenti();
        CalcoloEccentricita();

        // Walks down from one past the top floor until the search returns a negative index.
        for (int i = CercaPianoInferiore(numPiani); i >= 0; i = CercaPianoInferiore(i)) {
            if (!conSetti(*ed, i))
                continue;
            const PianoCalcolo& pc = ed->piani[size_t(i)];
            for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
                Tsetto* setto = ed->setti[size_t(k)].setto;
                if (c == 1) {
                    if (setto->esterno)
                        VerifiNormEstNTE2005(i, setto);
                    else
                        VerifiNormIntNTE(i, setto);
                }
                VerificaPressFlessNTE2005Vento(i, setto);
                // Condition 2 has no horizontal force on the floors, so shear is checked with the
                // wind alone. With calcoloSismico false the strength is divided by gammaEmme and
                // gammaMord: for tipoMuratura 0, fvk0 = 0.2 and sigma = 0.5 give 0.2 + 0.4 * 0.5 =
                // 0.4, and factors 2 and 1 leave fvd = 0.2.
                if (c == 1)
                    VerificaTaglioNTE(i, setto);
            }
            // Called once all walls of the floor have their results for this condition.
            memorizzacolori2(i);
        }

        if (fondazioni) {
            calcolaAzTotali();
            CalcolaPressioniMaxMin();
        }
    }
    // The stages take the condition from this member, so the caller's value is put back; the early
    // returns above happen before it changes.
    cond = condPrima;
}
