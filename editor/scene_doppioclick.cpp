// The double click of the plan editor: it finishes the load polygon being
// drawn, or opens the dialog of the element under the pointer.

#include "editor/scene.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QUndoStack>

#include <memory>

#include "app/dialoghimodali.h"
#include "app/mainwindow.h"
#include "dialogs/elements/dialogcarpol.h"
#include "dialogs/elements/dialogcoordinate.h"
#include "dialogs/elements/parametrifondazionedialog.h"
#include "dialogs/elements/parametrisettodialog.h"
#include "editor/modifycommand.h"
#include "editor/recthandle.h"
#include "exchange/dialogparametritrasformazione.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"

namespace {

bool accettato(QDialog& d)
{
    return DialoghiModali::esegui(d) == QDialog::Accepted;
}

void finisciPoligonoCarico(Scene& s, Qt::KeyboardModifiers modificatori)
{
    MainWindow* w = s.mainWindow;
    // A free polygon begun in its own mode is not finished here.
    if (!w || !eDiTipo(s.poligonoCorrente, TipoElemento::TPolCar))
        return;
    auto* poligono = static_cast<TPolCar*>(s.poligonoCorrente);
    const QUndoCommand* aggiunta = s.comandoPoligono;

    DialogCarPol d(w);
    d.initDialog(poligono);
    const bool ok = accettato(d);
    s.poligonoCorrente = nullptr;
    s.comandoPoligono = nullptr;
    if (!ok) {
        s.scartaElemento(poligono, aggiunta);
        return;
    }
    // The last vertex is the one that followed the pointer.
    QPolygonF vertici = poligono->polygon();
    if (!vertici.isEmpty())
        vertici.removeLast();
    poligono->setPolygon(vertici);
    if (vertici.isEmpty())
        poligono->createSelectionPolygon();
    else
        poligono->setAdjustedPoly(vertici.size() - 1, vertici.last(), modificatori);
    w->setCaricoDefault(poligono);
    s.NumeraCarichi();
    poligono->addHandles();
    if (w->graphicsView)
        w->graphicsView->setMouseTracking(false);
}

// The edit of one element in its dialog. The element's state is kept before
// the dialog loads it; an accepted dialog becomes one undo step, a cancelled
// one leaves the element, the history and the window's marks as they were.
class ModificaInDialogo
{
public:
    ModificaInDialogo(Scene& s, QGraphicsItem* elemento)
        : m_finestra(s.mainWindow),
          m_ricalcolare(m_finestra->daRicalcolare),
          m_modificato(m_finestra->isWindowModified()),
          m_comando(std::make_unique<ModifyCommand>(elemento, &s))
    {
    }

    void concludi(bool accettata)
    {
        // The dialog has already written the element (the wall's dialog
        // does so even on loading it): the command takes the element back
        // to its kept state; pushed, it redoes the edit.
        m_comando->undo();
        if (accettata) {
            m_finestra->undoStack->push(m_comando.release());
            return;
        }
        m_finestra->daRicalcolare = m_ricalcolare;
        m_finestra->setWindowModified(m_modificato);
    }

private:
    MainWindow* m_finestra;
    bool m_ricalcolare;
    bool m_modificato;
    std::unique_ptr<ModifyCommand> m_comando;
};

void apriDialogoSetto(Scene& s, Tsetto* muro)
{
    ParametriSettoDialog d(s.mainWindow);
    ModificaInDialogo modifica(s, muro);
    d.initDialog(muro);
    const bool ok = accettato(d);
    if (ok)
        muro->updateSelectionPolygon();
    modifica.concludi(ok);
}

void apriDialogoCarico(Scene& s, TPolCar* poligono)
{
    DialogCarPol d(s.mainWindow);
    ModificaInDialogo modifica(s, poligono);
    d.initDialog(poligono);
    modifica.concludi(accettato(d));
}

void apriDialogoFondazione(Scene& s, Tfondrec* striscia)
{
    ParametriFondazioneDialog d(s.mainWindow);
    d.initDialog(striscia);
    if (accettato(d))
        striscia->updateSelectionPolygon();
}

void apriDialogoManiglia(Scene& s, rectHandle* maniglia)
{
    DialogCoordinate d(s.mainWindow);
    d.InitDialog(maniglia);
    accettato(d);
}

// The dialog writes the underlay and marks the document itself; an underlay
// is no calculation input, so nothing goes on the undo stack.
void apriDialogoTrasformazione(Scene& s, QGraphicsItem* sottofondo)
{
    DialogParametriTrasformazione d(s.mainWindow);
    d.InitDialog(sottofondo);
    accettato(d);
}

// Opens the dialog of the topmost item under the pointer that has one, and
// only that one. True when an item took the double click.
bool apriDialogoSotto(Scene& s, QPointF punto)
{
    const QGraphicsView* vista = s.mainWindow->graphicsView;
    // Grips ignore the view's transformation: with it they are hit at the
    // size they are drawn.
    const QList<QGraphicsItem*> sotto = s.items(punto, Qt::IntersectsItemShape, Qt::DescendingOrder,
                                                vista ? vista->transform() : QTransform());
    for (QGraphicsItem* item : sotto) {
        // A locked or hidden item takes no pointer input, double clicks included.
        if (!item->isVisible() || !item->isEnabled() || eCancellato(item))
            continue;
        const int tipo = item->type();
        if (tipo == tipoDi(TipoElemento::Tsetto)) {
            apriDialogoSetto(s, static_cast<Tsetto*>(item));
            return true;
        }
        if (tipo == tipoDi(TipoElemento::Tfondrec)) {
            apriDialogoFondazione(s, static_cast<Tfondrec*>(item));
            return true;
        }
        if (tipo == tipoDi(TipoElemento::TPolCar)) {
            // A load polygon lies on its wall; where the wall is under the
            // pointer too, the wall is what the user meant.
            QGraphicsItem* padre = item->parentItem();
            if (eDiTipo(padre, TipoElemento::Tsetto) && sotto.contains(padre))
                apriDialogoSetto(s, static_cast<Tsetto*>(padre));
            else
                apriDialogoCarico(s, static_cast<TPolCar*>(item));
            return true;
        }
        if (tipo == tipoDi(TipoElemento::rectHandle)) {
            apriDialogoManiglia(s, static_cast<rectHandle*>(item));
            return true;
        }
        if (tipo == QGraphicsPixmapItem::Type || tipo == QGraphicsTextItem::Type
            || tipo == tipoDi(TipoElemento::DXFGraphicsItem)) {
            apriDialogoTrasformazione(s, item);
            return true;
        }
    }
    return false;
}

}  // namespace

void Scene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    verificaGesti();
    // The double click ends whatever its first press began: the release that
    // follows must not withdraw anything.
    selezioneNonVuota = false;
    comandoPressione = nullptr;

    if (mode == PoligoniCarico && poligonoCorrente) {
        finisciPoligonoCarico(*this, event->modifiers());
        return;
    }
    if (mode == Selezione && mainWindow) {
        // The dialog's command must not land between a polygon still being
        // drawn and its own addition.
        if (poligonoCorrente)
            abbandonaGesti();
        apriDialogoSotto(*this, event->scenePos());
    }
}

void Scene::apriDialogo(Tsetto* muro)
{
    if (mainWindow)
        apriDialogoSetto(*this, muro);
}

void Scene::apriDialogo(TPolCar* poligono)
{
    if (mainWindow)
        apriDialogoCarico(*this, poligono);
}
