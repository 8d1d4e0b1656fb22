#pragma once

class QPointF;

// Building-level sizes and periods, and the search for the next live floor.

// Plan box of the wall outlines of all live floors, in plan centimetres
// (y down). An empty box keeps its start values.
struct BoxFabbricato {
    double minX = 1e99;
    double minY = 1e99;
    double maxX = -1e99;
    double maxY = -1e99;

    void allarga(const QPointF& p);
    // The diagonal (m): the plan size against which a lever arm or a polar
    // stiffness is told from rounding. 0 for an empty box.
    double diagonale() const;
};

struct DimensioniFabbricato {
    double dimensioneX = 0.0;  // m
    double dimensioneY = 0.0;
    double eccAccidentaleX = 0.0;  // m
    double eccAccidentaleY = 0.0;
    double xMinFabbricato = 0.0;  // m, left edge
    double yMaxFabbricato = 0.0;  // m, upper edge with Y up
};

// NTC §7.3.3.2: accidental eccentricity 0.05 of the plan size. An empty box
// gives negative sizes (-2e97), which the drivers never reach.
DimensioniFabbricato dimensioniDaBox(const BoxFabbricato& box);

// NTC §7.3.3.2: T1 = C1 H^(3/4) with C1 = 0.05 for masonry buildings; a
// height of zero or less gives 0.
double periodoDaAltezza(double H);

// First period from the largest summed floor displacement d (m) of a
// previous run: T = 2 sqrt(d); a displacement of zero or less gives 0.
double periodoDaDeformazione(double d);

// Next live floor above index i (i from -1), or -1.
template <class Vivo>
int cercaPianoSopra(int numeroPiani, int i, Vivo vivo)
{
    for (int j = i + 1; j < numeroPiani; ++j)
        if (j >= 0 && vivo(j))
            return j;
    return -1;
}

// Next live floor below index i (i up to the number of floors), or -1.
template <class Vivo>
int cercaPianoSotto(int numeroPiani, int i, Vivo vivo)
{
    for (int j = i - 1; j >= 0; --j)
        if (j < numeroPiani && vivo(j))
            return j;
    return -1;
}
