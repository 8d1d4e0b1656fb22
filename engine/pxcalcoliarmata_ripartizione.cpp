// The seismic storey shear shared among the walls of reinforced masonry:
// translation plus torsion about the stiffness centre on every floor, since
// these walls are checked on rigid floors only.
#include "engine/pxcalcoliarmata.h"

#include "engine/istantaneaedificio.h"
#include "engine/taglipiano.h"

void PXcalcoliArmata::CalcForzaOrizzSettoNTE()
{
    if (cond < 1 || cond > 4)
        return;
    const int k = cond - 1;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;

    for (const PianoCalcolo& pc : ed->piani) {
        if (!pc.vivo || pc.numSetti == 0)
            continue;
        ripartisciTaglioRigido(*this, *ed, pc, k);
    }
}
