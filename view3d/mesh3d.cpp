/*
 * Turns plan shapes in centimetres into vertex and index data in metres for the 3D view. Prisms
 * come from a fixed corner table; free outlines pass through tessella, which cuts them into convex
 * elements, then ventaglio, which splits the elements into triangles facing up. Before
 * tessellating, the work of a sweep is estimated along both axes: the cheaper one is used, and an
 * outline too costly on both is refused. Nothing is kept between calls except the constant prism
 * tables.
 */
#include "view3d/mesh3d.h"

#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "view3d/tess2.h"

namespace mesh3d {

namespace {

// The vertex in the 3D frame; the division runs in single precision, as the
// positions are floats by then.
Vertice verso3D(const QVector3D& p, const QVector3D& n)
{
    // Plan y becomes depth and elevation becomes height. Swapping two axes mirrors the frame, so a
    // turn that is positive in plan has to be reversed to face the same way in 3D.
    return Vertice{p.x() / 100.0f, p.z() / 100.0f, p.y() / 100.0f, n.x(), n.z(), n.y()};
}

// Adds up the bytes asked for; nothing is subtracted on free, so the total is not the peak in use.
void* allocaTess(void* contatore, unsigned int size)
{
    *static_cast<long long*>(contatore) += size;
    return std::malloc(size);
}

// With a reallocation function the tessellator grows its vertex store for
// self-crossing outlines instead of failing silently.
void* riallocaTess(void* contatore, void* ptr, unsigned int size)
{
    *static_cast<long long*>(contatore) += size;
    return std::realloc(ptr, size);
}

void liberaTess(void*, void* ptr)
{
    std::free(ptr);
}

// Twice the signed area of an element in the plan frame; positive for the
// turn that the fan must keep to face up in 3D.
double areaDoppia(const Tessellazione& t, int inizio, int k)
{
    // Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) gives 2, and the reverse order
    // gives -2.
    double a = 0.0;
    for (int m = 0; m < k; ++m) {
        const int i = t.indici.at(inizio + m);
        const int j = t.indici.at(inizio + (m + 1) % k);
        a += double(t.vertici.at(3 * i)) * double(t.vertici.at(3 * j + 1))
             - double(t.vertici.at(3 * j)) * double(t.vertici.at(3 * i + 1));
    }
    return a;
}

}  // namespace

// Gives four vertices to each face, 24 in all, because a corner shared by three faces needs three
// normals. Faces 0 to 3 are the sides, 4 the top at t and 5 the bottom at b.
QVector<Vertice> verticiPrisma(const std::array<QPointF, 4>& c, double b, double t)
{
    // Corner and elevation of each vertex, face by face.
    static const int angolo[24] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 1, 2, 3, 3, 2, 1, 0};
    static const bool alto[24] = {false, true, true, false, false, true, true, false,
                                  false, true, true, false, false, true, true, false,
                                  true, true, true, true, false, false, false, false};
    QVector3D p[24];
    for (int k = 0; k < 24; ++k) {
        const QPointF& q = c[std::size_t(angolo[k])];
        p[k] = QVector3D(float(q.x()), float(q.y()), float(alto[k] ? t : b));
    }
    QVector<Vertice> v;
    v.reserve(24);
    for (int f = 0; f < 6; ++f) {
        // A face without area (a prism of height 0) gets the null normal.
        const QVector3D n = QVector3D::normal(p[4 * f], p[4 * f + 2], p[4 * f + 1]);
        for (int k = 4 * f; k < 4 * f + 4; ++k)
            v.append(verso3D(p[k], n));
    }
    return v;
}

const std::array<quint16, 36>& indiciPrisma()
{
    // Built once on first use. Each face is cut along its 0-2 diagonal: face 2 starts at vertex 8
    // and gives 8, 9, 10 and 8, 10, 11.
    static const std::array<quint16, 36> indici = [] {
        std::array<quint16, 36> a{};
        for (int f = 0; f < 6; ++f) {
            const quint16 o = quint16(4 * f);
            const quint16 tri[6] = {o, quint16(o + 1), quint16(o + 2), o, quint16(o + 2), quint16(o + 3)};
            for (int m = 0; m < 6; ++m)
                a[std::size_t(6 * f + m)] = tri[m];
        }
        return a;
    }();
    return indici;
}

// Sums, over the vertices, the number of edges whose extent holds that vertex's coordinate, ends
// included. Sorted starts and ends answer it by binary search instead of comparing every vertex
// with every edge. A unit square along x counts 3 edges at each of its 4 corners, so 12.
double lavoroScansione(const QPolygonF& poligono, bool lungoY)
{
    const int n = poligono.size();
    std::vector<double> inizi(static_cast<std::size_t>(n));
    std::vector<double> fini(static_cast<std::size_t>(n));
    const auto coordinata = [&](int i) { return lungoY ? poligono.at(i).y() : poligono.at(i).x(); };
    for (int i = 0; i < n; ++i) {
        const double a = coordinata(i);
        const double b = coordinata((i + 1) % n);
        inizi[std::size_t(i)] = std::min(a, b);
        fini[std::size_t(i)] = std::max(a, b);
    }
    std::sort(inizi.begin(), inizi.end());
    std::sort(fini.begin(), fini.end());
    double lavoro = 0.0;
    for (int i = 0; i < n; ++i) {
        // Edges begun at or before c, less those ended before it.
        const double c = coordinata(i);
        const auto iniziati = std::upper_bound(inizi.begin(), inizi.end(), c) - inizi.begin();
        const auto finiti = std::lower_bound(fini.begin(), fini.end(), c) - fini.begin();
        lavoro += double(iniziati - finiti);
    }
    return lavoro;
}

// Applies the upper limits of tessella without tessellating; fewer than three vertices are not
// refused here.
bool accettabile(const QPolygonF& poligono)
{
    return poligono.size() <= verticiMassimi
           && std::min(lavoroScansione(poligono, false), lavoroScansione(poligono, true)) <= lavoroMassimo;
}

bool tessella(const QPolygonF& poligono, double e, Tessellazione& esito)
{
    // Cleared first, so a refused outline leaves an empty result.
    esito = Tessellazione();
    const int n = poligono.size();
    if (n < 3 || n > verticiMassimi)
        return false;
    const double lungoX = lavoroScansione(poligono, false);
    const double lungoY = lavoroScansione(poligono, true);
    if (std::min(lungoX, lungoY) > lavoroMassimo)
        return false;
    // A quarter turn, (x, y) to (-y, x), makes the tessellator sweep along
    // plan y; a turn rather than a swap keeps the outline's orientation. Both
    // are exact in floating point.
    const bool ruota = lungoY < lungoX;
    long long contatore = 0;
    TESSalloc allocatore{};
    allocatore.memalloc = allocaTess;
    allocatore.memrealloc = riallocaTess;
    allocatore.memfree = liberaTess;
    allocatore.userData = &contatore;
    allocatore.extraVertices = 256;
    TESStesselator* tess = tessNewTess(&allocatore);
    if (!tess)
        return false;

    QVector<float> contorno;
    contorno.reserve(3 * n);
    for (const QPointF& q : poligono) {
        if (ruota)
            contorno << -float(q.y()) << float(q.x()) << float(e);
        else
            contorno << float(q.x()) << float(q.y()) << float(e);
    }
    tessAddContour(tess, 3, contorno.constData(), int(3 * sizeof(float)), n);
    // Corner slots per element, and so the stride for reading el below.
    const int lati = std::min(n, angoliPerElemento);
    const bool riuscita = tessTesselate(tess, TESS_WINDING_POSITIVE, TESS_POLYGONS, lati, 3, nullptr) != 0;
    // Recorded even when the tessellation failed.
    esito.byteTessellatore = contatore;
    if (riuscita) {
        const int nv = tessGetVertexCount(tess);
        const TESSreal* vv = tessGetVertices(tess);
        // Copied out because tessDeleteTess frees the tessellator's arrays.
        esito.vertici = QVector<float>(vv, vv + 3 * nv);
        if (ruota) {
            for (int i = 0; i < nv; ++i) {
                // Undoes the turn: plan (3, 5) went in as (-5, 3) and comes back as (3, 5).
                const float x = esito.vertici.at(3 * i + 1);
                const float y = -esito.vertici.at(3 * i);
                esito.vertici[3 * i] = x;
                esito.vertici[3 * i + 1] = y;
            }
        }
        const int ne = tessGetElementCount(tess);
        const TESSindex* el = tessGetElements(tess);
        esito.indici.reserve(ne * 3);
        esito.dimensioni.reserve(ne);
        for (int i = 0; i < ne; ++i) {
            int k = 0;
            for (; k < lati; ++k) {
                // Unused slots hold TESS_UNDEF: a quad in six slots stops at k = 4 and adds two
                // triangles.
                const TESSindex idx = el[i * lati + k];
                if (idx == TESS_UNDEF)
                    break;
                esito.indici.append(idx);
            }
            esito.dimensioni.append(k);
            if (k >= 3)
                esito.triangoli += k - 2;
        }
    }
    tessDeleteTess(tess);
    return riuscita;
}

MeshPoligono ventaglio(const Tessellazione& t)
{
    MeshPoligono m;
    const int nv = t.vertici.size() / 3;
    m.vertici.reserve(nv);
    for (int i = 0; i < nv; ++i) {
        const QVector3D p(t.vertici.at(3 * i), t.vertici.at(3 * i + 1), t.vertici.at(3 * i + 2));
        m.vertici.append(verso3D(p, QVector3D(0.0f, 0.0f, 1.0f)));
    }
    // Exactly 65536 vertices still fit 16-bit indices, whose last value is 65535.
    m.indici32 = nv > std::numeric_limits<quint16>::max() + 1;
    QVector<quint32> tri;
    tri.reserve(3 * t.triangoli);
    int s = 0;
    for (int k : t.dimensioni) {
        if (k >= 3) {
            // Each element is oriented by its own area: its first three
            // corners may lie on one line.
            const bool diretto = areaDoppia(t, s, k) >= 0.0;
            const quint32 a0 = quint32(t.indici.at(s));
            // Fan around the first corner: a quad a, b, c, d of positive area becomes a, c, b and
            // a, d, c.
            for (int j = 0; j + 2 < k; ++j) {
                const quint32 a1 = quint32(t.indici.at(s + j + 1));
                const quint32 a2 = quint32(t.indici.at(s + j + 2));
                tri << a0 << (diretto ? a2 : a1) << (diretto ? a1 : a2);
            }
        }
        // Skipped elements advance the position as well, or later ones would read the wrong
        // indices.
        s += k;
    }
    m.conteggioIndici = tri.size();
    if (m.indici32) {
        m.indici = QByteArray(reinterpret_cast<const char*>(tri.constData()), int(tri.size() * sizeof(quint32)));
    } else {
        QVector<quint16> corti;
        corti.reserve(tri.size());
        for (quint32 i : tri)
            corti.append(quint16(i));
        m.indici = QByteArray(reinterpret_cast<const char*>(corti.constData()), int(corti.size() * sizeof(quint16)));
    }
    return m;
}

QByteArray bytes(const QVector<Vertice>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.constData()), int(v.size() * sizeof(Vertice)));
}

int centimetriInteri(double metri)
{
    // The small addition goes in before truncation: 0.29 * 100 falls just below 29 in floating
    // point and would give 28. The sign is put back afterwards, so -0.29 gives -29.
    const int centimetri = int((std::abs(metri) + 1e-6) * 100.0);
    return metri < 0.0 ? -centimetri : centimetri;
}

}  // namespace mesh3d
