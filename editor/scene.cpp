#include "editor/scene.h"

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QPainterPath>
#include <QSet>
#include <QtMath>

#include <cmath>

#include "app/mainwindow.h"
#include "editor/dxfhandle.h"
#include "editor/snap.h"
#include "model/customlineitem.h"
#include "model/custompolygonitem.h"
#include "model/lineeimportate.h"
#include "model/tipoelemento.h"

namespace {
// Grip indices are 16 bits wide; a flattened curve never gets more grips.
constexpr int massimoManiglie = 65536;
}

Scene::Scene(QObject* parent)
    : QGraphicsScene(parent), mainWindow(qobject_cast<MainWindow*>(parent))
{
    setBackgroundBrush(QBrush(QColor(230, 230, 230, 127)));
    // The full update a new scene starts with is done now, while no view
    // shows it. Left pending, it would keep the scene from following its
    // items' changes one by one until a view first paints, and a project
    // read before then would be measured whole, sorted, for its extent.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // A selected element or line of an imported drawing shows its grips. A
    // selection of a whole drawing leaves them to the pointer. A rubber band
    // sends this on every move: an item that has its grips costs one test.
    m_maniglieSelezione = connect(this, &QGraphicsScene::selectionChanged, this, [this] {
        const QList<QGraphicsItem*> scelti = selectedItems();
        if (scelti.size() <= 20000)
            for (QGraphicsItem* item : scelti)
                maniglieSeMancano(item, false);
    });
}

Scene::~Scene()
{
    disconnect(m_maniglieSelezione);
}

double Scene::passoGriglia() const
{
    return mainWindow ? mainWindow->passoGriglia : 0.0;
}

QGraphicsView* Scene::vista() const
{
    if (mainWindow && mainWindow->graphicsView)
        return mainWindow->graphicsView;
    return views().isEmpty() ? nullptr : views().first();
}

void Scene::setMode(Mode m)
{
    previousMode = mode;
    mode = m;

    QGraphicsView::DragMode trascinamento = QGraphicsView::NoDrag;
    switch (m) {
    case Selezione:
        makeItemsControllable(true);
        trascinamento = QGraphicsView::RubberBandDrag;
        break;
    case Setti:
    case Fondazioni:
    case Linea:
        makeItemsControllable(false);
        break;
    case ZoomPiu:
        if (QGraphicsView* v = vista())
            v->scale(2, 2);
        break;
    case ZoomMeno:
        if (QGraphicsView* v = vista())
            v->scale(0.5, 0.5);
        break;
    default:
        break;
    }
    if (!views().isEmpty())
        views().first()->setDragMode(trascinamento);
}

void Scene::makeItemsControllable(bool on)
{
    // Every item gets the same flags, so the stacking order does not matter:
    // Qt's own "no order" spares sorting the whole scene of a big project.
    for (QGraphicsItem* item : items(Qt::SortOrder(-1))) {
        if (eDiTipo(item, TipoElemento::dxfHandle))
            continue;
        item->setFlag(QGraphicsItem::ItemIsSelectable, on);
        item->setFlag(QGraphicsItem::ItemIsMovable, on);
    }
}

QPointF Scene::aggiustaPunto(QPointF origPoint)
{
    if (qIsNaN(origPoint.x()) || qIsNaN(origPoint.y()))
        return QPointF(0, 0);

    // Grips ignore the view's transformation, so with the view's transform as
    // the device transform their bounding squares are measured in pixels.
    QGraphicsView* v = vista();
    const QTransform dispositivo = v ? v->transform() : QTransform();
    // Grips are made when the pointer first comes near them: those of the
    // elements, lines and curves around the point, now.
    // The list is taken whole before any grip is made.
    // A run of imported lines gives grips only to its lines near the point.
    const QRectF zona = zonaManiglie(origPoint);
    for (QGraphicsItem* item : items(zona, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder)) {
        if (eDiTipo(item, TipoElemento::LineeImportate))
            maniglieLineeVicine(static_cast<LineeImportate*>(item), zona);
        else
            maniglieSeMancano(item, true);
    }
    const QList<QGraphicsItem*> sotto =
        items(origPoint, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, dispositivo);
    for (QGraphicsItem* item : sotto) {
        if (!item->isVisible())
            continue;
        const bool maniglia = eDiTipo(item, TipoElemento::rectHandle) || eDiTipo(item, TipoElemento::dxfHandle);
        if (maniglia && !item->isSelected())
            return item->mapToScene(QPointF(0, 0));
    }
    QPointF p = origPoint;
    gridSnap(p);
    return p;
}

void Scene::gridSnap(QPointF& point) const
{
    const double passo = passoGriglia();
    if (!(passo > 0.0))
        return;
    point.setX(arrotondaAGriglia(point.x(), passo));
    point.setY(arrotondaAGriglia(point.y(), passo));
}

double Scene::Arrotonda(const double& value) const
{
    return arrotondaAGriglia(value, passoGriglia());
}

QRectF Scene::zonaManiglie(QPointF punto) const
{
    // A grip is ten pixels square round its point: the square of six pixels
    // round the pointer holds every grip point within its reach, and grip
    // points lie within their element's bounding rectangle.
    QGraphicsView* v = vista();
    const QTransform dispositivo = v ? v->transform() : QTransform();
    const double scala = std::hypot(dispositivo.m11(), dispositivo.m12());
    const double raggio = 6.0 / (scala > 0.0 ? scala : 1.0);
    return QRectF(punto - QPointF(raggio, raggio), QSizeF(2 * raggio, 2 * raggio));
}

namespace {

CustomLineItem* lineaDelModello(QGraphicsItem* item)
{
    const int t = item->type();
    const bool linea = t == tipoDi(TipoElemento::CustomLineItem) || t == tipoDi(TipoElemento::Tsetto)
                       || t == tipoDi(TipoElemento::Tfondrec);
    return linea ? static_cast<CustomLineItem*>(item) : nullptr;
}

CustomPolygonItem* poligonoDelModello(QGraphicsItem* item)
{
    const int t = item->type();
    const bool poligono = t == tipoDi(TipoElemento::CustomPolygonItem) || t == tipoDi(TipoElemento::TPolCar);
    return poligono ? static_cast<CustomPolygonItem*>(item) : nullptr;
}

bool maniglia(const QGraphicsItem* item)
{
    return eDiTipo(item, TipoElemento::rectHandle) || eDiTipo(item, TipoElemento::dxfHandle);
}

void segnaDelPuntatore(QGraphicsItem* item, bool delPuntatore)
{
    for (QGraphicsItem* f : item->childItems())
        if (maniglia(f))
            static_cast<rectHandle*>(f)->delPuntatore = delPuntatore;
}

// True when the item has grips and each was made for the pointer and is
// not selected.
bool soloManiglieDelPuntatore(const QGraphicsItem* item)
{
    bool alcuna = false;
    for (const QGraphicsItem* f : item->childItems()) {
        if (!maniglia(f))
            continue;
        const auto* h = static_cast<const rectHandle*>(f);
        if (!h->delPuntatore || h->isSelected())
            return false;
        alcuna = true;
    }
    return alcuna;
}

}  // namespace

bool Scene::maniglieSeMancano(QGraphicsItem* item, bool delPuntatore)
{
    if (item == lineaCorrente || item == poligonoCorrente)
        return false;
    // The pointer gives a run's lines their grips line by line
    // (maniglieLineeVicine); a selection gives them all.
    if (eDiTipo(item, TipoElemento::LineeImportate))
        return !delPuntatore && maniglieDxfSeMancano(item);
    bool fatte = false;
    if (CustomLineItem* l = lineaDelModello(item))
        fatte = l->maniglieAttese() && l->aggiungiManiglie();
    else if (CustomPolygonItem* p = poligonoDelModello(item))
        fatte = p->maniglieAttese() && p->aggiungiManiglie();
    else
        fatte = maniglieDxfSeMancano(item);
    if (fatte && delPuntatore)
        segnaDelPuntatore(item, true);
    return fatte;
}

void Scene::togliManiglieLontane(const QRectF& zonaPrecedente, const QRectF& zona)
{
    if (zonaPrecedente.isNull() || zonaPrecedente == zona || mouseGrabberItem())
        return;
    const QList<QGraphicsItem*> vicini = items(zona, Qt::IntersectsItemBoundingRect, Qt::SortOrder(-1));
    const QSet<QGraphicsItem*> restano(vicini.begin(), vicini.end());
    // The elements first, then their grips: the list also holds the grips
    // about to go.
    QList<QGraphicsItem*> lontani;
    QList<LineeImportate*> serie;
    for (QGraphicsItem* item : items(zonaPrecedente, Qt::IntersectsItemBoundingRect, Qt::SortOrder(-1))) {
        // A run still near the pointer may have lines that are not.
        if (eDiTipo(item, TipoElemento::LineeImportate)) {
            serie.append(static_cast<LineeImportate*>(item));
            continue;
        }
        if (maniglia(item) || restano.contains(item) || item->isSelected())
            continue;
        const int t = item->type();
        if (lineaDelModello(item) || poligonoDelModello(item) || t == QGraphicsLineItem::Type
            || t == QGraphicsPathItem::Type)
            lontani.append(item);
    }
    for (LineeImportate* linee : qAsConst(serie))
        togliManiglieLineeLontane(linee, zona);
    for (QGraphicsItem* item : qAsConst(lontani)) {
        if (!soloManiglieDelPuntatore(item))
            continue;
        if (CustomLineItem* l = lineaDelModello(item)) {
            l->togliManiglie();
        } else if (CustomPolygonItem* p = poligonoDelModello(item)) {
            p->togliManiglie();
        } else {
            for (QGraphicsItem* f : item->childItems())
                if (eDiTipo(f, TipoElemento::dxfHandle))
                    delete f;
        }
    }
}

bool Scene::maniglieDxfSeMancano(QGraphicsItem* item)
{
    if (eDiTipo(item, TipoElemento::LineeImportate))
        return maniglieTutteLeLinee(static_cast<LineeImportate*>(item));
    const bool linea = item->type() == QGraphicsLineItem::Type;
    if (!linea && item->type() != QGraphicsPathItem::Type)
        return false;
    bool importato = false;
    for (QGraphicsItem* a = item->parentItem(); a && !importato; a = a->parentItem())
        importato = eDiTipo(a, TipoElemento::DXFGraphicsItem);
    if (!importato)
        return false;
    for (QGraphicsItem* f : item->childItems())
        if (eDiTipo(f, TipoElemento::dxfHandle))
            return false;
    if (linea)
        dxfLineAddHandles(static_cast<QGraphicsLineItem*>(item));
    else
        dxfGraphicsPathAddHndles(static_cast<QGraphicsPathItem*>(item));
    return true;
}

void Scene::dxfLineAddHandles(QGraphicsLineItem* line)
{
    attaccaManiglieLinea(line, line->line(), 0, false);
}

void Scene::dxfGraphicsPathAddHndles(QGraphicsPathItem* path)
{
    const QPolygonF poligono = path->path().toFillPolygon(QTransform());
    const int n = qMin(poligono.size(), massimoManiglie);
    for (int i = 0; i < n; ++i)
        (new dxfHandle(static_cast<unsigned short>(i), poligono.at(i), nullptr))->setParentItem(path);
}
