// The storey shear shared among the walls with the torsion of the floor,
// the actions at the wall base and the mean stress of each wall.
#include "engine/pxcalcoli.h"

#include <cmath>

#include "engine/esitipiano.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/ripartizionetaglio.h"
#include "engine/taglipiano.h"
#include "engine/tracciacalcolo.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

// Takes one snapshot and runs the floors on it one by one; floors that are not live or have no
// walls are turned away by the called method.
void PXcalcoli::CalcForzaOrizzSettoNTE()
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;
    for (int i = 0; i < ed->numeroPiani(); ++i)
        CalcForzaOrizzSettoPiano(*ed, i);
}

// Sets TX and TY of the walls of one floor, which CalAzSettiNTE and CalAzSettiPiano then turn into
// moments. For a shared shear the wall stiffnesses and the floor's centres must be ready, and in a
// seismic run taglioPiano too. The optional nota is only handed on to ripartizioneRigidezze.
void PXcalcoli::CalcForzaOrizzSettoPiano(const IstantaneaEdificio& ed, int i, std::optional<RipartizionePiano>* nota)
{
    if (cond < 1 || cond > 4 || !ed.materialiValidi() || !ed.pianoVivo(i))
        return;
    const int k = cond - 1;
    const PianoCalcolo& pc = ed.piani[size_t(i)];
    if (pc.numSetti == 0)
        return;
    const double Se = generaliCondivisi().ParametriSpettro.Se;
    const int fine = pc.primoSetto + pc.numSetti;
    RisultatiPiano& rp = pc.piano->risultati;

    if (calcoloSismico && !pc.piano->rigido) {
        // A flexible floor does not share: every wall takes the inertia
        // of the load it carries.
        for (int s = pc.primoSetto; s < fine; ++s) {
            RisultatiSetto& r = ed.setti[size_t(s)].setto->risultati;
            // The same value goes in both directions: loads of 1000 and 300 with Se 0.2 give 260
            // in X and 260 in Y. No storey shear or torsion enters here.
            r.TX[k] = r.TY[k] = (r.caricoPermanente + r.caricoVariabile) * Se;
        }
        return;
    }

    const RipartizionePiano rip = ripartizioneRigidezze(ed, pc, k, nota);

    // The seismic storey shear acts in X and in Y alike.
    const double VX = calcoloSismico ? rp.taglioPiano[k] : rp.VX;
    const double VY = calcoloSismico ? rp.taglioPiano[k] : rp.VY;
    // A direction without resisting walls matters only if there is a shear to carry. In that case
    // the user is told and the building is marked as not verified, but the sharing below still
    // goes on.
    if (!rip.resisteY && VY != 0.0) {
        avvisaSenzaSettiResistenti(i, 'Y');
        segnaNonVerificato(*this);
    }
    if (!rip.resisteX && VX != 0.0) {
        avvisaSenzaSettiResistenti(i, 'X');
        segnaNonVerificato(*this);
    }
    assegnaTagliSetti(ed, pc, rip, k, VX, VY);

    // What follows only writes a trace; leaving early spares the loop when nobody reads it, and in
    // seismic runs.
    if (calcoloSismico || !tracciaCalcolo().isDebugEnabled())
        return;
    for (int s = pc.primoSetto; s < fine; ++s) {
        const Tsetto* setto = ed.setti[size_t(s)].setto;
        const RisultatiSetto& r = setto->risultati;
        qCDebug(tracciaCalcolo) << "setto->TX()[cond - (1)] = " << r.TX[k] << r.RigidX << rip.Sx << setto->Yg
                                << rp.Yrigid << rp.Ey[k] << rp.VX << "setto->TY()[cond - (1)] = " << r.TY[k]
                                << r.RigidY << rip.Sy << setto->Xg << rp.Xrigid << rp.Ex[k]
                                << "win->piano(i)->Jr[cond - (1)] = " << rp.Jr[k] << rp.VY;
    }
}

namespace {

// MX, MY and N of the walls [primo, fine) of the snapshot, condition index k.
void azioniSetti(const IstantaneaEdificio& ed, size_t primo, size_t fine, int k, double Sve)
{
    for (size_t i = primo; i < fine; ++i) {
        // The look-ahead stops at the end of the requested range, so a call for one floor does not
        // reach into the walls of the next.
        if (const Tsetto* avanti = i + IstantaneaEdificio::anticipoSetti < fine ? ed.settoAvanti(i) : nullptr) {
            const RisultatiSetto& ra = avanti->risultati;
            anticipa(avanti->vincolo, ra.caricoPermanente, ra.TX[k], ra.TY[k], ra.MX[k], ra.MY[k], ra.N[k]);
        }
        const SettoCalcolo& s = ed.setti[i];
        RisultatiSetto& r = s.setto->risultati;
        const AzioniSetto a = azioniSetto(r.TX[k], r.TY[k], s.altezza, s.setto->vincolo, r.caricoPermanente,
                                          r.caricoVariabile, Sve);
        // These results replace the old ones, whereas CalcolaTensioni adds to them. Moments and
        // axial loads brought down from above must therefore be added after this step, or they are
        // lost.
        r.MX[k] = a.MX;
        r.MY[k] = a.MY;
        r.N[k] = a.N;
    }
}

} // namespace

void PXcalcoli::CalAzSettiNTE()
{
    if (cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;
    // Outside a seismic calculation the vertical ordinate is zero, so the wall actions get no
    // vertical seismic part.
    const double Sve = calcoloSismico ? generaliCondivisi().ParametriSpettro.Sve : 0.0;
    azioniSetti(*ed, 0, ed->setti.size(), cond - 1, Sve);
}

// Same computation as CalAzSettiNTE, limited to one floor and using the caller's snapshot, for
// callers that go through the building floor by floor. TX and TY of that floor must be assigned
// first.
void PXcalcoli::CalAzSettiPiano(const IstantaneaEdificio& ed, int i)
{
    if (cond < 1 || cond > 4 || !ed.materialiValidi() || !ed.pianoVivo(i))
        return;
    const double Sve = calcoloSismico ? generaliCondivisi().ParametriSpettro.Sve : 0.0;
    const PianoCalcolo& pc = ed.piani[size_t(i)];
    azioniSetti(ed, size_t(pc.primoSetto), size_t(pc.primoSetto + pc.numSetti), cond - 1, Sve);
}

// Refreshes the mean stress that ForzeUltimeFlessibili and CalcolaCFlessibile start from, using
// the loads the walls hold at this moment. It belongs after the load transfer, when the walls also
// carry what comes from above.
void PXcalcoli::assegnaSONTE(int i)
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi() || !ed->pianoVivo(i))
        return;
    const PianoCalcolo& pc = ed->piani[size_t(i)];
    for (int s = pc.primoSetto; s < pc.primoSetto + pc.numSetti; ++s) {
        const SettoCalcolo& sc = ed->setti[size_t(s)];
        RisultatiSetto& r = sc.setto->risultati;
        // Permanent and variable loads both count in full: 24000 and 6000 on a wall of 100 by 30
        // give 10.
        r.sigma0 = tensioneMedia(r.caricoPermanente + r.caricoVariabile, sc.lunghezza, sc.spessore);
        r.rapportoGE = rapportoLimitato(sc.materiale->G, sc.materiale->E);
    }
}
