#pragma once

#include <QLineF>

#include "editor/recthandle.h"

// Snap grip on an end, midpoint or vertex of imported drawing geometry.
class dxfHandle : public rectHandle
{
public:
    dxfHandle(unsigned short index, QPointF pos, QGraphicsItem* parent);

    int type() const override;
};

// The three grips of an imported line, on its ends and its midpoint, with
// the indices primo, primo + 1 and primo + 2, made whole before they join
// their owner: a flag set on an item already in the scene makes Qt search
// every item still waiting for the index, and an import of many lines would
// grow with the square of them.
void attaccaManiglieLinea(QGraphicsItem* proprietario, const QLineF& linea, int primo, bool delPuntatore);
