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

// What the displacement of a storey under the gravity loads needs of one of
// its walls: its stiffnesses (t/m), its centre (m, Y up) and the seismic
// weight it carries, G1 + G2 + psi2 Q of its own and of everything it holds
// up (t).
struct SettoSpostamento {
    double RigidX = 0.0;
    double RigidY = 0.0;
    double Xg = 0.0;
    double Yg = 0.0;
    double peso = 0.0;
};

// NTC §7.3.3.2: the drift (m) of a storey whose walls carry the weights of
// the storeys above and their own, when those weights act horizontally, in
// X (dir 0) or in Y (dir 1), at the centre of what the walls carry. The
// floor translates by V / K and turns about the stiffness centre (Xrigid,
// Yrigid) as the linear analysis shares a storey shear (ripartizionetaglio.h);
// the largest displacement of a wall counts. `diagonale` (m) is the plan
// size that tells a real polar stiffness from rounding. A storey without
// stiffness in the direction, or carrying nothing, gives 0.
double spostamentoPianoGravitazionale(const SettoSpostamento* setti, int n, double Xrigid, double Yrigid,
                                      double diagonale, int dir);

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
