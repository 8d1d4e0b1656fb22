/*
 * Undoes a move by exchanging present and recorded positions, or whole shapes where a grip was
 * moved. Both constructors record through registra, and undo and redo share one swap that turns
 * each record into the state just left. The records hold bare pointers, so the elements must still
 * exist whenever undo or redo runs.
 */
#include "editor/movecommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>

#include "app/mainwindow.h"
#include "editor/comandi.h"
#include "editor/geometriaelemento.h"
#include "editor/moveditems.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"

namespace {

// A grip whose element follows it: its position is part of that element's
// shape and is swapped with it.
QGraphicsItem* elementoDellaManiglia(const QGraphicsItem* item)
{
    const bool maniglia = eDiTipo(item, TipoElemento::rectHandle) || eDiTipo(item, TipoElemento::cameraHandle);
    QGraphicsItem* padre = maniglia ? item->parentItem() : nullptr;
    return GeometriaElemento::rimodellabile(padre) ? padre : nullptr;
}

}  // namespace

MoveCommand::MoveCommand(QGraphicsScene* scene, QUndoCommand* parent)
    : QUndoCommand(parent), scena(scene)
{
    registra(scene->selectedItems());
}

MoveCommand::MoveCommand(const QList<QGraphicsItem*>& elementi, QGraphicsScene* scene, QUndoCommand* parent)
    : QUndoCommand(parent), scena(scene)
{
    registra(elementi);
}

void MoveCommand::registra(const QList<QGraphicsItem*>& elementi)
{
    for (QGraphicsItem* item : elementi) {
        auto* m = new MovedItems;
        m->elemento = item;
        m->posizione = item->pos();
        elementiMossi.append(m);
        QGraphicsItem* padre = elementoDellaManiglia(item);
        // One shape per element, or redo would fail: with two copies of the old shape, undo leaves
        // the new shape in the first and the old one in the second, so on redo the second swap
        // would put the old shape back.
        const bool giaTenuto = std::any_of(formeElementi.begin(), formeElementi.end(),
                                           [padre](const GeometriaElemento& g) { return g.elemento() == padre; });
        if (padre && !giaTenuto)
            formeElementi.emplace_back(padre);
    }
    setText(tr("Muovi elementi"));
    if (MainWindow* w = finestraDi(scena))
        w->setWindowModified(true);
}

MoveCommand::~MoveCommand()
{
    // Only the records are owned here, not the elements they point to.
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
    // Shapes first: a moved wall then derives its fields from its new place.
    for (GeometriaElemento& g : formeElementi)
        g.scambia();
    for (MovedItems* m : elementiMossi) {
        // The shape swap has already dealt with this grip; its recorded position is not used.
        if (elementoDellaManiglia(m->elemento))
            continue;
        const QPointF attuale = m->elemento->pos();
        m->elemento->setPos(m->posizione);
        m->posizione = attuale;
        if (eDiTipo(m->elemento, TipoElemento::Tsetto) || eDiTipo(m->elemento, TipoElemento::Tfondrec))
            static_cast<Tsetto*>(m->elemento)->aggiornaGeometria();
    }
    scena->update();
    segnaDocumento(scena);
}
