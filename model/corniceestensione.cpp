/*
 * Paints a rectangle's outline at a cost that does not grow with the zoom. A frame small enough on
 * screen goes to the base class; for a larger one the painted area is mapped back to item
 * coordinates and the sides are cut to it by hand.
 */
#include "model/corniceestensione.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

void CorniceEstensione::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // The comparisons below need left <= right and top <= bottom.
    const QRectF r = rect().normalized();
    const QTransform mondo = painter->worldTransform();
    const QRectF suSchermo = mondo.mapRect(r);
    if (suSchermo.width() <= latoMassimoTratteggiato && suSchermo.height() <= latoMassimoTratteggiato) {
        QGraphicsRectItem::paint(painter, option, widget);
        return;
    }
    bool invertibile = false;
    const QTransform inversa = mondo.inverted(&invertibile);
    const QPaintDevice* dispositivo = painter->device();
    if (!invertibile || !dispositivo)
        return;
    QRectF visibile = inversa.mapRect(QRectF(0, 0, dispositivo->width(), dispositivo->height()));
    // clipBoundingRect is in logical coordinates, so it can be intersected only after the device
    // area is mapped back.
    if (painter->hasClipping())
        visibile &= painter->clipBoundingRect();
    // A margin of a tenth keeps the pen's ends off the painted edge.
    visibile.adjust(-visibile.width() / 10, -visibile.height() / 10, visibile.width() / 10, visibile.height() / 10);
    QPen penna = pen();
    penna.setStyle(Qt::SolidLine);
    painter->setPen(penna);
    painter->setBrush(Qt::NoBrush);
    const double x0 = std::max(r.left(), visibile.left()), x1 = std::min(r.right(), visibile.right());
    const double y0 = std::max(r.top(), visibile.top()), y1 = std::min(r.bottom(), visibile.bottom());
    // A frame from 0 to 100000 seen through 900 to 2100 is drawn from 900 to 2100; x0 > x1 means
    // it lies wholly to one side.
    if (x0 <= x1) {
        for (double y : {r.top(), r.bottom()})
            if (y >= visibile.top() && y <= visibile.bottom())
                painter->drawLine(QLineF(x0, y, x1, y));
    }
    if (y0 <= y1) {
        for (double x : {r.left(), r.right()})
            if (x >= visibile.left() && x <= visibile.right())
                painter->drawLine(QLineF(x, y0, x, y1));
    }
}
