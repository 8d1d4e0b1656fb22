#include "engine/sezionemuratura.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double epsMuratura = 0.0035;
constexpr double epsAcciaio = 0.01;

bool sezioneValida(const SezioneMuratura& s)
{
    return s.b > 0.0 && s.h > 0.0 && s.fd > 0.0 && s.Es > 0.0 && s.fyd >= 0.0 && s.As >= 0.0
        && s.h - s.copriferro > 0.0;
}

// The nearest qualifying point, families in order and points in the order
// built; an equal distance keeps the earlier point.
struct Scelta {
    double nu = 0.0;
    bool superaNu = false;  // families 3 to 5 must exceed nu
    double migliore = 10.0;
    int zona = 0;
    double n = 0.0;
    double m = 0.0;

    void prova(int famiglia, double np, double mp)
    {
        if (!(nu * np > 0.0))
            return;
        if (superaNu && famiglia >= 3 && !(np > nu))
            return;
        const double distanza = std::fabs(std::fabs(np) - std::fabs(nu));
        if (!(distanza < migliore))
            return;
        migliore = distanza;
        zona = famiglia;
        n = np;
        m = mp;
    }
};

// A plane-sections strain state: ec at the compressed edge (compression
// positive), es at the tension end bar, d = h - d' from that edge (tension
// positive).
struct Deformazione {
    double ec;
    double es;
};

// The resultant of one strain state about the section's centre. Bars are
// placed by y, their distance from the tension edge; a bar's stress is
// tension positive, so it takes N -= sigma A and M += (h/2 - y) sigma A.
class Equilibrio
{
public:
    Equilibrio(const SezioneMuratura& s, const BarreDiffuse& barre)
        : s_(s), barre_(barre), d_(s.h - s.copriferro)
    {
    }

    PuntoDominio punto(int famiglia, Deformazione e) const
    {
        PuntoDominio p;
        p.famiglia = famiglia;
        if (e.ec > 0.0) {
            // NTC §4.5.6.2: the masonry block, fd over 0.8 x, x the
            // neutral axis depth.
            const double x = d_ * e.ec / (e.ec + e.es);
            const double profondita = std::min(0.8 * x, s_.h);
            const double C = s_.fd * s_.b * profondita;
            p.N += C;
            p.M += (s_.h / 2.0 - profondita / 2.0) * C;
        }
        auto barra = [&](double y, double area) {
            const double sigma = tensione(e, y);
            p.N -= sigma * area;
            p.M += (s_.h / 2.0 - y) * sigma * area;
        };
        barra(s_.copriferro, s_.As);
        barra(s_.h - s_.copriferro, s_.As);
        for (int i = 0; i < barre_.n; ++i)
            barra(barre_.posizione[i], barre_.area[i]);
        return p;
    }

    // Every bar yielding in compression and the block over the whole depth.
    PuntoDominio compressioneTotale() const
    {
        PuntoDominio p;
        p.famiglia = 5;
        p.N = s_.fd * s_.b * s_.h + 2.0 * s_.fyd * s_.As;
        for (int i = 0; i < barre_.n; ++i) {
            barre_.tensione[i] = -s_.fyd;
            p.N += s_.fyd * barre_.area[i];
            p.M -= (s_.h / 2.0 - barre_.posizione[i]) * s_.fyd * barre_.area[i];
        }
        return p;
    }

private:
    // Elastic-perfectly-plastic steel at the strain of the plane through
    // -ec at the compressed edge (y = h) and es at the tension end bar
    // (y = d').
    double tensione(Deformazione e, double y) const
    {
        const double eps = -e.ec + (e.ec + e.es) * (s_.h - y) / d_;
        return std::clamp(s_.Es * eps, -s_.fyd, s_.fyd);
    }

    const SezioneMuratura& s_;
    const BarreDiffuse& barre_;
    double d_;
};

EsitoSezione scegli(const DominioSezione& dominio, double M, double N, const SezioneMuratura& s, bool superaNu)
{
    const double N0 = s.b * s.h * s.fd;
    const double M0 = s.fd * s.b * s.h * s.h;
    Scelta sc;
    sc.nu = N / N0;
    sc.superaNu = superaNu;
    for (const PuntoDominio& p : dominio)
        sc.prova(p.famiglia, p.N / N0, p.M / M0);
    EsitoSezione e;
    if (sc.zona == 0)
        return e;
    e.zona = sc.zona;
    e.Nu = sc.n * N0;
    e.Mu = sc.m * M0;
    e.verificato = e.Mu > M;
    return e;
}

} // namespace

DominioSezione dominioSezione(const SezioneMuratura& s, const BarreDiffuse& barre)
{
    DominioSezione dominio{};
    if (!sezioneValida(s))
        return dominio;
    const Equilibrio eq(s, barre);
    const double eyd = s.fyd / s.Es;
    int k = 0;
    for (int i = 0; i < 49; ++i)
        dominio[size_t(k++)] = eq.punto(1, {-epsAcciaio * (48 - i) / 48.0, epsAcciaio});
    for (int i = 0; i < 49; ++i)
        dominio[size_t(k++)] = eq.punto(2, {std::min(epsMuratura, 0.0001 * i), epsAcciaio});
    for (int i = 0; i < 99; ++i)
        dominio[size_t(k++)] = eq.punto(3, {epsMuratura, std::min(epsAcciaio, eyd + 0.0001 * i)});
    const int primoQuattro = k;
    for (int i = 0; i < 49; ++i)
        dominio[size_t(k++)] = eq.punto(4, {epsMuratura, std::min(eyd, 0.0001 * i)});

    // Family 5: the stretch from x = d to the whole section compressed,
    // drawn straight in steps of 0.05 N0.
    const PuntoDominio A = dominio[size_t(primoQuattro)];
    const PuntoDominio fine = eq.compressioneTotale();
    const double N0 = s.b * s.h * s.fd;
    const double salto = fine.N - A.N;
    for (int j = 0; j < 49; ++j) {
        PuntoDominio p;
        p.famiglia = 5;
        p.N = std::min(fine.N, A.N + (0.045 + 0.05 * j) * N0);
        p.M = salto != 0.0 ? A.M - (p.N - A.N) * (A.M - fine.M) / salto : fine.M;
        if (p.N == fine.N)
            p.M = fine.M;
        dominio[size_t(k++)] = p;
    }
    return dominio;
}

EsitoSezione verificaDueStrati(double M, double N, const SezioneMuratura& s)
{
    if (!sezioneValida(s))
        return EsitoSezione();
    return scegli(dominioSezione(s, BarreDiffuse()), M, N, s, false);
}

EsitoSezione verificaConBarreDiffuse(double M, double N, const SezioneMuratura& s, const BarreDiffuse& barre)
{
    if (!sezioneValida(s))
        return EsitoSezione();
    return scegli(dominioSezione(s, barre), M, N, s, true);
}
