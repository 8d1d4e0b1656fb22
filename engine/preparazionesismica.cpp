/*
 * Prepares the spectrum and foundation data of a seismic run and turns each condition's
 * displacements into storey drifts. calcolaSpettri writes the ordinates into the project's data,
 * ordinateAssolute copies their magnitudes, segnaCondizione overwrites them with signed values for
 * each condition and ripristinaOrdinate puts the magnitudes back. The copy must therefore be taken
 * after calcolaSpettri. derivaPiano works on one floor and one condition at a time, and its PGAcld
 * carries the lowest value from call to call.
 */
#include "engine/preparazionesismica.h"

#include <cmath>

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/pxcalcoli.h"
#include "engine/spettro.h"
#include "model/customgraphicfloor.h"
#include "model/tgeneraliordnte.h"

bool suoloConSpettro(PXcalcoli& m, const TGeneraliOrdNTE& g)
{
    if (categoriaSuoloValida(g.catSuolo))
        return true;
    // Outside table 3.2.V the spectrum would be zero and every wall would
    // pass.
    AmbitoRicalcolo::avvisa(QStringLiteral("Categoria di suolo non valida"),
                            QStringLiteral("La categoria di suolo deve essere una tra A, B, C, D ed E: "
                                           "il calcolo sismico non è stato eseguito."));
    m.annullaCalcolo = true;
    return false;
}

double fattoreLambda(const IstantaneaEdificio& ed, bool primoPianoInterrato)
{
    int pianiVivi = 0;
    for (int i = 0; i < ed.numeroPiani(); ++i)
        pianiVivi += ed.pianoVivo(i) ? 1 : 0;
    // With the first floor underground, 3 live floors count as 2 and give 1.0, while 4 count as 3
    // and give 0.85.
    return (pianiVivi - (primoPianoInterrato ? 1 : 0)) > 2 ? 0.85 : 1.0;
}

void calcolaSpettri(TGeneraliOrdNTE& g, double etaSLU, double etaVerticaleSLU)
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
    // limitaFinito keeps a NaN or an infinity out of the stored ordinates. The soil factor here is
    // SS times st, while the vertical ordinates below take st alone.
    sp.Se = limitaFinito(ordinataOrizzontale(T, g.agMax, slu.SS * g.st, etaSLU, g.f0, slu.TB, slu.TC, slu.TD));
    sp.SeSLE = limitaFinito(ordinataOrizzontale(T, g.agMaxSLE, sle.SS * g.st, 1.0, g.f0SLE, sle.TB, sle.TC, sle.TD));
    if (g.sismaVerticale != 0) {
        sp.Sve = limitaFinito(ordinataVerticale(T, g.agMax, g.st, etaVerticaleSLU, slu.Fv));
        sp.SveSLE = limitaFinito(ordinataVerticale(T, g.agMaxSLE, g.st, 1.0, sle.Fv));
    } else {
        // Written explicitly so that ordinates of an earlier run with the vertical action do not
        // remain.
        sp.Sve = 0.0;
        sp.SveSLE = 0.0;
    }
}

OrdinateSpettro ordinateAssolute(const TGeneraliOrdNTE& g)
{
    return {std::fabs(g.ParametriSpettro.Se), std::fabs(g.ParametriSpettro.Sve)};
}

void segnaCondizione(TGeneraliOrdNTE& g, const OrdinateSpettro& o, int c)
{
    // The signs are put on the magnitudes in o, not on what g holds, so the conditions can be set
    // in any order or repeated.
    g.ParametriSpettro.Se = (c == 2 || c == 4) ? -o.Se : o.Se;
    g.ParametriSpettro.Sve = c >= 3 ? -o.Sve : o.Sve;
}

void ripristinaOrdinate(TGeneraliOrdNTE& g, const OrdinateSpettro& o)
{
    g.ParametriSpettro.Se = o.Se;
    g.ParametriSpettro.Sve = o.Sve;
}

double scalaSLE(const TGeneraliOrdNTE& g)
{
    // The absolute value makes the scale the same in every condition: SeSLE 0.1 with Se -0.4 gives
    // 0.25.
    return g.ParametriSpettro.Se != 0.0 ? std::fabs(g.ParametriSpettro.SeSLE / g.ParametriSpettro.Se) : 0.0;
}

bool conFondazioni(const MainWindow* w)
{
    return w && w->pianoFondazioni && w->pianoFondazioni->risultatiFondazioni.areaFondazioni > 0.0;
}

bool preparaFondazioni(PXcalcoli& m)
{
    // Comes before the test, which reads the foundation area from the results that this call
    // clears when there is no strip.
    m.baricentroFond();
    const bool fondazioni = conFondazioni(m.finestra());
    if (fondazioni)
        m.MomInerFond();
    return fondazioni;
}

void derivaPiano(PXcalcoli& m, const IstantaneaEdificio& ed, int piano, int c, double scala, double agSLE,
                 double& PGAcld)
{
    MainWindow* w = m.finestra();
    // On a bad floor or condition the results and PGAcld stay as they were; c - 1 indexes the
    // arrays below.
    if (!w || !ed.pianoVivo(piano) || c < 1 || c > 4)
        return;
    CustomGraphicFloor* p = ed.piani[size_t(piano)].piano;
    RisultatiPiano& rp = p->risultati;
    const PXcalcoli::DeformazioniMassime dm = m.DeformazioniMassimeLineari(piano);
    rp.deformazionePiano[c - 1] = limitaFinito(dm.entrambe * scala);
    rp.deformazionePianoX[c - 1] = dm.X;
    rp.deformazionePianoY[c - 1] = dm.Y;

    const int sotto = m.CercaPianoInferiore(piano);
    // With no floor below, the height is measured from elevation 0.
    const double h = sotto >= 0 ? p->quota - w->piani[sotto]->quota : p->quota;
    const double d = rp.deformazionePiano[c - 1];
    if (d > 0.0) {
        // The ground acceleration at which the storey drift d / h reaches
        // the limit, by linear scaling.
        const double candidato = rapportoLimitato(agSLE * m.limiteSpostamento, rapportoLimitato(d, h));
        if (PGAcld > candidato)
            PGAcld = candidato;
    }
}
