/*
 * Deletes and restores a fixed list of items by switching their visibility and, for walls, strips
 * and load polygons, their deleted flag; the items stay in the scene throughout. The constructors
 * keep the list and mark the window, while the deletion itself happens in redo, which the undo
 * stack calls on push.
 */
#include "editor/deletecommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include "app/mainwindow.h"
#include "editor/comandi.h"
#include "editor/scene.h"
#include "model/cancellabile.h"
#include "model/tipoelemento.h"

// The selection is copied now because Qt deselects an item when it is hidden.
DeleteCommand::DeleteCommand(QGraphicsScene* scene, QUndoCommand* parent)
    : QUndoCommand(parent), elementiCancellati(scene->selectedItems()), scena(scene)
{
    setText(tr("Cancella elementi"));
    if (MainWindow* w = finestraDi(scena)) {
        w->setWindowModified(true);
        for (QGraphicsItem* item : elementiCancellati)
            if (eDiTipo(item, TipoElemento::Tsetto) || eDiTipo(item, TipoElemento::TPolCar))
                w->daRicalcolare = true;
    }
}

DeleteCommand::DeleteCommand(QGraphicsScene* scene, const QList<QGraphicsItem*>& items, QUndoCommand* parent)
    : QUndoCommand(parent), elementiCancellati(items), scena(scene)
{
    setText(tr("Cancella elementi"));
    if (MainWindow* w = finestraDi(scena)) {
        w->setWindowModified(true);
        for (QGraphicsItem* item : elementiCancellati)
            if (eDiTipo(item, TipoElemento::Tsetto) || eDiTipo(item, TipoElemento::TPolCar))
                w->daRicalcolare = true;
    }
}

void DeleteCommand::undo()
{
    applica(false);
}

void DeleteCommand::redo()
{
    applica(true);
}

void DeleteCommand::applica(bool cancella)
{
    bool carichi = false;
    bool setti = false;
    for (QGraphicsItem* item : elementiCancellati) {
        item->setVisible(!cancella);
        const bool carico = eDiTipo(item, TipoElemento::TPolCar);
        const bool setto = eDiTipo(item, TipoElemento::Tsetto);
        if (carico || setto || eDiTipo(item, TipoElemento::Tfondrec)) {
            // An item without this base is still hidden but carries no deleted flag.
            if (auto* c = dynamic_cast<Cancellabile*>(item))
                c->cancellato = cancella;
        }
        carichi = carichi || carico;
        setti = setti || setto;
    }
    // Renumbering waits until the whole list has its new flags, and runs once per kind however
    // many items changed; strips cause none.
    if (auto* s = dynamic_cast<Scene*>(scena)) {
        if (carichi)
            s->NumeraCarichi();
        if (setti)
            s->NumeraSetti();
    }
    scena->update();
    segnaDocumento(scena);
}
