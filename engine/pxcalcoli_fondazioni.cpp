// Soil pressures under the foundation strips, taken together as one rigid
// plan: area, centroid, second moments and principal axes, then per load
// condition the corner pressures of combined compression and bending.
#include "engine/pxcalcoli.h"

#include <cmath>

#include "app/mainwindow.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "model/customgraphicfloor.h"
#include "model/symbol.h"
#include "model/tsetto.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// a / J for one term of the pressure: no moment adds nothing, even on a
// plan without inertia about that axis.
double termine(double a, double J)
{
    return a == 0.0 ? 0.0 : rapportoLimitato(a, J);
}

// The lowest live floor below 1000 m: the one whose walls stand on the
// foundations; the first in list order among equal levels. -1 when none.
int pianoPiuBasso(const IstantaneaEdificio& ed)
{
    int scelto = -1;
    for (int i = 0; i < ed.numeroPiani(); ++i) {
        if (!ed.pianoVivo(i))
            continue;
        const double q = ed.piani[size_t(i)].piano->quota;
        if (q < 1000.0 && (scelto < 0 || q < ed.piani[size_t(scelto)].piano->quota))
            scelto = i;
    }
    return scelto;
}

} // namespace

void PXcalcoli::RuotaAssi(const double& x, const double& y, const double& alpha, double& u, double& v)
{
    double xG = 0.0, yG = 0.0;
    if (MainWindow* w = finestra(); w && w->pianoFondazioni) {
        xG = w->pianoFondazioni->risultatiFondazioni.xBaricentroFondazioni;
        yG = w->pianoFondazioni->risultatiFondazioni.yBaricentroFondazioni;
    }
    const double dx = x - xG;
    const double dy = y - yG;
    u = dx * std::cos(alpha) + dy * std::sin(alpha);
    v = dy * std::cos(alpha) - dx * std::sin(alpha);
}

void PXcalcoli::VediMaxMin(int c, const QPolygonF* contorno, int k, const double& p)
{
    MainWindow* w = finestra();
    if (!w || !w->pianoFondazioni || !contorno || c < 1 || c > 4 || k < 0 || k >= contorno->size())
        return;
    RisultatiFondazioni& r = w->pianoFondazioni->risultatiFondazioni;
    if (p > r.pressioneMax[c - 1]) {
        r.pressioneMax[c - 1] = p;
        r.puntoPressioneMax[c - 1] = contorno->at(k);
    }
    if (p < r.pressioneMin[c - 1]) {
        r.pressioneMin[c - 1] = p;
        r.puntoPressioneMin[c - 1] = contorno->at(k);
    }
}

void PXcalcoli::baricentroFond()
{
    MainWindow* w = finestra();
    if (!w || !w->pianoFondazioni)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    CustomGraphicFloor* fondazioni = w->pianoFondazioni;
    RisultatiFondazioni& r = fondazioni->risultatiFondazioni;
    double area = 0.0, sx = 0.0, sy = 0.0;
    for (const FondazioneCalcolo& f : ed->fondazioni) {
        const double a = f.lunghezza * f.larghezza;
        area += a;
        sx += a * f.Xg;
        sy += a * f.Yg;
    }
    if (!(area > 0.0)) {
        // No plan to rest on: no centroid to show, nothing to report.
        r = RisultatiFondazioni();
        if (fondazioni->simboloF)
            fondazioni->simboloF->setVisible(false);
        return;
    }
    r.areaFondazioni = area;
    r.xBaricentroFondazioni = sx / area;
    r.yBaricentroFondazioni = sy / area;
    if (fondazioni->simboloF) {
        fondazioni->simboloF->setPos(r.xBaricentroFondazioni * 100.0, -r.yBaricentroFondazioni * 100.0);
        fondazioni->simboloF->setVisible(true);
    }
}

void PXcalcoli::MomInerFond()
{
    MainWindow* w = finestra();
    if (!w || !w->pianoFondazioni)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    RisultatiFondazioni& r = w->pianoFondazioni->risultatiFondazioni;
    double Jx = 0.0, Jy = 0.0, Jxy = 0.0;
    for (const FondazioneCalcolo& f : ed->fondazioni) {
        const double L = f.lunghezza;
        const double t = f.larghezza;
        const double A = L * t;
        const double dx = f.Xg - r.xBaricentroFondazioni;
        const double dy = f.Yg - r.yBaricentroFondazioni;
        double ix = L * t * t * t / 12.0;  // about the strip's long axis
        double iy = t * L * L * L / 12.0;
        double ixy = 0.0;
        const double th = f.angolo;
        if (std::fabs(th) > 0.0001) {
            const double c = std::cos(th), s = std::sin(th);
            // The model measures the angle with y down, so the strip runs at
            // -th with Y up: its product of inertia is (ix - iy) sin th cos th.
            ixy = (ix - iy) * s * c;
            const double ixr = ix * c * c + iy * s * s;
            const double iyr = iy * c * c + ix * s * s;
            ix = ixr;
            iy = iyr;
        }
        Jx += ix + A * dy * dy;
        Jy += iy + A * dx * dx;
        Jxy += ixy + A * dx * dy;
    }
    r.JxFondazioni = Jx;
    r.JyFondazioni = Jy;
    r.JxyFondazioni = Jxy;

    double alpha = 0.0;
    if (std::fabs(Jx - Jy) > 0.00001 && std::fabs(Jxy) > 0.00001)
        alpha = 0.5 * std::atan(-2.0 * Jxy / (Jx - Jy));
    if (std::fabs(Jx - Jy) < 0.00001)
        alpha = pi / 4.0;
    r.angoloAssePrincipale = alpha;

    if (std::fabs(alpha) > 0.0001) {
        const double m = (Jx + Jy) / 2.0;
        const double rr = Jxy / std::sin(2.0 * alpha);
        r.JmFondazioni = m - rr;
        r.JnFondazioni = m + rr;
    } else {
        r.JmFondazioni = Jx;
        r.JnFondazioni = Jy;
    }
}

void PXcalcoli::calcolaAzTotali()
{
    MainWindow* w = finestra();
    if (!w || !w->pianoFondazioni || cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    RisultatiFondazioni& r = w->pianoFondazioni->risultatiFondazioni;
    const int c = cond - 1;
    const double xG = r.xBaricentroFondazioni;
    const double yG = r.yBaricentroFondazioni;

    r.pressioneMax[c] = -1e7;
    r.pressioneMin[c] = 1e7;
    // Every sum starts afresh: a condition evaluated again in the next run
    // must not add to what the previous run left.
    r.NFondazioni[c] = r.MxFondazioni[c] = r.MyFondazioni[c] = 0.0;
    r.MXSetti[c] = r.MYSetti[c] = 0.0;
    r.MXSettiV[c] = r.MXSettiU[c] = r.MYSettiV[c] = r.MYSettiU[c] = 0.0;

    for (const FondazioneCalcolo& f : ed->fondazioni) {
        const double Lt = f.lunghezza * f.larghezza;
        const double P = f.densita * Lt * f.altezza + (f.prPermanente + f.prEsercizio) * Lt;
        r.NFondazioni[c] += P;
        r.MxFondazioni[c] += P * (f.Yg - yG);
        r.MyFondazioni[c] += P * (f.Xg - xG);
    }

    const int basso = pianoPiuBasso(*ed);
    if (basso >= 0) {
        const PianoCalcolo& pc = ed->piani[size_t(basso)];
        for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
            const Tsetto* s = ed->setti[size_t(k)].setto;
            const RisultatiSetto& rs = s->risultati;
            r.NFondazioni[c] += rs.N[c];
            r.MxFondazioni[c] += rs.N[c] * (s->Yg - yG);
            r.MyFondazioni[c] += rs.N[c] * (s->Xg - xG);
            r.MXSetti[c] += rs.MX[c];
            r.MYSetti[c] += rs.MY[c];
        }
    }

    // Into the principal axes as RuotaAssi turns the points: a moment with
    // the lever (Y - yG) has the lever v = dY cos a - dX sin a across the
    // first axis and u = dX cos a + dY sin a along it.
    const double a = r.angoloAssePrincipale;
    const double ca = std::cos(a), sa = std::sin(a);
    r.M1Fondazioni[c] = r.MxFondazioni[c] * ca - r.MyFondazioni[c] * sa;
    r.M2Fondazioni[c] = r.MyFondazioni[c] * ca + r.MxFondazioni[c] * sa;
    r.MXSettiV[c] = r.MXSetti[c] * ca;
    r.MXSettiU[c] = r.MXSetti[c] * sa;
    r.MYSettiV[c] = -r.MYSetti[c] * sa;
    r.MYSettiU[c] = r.MYSetti[c] * ca;
}

void PXcalcoli::CalcolaPressioniMaxMin()
{
    MainWindow* w = finestra();
    if (!w || !w->pianoFondazioni || cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    const RisultatiFondazioni& r = w->pianoFondazioni->risultatiFondazioni;
    const int c = cond - 1;
    const double a = r.angoloAssePrincipale;
    const double N = termine(r.NFondazioni[c], r.areaFondazioni);
    const double Jm = r.JmFondazioni;
    const double Jn = r.JnFondazioni;
    // The two seismic directions one at a time, each with the whole load.
    const double v1 = r.M1Fondazioni[c] + r.MXSettiV[c];
    const double u1 = r.M2Fondazioni[c] + r.MXSettiU[c];
    const double v2 = r.M1Fondazioni[c] + r.MYSettiV[c];
    const double u2 = r.M2Fondazioni[c] + r.MYSettiU[c];

    for (const FondazioneCalcolo& f : ed->fondazioni) {
        const QPolygonF& contorno = f.contorno;
        for (int k = 0; k < contorno.size(); ++k) {
            double u = 0.0, v = 0.0;
            RuotaAssi(contorno.at(k).x(), contorno.at(k).y(), a, u, v);
            const double p1 = limitaFinito(N + termine(v1 * v, Jm) + termine(u1 * u, Jn));
            VediMaxMin(cond, &contorno, k, p1);
            const double p2 = limitaFinito(N + termine(v2 * v, Jm) + termine(u2 * u, Jn));
            VediMaxMin(cond, &contorno, k, p2);
        }
    }
}
