#pragma once

#include <QCoreApplication>
#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Deletes the selection: walls, strips and load polygons are soft-deleted,
// everything else is only hidden.
class DeleteCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(DeleteCommand)

public:
    explicit DeleteCommand(QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    // Deletes exactly `items`, which the plan may be unable to select (a
    // drawing mode makes its items unselectable); the tables use it.
    DeleteCommand(QGraphicsScene* scene, const QList<QGraphicsItem*>& items, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void applica(bool cancella);

    QList<QGraphicsItem*> elementiCancellati;
    QGraphicsScene* scena;
};
