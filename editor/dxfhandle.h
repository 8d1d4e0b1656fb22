#pragma once

#include "editor/recthandle.h"

// Snap grip on an end, midpoint or vertex of imported drawing geometry.
class dxfHandle : public rectHandle
{
public:
    dxfHandle(unsigned short index, QPointF pos, QGraphicsItem* parent);

    int type() const override;
};
