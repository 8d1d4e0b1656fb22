#pragma once

// Lateral stiffness of masonry walls and the period of a wall strip, over
// plain numbers.

struct RigidezzaSetto {
    double X = 0.0;  // t/m
    double Y = 0.0;
    double lungo = 0.0;     // Kl, along the wall's own axis
    double traverso = 0.0;  // Kt, across it
};

// Shear and bending stiffness of a wall of length L, thickness t, height H
// (m) with shear and elastic moduli G and E (t/m2), projected on X and Y by
// its angle. `incastrato`: fixed at both ends on a rigid floor; otherwise a
// cantilever. A direction in which the wall's width over its height falls
// below `rappBH` takes no stiffness. A wall with a non-positive size or
// modulus has none at all.
RigidezzaSetto rigidezzaSetto(double L, double t, double H, double G, double E, double angolo, bool incastrato,
                              double rappBH);

// Whether a direction whose stiffnesses sum to K has none, compared with
// the floor's total `Ktotale` over both directions: sums of projected
// stiffnesses leave rounding noise where an exact zero is meant.
bool senzaRigidezza(double K, double Ktotale);

// First period (s) of a wall strip bending out of its plane: free height h
// (m), thickness t (m), unit weight gamma (t/m3), elastic modulus E (t/m2).
// No mass gives 0; mass without stiffness gives 1e99.
double periodoSetto(double h, double t, double gamma, double E);
