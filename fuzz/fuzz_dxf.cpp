// The DXF reader alone, ASCII and binary (the reader tells them by their
// sentinel): any bytes give a drawing or a reader's error, and a drawing
// gives every block's extents.
#include <QByteArray>

#include "exchange/letturadxf.h"
#include "exchange/odbase.h"
#include "exchange/oddbdatabase.h"
#include "exchange/oddbentity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    try {
        const auto db = LetturaDxf::leggi(QByteArray(reinterpret_cast<const char*>(dati), int(n)));
        auto* blocchi = OdDbSymbolTable::cast(db->getBlockTableId().openObject());
        if (!blocchi)
            return 0;
        for (const OdDbObjectId& id : blocchi->record())
            if (auto* b = OdDbBlockTableRecord::cast(id.openObject())) {
                OdGeExtents3d e;
                b->getGeomExtents(e);
            }
    } catch (const OdError&) {
    }
    return 0;
}
