#pragma once

#include <QByteArray>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

#include <array>

// The arithmetic of the 3D meshes, kept free of Qt 3D so that tests read the
// buffers as numbers. Plan points are scene centimetres (y down), elevations
// centimetres; the 3D frame is metres with y up: (x, y, e) -> (x/100, e/100, y/100).

namespace mesh3d {

// One vertex record of the vertex buffers: position then normal, six native
// floats, 24 bytes.
struct Vertice {
    float px, py, pz;
    float nx, ny, nz;
};

// An upright prism over the four outline corners of a thick line, between
// the elevations b and t: 24 vertices (four per face, each face with its own
// flat normal) in the order side c0-c1, c1-c2, c2-c3, c3-c0, top, bottom.
QVector<Vertice> verticiPrisma(const std::array<QPointF, 4>& corner, double b, double t);
// Two triangles per face, 36 indices.
const std::array<quint16, 36>& indiciPrisma();

// The outcome of cutting a polygon into convex elements.
struct Tessellazione {
    QVector<float> vertici;   // three floats a vertex: plan x, plan y, elevation
    QVector<int> indici;      // the elements' corners, one element after another
    QVector<int> dimensioni;  // corners of each element
    int triangoli = 0;
    // Every byte the tessellator asked for, reallocations included.
    long long byteTessellatore = 0;
};

// Most corners of one element. libtess2 reserves this many indices for every
// element, so a bound tied to the polygon's own vertex count would make its
// buffer grow with the square of the vertices.
constexpr int angoliPerElemento = 16;

// Most vertices of a polygon the 3D view draws; the tessellator takes about
// 500 bytes a vertex.
constexpr int verticiMassimi = 200000;

// libtess2 sweeps a line across the plan along x and, at each vertex, walks
// the edges that the line meets: the sum over the vertices of the edges
// that reach the vertex's abscissa (or ordinate, `lungoY`) measures its
// work. An outline folded across the sweep, such as a comb whose teeth lie
// along it, makes that sum grow with the square of the vertices. About
// 5 ns a unit on the development machine.
double lavoroScansione(const QPolygonF& poligono, bool lungoY);
// Most work of one tessellation, half a second or so.
constexpr double lavoroMassimo = 1e8;

// Whether the 3D view draws the polygon: vertices within verticiMassimi and
// the sweep along the better axis within lavoroMassimo.
bool accettabile(const QPolygonF& poligono);

// Cuts the polygon (scene points) at elevation e (cm) into convex elements
// with libtess2, sweeping along the axis of less work; false when the
// polygon is not acceptable, or the tessellator cannot be made or fails.
bool tessella(const QPolygonF& poligono, double e, Tessellazione& esito);

// Vertex and index data of the fans over the elements, every triangle facing
// up; 16-bit indices while the vertices fit, 32-bit beyond.
struct MeshPoligono {
    QVector<Vertice> vertici;
    QByteArray indici;
    bool indici32 = false;
    int conteggioIndici = 0;
};
MeshPoligono ventaglio(const Tessellazione& t);

// Raw bytes of a vertex list, as the vertex buffers take them.
QByteArray bytes(const QVector<Vertice>& v);

// Whole centimetres of a floor elevation in metres, cut toward zero; a
// tolerance keeps elevations such as 0.29 m, just under 29 cm in binary, on
// their centimetre, below zero as above (-0.50 m is -50 cm).
int centimetriInteri(double metri);

}  // namespace mesh3d
