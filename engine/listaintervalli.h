#pragma once

#include "engine/tinters.h"

// The interval list of the overlap machinery and the splits over it. Plain
// functions over arrays of Tinters: the wall pointers are carried, never
// read.

constexpr int capacitaIntervalli = 50;

// Inserts t before the first entry whose `inizio` is strictly greater, so
// that equal starts keep their order of insertion. A full list (50 entries)
// ignores t.
void aggiungiListaInt(Tinters* lista, int& n, const Tinters& t);

// Removes every entry that lies inside a neighbour in the sorted list,
// within 0.02 cm.
void eliminaInclusi(Tinters* lista, int& n);

// The length of the axis each entry carries, from `min` to `max` split at
// the midpoints of the gaps between neighbours; n >= 2. The lengths add up
// to max - min.
void lunghezzeTributarie(const Tinters* lista, int n, double min, double max, double* lunghezze);

// Centroid of the entries weighted by their lengths; the mean of their
// midpoints when every entry has zero length.
double baricentroDegliIntervalli(const Tinters* lista, int n);
// Second moment of the entries about xG: their own and their offset's.
double inerziaDegliIntervalli(const Tinters* lista, int n, double xG);

// What one entry [s, e] receives of a moment M spread as a linear stress
// block about xG with second moment J: an axial force and a moment. Nothing
// when J is not positive (every entry of zero length).
struct QuotaMomento {
    double N = 0.0;
    double M = 0.0;
};
QuotaMomento quotaMomento(double M, double xG, double J, double s, double e);

// Before the moment split the first and last entries of zero length are
// stretched to the ends of the upper wall's axis (min and max of its two
// coordinates). Works on the caller's copy of the list.
void estendiEstremi(Tinters* lista, int n, double sa, double sb);
