// The runs of lines of an imported drawing in the plan editor: their grips,
// made line by line near the pointer, and their splitting into line items
// when the user takes hold of single lines.

#include "editor/scene.h"

#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QHash>
#include <QPainterPath>
#include <QSet>

#include "editor/dxfhandle.h"
#include "model/lineeimportate.h"
#include "model/tipoelemento.h"

namespace {

LineeImportate* lineeImportate(QGraphicsItem* item)
{
    return eDiTipo(item, TipoElemento::LineeImportate) ? static_cast<LineeImportate*>(item) : nullptr;
}

// The grips of a run, by the line they belong to.
QHash<int, QVector<dxfHandle*>> maniglieDelleLinee(const LineeImportate* linee)
{
    QHash<int, QVector<dxfHandle*>> perLinea;
    for (QGraphicsItem* f : linee->childItems())
        if (eDiTipo(f, TipoElemento::dxfHandle)) {
            auto* h = static_cast<dxfHandle*>(f);
            perLinea[h->index / 3].append(h);
        }
    return perLinea;
}

bool lineaVicina(const LineeImportate* linee, const QLineF& linea, const QRectF& zona)
{
    for (const QPointF& p : LineeImportate::puntiManiglie(linea))
        if (zona.contains(linee->mapToScene(p)))
            return true;
    return false;
}

// The item square that holds every item point the scene square may hold,
// with a margin for the rounding of the mapping: the lines outside it are
// passed over without mapping their points.
QRectF zonaNelleLinee(const LineeImportate* linee, const QRectF& zona)
{
    bool invertibile = false;
    const QTransform inversa = linee->sceneTransform().inverted(&invertibile);
    if (!invertibile)
        return QRectF();
    const QRectF r = inversa.mapRect(zona);
    const double margine = 1e-6 * (r.width() + r.height()) + 1e-9 * (std::abs(r.x()) + std::abs(r.y()));
    return r.adjusted(-margine, -margine, margine, margine);
}

void aggiungiManiglieLinea(LineeImportate* linee, int i, bool delPuntatore)
{
    attaccaManiglieLinea(linee, linee->linee().at(i), 3 * i, delPuntatore);
}

}  // namespace

bool Scene::maniglieLineeVicine(LineeImportate* linee, const QRectF& zona)
{
    const QRectF vicino = zonaNelleLinee(linee, zona);
    if (vicino.isNull())
        return false;
    const QHash<int, QVector<dxfHandle*>> fatte = maniglieDelleLinee(linee);
    bool alcuna = false;
    const QVector<QLineF>& elenco = linee->linee();
    for (int i = 0; i < elenco.size(); ++i) {
        const auto punti = LineeImportate::puntiManiglie(elenco.at(i));
        const bool candidata = vicino.contains(punti[0]) || vicino.contains(punti[1]) || vicino.contains(punti[2]);
        if (!candidata || fatte.contains(i) || !lineaVicina(linee, elenco.at(i), zona))
            continue;
        aggiungiManiglieLinea(linee, i, true);
        alcuna = true;
    }
    return alcuna;
}

bool Scene::maniglieTutteLeLinee(LineeImportate* linee)
{
    const QHash<int, QVector<dxfHandle*>> fatte = maniglieDelleLinee(linee);
    for (int i = 0; i < linee->linee().size(); ++i)
        if (!fatte.contains(i))
            aggiungiManiglieLinea(linee, i, false);
    return fatte.size() < linee->linee().size();
}

void Scene::separaSelezionate()
{
    for (QGraphicsItem* item : selectedItems())
        if (LineeImportate* linee = lineeImportate(item))
            separaLinee(linee);
}

void Scene::togliManiglieLineeLontane(LineeImportate* linee, const QRectF& zona)
{
    if (linee->isSelected())
        return;
    const QHash<int, QVector<dxfHandle*>> fatte = maniglieDelleLinee(linee);
    for (auto it = fatte.constBegin(); it != fatte.constEnd(); ++it) {
        bool delPuntatore = true;
        for (const dxfHandle* h : it.value())
            delPuntatore = delPuntatore && h->delPuntatore && !h->isSelected();
        if (delPuntatore && !lineaVicina(linee, linee->linee().at(it.key()), zona))
            qDeleteAll(it.value());
    }
}

QList<QGraphicsLineItem*> Scene::separaLinee(LineeImportate* linee)
{
    QList<QGraphicsLineItem*> separate;
    const QVector<QLineF>& elenco = linee->linee();
    separate.reserve(elenco.size());
    // Each line is made whole before it joins the scene: a flag set on an
    // item already there makes the index look for it among every item not
    // yet indexed.
    for (const QLineF& l : elenco) {
        auto* linea = new QGraphicsLineItem(l);
        linea->setPen(linee->pen());
        linea->setPos(linee->pos());
        linea->setTransform(linee->transform());
        linea->setZValue(linee->zValue());
        linea->setFlags(linee->flags());
        linea->setAcceptedMouseButtons(linee->acceptedMouseButtons());
        linea->setSelected(linee->isSelected());
        separate.append(linea);
    }
    // The grips a selected run showed for its selection are the pointer's
    // once its lines stand alone: those of the lines left unselected go
    // when the pointer leaves them.
    const bool scelta = linee->isSelected();
    const QList<QGraphicsItem*> figli = linee->childItems();
    for (QGraphicsItem* f : figli) {
        if (!eDiTipo(f, TipoElemento::dxfHandle))
            continue;
        auto* h = static_cast<dxfHandle*>(f);
        const int i = h->index / 3;
        if (i >= separate.size())
            continue;
        h->index = static_cast<unsigned short>(h->index % 3);
        if (scelta && !h->isSelected())
            h->delPuntatore = true;
        h->setParentItem(separate.at(i));
    }
    QGraphicsItem* gruppo = linee->parentItem();
    delete linee;
    for (QGraphicsLineItem* linea : qAsConst(separate))
        linea->setParentItem(gruppo);
    return separate;
}

void Scene::separaSottoPuntatore(QPointF punto)
{
    QGraphicsView* v = vista();
    const QTransform dispositivo = v ? v->transform() : QTransform();
    // The press goes to the topmost item under the pointer that takes the
    // left button, as Qt delivers it; a disabled one takes it and does nothing.
    for (QGraphicsItem* item : items(punto, Qt::IntersectsItemShape, Qt::DescendingOrder, dispositivo)) {
        if (!(item->acceptedMouseButtons() & Qt::LeftButton) || !item->isVisible())
            continue;
        if (!item->isEnabled())
            return;
        LineeImportate* linee = lineeImportate(item);
        if (!linee && eDiTipo(item, TipoElemento::dxfHandle))
            linee = lineeImportate(item->parentItem());
        if (linee && (linee->flags() & QGraphicsItem::ItemIsSelectable))
            separaLinee(linee);
        return;
    }
}

void Scene::separaNellaBanda(Qt::KeyboardModifiers modificatori)
{
    QGraphicsView* v = vista();
    if (!v || v->dragMode() != QGraphicsView::RubberBandDrag || v->rubberBandRect().isEmpty())
        return;
    const QPolygonF banda = v->mapToScene(v->rubberBandRect());
    QList<LineeImportate*> raggiunte;
    for (QGraphicsItem* item : items(banda, Qt::IntersectsItemBoundingRect, Qt::SortOrder(-1))) {
        LineeImportate* linee = lineeImportate(item);
        if (linee && linee->isEnabled() && linee->isVisible() && (linee->flags() & QGraphicsItem::ItemIsSelectable))
            raggiunte.append(linee);
    }
    if (raggiunte.isEmpty())
        return;
    for (LineeImportate* linee : qAsConst(raggiunte))
        separaLinee(linee);
    // The view chose the selection before the runs were split: it is made
    // again as the view makes it, over the lines.
    QPainterPath area;
    area.addPolygon(banda);
    area.closeSubpath();
    setSelectionArea(area,
                     (modificatori & Qt::ControlModifier) ? Qt::AddToSelection : Qt::ReplaceSelection,
                     v->rubberBandSelectionMode(), v->viewportTransform());
}
