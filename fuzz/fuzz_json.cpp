// The JSON import, from its menu action.
#include <QAction>

#include "ambiente.h"
#include "ui_mainwindow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    Ambiente& a = Ambiente::uno();
    a.nomeDaDare = a.scrivi(dati, n, ".json");
    a.finestra->ui->actionJSON->trigger();
    return 0;
}
