// A fuzzed project that opens is painted in the shown window and exported,
// as ASCII (an even size) or binary DXF; every export reads back through
// the import's reader.
#include "ambiente.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    Ambiente& a = Ambiente::uno();
    MainWindow& w = *a.finestra;
    static const bool mostrata = (w.show(), true);
    Q_UNUSED(mostrata);
    if (!w.loadFile(a.scrivi(dati, n, ".pltw")))
        return 0;
    w.grab();
    a.esportaERileggi(n % 2 == 0 ? 1 : 2);
    return 0;
}
