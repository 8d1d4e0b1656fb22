#pragma once

// The non-linear static (pushover) analysis of ordinary masonry as plain
// functions over numbers and the result records of walls and floors: the
// wall's initial stiffness and ultimate force, the spectrum's damping
// factor, and the pushover of one rigid floor in one direction (its
// stiffness centre and torsion, its elastic phase and its ultimate phase).
// The engine (PXcalcoli, engine/pxcalcoli_pushover.cpp) only walks the
// items and hands them over.
//
// Phases are numbered as the building code's analysis numbers them, 1
// elastic and 2 ultimate, and stored at element f - 1 of the [f] arrays.

#include <vector>

#include "model/risultatipiano.h"

class QString;

// Direction of a pushover.
enum class tdir { X = 0, Y = 1 };

// --- One wall: initial stiffness and ultimate force ------------------------

// Widths of the wall's plan rectangle (length L, thickness t, m) seen along
// global X and along global Y.
double larghezzaProiettataX(double L, double t, double angolo);
double larghezzaProiettataY(double L, double t, double angolo);

// Whether a wall of projected width b and height H takes part in a
// direction: its width over its height reaches `rappBH` less 0.001. One
// test for the initial stiffness, the governing wall and the secant
// stiffness, so that no wall carries force in a direction without being
// able to limit it there.
bool partecipa(double b, double H, double rappBH);

struct RigidezzeIniziali {
    double Kox = 0.0;  // t/m, global X
    double Koy = 0.0;  // t/m, global Y
    double Kx = 0.0;   // phase-1 stiffness in X: Kox, or 0 when the wall does not take part
    double Ky = 0.0;
};

// Shear and bending stiffness of a wall (L, t, H in m, G in t/m2, G / E)
// projected on X and Y by its angle. `incastrato`: fixed at both ends on a
// rigid floor; otherwise a cantilever. A wall of no size or no modulus has
// no stiffness.
RigidezzeIniziali rigidezzeIniziali(double L, double t, double H, double G, double rapportoGE, double angolo,
                                    bool incastrato, double rappBH);

struct DatiForzaUltima {
    double L = 0.0;  // m
    double t = 0.0;
    double H = 0.0;
    double sigma0 = 0.0;  // t/m2, mean vertical stress
    double N = 0.0;       // t, axial force of the condition
    double fvk = 0.0;     // t/m2
    double fk = 0.0;      // t/m2
    double FC = 1.0;      // confidence factor
    int vincolo = 1;      // 2 fixed at both ends, otherwise cantilever
    bool irregolare = false;
    bool acciaio = false;
};

struct ForzaUltima {
    double Fu = 0.0;     // t, ultimate in-plane force
    double Tult = 0.0;   // t, shear resistance (before the flexural limit)
    double Mu = 0.0;     // t m, ultimate in-plane moment
};

// NTC §C8.7.1.5, diagonal cracking of irregular masonry.
double taglioUltimoIrregolare(double L, double t, double H, double sigma0, double fvk, double FC);
// NTC §7.8.2.2.2, sliding shear of regular masonry, reduced once the
// resultant leaves the middle third of the section.
double taglioUltimoRegolare(double L, double t, double H, double sigma0, double N, double fvk, double FC,
                            int vincolo);
// NTC §7.8.2.2.1, in-plane bending of the section under sigma0; a section
// crushed (or in tension) has none.
double momentoUltimo(double L, double t, double sigma0, double fk, double FC);
// NTC §7.8.2.2.1 for the check of a wall of length L and thickness t with
// the design strength fd: Mu = (L^2 t sigma0 / 2)(1 - FC sigma0 / (0.85 fd)).
// A section crushed by its load (FC sigma0 at 0.85 fd or beyond), in
// tension or of no strength has no bending capacity: 0.
double momentoUltimoComplanare(double L, double t, double sigma0, double fd, double FC);
// Safety factor |Mu / M| of an in-plane bending check. A section without
// bending capacity (Mu of zero or less) is not verified, whatever acts: 0.
double fattoreMomento(double Mu, double M);
// A material whose description starts with "ACCIAIO" in any case.
bool materialeAcciaio(const QString& descrizione);
ForzaUltima forzaUltima(const DatiForzaUltima& d);

// --- Spectrum and building-wide numbers ------------------------------------

// NTC §3.2.3.2.1: eta = sqrt(10 / (5 + xi)), xi the equivalent viscous
// damping in percent (not below 0), with no lower bound.
double fattoreSmorzamento(double xi);
// Exponent of the return-period formula by the ultimate-limit-state ground
// acceleration ag (g); a value that is not a number takes the last row.
double esponenteTR(double ag);
// 0.9 of the ultimate over the elastic resistance ratio in each direction,
// the smaller of the two (X on a tie).
double rapportoAlfa(const double resistenzaElastica[2], const double resistenzaUltima[2]);
// Ultimate drift of a wall over its height: NTC 2018 (`normativa` 0) or
// NTC 2008 (1).
double driftUltimo(int normativa);

// --- One rigid floor ----------------------------------------------------

// One live wall of the floor as the pushover reads it.
struct SettoSpinta {
    DatiPushoverSetto* dati = nullptr;
    double Xg = 0.0;  // m, Y up
    double Yg = 0.0;
    double H = 0.0;   // m
    double bX = 0.0;  // m, projected widths
    double bY = 0.0;
};

// The floor under push, for one load condition.
struct PianoSpinta {
    std::vector<SettoSpinta> setti;  // live walls, child order
    RisultatiPiano* piano = nullptr;
    int c = 0;                // condition index, 0 to 3
    double rappBH = 0.3;
    double dimensione = 0.0;  // m, plan size: the scale of the lever arms
    double h = 0.0;           // m, storey height
};

// The building-wide running values the phases lower.
struct EsitoSpinta {
    double PGAcld = 1e99;  // g
    double resistenzaElastica[2] = {1e6, 1e6};
    double resistenzaUltima[2] = {1e6, 1e6};
};

struct ParametriSpinta {
    double agMaxSLE = 0.0;           // g
    double limiteSpostamento = 0.0;  // serviceability drift d / h
    double driftUltimo = 0.006;      // a wall fails past this times its height
    // The ultimate phase raises the displacement by 2 % a step: 3000 steps
    // multiply it by about 6e25, past any physical limit.
    int maxPassi = 3000;
};

// Start value of Dxrmin and Dyrmin: no wall has reached its limit.
constexpr double spostamentoNonLimitato = 10000.0;

// Stiffness centre, torsion and wall displacements of phase f.
void baricentroRigidezze(PianoSpinta& p, int f);
void eccentricitaFase(PianoSpinta& p, int f);
void momentoPolare(PianoSpinta& p, int f);
// Phase 1 computes both factors; another phase that of d only.
void fattoriTorsione(PianoSpinta& p, tdir d, int f);
void spostamentiLimite(PianoSpinta& p, tdir d);
// Dxrmin (Dyrmin) and the limit flag of the governing wall in phase f.
void spostamentoPianoLimite(PianoSpinta& p, tdir d, int f);
void spostamentiSetti(PianoSpinta& p, tdir d, int f);
void forzeSetti(PianoSpinta& p, tdir d, int f);
void forzaReattiva(PianoSpinta& p, tdir d, int f);
void ricalcolaForzeSpostamenti(PianoSpinta& p, double fattore, tdir d, int f);
// Largest |dx| and/or |dy| of phase f over the floor's walls.
double deformazioneMassima(const PianoSpinta& p, int f, bool inX, bool inY);

// The ultimate-phase step of the walls at the floor's current
// displacement.
void plasticizzazione(PianoSpinta& p, tdir d, int f, double driftUltimo);
// The elastic phase. The caller has cleared the floor's flags of the
// direction.
void faseElastica(PianoSpinta& p, tdir d, const ParametriSpinta& par, EsitoSpinta& esito);
// The ultimate phase after the elastic one; returns the steps taken. A
// floor that reaches neither its verification nor a wall failure within
// maxPassi steps, or whose displacement no longer grows, keeps the values
// of its last step and stays not verified.
int faseUltima(PianoSpinta& p, tdir d, const ParametriSpinta& par, EsitoSpinta& esito);
