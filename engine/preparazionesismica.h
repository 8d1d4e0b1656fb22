#pragma once

class IstantaneaEdificio;
class MainWindow;
class PXcalcoli;
class TGeneraliOrdNTE;

// What the seismic drivers share around their four load conditions: the
// linear and the non-linear analysis of ordinary masonry and the seismic
// analysis of reinforced masonry and formwork blocks.

// A soil category of the project's data g that has no spectrum: false,
// with a message and m's annullaCalcolo set, before the run changes
// anything.
bool suoloConSpettro(PXcalcoli& m, const TGeneraliOrdNTE& g);

// NTC §7.3.3.2: lambda 0.85 with at least three live storeys above ground,
// else 1.
double fattoreLambda(const IstantaneaEdificio& ed, bool primoPianoInterrato);

// The spectra of both limit states at the first period Ti, NTC 2008
// §3.2.3, with the corner periods and factors of each: the ultimate limit
// state's horizontal ordinate reduced by etaSLU, its vertical one by
// etaVerticaleSLU; the serviceability ordinates are elastic. Without the
// vertical action both vertical ordinates are 0.
void calcolaSpettri(TGeneraliOrdNTE& g, double etaSLU, double etaVerticaleSLU);

// The ultimate-limit-state ordinates as the spectra gave them, without
// sign: each condition signs them, the end of the run puts them back.
struct OrdinateSpettro {
    double Se = 0.0;
    double Sve = 0.0;
};
OrdinateSpettro ordinateAssolute(const TGeneraliOrdNTE& g);
// Conditions 1 to 4: (+, +), (-, +), (+, -), (-, -) of the horizontal and
// the vertical action.
void segnaCondizione(TGeneraliOrdNTE& g, const OrdinateSpettro& o, int c);
void ripristinaOrdinate(TGeneraliOrdNTE& g, const OrdinateSpettro& o);

// |SeSLE / Se| of the signed spectrum, which scales the ultimate
// displacements to the damage limit; 0 without an ultimate ordinate.
double scalaSLE(const TGeneraliOrdNTE& g);

// The window has a foundation plan with an area to load.
bool conFondazioni(const MainWindow* w);
// Centroid and second moments of the foundation plan; true when there is
// one to load. With no strip this clears the foundation results and hides
// the marker.
bool preparaFondazioni(PXcalcoli& m);

// Drift of live floor `piano` in condition c (1 to 4): the ultimate
// displacements scaled to the serviceability spectrum by `scala`, and
// PGAcld lowered to the ground acceleration at which the storey drift
// reaches m's limit, agSLE the serviceability acceleration of the project.
void derivaPiano(PXcalcoli& m, const IstantaneaEdificio& ed, int piano, int c, double scala, double agSLE,
                 double& PGAcld);
