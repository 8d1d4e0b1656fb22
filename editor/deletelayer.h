#pragma once

#include <QCoreApplication>
#include <QUndoCommand>

class CustomGraphicFloor;
class QGraphicsScene;

// Soft deletion of a floor: it stays in the floor list, hidden and flagged.
class DeleteLayer : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(DeleteLayer)

public:
    DeleteLayer(CustomGraphicFloor* floor, QGraphicsScene* scene, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void applica(bool cancella);

    CustomGraphicFloor* pianoDaCancellare;
    QGraphicsScene* scena;
};
