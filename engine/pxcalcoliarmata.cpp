#include "engine/pxcalcoliarmata.h"

#include "app/mainwindow.h"

PXcalcoliArmata::PXcalcoliArmata(MainWindow* parent)
    : PXcalcoli(parent)
    , generaliArmata(nullptr)
{
    // Reinforced masonry tolerates a larger storey drift than the other kinds.
    limiteSpostamento = limiteSpostamentoNormativa(1, parent ? parent->normativa : 0);
}

PXcalcoliArmata::~PXcalcoliArmata() = default;
