#pragma once

#include <QGraphicsRectItem>

// The dashed frame of an imported drawing's extents. Qt lays a dashed
// outline's dashes along its whole length, on screen or not: the frame of a
// drawing kilometres wide, seen at a high zoom, would take minutes to paint.
// Beyond a size on screen the frame is drawn solid, and only the stretch of
// each side that crosses the painted area.
class CorniceEstensione : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;

    // Pixels: a side longer on screen is drawn solid.
    static constexpr double latoMassimoTratteggiato = 65536.0;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
