#include "editor/movecommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include "app/mainwindow.h"
#include "editor/comandi.h"
#include "editor/moveditems.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"

MoveCommand::MoveCommand(QGraphicsScene* scene, QUndoCommand* parent)
    : QUndoCommand(parent), scena(scene)
{
    for (QGraphicsItem* item : scene->selectedItems()) {
        auto* m = new MovedItems;
        m->elemento = item;
        m->posizione = item->pos();
        elementiMossi.append(m);
    }
    setText(tr("Muovi elementi"));
    if (MainWindow* w = finestraDi(scena))
        w->setWindowModified(true);
}

MoveCommand::~MoveCommand()
{
    qDeleteAll(elementiMossi);
}

void MoveCommand::undo()
{
    scambia();
}

void MoveCommand::redo()
{
    scambia();
}

void MoveCommand::scambia()
{
    for (MovedItems* m : elementiMossi) {
        const QPointF attuale = m->elemento->pos();
        m->elemento->setPos(m->posizione);
        m->posizione = attuale;
        if (eDiTipo(m->elemento, TipoElemento::Tsetto) || eDiTipo(m->elemento, TipoElemento::Tfondrec))
            static_cast<Tsetto*>(m->elemento)->aggiornaGeometria();
    }
    scena->update();
    segnaDocumento(scena);
}
