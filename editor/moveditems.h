#pragma once

#include <QObject>
#include <QPointF>

class QGraphicsItem;

// One moved item and the position it swaps with on undo and redo.
class MovedItems : public QObject
{
    Q_OBJECT

public:
    MovedItems();

    QPointF posizione;
    QGraphicsItem* elemento = nullptr;
};
