#pragma once

#include "editor/recthandle.h"

// Grip on an end of the camera line: larger than the others and always drawn,
// blue on the eye, red on the observed point.
class cameraHandle : public rectHandle
{
public:
    cameraHandle(unsigned short index, QPointF pos, QGraphicsItem* parent);

    int type() const override;
};
