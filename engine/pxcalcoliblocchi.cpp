#include "engine/pxcalcoliblocchi.h"

PXcalcoliBlocchi::PXcalcoliBlocchi(MainWindow* parent)
    : PXcalcoli(parent)
    , generaliBlocchi(nullptr)
{
}

PXcalcoliBlocchi::~PXcalcoliBlocchi() = default;

void PXcalcoliBlocchi::Azzerasolai()
{
    PXAzzerasolai(4);
}
