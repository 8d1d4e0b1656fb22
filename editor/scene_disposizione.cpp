// Arranging and joining: stacking order of walls and underlays, the
// external-wall flag, the join of two walls, text fonts, the lock of
// graphic items and the outlines rebuilt after a file is read.

#include "editor/scene.h"

#include <QFont>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QMessageBox>

#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "editor/comandi.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"

namespace {

// The ranking of walls counts only those passing this test, so a wall flagged deleted but still a
// child of its floor never sets the bottom or top of the stack.
bool settoVivo(const QGraphicsItem* item)
{
    return eDiTipo(item, TipoElemento::Tsetto) && !eCancellato(item);
}

// Pictures, texts and imported drawings stack among the walls of a floor.
bool elementoGrafico(const QGraphicsItem* item)
{
    return item->type() == QGraphicsPixmapItem::Type || item->type() == QGraphicsTextItem::Type
           || eDiTipo(item, TipoElemento::DXFGraphicsItem);
}

// The wall a selected item moves: the wall itself, or the wall whose load
// polygon, label, grip or free polygon was selected.
Tsetto* settoDa(QGraphicsItem* item)
{
    // Only one level of parent is looked at: a selected load polygon gives its wall, while an item
    // with a non-wall parent gives null and is then tried as a graphic item.
    if (eDiTipo(item, TipoElemento::Tsetto))
        return static_cast<Tsetto*>(item);
    if (eDiTipo(item->parentItem(), TipoElemento::Tsetto))
        return static_cast<Tsetto*>(item->parentItem());
    return nullptr;
}

CustomGraphicFloor* pianoDi(QGraphicsItem* item)
{
    return dynamic_cast<CustomGraphicFloor*>(item->parentItem());
}

// Returns true only for a real change of height, so the callers do not mark the document modified
// when an item already stands where the command would put it.
bool cambiaZ(QGraphicsItem* item, double z)
{
    if (item->zValue() == z)
        return false;
    item->setZValue(z);
    return true;
}

void avvisa(const QString& testo)
{
    QMessageBox box;
    box.setText(testo);
    box.setStandardButtons(QMessageBox::Ok);
    Messaggi::esegui(box);
}

}  // namespace

// The floor must not be null; the result is null when it holds no live wall. The comparison is
// strict, so of walls with equal z the first met in childItems is kept.
Tsetto* Scene::GetFirstSetto(CustomGraphicFloor* floor)
{
    Tsetto* primo = nullptr;
    double minimo = 1e99;
    for (QGraphicsItem* figlio : floor->childItems()) {
        if (settoVivo(figlio) && figlio->zValue() < minimo) {
            minimo = figlio->zValue();
            primo = static_cast<Tsetto*>(figlio);
        }
    }
    return primo;
}

Tsetto* Scene::GetLastSetto(CustomGraphicFloor* floor)
{
    Tsetto* ultimo = nullptr;
    double massimo = -1e99;
    for (QGraphicsItem* figlio : floor->childItems()) {
        if (settoVivo(figlio) && figlio->zValue() > massimo) {
            massimo = figlio->zValue();
            ultimo = static_cast<Tsetto*>(figlio);
        }
    }
    return ultimo;
}

// Heights are read again for each item, so several selected walls go down in turn: with walls at
// 1, 2 and 3 and the last two selected, the first handled gets 0 and the next -1.
void Scene::PortaIndietro()
{
    bool cambiato = false;
    for (QGraphicsItem* item : selectedItems()) {
        if (!item->parentItem())
            continue;
        if (Tsetto* setto = settoDa(item)) {
            CustomGraphicFloor* piano = pianoDi(setto);
            Tsetto* primo = piano ? GetFirstSetto(piano) : nullptr;
            // A wall that is already the lowest stays put; otherwise each repeat would lower it by
            // one more and mark the document modified.
            if (primo && primo != setto)
                cambiato |= cambiaZ(setto, primo->zValue() - 1);
        } else if (elementoGrafico(item)) {
            // A graphic item is placed relative to the walls alone, so repeating the command gives
            // the same height and changes nothing. On a floor without live walls it does not move.
            CustomGraphicFloor* piano = pianoDi(item);
            if (Tsetto* primo = piano ? GetFirstSetto(piano) : nullptr)
                cambiato |= cambiaZ(item, primo->zValue() - 1);
        }
    }
    if (cambiato && mainWindow)
        mainWindow->setWindowModified(true);
}

void Scene::PortaAvanti()
{
    bool cambiato = false;
    for (QGraphicsItem* item : selectedItems()) {
        if (!item->parentItem())
            continue;
        if (Tsetto* setto = settoDa(item)) {
            CustomGraphicFloor* piano = pianoDi(setto);
            Tsetto* ultimo = piano ? GetLastSetto(piano) : nullptr;
            if (ultimo && ultimo != setto) {
                cambiato |= cambiaZ(setto, ultimo->zValue() + 1);
                // The next wall drawn on the floor comes above this one.
                piano->contatoreSetti = setto->zValue();
            }
        } else if (elementoGrafico(item)) {
            CustomGraphicFloor* piano = pianoDi(item);
            if (Tsetto* ultimo = piano ? GetLastSetto(piano) : nullptr)
                cambiato |= cambiaZ(item, ultimo->zValue() + 1);
        }
    }
    if (cambiato && mainWindow)
        mainWindow->setWindowModified(true);
}

void Scene::invertiEsternoInterno()
{
    bool cambiato = false;
    // Unlike the stacking commands, this acts only on walls selected themselves; a selected load
    // polygon or label does not flip its wall.
    for (QGraphicsItem* item : selectedItems()) {
        if (!eDiTipo(item, TipoElemento::Tsetto))
            continue;
        auto* setto = static_cast<Tsetto*>(item);
        setto->esterno = !setto->esterno;
        setto->update();
        cambiato = true;
    }
    if (cambiato)
        segnaDocumento(this);
}

void Scene::UnisciSettiSelezionati()
{
    QVector<Tsetto*> setti;
    for (QGraphicsItem* item : selectedItems()) {
        if (eDiTipo(item, TipoElemento::Tsetto))
            setti.append(static_cast<Tsetto*>(item));
    }
    if (setti.size() < 2) {
        avvisa(QStringLiteral("Devi selezionare almeno due setti per unirli"));
        return;
    }
    if (setti.size() > 2) {
        avvisa(QStringLiteral("Devi selezionare solo due setti per unirli"));
        return;
    }

    Tsetto* primo = setti[0];
    Tsetto* secondo = setti[1];
    // Each wall's line is in its own coordinates, so the four ends are brought into scene
    // coordinates before they are compared.
    const QPointF a = primo->mapToScene(primo->line().p1());
    const QPointF b = primo->mapToScene(primo->line().p2());
    const QPointF c = secondo->mapToScene(secondo->line().p1());
    const QPointF d = secondo->mapToScene(secondo->line().p2());

    // The first wall alone decides the axis along which the ends are ranked;
    // the other coordinate is not aligned.
    const bool lungoX = qAbs(b.x() - a.x()) > qAbs(b.y() - a.y());
    const auto coordinata = [lungoX](const QPointF& p) { return lungoX ? p.x() : p.y(); };
    QPointF minimo = coordinata(b) < coordinata(a) ? b : a;
    QPointF massimo = coordinata(b) < coordinata(a) ? a : b;
    // The joined line spans the two extreme ends, closing any gap. With a first wall from (0,0) to
    // (400,0) and a second from (500,20) to (900,20), x decides and the result runs from (0,0) to
    // (900,20).
    for (const QPointF& p : {c, d}) {
        if (coordinata(p) < coordinata(minimo))
            minimo = p;
        if (coordinata(p) > coordinata(massimo))
            massimo = p;
    }

    // The line now runs from the lower to the higher coordinate, even if the first wall was drawn
    // the other way.
    primo->setLine(QLineF(primo->mapFromScene(minimo), primo->mapFromScene(massimo)));
    primo->updateSelectionPolygon();
    primo->aggiornaGeometria();

    for (QGraphicsItem* figlio : secondo->childItems()) {
        if (!eDiTipo(figlio, TipoElemento::TPolCar))
            continue;
        auto* carico = static_cast<TPolCar*>(figlio);
        // The vertices must be mapped while the polygon still hangs on the second wall, since the
        // mapping uses its present parent and position.
        const QPolygonF vertici = primo->mapFromItem(carico, carico->polygon());
        carico->setPolygon(vertici);
        carico->setParentItem(primo);
        // The vertices are already in the first wall's coordinates, so any position left on the
        // polygon would shift it a second time.
        carico->setPos(0, 0);
        carico->updateSelectionPolygon();
        carico->updateHandles();
    }

    // The second wall is not destroyed: it stays a child of its floor, hidden and flagged, and Qt
    // drops a hidden item from the selection.
    secondo->hide();
    secondo->cancellato = true;
    segnaDocumento(this);
}

bool Scene::UpdateFontText(QFont font)
{
    bool applicato = false;
    for (QGraphicsItem* item : selectedItems()) {
        if (item->type() != QGraphicsTextItem::Type)
            continue;
        if (auto* testo = dynamic_cast<QGraphicsTextItem*>(item)) {
            testo->setFont(font);
            applicato = true;
        }
    }
    if (applicato && mainWindow)
        mainWindow->setWindowModified(true);
    return applicato;
}

// Passing true unlocks the items and false locks them: Qt sends no mouse events to a disabled
// item, though it stays visible.
void Scene::bloccaElementiGrafici(bool enabled)
{
    if (!mainWindow)
        return;
    for (CustomGraphicFloor* piano : qAsConst(mainWindow->piani)) {
        if (piano->cancellato)
            continue;
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (elementoGrafico(figlio))
                figlio->setEnabled(enabled);
        }
    }
}
