#include "engine/geometriasostegni.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// |cos| at exactly 45 degrees: a wall at 45 degrees measures along X.
constexpr double limite45 = 0.7071067811865476;

struct Estremi {
    QPointF inizio;  // midpoint of corners 1 and 2: end at the line's first point
    QPointF fine;    // midpoint of corners 3 and 4: end at the line's second point
};

Estremi estremiAsse(const QPolygonF& c)
{
    return {QPointF((c[0].x() + c[1].x()) * 0.5, (c[0].y() + c[1].y()) * 0.5),
            QPointF((c[2].x() + c[3].x()) * 0.5, (c[2].y() + c[3].y()) * 0.5)};
}

double distanza(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

AsseSetto asseSpostato(const SagomaSetto& s, double verso)
{
    AsseSetto r;
    if (s.contorno.size() < 4)
        return r;
    const Estremi e = estremiAsse(s.contorno);
    const double d = s.spessore * 0.25 * 100.0 * verso;
    // The direction from the first end to the second, as the outline lies:
    // the stored angle may point the other way (a wall as the JSON import
    // builds it), and the ends would then move out instead of in.
    r.lungOriginale = distanza(e.fine, e.inizio);
    double ux = std::cos(s.angolo), uy = std::sin(s.angolo);
    if (r.lungOriginale > 0.0) {
        ux = (e.fine.x() - e.inizio.x()) / r.lungOriginale;
        uy = (e.fine.y() - e.inizio.y()) / r.lungOriginale;
    }
    r.sin = QPointF(e.fine.x() + d * ux, e.fine.y() + d * uy);
    r.des = QPointF(e.inizio.x() - d * ux, e.inizio.y() - d * uy);
    r.lungNuova = distanza(r.sin, r.des);
    return r;
}

} // namespace

AsseSetto asseRidotto(const SagomaSetto& s)
{
    AsseSetto r = asseSpostato(s, -1.0);
    r.versoErrato = r.lungNuova > r.lungOriginale;
    return r;
}

AsseSetto asseAumentato(const SagomaSetto& s)
{
    AsseSetto r = asseSpostato(s, 1.0);
    r.versoErrato = r.lungNuova < r.lungOriginale;
    return r;
}

bool destra2(double x, double y, double x1, double y1, double x2, double y2)
{
    return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1) < 0.0;
}

bool destra2(const QPointF& p, const QPointF& a, const QPointF& b)
{
    return destra2(p.x(), p.y(), a.x(), a.y(), b.x(), b.y());
}

bool interseca(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4)
{
    if (destra2(p3, p4, p1) == destra2(p3, p4, p2))
        return false;
    return destra2(p1, p2, p4) != destra2(p1, p2, p3);
}

bool assiSiIncrociano(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    return destra2(a, d, c) != destra2(b, d, c) && destra2(c, b, a) != destra2(d, b, a);
}

bool intersezione(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4,
                  QPointF& punto)
{
    return QLineF(p1, p2).intersects(QLineF(p3, p4), &punto) == QLineF::BoundedIntersection;
}

int cercaSostegni(const SagomaSetto& sup, const AsseSetto& rs, const SagomaSetto* inf,
                  const AsseSetto* ri, int n, int* candidati, int& numCandidati)
{
    numCandidati = 0;
    for (int i = 0; i < n; ++i) {
        const QPolygonF& c = inf[i].contorno;
        if (c.containsPoint(rs.sin, Qt::OddEvenFill) && c.containsPoint(rs.des, Qt::OddEvenFill))
            return i;
    }
    for (int i = 0; i < n; ++i) {
        const QPointF& c = ri[i].sin;
        const QPointF& d = ri[i].des;
        if (sup.contorno.containsPoint(c, Qt::OddEvenFill) || sup.contorno.containsPoint(d, Qt::OddEvenFill)
            || assiSiIncrociano(rs.sin, rs.des, c, d))
            candidati[numCandidati++] = i;
    }
    return -1;
}

bool misuraLungoY(double angolo)
{
    return std::fabs(std::cos(angolo)) < limite45;
}

bool intervalloSuSostegno(const QPointF& a, const QPointF& b, const QPolygonF& c, bool lungoY,
                          double& inizio, double& fine)
{
    if (c.size() < 4)
        return false;
    double v[2] = {0.0, 0.0};
    int trovati = 0;
    QPointF p;
    // The edges 1-2, 2-3, 3-4 until two crossings are found, then 1-4: a
    // third crossing means the axis runs through a corner.
    for (int k = 0; k < 3 && trovati < 2; ++k) {
        if (intersezione(b, a, c[k], c[k + 1], p))
            v[trovati++] = coordinataLungo(p, lungoY);
    }
    if (intersezione(b, a, c[0], c[3], p)) {
        if (trovati < 2)
            v[trovati] = coordinataLungo(p, lungoY);
        ++trovati;
    }
    if (trovati == 2) {
        inizio = std::min(v[0], v[1]);
        fine = std::max(v[0], v[1]);
        return true;
    }
    if (trovati == 1) {
        inizio = fine = v[0];
        return true;
    }
    return false;
}
