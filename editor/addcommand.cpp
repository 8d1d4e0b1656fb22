/*
 * Puts an item into the scene under its parent and takes it out again, marking the document each
 * time. While the item is in the scene, the scene owns it; after an undo the command does.
 */
#include "editor/addcommand.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include "editor/comandi.h"
#include "model/registro.h"

AddCommand::AddCommand(QGraphicsItem* item, QGraphicsScene* scene, QGraphicsItem* parentItem,
                       QUndoCommand* parent)
    : QUndoCommand(parent), elemento(item), padre(parentItem), scena(scene)
{
    setText(tr("Aggiungi %1").arg(createCommandString(item)));
    segnaDocumento(scena);
}

AddCommand::~AddCommand()
{
    // Undone, the element belongs to no scene and to nothing but this.
    if (!elemento->scene())
        delete elemento;
}

void AddCommand::redo()
{
    // A parent already in a scene brings the item in with it, so addItem serves only when this did
    // not happen.
    elemento->setParentItem(padre);
    if (!elemento->scene() && scena)
        scena->addItem(elemento);
    scena->clearSelection();
    scena->update();
    segnaDocumento(scena);
    qCDebug(registroEditor) << "myCustomItem " << elemento << " myParentItem " << padre;
}

void AddCommand::undo()
{
    // Also detaches the item from its parent, which is why redo sets the parent each time.
    scena->removeItem(elemento);
    scena->update();
    segnaDocumento(scena);
    qCDebug(registroEditor) << "myCustomItem " << elemento << " myParentItem " << padre;
}
