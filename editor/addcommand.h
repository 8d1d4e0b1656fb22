#pragma once

#include <QCoreApplication>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// A new element entering the model under its parent. An element that undo
// took out stays alive outside the scene: the editor may still hold it.
class AddCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(AddCommand)

public:
    AddCommand(QGraphicsItem* item, QGraphicsScene* scene, QGraphicsItem* parentItem,
               QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QGraphicsItem* elemento;
    QGraphicsItem* padre;
    QGraphicsScene* scena;
};
