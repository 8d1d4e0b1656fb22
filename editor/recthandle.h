#pragma once

#include <QGraphicsRectItem>

// Grip on an end, corner or vertex of an element; a child of the element it
// controls. It keeps its size in pixels at every zoom.
class rectHandle : public QGraphicsRectItem
{
public:
    rectHandle(unsigned short index, QPointF pos, QGraphicsItem* parent);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;

    // A typed position (parent coordinates): the grip goes there and
    // reshapes its element as a drag does, snapping included, whether or not
    // it is selected.
    void portaA(QPointF posizione);

    unsigned short index;
    bool hovered = false;
    // Made because the pointer came near its element, and never selected:
    // the editor takes such grips back when the pointer leaves.
    bool delPuntatore = false;

protected:
    rectHandle(unsigned short index, QPointF pos, const QRectF& rettangolo, QGraphicsItem* parent);

    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void rimodellaGenitore(QPointF posizione);
};
