#pragma once

#include <QCoreApplication>
#include <QList>
#include <QUndoCommand>

class MovedItems;
class QGraphicsScene;

// Records the positions of the selection before a drag; undo and redo swap
// each item's position with the kept one.
class MoveCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(MoveCommand)

public:
    explicit MoveCommand(QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    ~MoveCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return 1234; }
    // Two drags in a row stay two steps.
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    void scambia();

    QList<MovedItems*> elementiMossi;
    QGraphicsScene* scena;
};
