#pragma once

#include <QGraphicsRectItem>
#include <QString>

// Passive floor marker placed by the calculation: M at the centre of mass,
// R at the stiffness centre, F at the centroid of the foundation plan with its
// principal axes. Fixed size in pixels; never reacts to the pointer.
class symbol : public QGraphicsRectItem
{
public:
    enum Tipo { Massa = 2, Rigidezza = 3, Fondazioni = 4 };

    symbol(QString text, QPointF pos, int kind, QGraphicsItem* parent);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;

    QString text;
    int kind;

private:
    double angoloAssi() const;
};
