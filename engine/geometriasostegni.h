#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <vector>

// Plan geometry of how a wall rests on the walls of the floor below: the
// shortened and lengthened axes, side and crossing tests, the support search
// and the stretch of a wall's axis that rests on one support. All in plan
// centimetres, y down.

// What the search needs of one wall: its outline (four corners, two at the
// first end of its line followed by two at the second, in plan coordinates),
// the direction of its line (rad) and its thickness (m). The axes below
// move along the outline's own line, whichever way `angolo` points.
struct SagomaSetto {
    QPolygonF contorno;
    double angolo = 0.0;
    double spessore = 0.0;
};

// Two ends of a wall's axis moved by a quarter of the thickness: `sin` at
// the second end of the line, `des` at the first. `versoErrato` tells that
// the ends moved the wrong way (shortened axis longer than the wall, or
// lengthened axis shorter).
struct AsseSetto {
    QPointF sin;
    QPointF des;
    double lungOriginale = 0.0;  // cm
    double lungNuova = 0.0;      // cm
    bool versoErrato = false;
};

// A quarter of the thickness in from each end, so that the axis of a wall
// resting on another lies inside the other's outline.
AsseSetto asseRidotto(const SagomaSetto& s);
// A quarter of the thickness out from each end: the stretch over which the
// wall's load spreads.
AsseSetto asseAumentato(const SagomaSetto& s);

// True when (x, y) lies strictly on the negative side of the line from
// (x1, y1) to (x2, y2); a point on the line gives false.
bool destra2(double x, double y, double x1, double y1, double x2, double y2);
bool destra2(const QPointF& p, const QPointF& a, const QPointF& b);

// Crossing test of the segments P1P2 and P3P4.
bool interseca(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4);

// Whether the shortened axes a-b (upper wall) and c-d (lower wall) cross.
bool assiSiIncrociano(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d);

// Qt's bounded intersection of the segments p1p2 and p3p4: true when the
// lines are not parallel and meet at a point of both, ends included.
bool intersezione(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4,
                  QPointF& punto);

// The support search of an upper wall among the walls of the floor below.
// First a wall whose outline holds both ends of the upper shortened axis
// (its index is returned); failing that, every wall whose shortened axis has
// an end inside the upper outline or crosses the upper shortened axis is a
// candidate, written to `candidati` in order (room for n), and -1 returned.
int cercaSostegni(const SagomaSetto& superiore, const AsseSetto& ridottoSuperiore,
                  const SagomaSetto* inferiori, const AsseSetto* ridottiInferiori, int n,
                  int* candidati, int& numCandidati);

// The same search over the walls of one floor below, through a grid of their
// bounding boxes, so that each upper wall tests only the walls near it: the
// answers (the index, the candidates and their order) are those of
// cercaSostegni. The boxes are widened far beyond the rounding of the
// point-in-outline and side tests, and a floor or an upper wall with a
// coordinate that is not finite is searched by the plain scan. The arrays
// stay the caller's and must outlive the index.
class IndiceSostegni
{
public:
    IndiceSostegni(const SagomaSetto* inferiori, const AsseSetto* ridottiInferiori, int n);

    int cerca(const SagomaSetto& superiore, const AsseSetto& ridottoSuperiore, int* candidati,
              int& numCandidati) const;

    // False when the floor fell back to the plain scan (a coordinate that
    // is not finite): the searches give the same answers, only slower.
    bool usaGriglia() const { return !scansione; }

private:
    struct Griglia {
        std::vector<QRectF> scatole;
        QRectF ambito;
        int colonne = 0;
        int righe = 0;
        double latoX = 1.0;
        double latoY = 1.0;
        // Cell c holds the walls primi[c] .. primi[c + 1] - 1 of voci, in
        // ascending order.
        std::vector<int> primi;
        std::vector<int> voci;

        void costruisci(std::vector<QRectF> scatole);
        // The walls whose box meets `zona`, ascending, each once.
        void raccogli(const QRectF& zona, std::vector<int>& trovati, std::vector<int>& visti,
                      int& turno) const;
    };

    const SagomaSetto* inf;
    const AsseSetto* ri;
    int n;
    bool scansione = false;
    Griglia contorni;  // first pass: outlines holding both ends of the upper axis
    Griglia assi;      // second pass: shortened axes meeting the upper wall
    mutable std::vector<int> trovati;
    mutable std::vector<int> visti;
    mutable int turno = 0;
};

// Measured along Y (as -y) unless the wall lies within 45 degrees of X.
bool misuraLungoY(double angolo);
inline double coordinataLungo(const QPointF& p, bool lungoY)
{
    return lungoY ? -p.y() : p.x();
}

// The stretch of the segment from `bAumentato` to `aAumentato` (the ends of
// the lengthened axis) that lies over `contorno`, as coordinates along the
// measuring axis. False when no stretch counts: no crossing of the outline,
// or three crossings (the axis through a corner). One crossing gives a
// stretch of zero length at the crossing.
bool intervalloSuSostegno(const QPointF& aAumentato, const QPointF& bAumentato,
                          const QPolygonF& contorno, bool lungoY, double& inizio, double& fine);
