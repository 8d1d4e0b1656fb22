// The DXF reader alone, ASCII and binary (the reader tells them by their
// sentinel): any bytes give a drawing or a reader's error, and a drawing
// lists its layers, blocks and layouts.
#include <QByteArray>

#include "exchange/conversionikit.h"
#include "exchange/letturadxf.h"
#include "exchange/odbase.h"
#include "exchange/oddbdatabase.h"
#include "exchange/oddbentity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    try {
        const auto db = LetturaDxf::leggi(QByteArray(reinterpret_cast<const char*>(dati), int(n)));
        for (const OdDbObjectId& tabella : {db->getBlockTableId(), db->getLayerTableId()})
            if (auto* t = OdDbSymbolTable::cast(tabella.openObject()))
                for (const OdDbObjectId& id : t->record())
                    if (auto* r = OdDbSymbolTableRecord::cast(id.openObject()))
                        toQString(r->getName());
        for (OdDbLayout* l : db->layouts())
            toQString(l->getLayoutName());
    } catch (const OdError&) {
    }
    return 0;
}
