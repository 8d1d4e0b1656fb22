/*
 * Computes the cubic through the given points by solving one linear equation per control point.
 * Neighbouring repeats are dropped first; parameters then come from the chord lengths, and end
 * directions from the caller or from the neighbouring points. The interpolation rows and the two
 * end-derivative rows are laid out so that their non-zero values stay near the diagonal, and one
 * elimination solves x, y and z together. On failure the output vectors may already have been
 * overwritten.
 */
#include "exchange/interpolazionespline.h"

#include <algorithm>
#include <cmath>

namespace {

using Punto = OdGePoint3d;

Punto meno(const Punto& a, const Punto& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Punto per(const Punto& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
Punto piu(const Punto& a, const Punto& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double lunghezza(const Punto& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
double modVettoriale(const Punto& a, const Punto& b)
{
    return lunghezza({a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x});
}

// The tangents at the two ends from five points each (Akima): the end
// differences are extended past the ends by reflection.
void tangentiStimate(const std::vector<Punto>& p, Punto& inizio, Punto& fine)
{
    // At least three points are needed: with two, Q(2) would be read below before it is set. The
    // caller deals with two points on its own.
    const int n = int(p.size());
    // q[k + 1] holds the difference q_k of the method, k = -1 .. n + 1.
    std::vector<Punto> q(size_t(n) + 3);
    auto Q = [&](int k) -> Punto& { return q[size_t(k + 1)]; };
    for (int k = 1; k < n; ++k)
        Q(k) = meno(p[size_t(k)], p[size_t(k - 1)]);
    // Outer differences build on inner ones, so Q(0) comes before Q(-1) and Q(n) before Q(n + 1).
    Q(0) = meno(per(Q(1), 2.0), Q(2));
    Q(n) = meno(per(Q(n - 1), 2.0), Q(n - 2));
    Q(n + 1) = meno(per(Q(n), 2.0), Q(n - 1));
    Q(-1) = meno(per(Q(0), 2.0), Q(1));
    auto tangente = [&](int k) {
        const double v1 = modVettoriale(Q(k - 1), Q(k));
        const double v2 = modVettoriale(Q(k + 1), Q(k + 2));
        // Points (0,0), (1,0), (1,1): Q(1) = (1,0), Q(2) = (0,1), Q(0) = (2,-1), Q(-1) = (3,-2).
        // Both cross products have length 1, so alfa is 0.5 and the start tangent is (1.5,-0.5).
        // Collinear points give 0 + 0, hence the fixed 0.5.
        const double alfa = v1 + v2 > 0.0 ? v1 / (v1 + v2) : 0.5;
        return piu(per(Q(k), 1.0 - alfa), per(Q(k + 1), alfa));
    };
    // The points are numbered from 0 and the differences from 1: the
    // tangent at point k lies between the differences k and k + 1.
    inizio = tangente(0);
    fine = tangente(n - 1);
}

// The non-zero basis functions of degree p at u, in span s.
void basi(const std::vector<double>& U, int p, int s, double u, double* N)
{
    // Index 0 stays unused, so the degree may be at most 7; N must have room for p + 1 values.
    double sinistra[8], destra[8];
    N[0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        sinistra[j] = u - U[size_t(s + 1 - j)];
        destra[j] = U[size_t(s + j)] - u;
        double salvato = 0.0;
        for (int r = 0; r < j; ++r) {
            const double d = destra[r + 1] + sinistra[j - r];
            // Repeated knots can make the denominator zero; such a term counts as 0.
            const double t = d != 0.0 ? N[r] / d : 0.0;
            N[r] = salvato + destra[r + 1] * t;
            salvato = sinistra[j - r] * t;
        }
        N[j] = salvato;
    }
}

// A sparse row of a banded system: its values from column `da` on.
struct Riga {
    int da = 0;
    std::vector<double> v;
    Punto destra;

    double a(int c) const
    {
        const int i = c - da;
        return i >= 0 && i < int(v.size()) ? v[size_t(i)] : 0.0;
    }
    // Subtracts f times the other row. The stored range grows to cover both rows, since the pivot
    // row may reach further right.
    void togli(const Riga& altra, double f)
    {
        const int fine = std::max(da + int(v.size()), altra.da + int(altra.v.size()));
        const int inizio = std::min(da, altra.da);
        std::vector<double> nuovo(size_t(fine - inizio), 0.0);
        for (size_t i = 0; i < v.size(); ++i)
            nuovo[size_t(da - inizio) + i] = v[i];
        for (size_t i = 0; i < altra.v.size(); ++i)
            nuovo[size_t(altra.da - inizio) + i] -= f * altra.v[i];
        da = inizio;
        v = std::move(nuovo);
        destra = meno(destra, per(altra.destra, f));
    }
};

// Gaussian elimination with partial pivoting among the few rows below the
// diagonal that the band holds: linear in the number of points.
bool risolvi(std::vector<Riga>& righe, std::vector<Punto>& x)
{
    const int n = int(righe.size());
    // The last row starts three columns left of its diagonal, the farthest reach here, so four
    // rows below a pivot are enough.
    constexpr int banda = 4;
    for (int i = 0; i < n; ++i) {
        int migliore = i;
        for (int r = i + 1; r < std::min(n, i + banda + 1); ++r)
            if (std::fabs(righe[size_t(r)].a(i)) > std::fabs(righe[size_t(migliore)].a(i)))
                migliore = r;
        std::swap(righe[size_t(i)], righe[size_t(migliore)]);
        const double pivot = righe[size_t(i)].a(i);
        // Written negated so that a NaN pivot fails too.
        if (!(std::fabs(pivot) > 1e-300))
            return false;
        for (int r = i + 1; r < std::min(n, i + banda + 1); ++r) {
            const double f = righe[size_t(r)].a(i) / pivot;
            if (f != 0.0)
                righe[size_t(r)].togli(righe[size_t(i)], f);
        }
    }
    x.assign(size_t(n), Punto());
    for (int i = n - 1; i >= 0; --i) {
        const Riga& r = righe[size_t(i)];
        Punto s = r.destra;
        // Columns before i may still hold rounding remains of the elimination and are not read.
        for (int c = i + 1; c < r.da + int(r.v.size()); ++c)
            s = meno(s, per(x[size_t(c)], r.a(c)));
        x[size_t(i)] = per(s, 1.0 / r.a(i));
        if (!std::isfinite(x[size_t(i)].x) || !std::isfinite(x[size_t(i)].y) || !std::isfinite(x[size_t(i)].z))
            return false;
    }
    return true;
}

}  // namespace

bool InterpolazioneSpline::daPuntiDiPassaggio(const std::vector<OdGePoint3d>& dati,
                                              const OdGePoint3d* tangenteIniziale,
                                              const OdGePoint3d* tangenteFinale, int& grado,
                                              std::vector<OdGePoint3d>& controllo, std::vector<double>& nodi)
{
    // Repeated points would give two equal parameters.
    std::vector<Punto> p;
    for (const Punto& q : dati)
        if (p.empty() || lunghezza(meno(q, p.back())) > 0.0)
            p.push_back(q);
    const int m = int(p.size());
    if (m < 2)
        return false;
    std::vector<double> t(size_t(m), 0.0);
    for (int k = 1; k < m; ++k)
        t[size_t(k)] = t[size_t(k - 1)] + lunghezza(meno(p[size_t(k)], p[size_t(k - 1)]));
    const double totale = t.back();
    if (!(totale > 0.0) || !std::isfinite(totale))
        return false;
    if (m == 2) {
        grado = 1;
        controllo = p;
        nodi = {0.0, 0.0, 1.0, 1.0};
        return true;
    }
    for (double& v : t)
        v /= totale;
    t.back() = 1.0;

    Punto d0, d1;
    tangentiStimate(p, d0, d1);
    // The length given is replaced below, so the direction is what counts; a zero vector leaves
    // the estimate in place.
    if (tangenteIniziale && lunghezza(*tangenteIniziale) > 0.0)
        d0 = *tangenteIniziale;
    if (tangenteFinale && lunghezza(*tangenteFinale) > 0.0)
        d1 = *tangenteFinale;
    // An estimate can vanish: collinear points at 0, 1 and 4 have differences 1 and 3, the
    // extension is -1, and the mean of -1 and 1 is 0.
    if (!(lunghezza(d0) > 0.0) || !(lunghezza(d1) > 0.0))
        return false;
    d0 = per(d0, totale / lunghezza(d0));
    d1 = per(d1, totale / lunghezza(d1));

    const int gradoCubico = 3;
    const int n = m + 2;  // control points
    nodi.assign(size_t(gradoCubico + 1), 0.0);
    // Five points give 7 control points and 4 + 3 + 4 = 11 knots.
    for (int k = 1; k < m - 1; ++k)
        nodi.push_back(t[size_t(k)]);
    nodi.insert(nodi.end(), size_t(gradoCubico + 1), 1.0);

    auto rigaBase = [&](double u, const Punto& destra) {
        int s = gradoCubico;
        // A u equal to an inner knot belongs to the span that starts there; u = 1 stops in span n
        // - 1, the last one of non-zero width.
        while (s < n - 1 && !(u < nodi[size_t(s + 1)]))
            ++s;
        double N[4];
        basi(nodi, gradoCubico, s, u, N);
        Riga r;
        r.da = s - gradoCubico;
        r.v.assign(N, N + 4);
        r.destra = destra;
        return r;
    };
    std::vector<Riga> righe;
    righe.push_back(rigaBase(0.0, p.front()));
    // The start derivative of a clamped cubic is 3 (P1 - P0) / U[4], so P1 - P0 = d0 U[4] / 3.
    // Placed second, the row keeps its values next to the diagonal.
    righe.push_back({0, {-1.0, 1.0}, per(d0, nodi[size_t(gradoCubico + 1)] / gradoCubico)});
    for (int k = 1; k < m - 1; ++k)
        righe.push_back(rigaBase(t[size_t(k)], p[size_t(k)]));
    righe.push_back({n - 2, {-1.0, 1.0}, per(d1, (1.0 - nodi[size_t(n - 1)]) / gradoCubico)});
    righe.push_back(rigaBase(1.0, p.back()));
    if (!risolvi(righe, controllo))
        return false;
    grado = gradoCubico;
    return true;
}
