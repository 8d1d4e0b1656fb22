#pragma once

#include <QGraphicsTextItem>

// The red name of a wall, strip or load polygon; a child of its element,
// the same size on screen at every zoom.
class LabelItem : public QGraphicsTextItem
{
public:
    explicit LabelItem(QGraphicsItem* parent);
    LabelItem(const QString& text, QGraphicsItem* parent);
    ~LabelItem() override;

    int type() const override;
};
