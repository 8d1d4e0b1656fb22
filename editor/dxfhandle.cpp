#include "editor/dxfhandle.h"

#include "model/tipoelemento.h"

dxfHandle::dxfHandle(unsigned short i, QPointF pos, QGraphicsItem* parent)
    : rectHandle(i, pos, parent)
{
    setVisible(true);
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
}

int dxfHandle::type() const
{
    return tipoDi(TipoElemento::dxfHandle);
}
