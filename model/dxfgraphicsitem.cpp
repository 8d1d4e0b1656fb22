#include "model/dxfgraphicsitem.h"

#include "model/tipoelemento.h"

DXFGraphicsItem::DXFGraphicsItem(CustomGraphicFloor* parent)
    : CustomGraphicFloor(parent)
{
    // Unlike a floor the layer shows its square, so the user has something
    // to grab; the fading multiplies into the whole drawing beneath it.
    setFlag(QGraphicsItem::ItemHasNoContents, false);
    setOpacity(opacitaIniziale);
    setAcceptHoverEvents(false);
}

DXFGraphicsItem::~DXFGraphicsItem() = default;

int DXFGraphicsItem::type() const
{
    return tipoDi(TipoElemento::DXFGraphicsItem);
}
