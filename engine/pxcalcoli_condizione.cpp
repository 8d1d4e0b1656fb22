// The stages of one seismic load condition, shared by the analysis drivers.
#include "engine/condizionesismica.h"

#include "app/mainwindow.h"

int numeroPianiDi(const PXcalcoli& motore)
{
    const MainWindow* w = motore.finestra();
    return w ? w->piani.size() : 0;
}

void PXcalcoli::CalcolaCondizione(int c)
{
    eseguiCondizioneSismica(*this, c);
}
