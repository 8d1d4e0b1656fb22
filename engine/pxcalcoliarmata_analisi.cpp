// The analyses of reinforced masonry, and what the analyses of reinforced
// masonry and of formwork-block walls share.
#include "engine/analisiarmata.h"

#include "app/mainwindow.h"
#include "engine/numerisicuri.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "engine/spettro.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

namespace {

// The spectra of both limit states at the first period Ti, NTC 2008
// §3.2.3, as the linear analysis of ordinary masonry takes them: the design
// spectrum of the ultimate limit state reduced by eta = 1 / q.
void calcolaSpettri(TGeneraliOrdNTE& g, double etaSLU)
{
    TGeneraliOrdNTE::Spettro& sp = g.ParametriSpettro;
    sp.agSLU = g.agMax;
    sp.agSLE = g.agMaxSLE;
    const ParametriStatoLimite slu = parametriStatoLimite(g.catSuolo, g.agMax, g.f0, g.tcInizio);
    const ParametriStatoLimite sle = parametriStatoLimite(g.catSuolo, g.agMaxSLE, g.f0SLE, g.tcInizioSLE);
    sp.Ss = slu.SS;
    sp.Cc = slu.CC;
    sp.TB = slu.TB;
    sp.TC = slu.TC;
    sp.TD = slu.TD;
    sp.Fv = slu.Fv;
    sp.SsSLE = sle.SS;
    sp.CcSLE = sle.CC;
    sp.TBSLE = sle.TB;
    sp.TCSLE = sle.TC;
    sp.TDSLE = sle.TD;
    sp.FvSLE = sle.Fv;

    const double T = g.Ti;
    sp.Se = limitaFinito(ordinataOrizzontale(T, g.agMax, slu.SS * g.st, etaSLU, g.f0, slu.TB, slu.TC, slu.TD));
    sp.SeSLE = limitaFinito(ordinataOrizzontale(T, g.agMaxSLE, sle.SS * g.st, 1.0, g.f0SLE, sle.TB, sle.TC, sle.TD));
    if (g.sismaVerticale != 0) {
        sp.Sve = limitaFinito(ordinataVerticale(T, g.agMax, g.st, 2.0 / 3.0, slu.Fv));
        sp.SveSLE = limitaFinito(ordinataVerticale(T, g.agMaxSLE, g.st, 1.0, sle.Fv));
    } else {
        sp.Sve = 0.0;
        sp.SveSLE = 0.0;
    }
}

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

bool suoloConSpettro(PXcalcoli& m)
{
    if (categoriaSuoloValida(generaliProgetto(m).catSuolo))
        return true;
    // Outside table 3.2.V the spectrum would be zero and every wall would
    // pass.
    AmbitoRicalcolo::avvisa(QStringLiteral("Categoria di suolo non valida"),
                            QStringLiteral("La categoria di suolo deve essere una tra A, B, C, D ed E: "
                                           "il calcolo sismico non è stato eseguito."));
    m.annullaCalcolo = true;
    return false;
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

    int pianiVivi = 0;
    for (int i = 0; i < ed.numeroPiani(); ++i)
        pianiVivi += ed.pianoVivo(i) ? 1 : 0;
    // NTC §7.3.3.2: lambda 0.85 with at least three storeys above ground.
    g.ParametriSpettro.lambda = (pianiVivi - (m.primoPianoInterrato ? 1 : 0)) > 2 ? 0.85 : 1.0;

    m.CalcDimensioniFabbricato();
    calcolaSpettri(g, g.fs > 0.0 ? 1.0 / g.fs : 1.0);
}

bool preparaFondazioni(PXcalcoli& m)
{
    MainWindow* w = m.finestra();
    // With no strip this clears the foundation results and hides the marker.
    m.baricentroFond();
    const bool fondazioni = w && w->pianoFondazioni && w->pianoFondazioni->risultatiFondazioni.areaFondazioni > 0.0;
    if (fondazioni)
        m.MomInerFond();
    return fondazioni;
}

void derivaPiano(PXcalcoli& m, const IstantaneaEdificio& ed, int piano, int c, double scalaSLE)
{
    MainWindow* w = m.finestra();
    if (!w || !ed.pianoVivo(piano) || c < 1 || c > 4)
        return;
    PXcalcoli& condiviso = motoreCondiviso(m);
    CustomGraphicFloor* p = ed.piani[size_t(piano)].piano;
    RisultatiPiano& rp = p->risultati;
    // The ultimate displacements scaled to the serviceability spectrum.
    rp.deformazionePiano[c - 1] = limitaFinito(m.DeformazioneMassimaLineare(piano) * scalaSLE);
    rp.deformazionePianoX[c - 1] = m.DeformazioneMassimaLineareX(piano);
    rp.deformazionePianoY[c - 1] = m.DeformazioneMassimaLineareY(piano);

    const int sotto = m.CercaPianoInferiore(piano);
    const double h = sotto >= 0 ? p->quota - w->piani[sotto]->quota : p->quota;
    const double d = rp.deformazionePiano[c - 1];
    if (d > 0.0) {
        // The ground acceleration at which the storey drift d / h reaches
        // this engine's limit, by linear scaling.
        const double candidato =
            rapportoLimitato(generaliProgetto(m).agMaxSLE * m.limiteSpostamento, rapportoLimitato(d, h));
        if (condiviso.PGAcld > candidato)
            condiviso.PGAcld = candidato;
    }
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
