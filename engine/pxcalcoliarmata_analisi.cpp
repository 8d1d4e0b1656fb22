// The analyses of reinforced masonry, and what the analyses of reinforced
// masonry and of formwork-block walls share.
#include "engine/analisiarmata.h"

#include "app/mainwindow.h"
#include "engine/esitipiano.h"
#include "engine/numerisicuri.h"
#include "engine/preparazionesismica.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

namespace {

PXcalcoli& motoreCondiviso(PXcalcoli& m)
{
    MainWindow* w = m.finestra();
    return w && w->calcoliOrdinaria ? static_cast<PXcalcoli&>(*w->calcoliOrdinaria) : m;
}

// What these runs read but only the ordinary-masonry analyses write goes
// back to what a new item holds, so no result follows an earlier run of
// another kind: the ultimate shear and mean stress that seed the shear
// factor of each condition, and the floors' pushover forces, which the
// colour classes of a non-linear analysis type compare with the storey
// shear (at 1e99 they never govern). These runs compute no overturning:
// a factor of 1e99 leaves the colour to the checks they make.
void azzeraValoriOrdinaria(const IstantaneaEdificio& ed)
{
    for (const SettoCalcolo& s : ed.setti) {
        RisultatiSetto& r = s.setto->risultati;
        r.datiPushoverSetto.Fu = 0.0;
        r.sigma0 = 0.0;
        for (double& cs : r.CsRibaltamento)
            cs = infinitoCalcolo;
    }
    for (const PianoCalcolo& p : ed.piani) {
        if (!p.vivo)
            continue;
        for (auto& condizione : p.piano->risultati.datiPushoverPiano.forzaReattivaPiano)
            for (double& f : condizione)
                f = infinitoCalcolo;
    }
}

} // namespace

TGeneraliOrdNTE& generaliProgetto(PXcalcoli& m)
{
    return motoreCondiviso(m).datiGenerali;
}

bool pianoVerificato(const IstantaneaEdificio& ed, int i)
{
    if (!ed.pianoVivo(i))
        return false;
    const PianoCalcolo& pc = ed.piani[size_t(i)];
    return pc.numSetti > 0 && pc.piano->rigido;
}

void segnaPianoNonVerificabile(PXcalcoli& m, const IstantaneaEdificio& ed, int piano, int cond)
{
    if (!ed.pianoVivo(piano) || cond < 1 || cond > 4)
        return;
    const PianoCalcolo& pc = ed.piani[size_t(piano)];
    if (pc.numSetti <= 0)
        return;
    const int c = cond - 1;
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        RisultatiSetto& r = ed.setti[size_t(k)].setto->risultati;
        DatiArmatura& a = r.datiArmatura;
        a.numeroFerriEstremita[c] = 0.0;
        a.areaFerriEstremita[c] = 0.0;
        a.NUltimo[c] = 0.0;
        a.MUltimo[c] = 0.0;
        a.NUltimoOrtogonale[c] = 0.0;
        a.MUltimoOrtogonale[c] = 0.0;
        a.verificatoOrtogonale[c] = false;
        r.datiTaglio[c] = DatiTaglio();
        r.CsPressoflessione[c] = 0.0;
        r.CsTaglio[c] = 0.0;
        r.CsOrtogonale[c] = 0.0;
        r.datiInstabilita.CsInstabilita[c] = 0.0;
    }
    segnaNonVerificato(m);
    m.memorizzacolori2(piano);
}

void segnaTuttoVerificato(PXcalcoli& m)
{
    m.tuttoVerificato = true;
    motoreCondiviso(m).tuttoVerificato = true;
}

const IstantaneaEdificio* iniziaAnalisiArmata(PXcalcoli& m)
{
    MainWindow* w = m.finestra();
    if (!w || !m.ambitoRicalcolo)
        return nullptr;
    if (!m.PrendiIstantanea())
        return nullptr;
    const IstantaneaEdificio* ed = m.ambitoRicalcolo->istantanea.get();
    if (!ed)
        return nullptr;
    // The floors manager sets the flag on calcoliOrdinaria only; every
    // engine counts the storeys above ground the same way.
    m.primoPianoInterrato = motoreCondiviso(m).primoPianoInterrato;
    azzeraValoriOrdinaria(*ed);
    return ed;
}

void preparaSismicaArmata(PXcalcoli& m, const IstantaneaEdificio& ed)
{
    PXcalcoli& condiviso = motoreCondiviso(m);
    TGeneraliOrdNTE& g = condiviso.datiGenerali;
    condiviso.PGAcld = infinitoCalcolo;
    m.calcoloSismico = true;
    m.gammaQ = 1.0;
    m.gammaG = 1.0;
    segnaTuttoVerificato(m);
    g.ParametriSpettro.moltiplicatoreSpettro = 1.0;

    g.ParametriSpettro.lambda = fattoreLambda(ed, m.primoPianoInterrato);

    m.CalcDimensioniFabbricato();
    // As the linear analysis of ordinary masonry takes them: reduced by
    // 1 / q, the vertical action by 1 / 1.5.
    calcolaSpettri(g, g.fs > 0.0 ? 1.0 / g.fs : 1.0, 2.0 / 3.0);
}

double& PGAcldProgetto(PXcalcoli& m)
{
    return motoreCondiviso(m).PGAcld;
}

void preparaAnalisiSismica(PXcalcoliArmata&)
{
}

void verifichePianoSismiche(PXcalcoliArmata& m, const IstantaneaEdificio& ed, int piano)
{
    const PianoCalcolo& pc = ed.piani[size_t(piano)];
    const int fine = pc.primoSetto + pc.numSetti;
    // The out-of-plane check takes the end bars the in-plane design chose.
    for (int k = pc.primoSetto; k < fine; ++k)
        m.VerificaPressFlessNTE2005(piano, ed.setti[size_t(k)].setto);
    for (int k = pc.primoSetto; k < fine; ++k)
        m.VerificaTaglioNTEArm(piano, ed.setti[size_t(k)].setto);
    for (int k = pc.primoSetto; k < fine; ++k)
        m.VerificaOrtogonaleNTEArm(piano, ed.setti[size_t(k)].setto);
}

void verifichePianoVerticali(PXcalcoliArmata& m, const IstantaneaEdificio& ed, int piano)
{
    const PianoCalcolo& pc = ed.piani[size_t(piano)];
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k)
        m.VerificaPressFlessNTE2005(piano, ed.setti[size_t(k)].setto);
}

void PXcalcoliArmata::CalcolaNTE2005Arm()
{
    analisiSismicaArmata(*this);
}

void PXcalcoliArmata::CalcolaNTE2005ArmVerticale()
{
    analisiVerticaleArmata(*this);
}
