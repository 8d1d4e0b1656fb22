#pragma once

#include "engine/pxcalcoli.h"
#include "model/tgeneraliordntc_debarm.h"

// Engine of formwork-block walls filled with weakly reinforced concrete.
// Its bar data come from the reinforced-masonry engine's record.
class PXcalcoliBlocchi : public PXcalcoli
{
public:
    explicit PXcalcoliBlocchi(MainWindow* parent);
    ~PXcalcoliBlocchi() override;

    // The short reset: working fields of all four conditions, no shear seed.
    void Azzerasolai();

    TGeneraliOrdNTC_debarm generaliBlocchi;
};
