#pragma once

#include "engine/pxcalcoli.h"
#include "model/tgeneraliordntc_debarm.h"

class TGeneraliOrdNTC_MArm;

// Engine of formwork-block walls filled with weakly reinforced concrete.
// Its bar data come from the reinforced-masonry engine's record.
class PXcalcoliBlocchi : public PXcalcoli
{
public:
    explicit PXcalcoliBlocchi(MainWindow* parent);
    ~PXcalcoliBlocchi() override;

    // The short reset: working fields of all four conditions, no shear seed.
    void Azzerasolai();

    // Polar stiffness of the floors and TX, TY of the walls, condition
    // `cond`, by the reinforced engine's two passes.
    void CalcForzaOrizzSettoNTE();
    // Lays the distributed bars of a wall L m long into armaturaDiffusa; a
    // spacing that cannot lay them out is reported and leaves the list empty.
    void CreaArmaturaDiffusa(double L);

    // The four checks of one wall for condition `cond`; `piano` is not read.
    // In-plane compression-bending with the design of the end bars and the
    // crushing limit on the mean stress.
    void VerificaPressFlessNTE2005(int piano, Tsetto* setto);
    void VerificaOrtogonaleNTEArm(int piano, Tsetto* setto);
    // In-plane shear of a concrete wall with a variable strut angle.
    void VerificaTaglioNTE_CA(int piano, Tsetto* setto);
    // Slenderness.
    void VerificaInstabilitaNTEArm(int piano, Tsetto* setto);

    // The linear seismic analysis of formwork-block walls, four load
    // conditions, checks on rigid floors only. Expects Ti set and
    // annullaCalcolo cleared; leaves Se and Sve non-negative and cond as it
    // found it.
    void CalcolaNTE2005Arm();
    // The vertical loads of a non-seismic site, load condition 2, with the
    // compression-bending and slenderness checks of the walls of rigid floors.
    void CalcolaNTE2005ArmVerticale();

    TGeneraliOrdNTC_debarm generaliBlocchi;

private:
    // The project's reinforcement record, held by the reinforced-masonry
    // engine of the same window; null without a window.
    const TGeneraliOrdNTC_MArm* datiArmatura() const;
};
