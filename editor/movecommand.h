#pragma once

#include <QCoreApplication>
#include <QList>
#include <QUndoCommand>

#include <vector>

class GeometriaElemento;
class MovedItems;
class QGraphicsItem;
class QGraphicsScene;

// Records the positions of the selection before a drag; undo and redo swap
// each item's position with the kept one. A grip stands for the shape of its
// element: that whole shape is kept and swapped, whatever is selected when
// the step is undone or redone.
class MoveCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(MoveCommand)

public:
    explicit MoveCommand(QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    // The same for the given items instead of the selection.
    MoveCommand(const QList<QGraphicsItem*>& elementi, QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    ~MoveCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return 1234; }
    // Two drags in a row stay two steps.
    bool mergeWith(const QUndoCommand*) override { return false; }

private:
    void registra(const QList<QGraphicsItem*>& elementi);
    void scambia();

    QList<MovedItems*> elementiMossi;
    QGraphicsScene* scena;
    // One per element of the recorded grips, however many of its grips.
    std::vector<GeometriaElemento> formeElementi;
};
