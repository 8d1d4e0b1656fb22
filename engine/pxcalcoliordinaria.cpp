/*
 * Passes construction and the four-condition reset on to the base engine.
 */
#include "engine/pxcalcoliordinaria.h"

PXcalcoliOrdinaria::PXcalcoliOrdinaria(MainWindow* parent)
    : PXcalcoli(parent)
{
}

void PXcalcoliOrdinaria::Azzerasolai()
{
    PXAzzerasolai(4);
}
