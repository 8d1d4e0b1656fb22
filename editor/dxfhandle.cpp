/*
 * Makes snap grips that keep their size on screen at any zoom, and hangs three of them on an
 * imported line.
 */
#include "editor/dxfhandle.h"

#include "model/lineeimportate.h"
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

void attaccaManiglieLinea(QGraphicsItem* proprietario, const QLineF& linea, int primo, bool delPuntatore)
{
    const auto punti = LineeImportate::puntiManiglie(linea);
    for (int k = 0; k < 3; ++k) {
        auto* h = new dxfHandle(static_cast<unsigned short>(primo + k), punti[size_t(k)], nullptr);
        h->setZValue(zManiglieImportate);
        // With this off, Qt does not report the grip's position changes to itemChange.
        h->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        h->delPuntatore = delPuntatore;
        // Has to stay last, after the flags; from here on the owner deletes the grip.
        h->setParentItem(proprietario);
    }
}
