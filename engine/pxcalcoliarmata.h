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

    TGeneraliOrdNTC_MArm generaliArmata;
};
