#pragma once

#include <QCoreApplication>
#include <QLineF>
#include <QUndoCommand>

#include <memory>

class QGraphicsItem;
class QGraphicsScene;
class TPolCar;
class Tsetto;

// Keeps the state of one element before an edit; undo and redo swap it with
// the element's present state. Built and pushed before the change is made.
class ModifyCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ModifyCommand)

public:
    ModifyCommand(QGraphicsItem* item, QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    ~ModifyCommand() override;

    void undo() override;
    void redo() override;

private:
    void scambia();

    QGraphicsItem* elemento;
    QGraphicsScene* scena;
    QLineF lineaSalvata;
    std::unique_ptr<Tsetto> settoSalvato;
    std::unique_ptr<TPolCar> caricoSalvato;
};
