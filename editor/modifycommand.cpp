/*
 * Undoes an edit by exchanging the element's state with a saved copy. The constructor copies the
 * state that fits the element's type, and undo and redo both run the same swap, which is its own
 * inverse. Pushing the command on a QUndoStack calls redo at once; as the edit has not been made
 * yet, that first swap exchanges equal states.
 */
#include "editor/modifycommand.h"

#include <QGraphicsScene>

#include "editor/comandi.h"
#include "model/customlineitem.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"

ModifyCommand::ModifyCommand(QGraphicsItem* item, QGraphicsScene* scene, QUndoCommand* parent)
    : QUndoCommand(parent), elemento(item), scena(scene)
{
    // For an element of another type nothing is saved, and the swap then only calls
    // segnaDocumento.
    if (eDiTipo(item, TipoElemento::CustomLineItem)) {
        lineaSalvata = static_cast<CustomLineItem*>(item)->line();
    } else if (eDiTipo(item, TipoElemento::Tsetto) || eDiTipo(item, TipoElemento::Tfondrec)) {
        settoSalvato = std::make_unique<Tsetto>();
        *settoSalvato = *static_cast<Tsetto*>(item);
    } else if (eDiTipo(item, TipoElemento::TPolCar)) {
        caricoSalvato = std::make_unique<TPolCar>(nullptr);
        *caricoSalvato = *static_cast<TPolCar*>(item);
    }
    setText(tr("Modifica %1").arg(createCommandString(item)));
    segnaDocumento(scena);
}

// Defined here because the unique_ptr members need the complete Tsetto and TPolCar, which the
// header only declares.
ModifyCommand::~ModifyCommand() = default;

void ModifyCommand::undo()
{
    scambia();
}

void ModifyCommand::redo()
{
    scambia();
}

void ModifyCommand::scambia()
{
    if (eDiTipo(elemento, TipoElemento::CustomLineItem)) {
        auto* linea = static_cast<CustomLineItem*>(elemento);
        const QLineF attuale = linea->line();
        linea->setLine(lineaSalvata);
        lineaSalvata = attuale;
        linea->updateSelectionPolygon();
    } else if (settoSalvato) {
        auto* setto = static_cast<Tsetto*>(elemento);
        Tsetto temporaneo;
        temporaneo = *setto;
        *setto = *settoSalvato;
        *settoSalvato = temporaneo;
        setto->updateSelectionPolygon();
    } else if (caricoSalvato) {
        auto* carico = static_cast<TPolCar*>(elemento);
        TPolCar temporaneo(nullptr);
        temporaneo = *carico;
        *carico = *caricoSalvato;
        *caricoSalvato = temporaneo;
        carico->updateSelectionPolygon();
    }
    segnaDocumento(scena);
}
