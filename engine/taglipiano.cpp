/*
 * Shares a floor's storey shear among its walls in two passes over the same run of ed.setti. The
 * first sums the wall stiffnesses about Xrigid, Yrigid, and ripartizionePiano turns the sums into
 * shares; the second applies those shares to write TX[k] and TY[k]. The centre and the stiffnesses
 * must be in place before the first pass and stay unchanged until the second ends.
 */
#include "engine/taglipiano.h"

#include "engine/dimensioniedificio.h"
#include "engine/esitipiano.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

RipartizionePiano ripartizioneRigidezze(const IstantaneaEdificio& ed, const PianoCalcolo& pc, int k,
                                        std::optional<RipartizionePiano>* nota)
{
    RisultatiPiano& rp = pc.piano->risultati;
    // Stored sums spare the walk, yet Jr[k] is still written because each condition has its own
    // slot.
    if (nota && *nota) {
        rp.Jr[k] = limitaFinito((*nota)->Jr);
        return **nota;
    }
    const int fine = pc.primoSetto + pc.numSetti;
    double Sx = 0.0, Sy = 0.0, Jr = 0.0;
    for (int s = pc.primoSetto; s < fine; ++s) {
        if (const Tsetto* avanti = ed.settoAvanti(size_t(s)))
            anticipa(avanti->Xg, avanti->risultati.RigidX);
        const Tsetto* setto = ed.setti[size_t(s)].setto;
        const RisultatiSetto& r = setto->risultati;
        const double dx = setto->Xg - rp.Xrigid;
        const double dy = setto->Yg - rp.Yrigid;
        Sx += r.RigidX;
        Sy += r.RigidY;
        // X stiffness turns on the arm in y and Y stiffness on the arm in x: RigidX 100 at dy 3
        // and RigidY 50 at dx 2 add 900 + 200 = 1100.
        Jr += r.RigidX * dy * dy + r.RigidY * dx * dx;
    }
    rp.Jr[k] = limitaFinito(Jr);
    const RipartizionePiano p = ripartizionePiano(Sx, Sy, Jr, pc.diagonale);
    if (nota)
        *nota = p;
    return p;
}

void assegnaTagliSetti(const IstantaneaEdificio& ed, const PianoCalcolo& pc, const RipartizionePiano& rip, int k,
                       double VX, double VY)
{
    const RisultatiPiano& rp = pc.piano->risultati;
    for (int s = pc.primoSetto; s < pc.primoSetto + pc.numSetti; ++s) {
        if (const Tsetto* avanti = ed.settoAvanti(size_t(s)))
            anticipa(avanti->Xg, avanti->risultati.RigidX, avanti->risultati.TX[k], avanti->risultati.TY[k]);
        Tsetto* setto = ed.setti[size_t(s)].setto;
        RisultatiSetto& r = setto->risultati;
        const QuoteSetto q = quoteSetto(rip, r.RigidX, r.RigidY, setto->Xg - rp.Xrigid, setto->Yg - rp.Yrigid,
                                        rp.Ex[k], rp.Ey[k]);
        r.TX[k] = limitaFinito(q.fX * VX);
        r.TY[k] = limitaFinito(q.fY * VY);
    }
}

void ripartisciTaglioRigido(PXcalcoli& m, const IstantaneaEdificio& ed, const PianoCalcolo& pc, int k)
{
    const RipartizionePiano rip = ripartizioneRigidezze(ed, pc, k);
    const double V = pc.piano->risultati.taglioPiano[k];
    // With no shear there is nothing to resist, so the run is not failed. A failure does not stop
    // the work: the walls still get their shares below.
    if (V != 0.0 && (!rip.resisteX || !rip.resisteY))
        segnaNonVerificato(m);
    assegnaTagliSetti(ed, pc, rip, k, V, V);
}
