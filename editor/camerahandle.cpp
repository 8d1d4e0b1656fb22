/*
 * Makes a camera grip 16 units wide, centred on its position, red for index 1 and blue otherwise.
 */
#include "editor/camerahandle.h"

#include <QPen>

#include "model/tipoelemento.h"

cameraHandle::cameraHandle(unsigned short i, QPointF pos, QGraphicsItem* parent)
    : rectHandle(i, pos, QRectF(-8, -8, 16, 16), parent)
{
    setPen(i == 1 ? QPen(Qt::red, 3, Qt::SolidLine) : QPen(Qt::blue, 4, Qt::SolidLine));
}

int cameraHandle::type() const
{
    return tipoDi(TipoElemento::cameraHandle);
}
