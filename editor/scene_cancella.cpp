// Deleting elements from the plan: the selection, or all live elements of
// one kind, always as one undoable step.

#include "editor/scene.h"

#include <QUndoStack>

#include "app/mainwindow.h"
#include "editor/deletecommand.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"

namespace {

bool vivoDiTipo(const QGraphicsItem* item, TipoElemento tipo)
{
    return eDiTipo(item, tipo) && !eCancellato(item);
}

}  // namespace

void Scene::deleteSelectedElements()
{
    // A polygon being drawn goes first, with its own addition, so that the
    // deletion never lands between that addition and the polygon's finish.
    abbandonaGesti();
    separaSelezionate();
    if (!mainWindow || selectedItems().isEmpty())
        return;
    mainWindow->undoStack->push(new DeleteCommand(this));
}

void Scene::cancellaSetti()
{
    if (mainWindow) {
        for (CustomGraphicFloor* piano : qAsConst(mainWindow->piani)) {
            if (piano->cancellato)
                continue;
            for (QGraphicsItem* figlio : piano->childItems()) {
                if (vivoDiTipo(figlio, TipoElemento::Tsetto))
                    figlio->setSelected(true);
            }
        }
    }
    deleteSelectedElements();
}

void Scene::cancellaCarichi()
{
    if (mainWindow) {
        for (CustomGraphicFloor* piano : qAsConst(mainWindow->piani)) {
            if (piano->cancellato)
                continue;
            for (QGraphicsItem* muro : piano->childItems()) {
                if (!vivoDiTipo(muro, TipoElemento::Tsetto))
                    continue;
                for (QGraphicsItem* figlio : muro->childItems()) {
                    if (vivoDiTipo(figlio, TipoElemento::TPolCar))
                        figlio->setSelected(true);
                }
            }
        }
    }
    deleteSelectedElements();
}

void Scene::cancellaFondazioni()
{
    CustomGraphicFloor* fondazioni = mainWindow ? mainWindow->pianoFondazioni : nullptr;
    if (!fondazioni || fondazioni->NumOfElements() < 1)
        return;
    for (QGraphicsItem* figlio : fondazioni->childItems()) {
        if (vivoDiTipo(figlio, TipoElemento::Tfondrec))
            figlio->setSelected(true);
    }
    deleteSelectedElements();
}
