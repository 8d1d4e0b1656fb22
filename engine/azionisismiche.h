#pragma once

// Seismic masses of the floors and the storey forces of the linear static
// analysis, over plain numbers: the engine copies the floors in, runs these
// and writes the floors back.

// One entry of the window's piani as the storey forces see it; deleted
// floors keep their place so that indices match the list.
struct PianoSismico {
    bool vivo = false;
    double quota = 0.0;  // m
    double peso = 0.0;   // t: G + Q of its walls, then (pesiPropri) its own
    double forzaInerziale = 0.0;     // t, Se x own weight x gammaE
    double forzaInerzialeSLE = 0.0;  // t, the same with SeSLE
    // Written by forzeDiPiano.
    double forza = 0.0;
    double forzaSLE = 0.0;
    double taglio = 0.0;
    double taglioSLE = 0.0;
    double taglioInerziale = 0.0;
    double taglioInerzialeSLE = 0.0;
};

// After the load transfer the walls of a floor carry everything above them:
// each live floor keeps its own weight by giving back what the next live
// floor above carries (taken before that floor gives back its own share).
void pesiPropri(PianoSismico* piani, int n);

struct TaglioBase {
    double taglioBase = 0.0;     // t, ultimate limit state
    double taglioBaseSLE = 0.0;  // t, serviceability
    bool sismico = false;
    bool primoInterrato = false;  // the lowest live floor is underground
    bool nonLineare = false;      // envelope with the mass-proportional shear
};

// NTC §7.3.3.2: the base shear spread over the floors in proportion to
// weight times level, and the storey shears summed from the top down. Every
// live floor starts at 0; an underground first floor takes no force and no
// shear, and with no seismic floor or no positive weight-times-level sum
// the forces stay 0. For the non-linear analysis the storey shear is the
// larger, in absolute value, of the linear and the mass-proportional one
// (NTC §7.8.1.5.4); a tie keeps the linear value.
void forzeDiPiano(PianoSismico* piani, int n, const TaglioBase& base);

// Centre of mass of a floor and its eccentricities from the stiffness
// centre. `valido` is false when the floor weighs nothing: it has no centre.
struct CentroMassa {
    bool valido = false;
    double X = 0.0;  // m, Y up
    double Y = 0.0;
    double Ex = 0.0;  // m
    double Ey = 0.0;
};

// Centre of the weights W at Wx / W, Wy / W, without accidental
// eccentricity (vertical loads).
CentroMassa centroMassa(double W, double Wx, double Wy, double Xrigid, double Yrigid);

// NTC §7.2.6: the centre of mass of a seismic condition moved by the
// accidental eccentricity on the side of its own eccentricity; a centre on
// the stiffness centre moves to the negative side.
CentroMassa centroMassaSismico(double W, double Wx, double Wy, double Xrigid, double Yrigid, double eccX,
                               double eccY);
