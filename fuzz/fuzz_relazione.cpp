// The report window reopening a saved report.
#include "ambiente.h"
#include "report/reportwindow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    Ambiente& a = Ambiente::uno();
    static ReportWindow* relazione = new ReportWindow;
    relazione->loadFile(a.scrivi(dati, n, ".html"));
    relazione->grab();
    return 0;
}
