#pragma once

#include <vector>

#include "exchange/odbase.h"

// A spline that a drawing gives by the points it passes through (its fit
// points) and, when the writer stored them, its end tangents, turned into
// the control points and knots of the cubic B-spline that passes through
// them: global interpolation with end derivatives, chord-length parameters
// and knots at the inner fit parameters (Piegl & Tiller, The NURBS Book
// §9.2.2). Tangents that the drawing lacks are estimated from five points
// around each end (Akima); their length is the total chord length.
namespace InterpolazioneSpline {

// False when the points cannot make a curve (fewer than two, or all in
// one place). Two points give a straight segment of degree 1.
bool daPuntiDiPassaggio(const std::vector<OdGePoint3d>& punti, const OdGePoint3d* tangenteIniziale,
                        const OdGePoint3d* tangenteFinale, int& grado, std::vector<OdGePoint3d>& controllo,
                        std::vector<double>& nodi);

}  // namespace InterpolazioneSpline
