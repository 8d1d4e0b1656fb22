#pragma once

#include "engine/pxcalcoli.h"

// Engine of ordinary masonry. Its drivers are the base stages; it also
// carries what all three kinds share (general data, colour scale,
// capacities and risk classification).
class PXcalcoliOrdinaria : public PXcalcoli
{
public:
    explicit PXcalcoliOrdinaria(MainWindow* parent);

    // The short reset: working fields of all four conditions, no shear seed.
    // The ordinary drivers are base stages and call the base reset.
    void Azzerasolai();
};
