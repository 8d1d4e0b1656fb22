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

// The stress block of a compressed depth x and its moment about mid-depth.
struct Blocco {
    double C;
    double M;
};
Blocco blocco(const SezioneMuratura& s, double x)
{
    const double C = 0.8 * s.fd * s.b * x;
    return {C, (s.h / 2.0 - 0.4 * x) * C};
}

// The straight stretch of family 5 from the first point of family 4 to the
// section all in compression.
void famigliaCinque(Scelta& sc, double nA, double mA, double nmax, double mend)
{
    for (int j = 0; j < 49; ++j) {
        const double n = std::min(nmax, nA + 0.045 + 0.05 * j);
        const double salto = nmax - nA;
        const double m = salto != 0.0 ? mA - (n - nA) * (mA - mend) / salto : mend;
        sc.prova(5, n, m);
    }
}

EsitoSezione esito(const Scelta& sc, double M, double N0, double M0)
{
    EsitoSezione e;
    if (sc.zona == 0)
        return e;
    e.zona = sc.zona;
    e.Nu = sc.n * N0;
    e.Mu = sc.m * M0;
    e.verificato = e.Mu > M;
    return e;
}

// Sums of the distributed bars for one strain profile: each bar's stress,
// then N -= sigma A and M += (h/2 - y) sigma A.
struct Somme {
    double N = 0.0;
    double M = 0.0;
};
template <class Tensione>
Somme somme(const BarreDiffuse& b, double h, Tensione tensione)
{
    Somme s;
    for (int i = 0; i < b.n; ++i) {
        const double sigma = tensione(b.posizione[i]);
        b.tensione[i] = sigma;
        s.N -= sigma * b.area[i];
        s.M += (h / 2.0 - b.posizione[i]) * sigma * b.area[i];
    }
    return s;
}

} // namespace

EsitoSezione verificaDueStrati(double M, double N, const SezioneMuratura& s)
{
    if (!sezioneValida(s))
        return EsitoSezione();
    const double N0 = s.b * s.h * s.fd;
    const double M0 = s.fd * s.b * s.h * s.h;
    const double d = s.h - s.copriferro;
    const double eyd = s.fyd / s.Es;
    const double braccio = s.h / 2.0 - s.copriferro;
    const double FyAs = s.fyd * s.As;
    Scelta sc;
    sc.nu = N / N0;

    // Family 1, both layers yielding in tension: its 49 points coincide, and
    // only the first of equal points can be chosen.
    sc.prova(1, -2.0 * FyAs / N0, 2.0 * FyAs * braccio / M0);

    for (int i = 0; i < 49; ++i) {
        const double ec = std::min(epsMuratura, 0.0001 * i);
        const Blocco c = blocco(s, d * ec / (ec + epsAcciaio));
        sc.prova(2, (c.C - 2.0 * FyAs) / N0, (c.M + 2.0 * FyAs * braccio) / M0);
    }
    for (int i = 0; i < 99; ++i) {
        const double es = std::min(epsAcciaio, eyd + 0.0001 * i);
        const Blocco c = blocco(s, epsMuratura * d / (es + epsMuratura));
        sc.prova(3, (c.C - 2.0 * FyAs) / N0, (c.M + 2.0 * FyAs * braccio) / M0);
    }
    double nA = 0.0, mA = 0.0;
    for (int i = 0; i < 49; ++i) {
        const double es = std::min(eyd, 0.0001 * i);
        const double sigma = s.Es * es;
        const Blocco c = blocco(s, epsMuratura * d / (es + epsMuratura));
        const double n = (c.C - 2.0 * sigma * s.As) / N0;
        const double m = (c.M + 2.0 * sigma * s.As * braccio) / M0;
        if (i == 0) {
            nA = n;
            mA = m;
        }
        sc.prova(4, n, m);
    }
    famigliaCinque(sc, nA, mA, (2.0 * FyAs + s.fd * s.b * s.h) / N0, -2.0 * FyAs * braccio / M0);
    return esito(sc, M, N0, M0);
}

EsitoSezione verificaConBarreDiffuse(double M, double N, const SezioneMuratura& s, const BarreDiffuse& barre)
{
    if (!sezioneValida(s))
        return EsitoSezione();
    const double h = s.h;
    const double dp = s.copriferro;
    const double N0 = s.b * h * s.fd;
    const double M0 = s.fd * s.b * h * h;
    const double d = h - dp;
    const double Es = s.Es;
    const double eyd = s.fyd / Es;
    const double braccio = h / 2.0 - dp;
    const double FyAs = s.fyd * s.As;
    Scelta sc;
    sc.nu = N / N0;
    sc.superaNu = true;

    // A bar in the compressed depth x from the top edge shortens with the
    // masonry strain ec at that edge; the others stretch as `trazione` says.
    auto compresso = [h](double y, double x) { return x > 0.0 && y > h - x; };

    // Family 1: the whole section in tension, 0.01 at the end bar.
    for (int i = 1; i <= 49; ++i) {
        const double e1 = std::min(eyd, 0.05 * eyd * (i - 1));
        const double sigma1 = Es * e1;
        const double g = (epsAcciaio - e1) / d;
        const Somme S = somme(barre, h, [&](double y) { return Es * std::min(eyd, epsAcciaio - (y - dp) * g); });
        sc.prova(1, (-FyAs - sigma1 * s.As + S.N) / N0, ((s.fyd - sigma1) * s.As * braccio + S.M) / M0);
    }
    // Family 2: steel at 0.01, masonry from 0 to 0.0035.
    for (int i = 1; i <= 49; ++i) {
        const double ec = std::min(epsMuratura, 0.0001 * (i - 1));
        const double x = d * ec / (ec + epsAcciaio);
        const double sigmaC = x > 0.0 ? std::clamp(Es * ec * (x - dp) / x, 0.0, s.fyd) : 0.0;
        const Somme S = somme(barre, h, [&](double y) {
            if (compresso(y, x))
                return -Es * std::min(eyd, ec * (x - (h - y)) / x);
            return Es * std::min(eyd, epsAcciaio * (1.0 - (y - dp) / d));
        });
        const Blocco c = blocco(s, x);
        sc.prova(2, (c.C + sigmaC * s.As - FyAs + S.N) / N0, (c.M + (sigmaC + s.fyd) * s.As * braccio + S.M) / M0);
    }
    // Families 3 and 4: masonry at 0.0035, steel from 0.01 down to yield and
    // from yield down to 0.
    auto trazione = [&](double es, double x) {
        return [&, es, x](double y) {
            if (compresso(y, x))
                return -Es * std::min(eyd, epsMuratura * (x - (h - y)) / x);
            return Es * std::min(eyd, es - (y - dp) * es / d);
        };
    };
    for (int i = 1; i <= 99; ++i) {
        const double es = std::min(epsAcciaio, eyd + 0.0001 * (i - 1));
        const double x = epsMuratura * d / (es + epsMuratura);
        const Somme S = somme(barre, h, trazione(es, x));
        const Blocco c = blocco(s, x);
        sc.prova(3, (c.C + S.N) / N0, (c.M + 2.0 * FyAs * braccio + S.M) / M0);
    }
    double nA = 0.0, mA = 0.0;
    for (int i = 1; i <= 49; ++i) {
        const double es = std::min(eyd, 0.0001 * (i - 1));
        const double sigma = Es * es;
        const double x = epsMuratura * d / (es + epsMuratura);
        const Somme S = somme(barre, h, trazione(es, x));
        const Blocco c = blocco(s, x);
        const double n = (FyAs - sigma * s.As + c.C + S.N) / N0;
        const double m = (c.M + (sigma + s.fyd) * s.As * braccio + S.M) / M0;
        if (i == 1) {
            nA = n;
            mA = m;
        }
        sc.prova(4, n, m);
    }
    // Family 5 ends with every bar yielding in compression.
    const Somme S = somme(barre, h, [&](double) { return -s.fyd; });
    famigliaCinque(sc, nA, mA, (2.0 * FyAs + s.b * h * s.fd + S.N) / N0, S.M / M0);
    return esito(sc, M, N0, M0);
}
