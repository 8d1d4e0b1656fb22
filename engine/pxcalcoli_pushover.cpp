// The pushover of a rigid floor of ordinary masonry: the walls' initial
// stiffness and ultimate force, the floor's stiffness centre, torsion and
// wall displacements of each phase, and the elastic and ultimate phases.
// The arithmetic is engine/pushover.h; these stages find the floor's walls
// and hand them over.
#include "engine/pxcalcoli.h"

#include <algorithm>
#include <cmath>

#include "app/mainwindow.h"
#include "engine/dimensioniedificio.h"
#include "engine/esitipiano.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/pushover.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

namespace {

// Conditions count from 1 while the result arrays count from 0: cond 1 to 4 becomes index 0 to 3
// through cond - 1. Callers test here before they index, so an unset condition such as 0 never
// turns into index -1.
bool condizioneValida(int cond)
{
    return cond >= 1 && cond <= 4;
}

// Phases count from 1 too, and each result array has three phase slots, so phase 2 is kept in slot
// 1.
bool faseValida(int fase)
{
    return fase >= 1 && fase <= 3;
}

// Storey height of floor i: its level less that of the next live floor
// below, its own level on the lowest one.
double altezzaInterpiano(const IstantaneaEdificio& ed, int i)
{
    const CustomGraphicFloor* piano = ed.piani[size_t(i)].piano;
    // Deleted floors are skipped, so the height spans the gap they leave. With levels 3, 6 and 9
    // and the middle floor deleted, the top floor gets 9 - 3 = 6, not 3.
    for (int j = i - 1; j >= 0; --j)
        if (ed.pianoVivo(j))
            return piano->quota - ed.piani[size_t(j)].piano->quota;
    return piano->quota;
}

// Floor `piano` of the snapshot as the pushover reads it, in condition
// `cond`; false on a deleted floor or outside the conditions and phases.
// An empty floor gives a view without walls, which every step leaves as
// it is.
bool vistaPiano(const IstantaneaEdificio* ed, int piano, int cond, int fase, double rappBH, PianoSpinta& v)
{
    // Everything is tested before the first index is formed, and on false v is left untouched, so
    // a caller must not use it then.
    if (!ed || !ed->pianoVivo(piano) || !condizioneValida(cond) || !faseValida(fase))
        return false;
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    // The view points into the model's own results, here and in ss.dati below. What a step writes
    // through it lands directly in the floor and its walls, with no copying back, and the view
    // must not outlive the snapshot or the model.
    v.piano = &pc.piano->risultati;
    v.c = cond - 1;
    v.rappBH = rappBH;
    v.h = altezzaInterpiano(*ed, piano);
    v.setti.clear();
    v.setti.reserve(size_t(pc.numSetti));
    BoxFabbricato box;
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        const SettoCalcolo& s = ed->setti[size_t(k)];
        SettoSpinta ss;
        ss.dati = &s.setto->risultati.datiPushoverSetto;
        ss.Xg = s.setto->Xg;
        ss.Yg = s.setto->Yg;
        ss.H = s.altezza;
        // The projections are taken from the snapshot's length and thickness but with the angle
        // read from the wall itself.
        ss.bX = larghezzaProiettataX(s.lunghezza, s.spessore, angoloAsse(s.setto));
        ss.bY = larghezzaProiettataY(s.lunghezza, s.spessore, angoloAsse(s.setto));
        v.setti.push_back(ss);
        // One box grows over the outline points of all the floor's walls, so its diagonal measures
        // this floor alone and not the building. Outlines spanning 8 by 6 give 10.
        for (const QPointF& p : ed->sagome[size_t(k)].contorno)
            box.allarga(p);
    }
    v.dimensione = box.diagonale();
    return true;
}

// Neither the snapshot nor the index is tested here, so call it only after vistaPiano has returned
// true for the same floor. Without walls the symbol stays where it was.
void posaR(const IstantaneaEdificio* ed, int piano)
{
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    if (pc.numSetti > 0)
        posaSimbolo(pc.piano->simboloR, pc.piano->risultati.Xrigid, pc.piano->risultati.Yrigid);
}

} // namespace

// --- Initial state and ultimate forces ---------------------------------------

void PXcalcoli::azzeraPLXePLY(int piano)
{
    // This owns any snapshot that edificio has to make for the call. It is declared before the
    // view so that it is destroyed after it. The same pattern holds in the methods below.
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    // The phase given here only has to pass the validity test, since the loop clears all three
    // slots itself. The ratio is 0.0 because nothing in this method reads it.
    if (!vistaPiano(edificio(proprio), piano, cond, 1, 0.0, v))
        return;
    for (SettoSpinta& s : v.setti)
        for (int f = 0; f < 3; ++f) {
            s.dati->PLX[v.c][f] = 0;
            s.dati->PLY[v.c][f] = 0;
        }
}

// First step of a floor's push: it fills phase slot 0, from which the stiffness centre of phase 1
// is then found. Kox and Koy have no condition index, so each condition overwrites those of the
// one before.
void PXcalcoli::rigidezzeiniziali(int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    // The materials must be valid because the loop reads G through the wall's material pointer
    // without a further test.
    if (!ed || !ed->pianoVivo(piano) || !condizioneValida(cond) || !ed->materialiValidi())
        return;
    const double rappBH = generaliCondivisi().rappBH;
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    const int c = cond - 1;
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        const SettoCalcolo& s = ed->setti[size_t(k)];
        RisultatiSetto& r = s.setto->risultati;
        // Both conditions are needed for the fixed-ended stiffness: a wall with vincolo 2 on a
        // flexible floor is still computed as not fixed at both ends.
        const bool incastrato = s.setto->vincolo == 2 && pc.piano->rigido;
        const RigidezzeIniziali K = rigidezzeIniziali(s.lunghezza, s.spessore, s.altezza, s.materiale->G,
                                                      r.rapportoGE, angoloAsse(s.setto), incastrato, rappBH);
        r.datiPushoverSetto.Kox = K.Kox;
        r.datiPushoverSetto.Koy = K.Koy;
        r.datiPushoverSetto.Kx[c][0] = K.Kx;
        r.datiPushoverSetto.Ky[c][0] = K.Ky;
    }
}

// Gives each wall its capacities before the push. The ultimate shear and moment are stored per
// condition and later compared with the acting ones by MemorizzaAzioniTaglio and
// MemorizzaAzioniMomento, while Fu is kept for the push itself.
void PXcalcoli::forzeultime(int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->pianoVivo(piano) || !condizioneValida(cond) || !ed->materialiValidi())
        return;
    const double FC = generaliCondivisi().gammaMord;
    const PianoCalcolo& pc = ed->piani[size_t(piano)];
    const int c = cond - 1;
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        const SettoCalcolo& s = ed->setti[size_t(k)];
        RisultatiSetto& r = s.setto->risultati;
        DatiForzaUltima d;
        d.L = s.lunghezza;
        d.t = s.spessore;
        d.H = s.altezza;
        // sigma0 has a single value per wall whereas N is stored per condition, so sigma0 must
        // already be that of the current condition when this runs.
        d.sigma0 = r.sigma0;
        d.N = r.N[c];
        d.fvk = s.materiale->fvk;
        d.fk = s.materiale->fk;
        d.FC = FC;
        d.vincolo = s.setto->vincolo;
        d.irregolare = s.materiale->tipoMuratura != 0;
        // Steel is recognised by the material's name, so renaming a material can change how its
        // walls' ultimate force is computed.
        d.acciaio = materialeAcciaio(s.materiale->nome);
        const ForzaUltima u = forzaUltima(d);
        r.datiTaglio[c].slot[4] = u.Tult;
        r.datiPressoflessione.sigmaPressoflessione[c] = r.sigma0;
        r.datiPressoflessione.MUltimoPressoflessione[c] = u.Mu;
        // Fu has no condition index: it is valid only until this method runs for the next
        // condition.
        r.datiPushoverSetto.Fu = u.Fu;
    }
}

// The two flags select the directions taken into account, here both. A floor that gives no view
// returns 0.0, which a caller cannot tell from a floor that has not moved.
double PXcalcoli::DeformazioneMassima(int piano, int fase)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    return vistaPiano(edificio(proprio), piano, cond, fase, 0.0, v) ? deformazioneMassima(v, fase, true, true) : 0.0;
}

double PXcalcoli::DeformazioneMassimaX(int piano, int fase)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    return vistaPiano(edificio(proprio), piano, cond, fase, 0.0, v) ? deformazioneMassima(v, fase, true, false)
                                                                     : 0.0;
}

double PXcalcoli::DeformazioneMassimaY(int piano, int fase)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    return vistaPiano(edificio(proprio), piano, cond, fase, 0.0, v) ? deformazioneMassima(v, fase, false, true)
                                                                     : 0.0;
}

// --- Stiffness centre, torsion and wall displacements -----------------------

void PXcalcoli::baricentrorigidezze(int fase, int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    PianoSpinta v;
    // The phase is the argument, which hides the member of the same name. A caller can therefore
    // work on a phase other than the current one.
    if (!vistaPiano(ed, piano, cond, fase, generaliCondivisi().rappBH, v))
        return;
    baricentroRigidezze(v, fase);
    // The symbol is placed last because it reads the centre that the step above has just stored.
    posaR(ed, piano);
}

void PXcalcoli::calcolaEccentricita(int fase, int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    if (vistaPiano(edificio(proprio), piano, cond, fase, generaliCondivisi().rappBH, v))
        eccentricitaFase(v, fase);
}

// The direction is unnamed because it has no effect: the polar moment is computed from the view
// and the phase alone.
void PXcalcoli::momentopolare(tdir, int fase, int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    if (vistaPiano(edificio(proprio), piano, cond, fase, generaliCondivisi().rappBH, v))
        momentoPolare(v, fase);
}

void PXcalcoli::calcolaroxroy(tdir d, int fase, int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    if (vistaPiano(edificio(proprio), piano, cond, fase, generaliCondivisi().rappBH, v))
        fattoriTorsione(v, d, fase);
}

void PXcalcoli::calcoladoxdoy(tdir d, int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    // The phase is fixed at 1 whatever the member fase says, and the step itself receives only the
    // direction.
    if (vistaPiano(edificio(proprio), piano, cond, 1, generaliCondivisi().rappBH, v))
        spostamentiLimite(v, d);
}

void PXcalcoli::CalcolaDxrminDyrmin(tdir d, int piano)
{
    // The floor is reached through the window and not the snapshot view, since vistaPiano refuses
    // a deleted floor and the start values below must be set on that one too.
    MainWindow* w = finestra();
    if (!w || piano < 0 || piano >= w->piani.size())
        return;
    // Both start values, also on a deleted floor.
    DatiPushoverPiano& dp = w->piani[piano]->risultati.datiPushoverPiano;
    // Both directions are reset before the search, whichever one is asked for, so no limit from an
    // earlier push or phase survives.
    dp.Dxrmin = spostamentoNonLimitato;
    dp.Dyrmin = spostamentoNonLimitato;
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    // With no phase argument, this reads the member fase, so the caller must have set it to the
    // phase being pushed.
    if (vistaPiano(edificio(proprio), piano, cond, fase, generaliCondivisi().rappBH, v))
        spostamentoPianoLimite(v, d, fase);
}

void PXcalcoli::calcoladxedy(tdir d, int fase, int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    if (vistaPiano(edificio(proprio), piano, cond, fase, generaliCondivisi().rappBH, v))
        spostamentiSetti(v, d, fase);
}

void PXcalcoli::calcolafxefy(tdir d, int fase, int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    if (vistaPiano(edificio(proprio), piano, cond, fase, generaliCondivisi().rappBH, v))
        forzeSetti(v, d, fase);
}

void PXcalcoli::calcolaforzareattiva(tdir d, int fase, int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    if (vistaPiano(edificio(proprio), piano, cond, fase, generaliCondivisi().rappBH, v))
        forzaReattiva(v, d, fase);
}

void PXcalcoli::RicalcolaForzeSpostamenti(double fattore, int piano, tdir d)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    PianoSpinta v;
    // The phase is again the member, so the factor applies to whichever phase FaseElastica or
    // FaseUltima set last.
    if (vistaPiano(edificio(proprio), piano, cond, fase, generaliCondivisi().rappBH, v))
        ricalcolaForzeSpostamenti(v, fattore, d, fase);
}

// --- Elastic and ultimate phases ----------------------------------------------

namespace {

ParametriSpinta parametriSpinta(const PXcalcoli& m, const TGeneraliOrdNTE& g)
{
    ParametriSpinta par;
    par.agMaxSLE = g.agMaxSLE;
    par.limiteSpostamento = m.limiteSpostamento;
    const MainWindow* w = m.finestra();
    // The ultimate drift depends on the code chosen in the main window. Without a window, value 0
    // is used.
    par.driftUltimo = driftUltimo(w ? w->normativa : 0);
    return par;
}

// Copies the building-wide results into the form the phase functions work on. They must start from
// the values reached so far: Calcola sets them once per run, and every floor, direction and
// condition then passes through them.
EsitoSpinta esitoDi(const PXcalcoli& m)
{
    EsitoSpinta e;
    e.PGAcld = m.PGAcld;
    for (int d = 0; d < 2; ++d) {
        e.resistenzaElastica[d] = m.RisultatiPushoverEdificio.resistenzaElastica[d];
        e.resistenzaUltima[d] = m.RisultatiPushoverEdificio.resistenzaUltima[d];
    }
    return e;
}

// Counterpart of esitoDi. Without this call after a phase, what it found for the building would be
// lost with the local copy.
void riportaEsito(PXcalcoli& m, const EsitoSpinta& e)
{
    m.PGAcld = e.PGAcld;
    for (int d = 0; d < 2; ++d) {
        m.RisultatiPushoverEdificio.resistenzaElastica[d] = e.resistenzaElastica[d];
        m.RisultatiPushoverEdificio.resistenzaUltima[d] = e.resistenzaUltima[d];
    }
}

} // namespace

void PXcalcoli::FaseElastica(int piano, tdir d)
{
    // The member is set before the guard, so it stays at 1 even when the floor is refused. It also
    // brings the phase back from 2 when the Y push follows the X push.
    fase = 1;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    const TGeneraliOrdNTE& g = generaliCondivisi();
    PianoSpinta v;
    if (!vistaPiano(ed, piano, cond, fase, g.rappBH, v))
        return;
    EsitoSpinta e = esitoDi(*this);
    faseElastica(v, d, parametriSpinta(*this, g), e);
    riportaEsito(*this, e);
    posaR(ed, piano);
}

// Continues from what FaseElastica left in the floor and its walls, so it must follow it for the
// same floor and direction. After the X push, spingiPiano saves the X results before the Y push
// starts.
void PXcalcoli::FaseUltima(int piano, tdir d)
{
    fase = 2;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    const TGeneraliOrdNTE& g = generaliCondivisi();
    PianoSpinta v;
    if (!vistaPiano(ed, piano, cond, fase, g.rappBH, v))
        return;
    EsitoSpinta e = esitoDi(*this);
    faseUltima(v, d, parametriSpinta(*this, g), e);
    riportaEsito(*this, e);
    // Placed again after this phase, so the symbol shows the stiffness centre as it stands at the
    // end of the push.
    posaR(ed, piano);
}

void PXcalcoli::plasticizzazione(tdir d, int fase, int piano)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    PianoSpinta v;
    // The leading :: is required: inside the class the plain name finds this method and hides the
    // free function. Only the ultimate drift is taken from the parameters.
    if (vistaPiano(edificio(proprio), piano, cond, fase, g.rappBH, v))
        ::plasticizzazione(v, d, fase, parametriSpinta(*this, g).driftUltimo);
}
