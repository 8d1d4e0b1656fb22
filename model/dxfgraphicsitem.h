#pragma once

#include "model/customgraphicfloor.h"

// One imported DWG/DXF drawing under a floor: a group that is moved, turned,
// scaled, faded, locked, stacked and deleted as a whole. Its own square is
// the only part that takes the pointer; the drawing under it is plain items.
class DXFGraphicsItem : public CustomGraphicFloor
{
public:
    explicit DXFGraphicsItem(CustomGraphicFloor* parent = nullptr);
    ~DXFGraphicsItem() override;

    int type() const override;

    // The opacity a new layer starts with, and keeps when it is read from a
    // project file older than the one that stores it.
    static constexpr double opacitaIniziale = 0.7;
};
