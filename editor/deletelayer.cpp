/*
 * Flags a floor as deleted and hides it, or reverses both, through one routine shared by undo and
 * redo. The floor object is not freed, so the command can bring it back.
 */
#include "editor/deletelayer.h"

#include <QGraphicsScene>

#include "app/mainwindow.h"
#include "editor/comandi.h"
#include "model/customgraphicfloor.h"

DeleteLayer::DeleteLayer(CustomGraphicFloor* floor, QGraphicsScene* scene, QUndoCommand* parent)
    : QUndoCommand(parent), pianoDaCancellare(floor), scena(scene)
{
    setText(tr("Cancella piano"));
    segnaDocumento(scena);
}

void DeleteLayer::undo()
{
    applica(false);
}

void DeleteLayer::redo()
{
    applica(true);
}

void DeleteLayer::applica(bool cancella)
{
    pianoDaCancellare->visibile = !cancella;
    pianoDaCancellare->setVisible(!cancella);
    pianoDaCancellare->cancellato = cancella;
    scena->update();
    segnaDocumento(scena);
    // Comes after the flags are set, so the menu is refreshed from the floor's new state.
    if (MainWindow* w = finestraDi(scena))
        w->aggiornaMenuPiani();
}
