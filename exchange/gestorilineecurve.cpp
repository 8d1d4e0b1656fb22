#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "editor/scene.h"
#include "exchange/conversionikit.h"
#include "exchange/dbdumper.h"
#include "exchange/oddbentity.h"
#include "exchange/oddbentity_dumper.h"
#include "model/customgraphicfloor.h"
#include "model/lineeimportate.h"

namespace {

constexpr double gradi = 0.017453292519943295;
// The samples of a curve follow its vertices or control points, which the
// file's size bounds; this bounds them again for a parameter range that no
// count of the file limits.
constexpr qint64 massimoCampioni = 10000000;

QPointF mappa(const OdGePoint3d& p)
{
    return QPointF(p.x * gScale, -(p.y * gScale));
}

QPen pennaDi(OdDbEntity* entity)
{
    QPen penna;
    setPenFromLinetype(entity, &penna, g_currentLineType);
    setPenFromLineWeight(entity, &penna, OdDb::LineWeight(g_currentWeight));
    setPenFromColor(entity, &penna, g_currentColor);
    return pennaCondivisa(penna);
}

// The drawing is built apart from the scene, which joins it when whole.
Scene* scenaDi(CustomGraphicFloor* parent)
{
    if (auto* s = dynamic_cast<Scene*>(parent->scene()))
        return s;
    return g_scenaImport;
}

// The grips of an import are made when first needed (Scene::
// maniglieDxfSeMancano): hundreds of thousands of them would double the
// items of a large drawing for the few the pointer ever comes near.
void maniglie(QGraphicsPathItem* item, CustomGraphicFloor* parent)
{
    if (g_scenaImport)
        return;
    if (Scene* s = scenaDi(parent))
        s->dxfGraphicsPathAddHndles(item);
}

// A path from the start point through the points at start + k·step that lie
// strictly before the end, then to the end point. Steps are counted in
// integers, so a large parameter cannot stall the walk.
QPainterPath campiona(const OdDbCurve* curva, double passo)
{
    OdGePoint3d inizio, fine;
    double t0 = 0.0, t1 = 0.0;
    curva->getStartPoint(inizio);
    curva->getEndPoint(fine);
    QPainterPath percorso;
    percorso.moveTo(mappa(inizio));
    if (curva->getStartParam(t0) == eOk && curva->getEndParam(t1) == eOk && passo > 0.0
        && std::isfinite(passo)) {
        OdGePoint3d punto;
        for (qint64 k = 1; k <= massimoCampioni; ++k) {
            const double t = t0 + double(k) * passo;
            if (!(t < t1))
                break;
            curva->getPointAtParam(t, punto);
            percorso.lineTo(mappa(punto));
        }
    }
    percorso.lineTo(mappa(fine));
    return percorso;
}

// The angle step that the ellipses are sampled with: a smooth outline at any
// size on the plan.
constexpr double passoAngolare = 3.0 * gradi;

// A polyline vertex by vertex: a straight segment to the next vertex, and a
// segment with a bulge as its arc, one point per angle step.
QPainterPath percorsoPolilinea(const OdDbPolyline* p)
{
    OdGePoint3d punto;
    QPainterPath percorso;
    double fine = 0.0;
    if (p->getStartPoint(punto) != eOk || p->getEndParam(fine) != eOk)
        return percorso;
    percorso.moveTo(mappa(punto));
    const int n = p->numVerts();
    const int segmenti = int(fine);
    for (int i = 0; i < segmenti; ++i) {
        const int passi = passiSegmentoPolilinea(p->getBulgeAt(i % n));
        for (int k = 1; k <= passi; ++k) {
            p->getPointAtParam(k == passi ? double(i + 1) : i + double(k) / passi, punto);
            percorso.lineTo(mappa(punto));
        }
    }
    return percorso;
}

QGraphicsPathItem* percorsoSotto(const QPainterPath& p, OdDbEntity* e, CustomGraphicFloor* parent)
{
    auto* item = new QGraphicsPathItem(p, parent);
    item->setPen(pennaDi(e));
    maniglie(item, parent);
    return item;
}

}  // namespace

int passiSegmentoPolilinea(double bulge)
{
    // The bulge is the tangent of a quarter of the arc's turn.
    if (bulge == 0.0 || !std::isfinite(bulge))
        return 1;
    return std::max(1, int(std::ceil(4.0 * std::atan(std::fabs(bulge)) / passoAngolare)));
}

double puntiPolilinea(const OdDbPolyline* polilinea)
{
    double fine = 0.0;
    const int n = polilinea->numVerts();
    if (n == 0 || polilinea->getEndParam(fine) != eOk)
        return 0.0;
    double punti = 1.0;
    const int segmenti = int(fine);
    for (int i = 0; i < segmenti; ++i)
        punti += passiSegmentoPolilinea(polilinea->getBulgeAt(i % n));
    return punti;
}

void OdDbLine_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor* parent) const
{
    auto* linea = OdDbLine::cast(entity);
    if (!linea)
        return;
    OdGePoint3d a, b;
    linea->getStartPoint(a);
    linea->getEndPoint(b);
    // Its grips are made when first needed, as those of any imported line.
    lineeDi(parent, pennaDi(entity))->aggiungi(QLineF(mappa(a), mappa(b)));
}

void OdDbPolyline_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor* parent) const
{
    auto* p = OdDbPolyline::cast(entity);
    if (!p)
        return;
    auto* item = percorsoSotto(percorsoPolilinea(p), entity, parent);
    item->setZValue(-1000);
}

void OdDb2dPolyline_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor* parent) const
{
    auto* p = OdDb2dPolyline::cast(entity);
    if (!p)
        return;
    percorsoSotto(percorsoPolilinea(p), entity, parent);
}

void OdDbArc_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor* parent) const
{
    auto* arco = OdDbArc::cast(entity);
    if (!arco)
        return;
    const OdGePoint3d c = arco->center();
    const double r = arco->radius();
    const QRectF quadrato((c.x - r) * gScale, (-c.y - r) * gScale, 2 * r * gScale, 2 * r * gScale);
    const double inizio = arco->startAngle() / gradi;
    double ampiezza = (arco->endAngle() - arco->startAngle()) / gradi;
    if (arco->startAngle() >= arco->endAngle())
        ampiezza += 360.0;
    QPainterPath percorso;
    percorso.arcMoveTo(quadrato, inizio);
    percorso.arcTo(quadrato, inizio, ampiezza);
    percorsoSotto(percorso, entity, parent);
}

void OdDbCircle_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor* parent) const
{
    auto* cerchio = OdDbCircle::cast(entity);
    if (!cerchio)
        return;
    const OdGePoint3d c = cerchio->center();
    const double r = cerchio->radius();
    auto* item = new QGraphicsEllipseItem(
        QRectF((c.x - r) * gScale, -((c.y + r) * gScale), 2 * r * gScale, 2 * r * gScale), parent);
    item->setPen(pennaDi(entity));
}

void OdDbEllipse_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor* parent) const
{
    auto* ellisse = OdDbEllipse::cast(entity);
    if (!ellisse)
        return;
    const QPen penna = pennaDi(entity);
    OdGePoint3d inizio, fine;
    ellisse->getStartPoint(inizio);
    ellisse->getEndPoint(fine);
    QPainterPath percorso;
    percorso.moveTo(mappa(inizio));
    const double passo = passoAngolare;
    const double a0 = ellisse->startAngle();
    const double a1 = ellisse->endAngle();
    OdGePoint3d punto;
    for (qint64 k = 1; k <= massimoCampioni; ++k) {
        const double a = a0 + double(k) * passo;
        if (!(a < a1))
            break;
        ellisse->getPointAtParam(ellisse->paramAtAngle(a), punto);
        percorso.lineTo(mappa(punto));
    }
    percorso.lineTo(mappa(fine));
    auto* item = new QGraphicsPathItem(percorso, parent);
    item->setPen(penna);
    maniglie(item, parent);
}

void OdDbSpline_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor* parent) const
{
    auto* spline = OdDbSpline::cast(entity);
    if (!spline)
        return;
    double t0 = 0.0, t1 = 0.0;
    spline->getStartParam(t0);
    spline->getEndParam(t1);
    const double n = double(spline->m_controllo.size());
    // Twenty points per control point, up to a number the plan shows well at
    // any zoom: the item's outline is stroked whole whenever Qt measures it.
    const double passo = n > 0.0 ? std::max((t1 - t0) / (n * 20.0), (t1 - t0) / massimoCampioniSpline) : 0.0;
    percorsoSotto(campiona(spline, passo), entity, parent);
}
