/*
 * Draws a filled area on the plan and keeps its outline, grips and label in step with its
 * vertices. polygon() is the source; selectionPolygon is a copy used for the bounding box and hit
 * tests, so createSelectionPolygon has to follow a change of vertices. Grips carry the number of
 * their vertex, which is how updateHandles finds their place, and they can be made late: after
 * reading only the label is added and the grips are left waiting. Colours and label visibility
 * come from the main window, when there is one.
 */
#include "model/custompolygonitem.h"

#include <QBrush>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "app/mainwindow.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "model/geometriapoligono.h"
#include "model/labelitem.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"

CustomPolygonItem::CustomPolygonItem(QPolygonF polygon, QGraphicsItem* parent)
    : QGraphicsPolygonItem(polygon, parent)
{
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
    // Areas lie beneath items at the default height of 0, so lines and walls drawn over them stay
    // visible and can be clicked.
    setZValue(-1000);
    // boundingRect and shape read this copy and not polygon(); left empty, the item could be
    // neither drawn nor hit.
    selectionPolygon = polygon;
    update();
}

CustomPolygonItem::CustomPolygonItem(QGraphicsItem* parent)
    : QGraphicsPolygonItem(parent)
{
    setZValue(-1000);
}

CustomPolygonItem::~CustomPolygonItem() = default;

int CustomPolygonItem::type() const
{
    return tipoDi(TipoElemento::CustomPolygonItem);
}

QRectF CustomPolygonItem::boundingRect() const
{
    return selectionPolygon.boundingRect();
}

QPainterPath CustomPolygonItem::shape() const
{
    QPainterPath path;
    path.addPolygon(selectionPolygon);
    return path;
}

// Asks the scene for its window if it is of the editor's class, otherwise tries the scene's
// parent. The result is null for an item outside a scene, so callers test it.
MainWindow* CustomPolygonItem::finestra() const
{
    if (auto* s = dynamic_cast<Scene*>(scene()))
        return s->mainWindow;
    return scene() ? qobject_cast<MainWindow*>(scene()->parent()) : nullptr;
}

void CustomPolygonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(pen());
    QPainterPath area;
    area.addPolygon(polygon());

    // Selecting the parent shows the area as selected too, even though its own flag is off.
    const bool padreSelezionato = parentItem() && parentItem()->isSelected();
    if (!isSelected() && !padreSelezionato) {
        painter->setPen(QPen(Qt::black, 5, Qt::SolidLine));
        MainWindow* w = finestra();
        painter->setBrush(w && w->brushCorrente ? *w->brushCorrente : QBrush());
        // The green is laid down at 0.8 so that what lies beneath shows through; full opacity is
        // then restored for the border and the brush pattern drawn over it.
        painter->setOpacity(0.8);
        painter->fillPath(area, QBrush(Qt::green));
        painter->setOpacity(1.0);
        painter->drawPolygon(polygon(), Qt::OddEvenFill);
    } else {
        painter->setPen(QPen(QBrush(Qt::black), 3.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setOpacity(0.3);
        painter->fillPath(area, QBrush(Qt::green, Qt::BDiagPattern));
        painter->setOpacity(1.0);
        painter->drawPolygon(polygon(), Qt::OddEvenFill);
    }
}

void CustomPolygonItem::createSelectionPolygon()
{
    // The outline is the bounding geometry: the scene's index must hear of it
    // before it changes.
    prepareGeometryChange();
    selectionPolygon = polygon();
    update();
}

void CustomPolygonItem::updateSelectionPolygon()
{
    createSelectionPolygon();
}

void CustomPolygonItem::BaricentroPol(double& x, double& y, double& area) const
{
    // Computed anew from the vertices at each call, in item coordinates; nothing is cached that an
    // edit could leave stale.
    const BaricentroArea b = baricentroPoligono(polygon());
    x = b.baricentro.x();
    y = b.baricentro.y();
    area = b.area;
}

void CustomPolygonItem::addHandles()
{
    aggiungiManiglie();
    aggiungiEtichetta();
}

bool CustomPolygonItem::aggiungiManiglie()
{
    if (m_maniglie)
        return false;
    m_maniglie = true;
    m_attese = false;
    const QPolygonF poli = polygon();
    // Vertices past massimoManiglie get no grip. The index given to a grip is its vertex number,
    // so the order of this loop matters to updateHandles.
    const int n = qMin(poli.size(), massimoManiglie);
    for (int k = 0; k < n; ++k)
        attaccaManiglia(new rectHandle(static_cast<unsigned short>(k), poli.at(k), nullptr), this);
    return true;
}

void CustomPolygonItem::togliManiglie()
{
    eliminaManiglie(this);
    // Lets aggiungiManiglie run again; with the flag left on, it would return false and make
    // nothing.
    m_maniglie = false;
    m_attese = true;
}

void CustomPolygonItem::aggiungiEtichetta()
{
    // Set ahead of the type test, so areas without a label also report whether their grips are
    // still to be made.
    m_attese = !m_maniglie;
    if (type() != tipoDi(TipoElemento::TPolCar))
        return;
    const QPolygonF poli = polygon();
    // The type test above is what permits this static_cast: only a load polygon has the name read
    // here.
    auto* etichetta = new LabelItem(static_cast<TPolCar*>(this)->nome, nullptr);
    const BaricentroArea b = baricentroPoligono(poli);
    etichetta->setPos(b.baricentro);
    etichetta->setParentItem(this);
    // The same flag that setNome applies, so a new label does not show while
    // the load-polygon names are switched off.
    if (MainWindow* w = finestra())
        etichetta->setVisible(w->vediNumeriCarichi);
}

void CustomPolygonItem::updateHandles()
{
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    const QPolygonF poli = polygon();
    for (QGraphicsItem* figlio : childItems()) {
        if (!eDiTipo(figlio, TipoElemento::rectHandle))
            continue;
        auto* maniglia = static_cast<rectHandle*>(figlio);
        // A grip numbered past the last vertex is skipped and keeps its place: with 4 vertices,
        // grips 0 to 3 move and a grip 4 would not.
        if (maniglia->index < poli.size())
            maniglia->setPos(poli.at(maniglia->index));
    }
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

// Moves one vertex and then renews the outline; an index outside the polygon changes nothing. With
// Shift, vertex 2 is aligned to vertex 1 as it stands now. The grips are not moved here, that is
// the work of updateHandles.
void CustomPolygonItem::setAdjustedPoly(int index, QPointF point, Qt::KeyboardModifiers modifiers)
{
    QPolygonF poli = polygon();
    if (index < 0 || index >= poli.size())
        return;
    // Vertex 0 has no previous vertex to align with: it takes the point as is.
    if ((modifiers & Qt::ShiftModifier) && index > 0)
        poli[index] = puntoAllineato(poli.at(index - 1), point);
    else
        poli[index] = point;
    setPolygon(poli);
    createSelectionPolygon();
}

void CustomPolygonItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
}

namespace {
bool finito(QPointF v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y());
}

// An empty polygon passes, since there is no vertex to fail the test.
bool finito(const QPolygonF& p)
{
    return std::all_of(p.begin(), p.end(), [](QPointF v) { return finito(v); });
}
}  // namespace

QDataStream& operator<<(QDataStream& s, const CustomPolygonItem& p)
{
    // The order is the file format, and the reader takes the five values in the same sequence. The
    // outline is written last and must stay, or the next record would be read from the wrong
    // place.
    s << p.polygon() << p.pos() << p.semiLarghezza << p.semiLarghezza2 << p.selectionPolygon;
    return s;
}

QDataStream& operator>>(QDataStream& s, CustomPolygonItem& p)
{
    QPolygonF poligono, contorno;
    QPointF pos;
    double semi = 0.0, semi2 = 0.0;
    s >> poligono >> pos >> semi >> semi2 >> contorno;
    if (s.status() != QDataStream::Ok)
        return s;  // a short record leaves the item as it was
    // The stored outline is left out of the test because it is read only to step past it. A bad
    // number elsewhere rejects the record before the item is touched.
    if (!finito(poligono) || !finito(pos) || !std::isfinite(semi)
        || !std::isfinite(semi2)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    p.setPolygon(poligono);
    p.setPos(pos);
    p.semiLarghezza = semi;
    p.semiLarghezza2 = semi2;
    // The outline stored beside the polygon is a copy of it; rebuilding it
    // keeps hit tests on the drawn polygon even for a damaged record.
    p.createSelectionPolygon();
    // Follows setPolygon because a load polygon's label is placed at the centroid of the new
    // vertices. It adds a label at each call, so a record should be read into a fresh item.
    p.aggiungiEtichetta();
    return s;
}
