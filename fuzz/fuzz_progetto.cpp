// The project reader, as the open action reaches it.
#include "ambiente.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    Ambiente& a = Ambiente::uno();
    a.finestra->loadFile(a.scrivi(dati, n, ".pltw"));
    return 0;
}
