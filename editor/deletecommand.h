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

    void undo() override;
    void redo() override;

private:
    void applica(bool cancella);

    QList<QGraphicsItem*> elementiCancellati;
    QGraphicsScene* scena;
};
