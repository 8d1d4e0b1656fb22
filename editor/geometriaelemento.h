#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QVector>

class QGraphicsItem;

// The shape of an element that its grips reshape: the axis, half-width,
// outline and derived fields of a thick line, wall or strip; the vertices of
// a polygon; the camera line; and where its grips and labels stand. A grip
// drag is undone by swapping this with the element's present shape, so the
// element follows whether or not its grip is selected at that moment.
class GeometriaElemento
{
public:
    // True for the elements whose grips reshape them.
    static bool rimodellabile(const QGraphicsItem* elemento);

    // The present shape of `elemento`, which must be rimodellabile.
    explicit GeometriaElemento(QGraphicsItem* elemento);

    QGraphicsItem* elemento() const { return m_elemento; }

    // Gives the element the kept shape and keeps the one it had.
    void scambia();

private:
    struct Forma {
        QLineF linea;
        double semiLarghezza = 0.0;
        QPolygonF poligono;
        QPolygonF contorno;
        double Lx = 0.0, Ly = 0.0, Xg = 0.0, Yg = 0.0, angolo = 0.0;
        QVector<QPointF> posizioniFigli;
    };

    Forma leggi() const;
    void applica(const Forma& f);

    QGraphicsItem* m_elemento;
    Forma m_forma;
};
