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

namespace {

// The two tests of the support search, shared by the plain scan and the
// indexed one so that both give the same answers.
bool reggeAsse(const SagomaSetto& sotto, const AsseSetto& asse)
{
    const QPolygonF& c = sotto.contorno;
    return c.containsPoint(asse.sin, Qt::OddEvenFill) && c.containsPoint(asse.des, Qt::OddEvenFill);
}

// An end of the lower axis inside the upper outline, or a crossing of the axes.
bool toccaSagoma(const SagomaSetto& sup, const AsseSetto& rs, const AsseSetto& sotto)
{
    return sup.contorno.containsPoint(sotto.sin, Qt::OddEvenFill) || sup.contorno.containsPoint(sotto.des, Qt::OddEvenFill)
           || assiSiIncrociano(rs.sin, rs.des, sotto.sin, sotto.des);
}

} // namespace

int cercaSostegni(const SagomaSetto& sup, const AsseSetto& rs, const SagomaSetto* inf,
                  const AsseSetto* ri, int n, int* candidati, int& numCandidati)
{
    numCandidati = 0;
    for (int i = 0; i < n; ++i) {
        if (reggeAsse(inf[i], rs))
            return i;
    }
    for (int i = 0; i < n; ++i) {
        if (toccaSagoma(sup, rs, ri[i]))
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

namespace {

// Far beyond the rounding of the tests the boxes stand in for, which err by
// a few units in the last place of the coordinates they compare.
double margine(double grandezza)
{
    return 1e-6 * (1.0 + grandezza);
}

bool finito(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The box of the points, widened by the margin of their magnitude; false
// when a coordinate is not finite.
template <typename Punti>
bool scatola(const Punti& punti, QRectF& r)
{
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0, grandezza = 0.0;
    bool primo = true;
    for (const QPointF& p : punti) {
        if (!finito(p))
            return false;
        if (primo) {
            x0 = x1 = p.x();
            y0 = y1 = p.y();
            primo = false;
        }
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
        grandezza = std::max({grandezza, std::fabs(p.x()), std::fabs(p.y())});
    }
    const double m = margine(grandezza);
    r = QRectF(QPointF(x0 - m, y0 - m), QPointF(x1 + m, y1 + m));
    return true;
}

bool siToccano(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Cells per side at most, and cell entries at most per wall: a floor whose
// boxes would fill more is searched by the plain scan.
constexpr int latoMassimo = 4096;
constexpr std::size_t vociPerSetto = 64;

} // namespace

void IndiceSostegni::Griglia::costruisci(std::vector<QRectF> s)
{
    scatole = std::move(s);
    const int n = int(scatole.size());
    ambito = QRectF();
    for (const QRectF& r : scatole)
        ambito = ambito.isNull() ? r : ambito.united(r);
    // About one cell per wall, square as far as the floor's shape allows.
    const double w = std::max(ambito.width(), 1e-9);
    const double h = std::max(ambito.height(), 1e-9);
    const double lato = std::sqrt(w * h / std::max(n, 1));
    colonne = std::clamp(int(std::ceil(w / lato)), 1, latoMassimo);
    righe = std::clamp(int(std::ceil(h / lato)), 1, latoMassimo);
    latoX = w / colonne;
    latoY = h / righe;

    auto celle = [this](const QRectF& r, int& c0, int& c1, int& r0, int& r1) {
        c0 = std::clamp(int(std::floor((r.left() - ambito.left()) / latoX)), 0, colonne - 1);
        c1 = std::clamp(int(std::floor((r.right() - ambito.left()) / latoX)), 0, colonne - 1);
        r0 = std::clamp(int(std::floor((r.top() - ambito.top()) / latoY)), 0, righe - 1);
        r1 = std::clamp(int(std::floor((r.bottom() - ambito.top()) / latoY)), 0, righe - 1);
    };
    primi.assign(std::size_t(colonne) * std::size_t(righe) + 1, 0);
    std::size_t totale = 0;
    for (const QRectF& r : scatole) {
        int c0, c1, r0, r1;
        celle(r, c0, c1, r0, r1);
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x)
                ++primi[std::size_t(y) * std::size_t(colonne) + std::size_t(x) + 1];
        totale += std::size_t(c1 - c0 + 1) * std::size_t(r1 - r0 + 1);
        if (totale > vociPerSetto * std::size_t(n) + 1024) {
            primi.clear();
            return;
        }
    }
    for (std::size_t c = 1; c < primi.size(); ++c)
        primi[c] += primi[c - 1];
    voci.assign(totale, 0);
    std::vector<int> riempite(primi.begin(), primi.end() - 1);
    for (int i = 0; i < n; ++i) {
        int c0, c1, r0, r1;
        celle(scatole[std::size_t(i)], c0, c1, r0, r1);
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x)
                voci[std::size_t(riempite[std::size_t(y) * std::size_t(colonne) + std::size_t(x)]++)] = i;
    }
}

void IndiceSostegni::Griglia::raccogli(const QRectF& zona, std::vector<int>& trovati, std::vector<int>& visti,
                                       int& turno) const
{
    trovati.clear();
    if (scatole.empty() || !siToccano(zona, ambito))
        return;
    ++turno;
    const int c0 = std::clamp(int(std::floor((zona.left() - ambito.left()) / latoX)), 0, colonne - 1);
    const int c1 = std::clamp(int(std::floor((zona.right() - ambito.left()) / latoX)), 0, colonne - 1);
    const int r0 = std::clamp(int(std::floor((zona.top() - ambito.top()) / latoY)), 0, righe - 1);
    const int r1 = std::clamp(int(std::floor((zona.bottom() - ambito.top()) / latoY)), 0, righe - 1);
    for (int y = r0; y <= r1; ++y) {
        for (int x = c0; x <= c1; ++x) {
            const std::size_t c = std::size_t(y) * std::size_t(colonne) + std::size_t(x);
            for (int k = primi[c]; k < primi[c + 1]; ++k) {
                const int i = voci[std::size_t(k)];
                if (visti[std::size_t(i)] == turno || !siToccano(zona, scatole[std::size_t(i)]))
                    continue;
                visti[std::size_t(i)] = turno;
                trovati.push_back(i);
            }
        }
    }
    std::sort(trovati.begin(), trovati.end());
}

IndiceSostegni::IndiceSostegni(const SagomaSetto* inferiori, const AsseSetto* ridottiInferiori, int numero)
    : inf(inferiori)
    , ri(ridottiInferiori)
    , n(std::max(numero, 0))
{
    std::vector<QRectF> scatoleContorni(static_cast<std::size_t>(n));
    std::vector<QRectF> scatoleAssi(static_cast<std::size_t>(n));
    for (int i = 0; i < n && !scansione; ++i) {
        const QPointF estremi[2] = {ri[i].sin, ri[i].des};
        scansione = !scatola(inf[i].contorno, scatoleContorni[std::size_t(i)])
            || !scatola(estremi, scatoleAssi[std::size_t(i)]);
    }
    if (scansione)
        return;
    contorni.costruisci(std::move(scatoleContorni));
    assi.costruisci(std::move(scatoleAssi));
    scansione = n > 0 && (contorni.primi.empty() || assi.primi.empty());
    visti.assign(std::size_t(n), 0);
}

int IndiceSostegni::cerca(const SagomaSetto& sup, const AsseSetto& rs, int* candidati, int& numCandidati) const
{
    const QPointF estremi[2] = {rs.sin, rs.des};
    QRectF asse, sagoma;
    if (scansione || !scatola(estremi, asse) || !scatola(sup.contorno, sagoma))
        return cercaSostegni(sup, rs, inf, ri, n, candidati, numCandidati);

    numCandidati = 0;
    // An outline holding both ends of the axis has a box holding the axis's.
    contorni.raccogli(asse, trovati, visti, turno);
    for (int i : trovati) {
        if (reggeAsse(inf[i], rs))
            return i;
    }
    // An end inside the upper outline, or a crossing of the upper axis.
    assi.raccogli(asse.united(sagoma), trovati, visti, turno);
    for (int i : trovati) {
        if (toccaSagoma(sup, rs, ri[i]))
            candidati[numCandidati++] = i;
    }
    return -1;
}
