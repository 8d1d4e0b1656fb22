#pragma once

#include <QGraphicsItem>

// The number each model item class adds to QGraphicsItem::UserType in type().
// The project file stores these numbers, so they never change.
enum class TipoElemento : int {
    CustomLineItem = 1,
    CustomPolygonItem = 2,
    CustomGraphicFloor = 3,
    GridRect = 4,
    rectHandle = 5,
    Tsetto = 6,
    Tfondrec = 7,
    LabelItem = 8,
    cameraHandle = 9,
    TPolCar = 10,
    cameraItem = 11,
    symbol = 12,
    customLuceItem = 13,
    DXFGraphicsItem = 14,
    dxfHandle = 15,
    // Never stored: a file holds each of its lines as a line item's record.
    LineeImportate = 16,
};

constexpr int tipoDi(TipoElemento t)
{
    return QGraphicsItem::UserType + int(t);
}

// Exact match: a subclass with its own number never passes for its base.
inline bool eDiTipo(const QGraphicsItem* item, TipoElemento t)
{
    return item && item->type() == tipoDi(t);
}
