/*
 * Keeps support intervals sorted by start in the caller's array, drops those contained in a
 * neighbour, and derives lengths, centroid, inertia and moment shares from them. eliminaInclusi
 * compares neighbours only, so it relies on the order that aggiungiListaInt keeps.
 */
#include "engine/listaintervalli.h"

#include <algorithm>

namespace {
constexpr double tolleranzaInclusi = 0.02;  // cm

// The tolerance widens esterno at both ends: 9.99 to 50.01 still counts as inside 10 to 50.
bool dentro(const Tinters& interno, const Tinters& esterno)
{
    return interno.inizio >= esterno.inizio - tolleranzaInclusi
        && esterno.fine + tolleranzaInclusi >= interno.fine;
}

void rimuovi(Tinters* lista, int& n, int i)
{
    for (int k = i; k < n - 1; ++k)
        lista[k] = lista[k + 1];
    --n;
    lista[n] = Tinters();
}
} // namespace

void aggiungiListaInt(Tinters* lista, int& n, const Tinters& t)
{
    // A full list is left as it is, so the shift below stays within capacitaIntervalli places.
    if (n >= capacitaIntervalli)
        return;
    int pos = n;
    for (int i = 0; i < n; ++i) {
        if (lista[i].inizio > t.inizio) {
            pos = i;
            break;
        }
    }
    // Shifts from the end down, so that no entry is overwritten before it is copied.
    for (int k = n; k > pos; --k)
        lista[k] = lista[k - 1];
    lista[pos] = t;
    ++n;
}

void eliminaInclusi(Tinters* lista, int& n)
{
    int i = 0;
    while (i + 1 < n) {
        const Tinters& a = lista[i];
        const Tinters& b = lista[i + 1];
        // After a removal i stays put, so the survivor meets its new neighbour. Of two intervals
        // that contain each other, the first is kept.
        if (dentro(b, a))
            rimuovi(lista, n, i + 1);
        else if (dentro(a, b))
            rimuovi(lista, n, i);
        else
            ++i;
    }
}

void lunghezzeTributarie(const Tinters* e, int n, double min, double max, double* l)
{
    double da = min;
    for (int k = 0; k < n; ++k) {
        // Each gap is split at its middle: 0 to 100 and 140 to 300, with min 0 and max 320, give
        // 120 and 200.
        const double a = k + 1 < n ? (e[k].fine + e[k + 1].inizio) / 2 : max;
        l[k] = a - da;
        da = a;
    }
}

double baricentroDegliIntervalli(const Tinters* e, int n)
{
    double somma = 0.0, momento = 0.0, medie = 0.0;
    for (int k = 0; k < n; ++k) {
        const double l = e[k].fine - e[k].inizio;
        const double x = (e[k].inizio + e[k].fine) / 2;
        somma += l;
        momento += x * l;
        medie += x;
    }
    // Midpoints are weighted by length: 0 to 2 and 4 to 10 give (1*2 + 7*6) / 8 = 5.5. When the
    // lengths sum to zero, the plain mean avoids dividing by zero.
    if (somma != 0.0)
        return momento / somma;
    return n > 0 ? medie / n : 0.0;
}

double inerziaDegliIntervalli(const Tinters* e, int n, double xG)
{
    double J = 0.0;
    for (int k = 0; k < n; ++k) {
        const double l = e[k].fine - e[k].inizio;
        const double x = (e[k].inizio + e[k].fine) / 2;
        // Own inertia plus the transfer to xG, for unit width.
        J += (xG - x) * (xG - x) * l + l * l * l / 12;
    }
    return J;
}

QuotaMomento quotaMomento(double M, double xG, double J, double s, double e)
{
    QuotaMomento q;
    // Written as a negation so that a NaN inertia is turned away along with zero and negative
    // ones.
    if (!(J > 0.0))
        return q;
    const double l = e - s;
    const double sigma1 = M * (xG - s) / J;
    const double sigma2 = M * (xG - e) / J;
    q.N = (sigma1 + sigma2) * l * 0.5 / 0.01;
    q.M = (sigma1 - sigma2) * l * l / 6;
    return q;
}

void estendiEstremi(Tinters* e, int n, double sa, double sb)
{
    if (n < 1)
        return;
    // With several intervals and axis ends 0 and 300, a first point at 40 becomes 0 to 40 and a
    // last one at 260 becomes 260 to 300.
    if (e[0].fine - e[0].inizio == 0.0)
        e[0].inizio = std::min(sa, sb);
    if (e[n - 1].fine - e[n - 1].inizio == 0.0)
        e[n - 1].fine = std::max(sa, sb);
}
