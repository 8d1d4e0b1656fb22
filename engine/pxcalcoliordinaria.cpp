#include "engine/pxcalcoliordinaria.h"

PXcalcoliOrdinaria::PXcalcoliOrdinaria(MainWindow* parent)
    : PXcalcoli(parent)
{
}
