#include "exchange/oddbentity_dumper.h"

// Texts, multi-line texts and block inserts of an imported drawing are not
// drawn yet: their handlers keep their places in the registry (an insert's
// handler also hides the block-reference base of other classes) and make
// no item.
void OdDbText_Dumper::dump(OdDbEntity*, int, CustomGraphicFloor*) const {}
void OdDbMText_Dumper::dump(OdDbEntity*, int, CustomGraphicFloor*) const {}
void OdDbBlockReference_Dumper::dump(OdDbEntity*, int, CustomGraphicFloor*) const {}
