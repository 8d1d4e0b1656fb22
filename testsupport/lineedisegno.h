#pragma once

#include <QLineF>
#include <QPen>
#include <QVector>

class QGraphicsItem;

// One line of an imported drawing as a test sees it, whether a run of lines
// holds it or a line item of its own.
struct LineaDisegno {
    QLineF linea;  // in the coordinates of `item`
    QPen penna;
    QGraphicsItem* item = nullptr;  // the run or the line item
    int indice = 0;                 // in the run; 0 for a line item

    QLineF inScena() const;
};

// The lines under `radice`, depth first in child order, each run's lines in
// its order.
QVector<LineaDisegno> lineeDisegno(QGraphicsItem* radice);
