// The seismic storey shear shared among the walls of reinforced masonry:
// translation plus torsion about the stiffness centre on every floor, since
// these walls are checked on rigid floors only.
#include "engine/pxcalcoliarmata.h"

#include <cmath>

#include "engine/dimensioniedificio.h"
#include "engine/esitipiano.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/ripartizionetaglio.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

namespace {

// The diagonal (m) of the box of the floor's wall outlines: the scale of
// the lever arms against which a polar stiffness is told from rounding.
double diagonalePiano(const IstantaneaEdificio& ed, const PianoCalcolo& pc)
{
    BoxFabbricato box;
    for (int s = pc.primoSetto; s < pc.primoSetto + pc.numSetti; ++s)
        for (const QPointF& p : ed.sagome[size_t(s)].contorno)
            box.allarga(p);
    if (box.maxX < box.minX)
        return 0.0;
    return std::hypot(box.maxX - box.minX, box.maxY - box.minY) * 0.01;
}

} // namespace

void PXcalcoliArmata::CalcForzaOrizzSettoNTE()
{
    if (cond < 1 || cond > 4)
        return;
    const int k = cond - 1;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;

    for (int i = 0; i < ed->numeroPiani(); ++i) {
        const PianoCalcolo& pc = ed->piani[size_t(i)];
        if (!pc.vivo || pc.numSetti == 0)
            continue;
        const int fine = pc.primoSetto + pc.numSetti;
        RisultatiPiano& rp = pc.piano->risultati;

        double Sx = 0.0, Sy = 0.0, Jr = 0.0;
        for (int s = pc.primoSetto; s < fine; ++s) {
            const Tsetto* setto = ed->setti[size_t(s)].setto;
            const RisultatiSetto& r = setto->risultati;
            const double dx = setto->Xg - rp.Xrigid;
            const double dy = setto->Yg - rp.Yrigid;
            Sx += r.RigidX;
            Sy += r.RigidY;
            Jr += r.RigidX * dy * dy + r.RigidY * dx * dx;
        }
        rp.Jr[k] = limitaFinito(Jr);
        // Without polar stiffness the torsion term goes, and a direction
        // without stiffness shares nothing, as in the ordinary distribution.
        const RipartizionePiano rip = ripartizionePiano(Sx, Sy, Jr, diagonalePiano(*ed, pc));
        const double V = rp.taglioPiano[k];
        // BarRigid has already told the user; walls given no force would
        // pass while the floor cannot resist.
        if (V != 0.0 && (!rip.resisteX || !rip.resisteY))
            segnaNonVerificato(*this);

        for (int s = pc.primoSetto; s < fine; ++s) {
            Tsetto* setto = ed->setti[size_t(s)].setto;
            RisultatiSetto& r = setto->risultati;
            const QuoteSetto q = quoteSetto(rip, r.RigidX, r.RigidY, setto->Xg - rp.Xrigid, setto->Yg - rp.Yrigid,
                                            rp.Ex[k], rp.Ey[k]);
            r.TX[k] = limitaFinito(q.fX * V);
            r.TY[k] = limitaFinito(q.fY * V);
        }
    }
}
