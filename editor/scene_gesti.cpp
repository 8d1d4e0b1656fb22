// The gesture state of the plan editor: what a press leaves for the move,
// the release and the double click, and how it is kept from outliving the
// items and the commands it refers to.

#include "editor/scene.h"

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QStatusBar>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "editor/addcommand.h"
#include "editor/nullcommand.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/custompolygonitem.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"

namespace {

// In this scene, and neither the item nor any item above it soft-deleted.
bool elementoVivo(const Scene* scena, const QGraphicsItem* item)
{
    if (!item || item->scene() != scena)
        return false;
    for (const QGraphicsItem* i = item; i; i = i->parentItem()) {
        if (eCancellato(i))
            return false;
    }
    return true;
}

bool comandoInCima(const QUndoStack* pila, const QUndoCommand* comando)
{
    if (!pila || !comando)
        return false;
    const int n = pila->count();
    return n > 0 && pila->index() == n && pila->command(n - 1) == comando;
}

void tracciaPuntatore(MainWindow* w, bool attivo)
{
    if (w && w->graphicsView)
        w->graphicsView->setMouseTracking(attivo);
}

}  // namespace

void Scene::dimenticaGesti()
{
    // Compared by address only: after a raw emptying of the scene the
    // rectangle no longer exists and must not be touched.
    if (rettangoloSelezione && items().contains(rettangoloSelezione)) {
        removeItem(rettangoloSelezione);
        delete rettangoloSelezione;
    }
    rettangoloSelezione = nullptr;
    lineaCorrente = nullptr;
    poligonoCorrente = nullptr;
    settoCorrente = nullptr;
    selezioneNonVuota = false;
    comandoPressione = nullptr;
    comandoPoligono = nullptr;
    tracciaPuntatore(mainWindow, false);
}

void Scene::clear()
{
    dimenticaGesti();
    if (mainWindow)
        emit mainWindow->elementiDistrutti();
    QGraphicsScene::clear();
}

void Scene::verificaGesti()
{
    const QUndoStack* pila = mainWindow ? mainWindow->undoStack : nullptr;
    if (!comandoInCima(pila, comandoPressione))
        comandoPressione = nullptr;
    if (!comandoInCima(pila, comandoPoligono))
        comandoPoligono = nullptr;
    if (lineaCorrente && !elementoVivo(this, lineaCorrente))
        lineaCorrente = nullptr;
    if (poligonoCorrente && !elementoVivo(this, poligonoCorrente)) {
        poligonoCorrente = nullptr;
        tracciaPuntatore(mainWindow, false);
    }
    if (settoCorrente && !elementoVivo(this, settoCorrente))
        settoCorrente = nullptr;
    if (rettangoloSelezione && rettangoloSelezione->scene() != this)
        rettangoloSelezione = nullptr;
}

bool Scene::ritiraComando(const QUndoCommand* comando)
{
    QUndoStack* pila = mainWindow ? mainWindow->undoStack : nullptr;
    if (!comandoInCima(pila, comando))
        return false;
    // The null command pushes the withdrawn one off the redo side, and is
    // itself undone so that redo has nothing to bring back.
    const bool ricalcolare = mainWindow->daRicalcolare;
    pila->undo();
    pila->push(new NullCommand);
    pila->undo();
    mainWindow->daRicalcolare = ricalcolare;
    invalidate(QRectF(), QGraphicsScene::AllLayers);
    return true;
}

void Scene::abbandonaGesti()
{
    verificaGesti();
    if (poligonoCorrente) {
        CustomPolygonItem* p = poligonoCorrente;
        const QUndoCommand* c = comandoPoligono;
        poligonoCorrente = nullptr;
        comandoPoligono = nullptr;
        tracciaPuntatore(mainWindow, false);
        scartaElemento(p, c);
    }
    if (lineaCorrente) {
        CustomLineItem* l = lineaCorrente;
        const QUndoCommand* c = comandoPressione;
        lineaCorrente = nullptr;
        comandoPressione = nullptr;
        scartaElemento(l, c);
    }
}

void Scene::scartaElemento(QGraphicsItem* elemento, const QUndoCommand* comando)
{
    // Withdrawn, its own addition takes the element with it.
    const auto* aggiunta = dynamic_cast<const AddCommand*>(comando);
    const bool propria = aggiunta && aggiunta->elementoAggiunto() == elemento;
    if (ritiraComando(comando)) {
        // Its addition is gone from the history and nothing else refers to it.
        if (!propria) {
            if (elemento->scene())
                removeItem(elemento);
            delete elemento;
        }
        return;
    }
    elemento->hide();
    if (auto* c = dynamic_cast<Cancellabile*>(elemento))
        c->cancellato = true;
}

CustomGraphicFloor* Scene::pianoCorrenteVivo() const
{
    if (!mainWindow)
        return nullptr;
    const int i = mainWindow->pianoCorrente - 1;
    if (i < 0 || i >= mainWindow->piani.size())
        return nullptr;
    CustomGraphicFloor* p = mainWindow->piani.at(i);
    if (p->cancellato || p->scene() != this)
        return nullptr;
    return p;
}

void Scene::mostraStato(const QString& testo)
{
    if (mainWindow)
        mainWindow->statusBar()->showMessage(testo, 0);
}
