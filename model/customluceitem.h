#pragma once

#include <QGraphicsEllipseItem>

// The light marker: a yellow disc with a red rim, 16 pixels at every zoom,
// standing at the plan position of the 3D light. Moving it moves the light.
class customLuceItem : public QGraphicsEllipseItem
{
public:
    explicit customLuceItem(QGraphicsItem* parent = nullptr);

    int type() const override;

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
};
