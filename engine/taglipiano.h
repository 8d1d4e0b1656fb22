#pragma once

#include <optional>

#include "engine/ripartizionetaglio.h"

class IstantaneaEdificio;
class PXcalcoli;
struct PianoCalcolo;

// The walk of one floor's storey-shear distribution that the engines share
// around the arithmetic of ripartizionetaglio.h; k is the condition index
// (cond - 1).

// The stiffness sums of floor pc's live walls about its stiffness centre,
// with the polar stiffness kept in Jr[k] of the floor, and what they allow
// against the diagonal of the floor's wall outlines. With `nota`, the sums
// it holds stand for those of the walls (the stiffnesses and the centre
// have not changed since they were found), and an empty one takes them.
RipartizionePiano ripartizioneRigidezze(const IstantaneaEdificio& ed, const PianoCalcolo& pc, int k,
                                        std::optional<RipartizionePiano>* nota = nullptr);

// The shears TX[k] and TY[k] of floor pc's live walls: their shares of the
// storey shears VX and VY.
void assegnaTagliSetti(const IstantaneaEdificio& ed, const PianoCalcolo& pc, const RipartizionePiano& rip, int k,
                       double VX, double VY);

// Floor pc taken as rigid under its seismic storey shear of condition k,
// which acts in X and in Y alike. A floor that cannot resist an acting
// shear fails the run: BarRigid has told the user already, and walls given
// no force would pass.
void ripartisciTaglioRigido(PXcalcoli& m, const IstantaneaEdificio& ed, const PianoCalcolo& pc, int k);
