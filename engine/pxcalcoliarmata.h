#pragma once

#include "engine/pxcalcoli.h"
#include "model/tgeneraliordntc_marm.h"

// Engine of reinforced masonry. Its reinforcement record is the project's:
// the formwork-block engine reads its bar data from here too.
class PXcalcoliArmata : public PXcalcoli
{
public:
    explicit PXcalcoliArmata(MainWindow* parent);
    ~PXcalcoliArmata() override;

    // Polar stiffness of the floors and TX, TY of the walls, condition
    // `cond`: the rigid-floor share of the seismic storey shear on every
    // floor with walls, flexible or not, in every run.
    void CalcForzaOrizzSettoNTE();

    // The checks of one wall for condition `cond`; `piano` is not read.
    // In-plane compression-bending with the design of the end bars.
    void VerificaPressFlessNTE2005(int piano, Tsetto* setto);
    // In-plane shear with the horizontal bars.
    void VerificaTaglioNTEArm(int piano, Tsetto* setto);
    // Out-of-plane compression-bending with the end bars that the in-plane
    // design of the same condition chose: runs after it.
    void VerificaOrtogonaleNTEArm(int piano, Tsetto* setto);

    // The linear seismic analysis of reinforced masonry, four load
    // conditions, checks on rigid floors only. Expects Ti set and
    // annullaCalcolo cleared; leaves Se and Sve non-negative and cond as it
    // found it.
    void CalcolaNTE2005Arm();
    // The vertical loads of a non-seismic site, load condition 2, with the
    // compression-bending check of the walls of rigid floors.
    void CalcolaNTE2005ArmVerticale();

    TGeneraliOrdNTC_MArm generaliArmata;
};
