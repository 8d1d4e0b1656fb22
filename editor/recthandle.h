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

// A grip is made whole before it joins its owner: a flag set on an item
// already in a scene makes the scene's index look for it among all the
// items not yet indexed. It takes the owner's selectable and movable flags,
// as switching mode gives every grip.
void attaccaManiglia(rectHandle* maniglia, QGraphicsItem* proprietario);
// Deletes the owner's grips, and nothing else of its children.
void eliminaManiglie(QGraphicsItem* proprietario);
