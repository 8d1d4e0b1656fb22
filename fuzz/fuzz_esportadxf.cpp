// A fuzzed project that opens is painted in the shown window and exported,
// as ASCII (an even size) or binary DXF; every export reads back through
// the import's reader.
#include <QFile>

#include <cstdio>

#include "ambiente.h"
#include "exchange/esportazionedxf.h"
#include "exchange/letturadxf.h"
#include "exchange/odbase.h"
#include "exchange/oddbdatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    Ambiente& a = Ambiente::uno();
    MainWindow& w = *a.finestra;
    static const bool mostrata = (w.show(), true);
    Q_UNUSED(mostrata);
    if (!w.loadFile(a.scrivi(dati, n, ".pltw")))
        return 0;
    w.grab();
    const int tipo = n % 2 == 0 ? 1 : 2;
    const QString esportato = a.cartella.filePath(tipo == 1 ? QStringLiteral("esportato.dxf")
                                                            : QStringLiteral("esportato_binario.dxf"));
    const QString errore = EsportazioneDxf::esporta(&w, tipo, 5, esportato);
    if (!errore.isEmpty())
        return 0;
    try {
        LetturaDxf::leggiFile(esportato);
    } catch (const OdError& e) {
        std::fprintf(stderr, "il disegno esportato non si rilegge: %s\n", qPrintable(e.description()));
        std::abort();
    }
    return 0;
}
