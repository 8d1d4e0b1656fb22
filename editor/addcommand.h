#pragma once

#include <QCoreApplication>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// A new element entering the model under its parent. An element that undo
// took out stays alive outside the scene while the command lives (the
// editor may still hold it), and goes with the command.
class AddCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(AddCommand)

public:
    AddCommand(QGraphicsItem* item, QGraphicsScene* scene, QGraphicsItem* parentItem,
               QUndoCommand* parent = nullptr);

    ~AddCommand() override;

    void undo() override;
    void redo() override;

    const QGraphicsItem* elementoAggiunto() const { return elemento; }

private:
    QGraphicsItem* elemento;
    QGraphicsItem* padre;
    QGraphicsScene* scena;
};
