/*
 * Registers the run-time class of the drawing's entities and computes their geometry: points on
 * curves by parameter, and bounding boxes. A curve supplies its parameter range and a point at a
 * parameter, and the shared curve code builds end points and a sampled box from these. An insert
 * measures its block through the block record, handing down one context that carries the walk's
 * budget and the boxes already found. Failures come back as result codes, so the output argument
 * is good only after eOk. Splines keep a mutable verdict on their data, so const calls on them
 * write to the object.
 */
#include "exchange/oddbentity.h"

#include <algorithm>
#include <cmath>

// Asking for a class descriptor builds its parent's first, since desc() holds a local static that
// takes the parent's desc() as argument; the order of these lines therefore doesn't matter. The
// parent named here is the run-time one and can differ from the C++ base: OdDb2dPolyline and
// OdDb3dPolyline name OdDbCurve but derive from OdDbPolyline, so OdDbPolyline::cast, a
// dynamic_cast, accepts them.
OD_DEFINISCI_CLASSE(OdDbEntity, OdDbObject)
OD_DEFINISCI_CLASSE(OdDbCurve, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbLine, OdDbCurve)
OD_DEFINISCI_CLASSE(OdDbCircle, OdDbCurve)
OD_DEFINISCI_CLASSE(OdDbArc, OdDbCurve)
OD_DEFINISCI_CLASSE(OdDbEllipse, OdDbCurve)
OD_DEFINISCI_CLASSE(OdDbPolyline, OdDbCurve)
OD_DEFINISCI_CLASSE(OdDb2dPolyline, OdDbCurve)
OD_DEFINISCI_CLASSE(OdDb3dPolyline, OdDbCurve)
OD_DEFINISCI_CLASSE(OdDbSpline, OdDbCurve)
OD_DEFINISCI_CLASSE(OdDbPoint, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbText, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbAttributeDefinition, OdDbText)
OD_DEFINISCI_CLASSE(OdDbAttribute, OdDbText)
OD_DEFINISCI_CLASSE(OdDbMText, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbBlockReference, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbMInsertBlock, OdDbBlockReference)
OD_DEFINISCI_CLASSE(OdDbDimension, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDb2LineAngularDimension, OdDbDimension)
OD_DEFINISCI_CLASSE(OdDb3PointAngularDimension, OdDbDimension)
OD_DEFINISCI_CLASSE(OdDbAlignedDimension, OdDbDimension)
OD_DEFINISCI_CLASSE(OdDbArcDimension, OdDbDimension)
OD_DEFINISCI_CLASSE(OdDbDiametricDimension, OdDbDimension)
OD_DEFINISCI_CLASSE(OdDbOrdinateDimension, OdDbDimension)
OD_DEFINISCI_CLASSE(OdDbRadialDimension, OdDbDimension)
OD_DEFINISCI_CLASSE(OdDbRotatedDimension, OdDbDimension)
OD_DEFINISCI_CLASSE(OdDb3dSolid, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbArcAlignedText, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbBody, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbFace, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbFcf, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbHatch, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbLeader, OdDbCurve)
OD_DEFINISCI_CLASSE(OdDbMline, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbOle2Frame, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbPolyFaceMesh, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbPolygonMesh, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbProxyEntity, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbProxyObject, OdDbObject)
OD_DEFINISCI_CLASSE(OdDbRasterImage, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbRay, OdDbCurve)
OD_DEFINISCI_CLASSE(OdDbRegion, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbShape, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbSolid, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbTable, OdDbBlockReference)
OD_DEFINISCI_CLASSE(OdDbTrace, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbViewport, OdDbEntity)
OD_DEFINISCI_CLASSE(OdDbWipeout, OdDbRasterImage)
OD_DEFINISCI_CLASSE(OdDbXline, OdDbCurve)

namespace {
constexpr double duePi = 6.283185307179586;

OdGePoint3d somma(const OdGePoint3d& a, double ka, const OdGePoint3d& u, double kb, const OdGePoint3d& v)
{
    return {a.x + ka * u.x + kb * v.x, a.y + ka * u.y + kb * v.y, a.z + ka * u.z + kb * v.z};
}
}  // namespace

// The answer for entities that don't override it; a caller joining boxes has to skip these.
OdResult OdDbEntity::getGeomExtents(OdGeExtents3d&) const
{
    return eInvalidExtents;
}

OdResult OdDbCurve::getStartPoint(OdGePoint3d& p) const
{
    double t = 0.0;
    const OdResult r = getStartParam(t);
    return r == eOk ? getPointAtParam(t, p) : r;
}

// On a closed polyline this gives vertex 0 again, and on a circle the point at angle 0, so start
// and end coincide there.
OdResult OdDbCurve::getEndPoint(OdGePoint3d& p) const
{
    double t = 0.0;
    const OdResult r = getEndParam(t);
    return r == eOk ? getPointAtParam(t, p) : r;
}

// Boxes 257 evenly spaced points, both ends included. On a full circle the steps 0, 64, 128 and
// 192 fall on the four quadrant points, so its box touches the true extremes up to rounding. The
// result is gathered apart and copied at the end, leaving the caller's box untouched on failure.
OdResult OdDbCurve::getGeomExtents(OdGeExtents3d& e) const
{
    double a = 0.0, b = 0.0;
    if (getStartParam(a) != eOk || getEndParam(b) != eOk)
        return eInvalidExtents;
    OdGeExtents3d r;
    const int passi = 256;
    for (int k = 0; k <= passi; ++k) {
        OdGePoint3d p;
        if (getPointAtParam(a + (b - a) * k / passi, p) == eOk)
            r.addPoint(p);
    }
    if (!r.isValid())
        return eInvalidExtents;
    e = r;
    return eOk;
}

OdResult OdDbLine::getStartParam(double& p) const { p = 0.0; return eOk; }
// A line's parameter is the distance from its start, so a line from (0,0,0) to (3,4,0) runs from 0
// to 5.
OdResult OdDbLine::getEndParam(double& p) const
{
    p = std::hypot(m_fine.x - m_inizio.x, m_fine.y - m_inizio.y, m_fine.z - m_inizio.z);
    return eOk;
}
OdResult OdDbLine::getPointAtParam(double param, OdGePoint3d& punto) const
{
    double l = 0.0;
    getEndParam(l);
    // A line of no length would divide by zero; it answers its start point for any parameter.
    // Parameters outside the range are not refused but extend the line.
    const double f = l > 0.0 ? param / l : 0.0;
    punto = {m_inizio.x + f * (m_fine.x - m_inizio.x), m_inizio.y + f * (m_fine.y - m_inizio.y),
             m_inizio.z + f * (m_fine.z - m_inizio.z)};
    return eOk;
}

OdResult OdDbLine::getGeomExtents(OdGeExtents3d& e) const
{
    e = OdGeExtents3d();
    e.addPoint(m_inizio);
    e.addPoint(m_fine);
    return eOk;
}

OdResult OdDbCircle::getStartParam(double& p) const { p = 0.0; return eOk; }
OdResult OdDbCircle::getEndParam(double& p) const { p = duePi; return eOk; }
OdResult OdDbCircle::getPointAtParam(double t, OdGePoint3d& p) const
{
    p = {m_centro.x + m_raggio * std::cos(t), m_centro.y + m_raggio * std::sin(t), m_centro.z};
    return eOk;
}

OdResult OdDbArc::getStartParam(double& p) const { p = m_inizio; return eOk; }
OdResult OdDbArc::getEndParam(double& p) const
{
    // An arc across angle zero gets one turn added, so that the end follows the start: from 6.0 to
    // 0.5 it ends at about 6.783. Equal angles give a full turn. One turn is all that is added, so
    // the stored angles must lie within a turn of each other.
    p = m_fine > m_inizio ? m_fine : m_fine + duePi;
    return eOk;
}
OdResult OdDbArc::getPointAtParam(double t, OdGePoint3d& p) const
{
    p = {m_centro.x + m_raggio * std::cos(t), m_centro.y + m_raggio * std::sin(t), m_centro.z};
    return eOk;
}

double OdDbEllipse::angleAtParam(double t) const
{
    double a = std::atan2(m_rapporto * std::sin(t), std::cos(t));
    // atan2 answers within half a turn of zero; adding the whole turns nearest to t keeps the
    // angle in step with the parameter. With ratio 0.5, t = 0.785 gives 0.464, and t = 6.283 stays
    // a full turn in place of falling back to 0.
    return a + duePi * std::round((t - a) / duePi);
}

double OdDbEllipse::paramAtAngle(double angolo) const
{
    // The inverse of angleAtParam: the ratio moves to the cosine side, which avoids dividing by
    // it. With ratio 0.5, angle 0.464 gives back 0.785.
    double t = std::atan2(std::sin(angolo), m_rapporto * std::cos(angolo));
    return t + duePi * std::round((angolo - t) / duePi);
}

double OdDbEllipse::startAngle() const { return angleAtParam(m_inizio); }
double OdDbEllipse::endAngle() const { return angleAtParam(m_fine); }
OdResult OdDbEllipse::getStartParam(double& p) const { p = m_inizio; return eOk; }
OdResult OdDbEllipse::getEndParam(double& p) const { p = m_fine; return eOk; }
OdResult OdDbEllipse::getPointAtParam(double t, OdGePoint3d& p) const
{
    const OdGePoint3d& a = m_asseMaggiore;
    const double verso = m_normaleInvertita ? -1.0 : 1.0;
    // The minor axis is the major one turned a quarter turn in the XY plane and shortened by the
    // ratio. An inverted normal turns it the other way, so the same parameters run clockwise seen
    // from above.
    const OdGePoint3d b{-a.y * m_rapporto * verso, a.x * m_rapporto * verso, 0.0};
    p = somma(m_centro, std::cos(t), a, std::sin(t), b);
    return eOk;
}

OdResult OdDbPolyline::getStartParam(double& p) const
{
    p = 0.0;
    return m_vertici.empty() ? eDegenerateGeometry : eOk;
}

OdResult OdDbPolyline::getEndParam(double& p) const
{
    if (m_vertici.empty())
        return eDegenerateGeometry;
    const int n = numVerts();
    // A closed polyline has one more segment, back to vertex 0: four vertices give 4 when closed
    // and 3 when open. A single vertex gives 0 either way.
    p = m_chiusa && n > 1 ? n : n - 1;
    return eOk;
}

OdResult OdDbPolyline::getPointAtParam(double param, OdGePoint3d& punto) const
{
    double fine = 0.0;
    if (getEndParam(fine) != eOk)
        return eDegenerateGeometry;
    // Written as a negated range test so that a NaN parameter is refused too, before it is turned
    // into an index.
    if (!(param >= 0.0 && param <= fine))
        return eInvalidInput;
    const int n = numVerts();
    int i = int(std::floor(param));
    // The end parameter belongs to the last segment at f = 1, not to a segment after it. With four
    // open vertices, parameter 3 becomes i = 2 and f = 1.
    if (i >= int(fine))
        i = std::max(0, int(fine) - 1);
    const double f = param - i;
    const VerticePolilinea& v0 = m_vertici[size_t(i % n)];
    const OdGePoint3d& p1 = m_vertici[size_t((i + 1) % n)].punto;
    const OdGePoint3d& p0 = v0.punto;
    if (n == 1) {
        punto = p0;
        return eOk;
    }
    const double dx = p1.x - p0.x, dy = p1.y - p0.y;
    const double l = std::hypot(dx, dy);
    const double b = v0.bulge;
    // Coincident vertices take the straight path whatever their bulge, since the arc below divides
    // by the chord length and by the bulge.
    if (b == 0.0 || l == 0.0) {
        punto = {p0.x + f * dx, p0.y + f * dy, p0.z + f * (p1.z - p0.z)};
        return eOk;
    }
    // A bulge is the tangent of a quarter of the arc's angle; the arc runs
    // counter-clockwise for a positive one.
    const double semi = l / 2.0;
    const double freccia = b * semi;
    // Signed like the bulge, which puts the centre on the proper side of the chord. From (0,0) to
    // (2,0) with bulge 1, radius and sagitta are both 1, the centre is (1,0), and f = 0.5 sweeps
    // from pi to 3pi/2, giving (1,-1).
    const double raggio = semi * (1.0 + b * b) / (2.0 * b);
    const double nx = -dy / l, ny = dx / l;
    const double cx = p0.x + dx / 2.0 + nx * (raggio - freccia);
    const double cy = p0.y + dy / 2.0 + ny * (raggio - freccia);
    const double a0 = std::atan2(p0.y - cy, p0.x - cx);
    const double a = a0 + f * 4.0 * std::atan(b);
    const double r = std::fabs(raggio);
    punto = {cx + r * std::cos(a), cy + r * std::sin(a), p0.z};
    return eOk;
}

void OdDbSpline::getNurbsData(int& grado, std::vector<OdGePoint3d>& controllo, std::vector<double>& nodi,
                              std::vector<double>& pesi) const
{
    grado = m_grado;
    controllo = m_controllo;
    nodi = m_nodi;
    pesi = m_pesi;
}

// The checks run in an order that protects the indexing: the last line reads knots at the degree
// and at n, which exist once the count is known to be n + degree + 1. A cubic with 4 control
// points needs 8 knots. Empty weights mean a non-rational curve.
bool OdDbSpline::datiCoerenti() const
{
    const size_t n = m_controllo.size();
    if (m_grado < 1 || m_grado > 25 || n < size_t(m_grado) + 1 || m_nodi.size() != n + size_t(m_grado) + 1)
        return false;
    if (!m_pesi.empty() && m_pesi.size() != n)
        return false;
    for (double w : m_pesi)
        if (!(w > 0.0))
            return false;
    for (size_t i = 1; i < m_nodi.size(); ++i)
        if (m_nodi[i] < m_nodi[i - 1])
            return false;
    return m_nodi[size_t(m_grado)] < m_nodi[n];
}

// The verdict is keyed by the degree and by the address and size of each array, not by the values
// in them. A match skips the pass over all knots and weights.
bool OdDbSpline::coerentiInMemoria() const
{
    const Verifica attuale{m_grado, m_nodi.data(), m_controllo.data(), m_pesi.data(),
                           m_nodi.size(), m_controllo.size(), m_pesi.size(), false};
    Verifica& v = m_verifica;
    if (v.grado != attuale.grado || v.nodi != attuale.nodi || v.controllo != attuale.controllo
        || v.pesi != attuale.pesi || v.quantiNodi != attuale.quantiNodi
        || v.quantiControllo != attuale.quantiControllo || v.quantiPesi != attuale.quantiPesi) {
        v = attuale;
        v.coerenti = datiCoerenti();
    }
    return v.coerenti;
}

OdResult OdDbSpline::getStartParam(double& p) const
{
    if (!coerentiInMemoria())
        return eDegenerateGeometry;
    // The curve lives between the knots at the degree and at the control point count. A cubic with
    // 5 control points and knots 0 0 0 0 1 2 2 2 2 runs from 0 to 2.
    p = m_nodi[size_t(m_grado)];
    return eOk;
}

OdResult OdDbSpline::getEndParam(double& p) const
{
    if (!coerentiInMemoria())
        return eDegenerateGeometry;
    p = m_nodi[m_controllo.size()];
    return eOk;
}

OdResult OdDbSpline::getPointAtParam(double t, OdGePoint3d& punto) const
{
    if (!coerentiInMemoria())
        return eDegenerateGeometry;
    const int p = m_grado;
    const int n = int(m_controllo.size());
    const double a = m_nodi[size_t(p)], b = m_nodi[size_t(n)];
    if (!(t >= a && t <= b))
        return eInvalidInput;
    // The span: the last k in [p, n - 1] with knot k <= t, by bisection of
    // the knots, which are in order.
    const auto primo = m_nodi.begin() + (p + 1);
    const auto ultimo = m_nodi.begin() + n;
    // The search leaves out knot n, so the end parameter stays in span n - 1. With the knots 0 0 0
    // 0 1 2 2 2 2 of a cubic, t = 0.5 gives k = 3, while t = 1 and t = 2 give k = 4.
    const int k = p + int(std::upper_bound(primo, ultimo, t) - primo);
    // De Boor on homogeneous points, so that weights give the rational curve.
    std::vector<double> d(size_t(4 * (p + 1)));
    for (int j = 0; j <= p; ++j) {
        const OdGePoint3d& c = m_controllo[size_t(j + k - p)];
        const double w = m_pesi.empty() ? 1.0 : m_pesi[size_t(j + k - p)];
        d[size_t(4 * j)] = c.x * w;
        d[size_t(4 * j + 1)] = c.y * w;
        d[size_t(4 * j + 2)] = c.z * w;
        d[size_t(4 * j + 3)] = w;
    }
    for (int r = 1; r <= p; ++r) {
        // Runs downwards because the points are overwritten in place: step j needs the value j - 1
        // had in the previous round.
        for (int j = p; j >= r; --j) {
            const double den = m_nodi[size_t(j + 1 + k - r)] - m_nodi[size_t(j + k - p)];
            // Repeated knots can make the interval empty; zero then takes the earlier point and
            // avoids 0/0.
            const double alfa = den > 0.0 ? (t - m_nodi[size_t(j + k - p)]) / den : 0.0;
            for (int c = 0; c < 4; ++c)
                d[size_t(4 * j + c)] = (1.0 - alfa) * d[size_t(4 * (j - 1) + c)] + alfa * d[size_t(4 * j + c)];
        }
    }
    const double w = d[size_t(4 * p + 3)];
    if (!(w > 0.0))
        return eDegenerateGeometry;
    punto = {d[size_t(4 * p)] / w, d[size_t(4 * p + 1)] / w, d[size_t(4 * p + 2)] / w};
    return eOk;
}

OdResult OdDbPoint::getGeomExtents(OdGeExtents3d& e) const
{
    e = OdGeExtents3d();
    e.addPoint(m_posizione);
    return eOk;
}

// The box is the insertion point alone; the height and width of the text don't enter it.
OdResult OdDbText::getGeomExtents(OdGeExtents3d& e) const
{
    e = OdGeExtents3d();
    e.addPoint(m_posizione);
    return eOk;
}

OdResult OdDbMText::getGeomExtents(OdGeExtents3d& e) const
{
    e = OdGeExtents3d();
    e.addPoint(m_posizione);
    return eOk;
}

OdResult OdDbBlockReference::getGeomExtents(OdGeExtents3d& e) const
{
    EstensioniBlocchi contesto;
    return estensioneLimitata(e, 0, contesto);
}

// The depth goes on unchanged to the block record, along with the shared context. The block's box
// is moved by its base point, scaled, rotated and placed at the insertion point.
OdResult OdDbBlockReference::estensioneLimitata(OdGeExtents3d& e, int profondita, EstensioniBlocchi& contesto) const
{
    auto* blocco = OdDbBlockTableRecord::cast(m_blocco.openObject());
    OdGeExtents3d interno;
    if (!blocco || blocco->estensioneLimitata(interno, profondita, contesto) != eOk)
        return eInvalidExtents;
    const OdGePoint3d o = blocco->origin();
    const double c = std::cos(m_rotazione), s = std::sin(m_rotazione);
    OdGeExtents3d r;
    const double xs[2] = {interno.minPoint.x, interno.maxPoint.x};
    const double ys[2] = {interno.minPoint.y, interno.maxPoint.y};
    // All four corners are needed, as rotation can make any of them an extreme. A box from (0,0)
    // to (2,1), turned a quarter turn and inserted at (10,0), sends (2,1) to (9,2). The result is
    // flat, at the insert's own z.
    for (double x : xs) {
        for (double y : ys) {
            const double lx = (x - o.x) * m_scala.x, ly = (y - o.y) * m_scala.y;
            r.addPoint({m_posizione.x + lx * c - ly * s, m_posizione.y + lx * s + ly * c, m_posizione.z});
        }
    }
    e = r;
    return eOk;
}

// Built from the loop outlines alone; a hatch without loop points has no box.
OdResult OdDbHatch::getGeomExtents(OdGeExtents3d& e) const
{
    OdGeExtents3d r;
    for (const auto& anello : m_anelli)
        for (const OdGePoint3d& p : anello)
            r.addPoint(p);
    if (!r.isValid())
        return eInvalidExtents;
    e = r;
    return eOk;
}
