#pragma once

class PXcalcoli;
class symbol;

// What the floor stages show beside their numbers.

// Puts a floor marker at (X, Y) (m, Y up) in its floor's plan coordinates
// and shows it.
void posaSimbolo(symbol* simbolo, double X, double Y);

// "No resisting walls" of floor `piano` (index in piani) in direction 'X'
// or 'Y', once per recalculation.
void avvisaSenzaSettiResistenti(int piano, char direzione);

// A floor that cannot resist an acting shear fails the run: the engine's
// flag and the shared one of the ordinary-masonry engine, which the
// recalculation and the report read for every structure kind.
void segnaNonVerificato(PXcalcoli& motore);
