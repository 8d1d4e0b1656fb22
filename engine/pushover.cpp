#include "engine/pushover.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "engine/numerisicuri.h"
#include "engine/rigidezze.h"
#include "engine/ripartizionetaglio.h"

namespace {

// The floor is verified when its reacting force exceeds 1.25 times the
// storey action: the applied force is at most the maximum reduced by 20 %.
constexpr double rapportoVerifica = 1.25;
constexpr double rapportoSLE = 1.0;
constexpr double passoSpinta = 1.02;

int indiceDi(tdir d)
{
    return d == tdir::X ? 0 : 1;
}

// |a / b| for the ratios of reacting force to storey action, whose sign is
// that of the condition's spectrum: nothing acting gives 1e99.
double rapportoAssoluto(double a, double b)
{
    return std::fabs(rapportoLimitato(a, b));
}

// Drift of a storey: displacement over height; a storey of no height that
// moves has an unbounded drift.
double deriva(double D, double h)
{
    if (!(h > 0.0))
        return D > 0.0 ? infinitoCalcolo : 0.0;
    return limitaFinito(D / h);
}

} // namespace

// --- One wall ------------------------------------------------------------

double larghezzaProiettataX(double L, double t, double angolo)
{
    return std::fabs(t * std::sin(angolo)) + std::fabs(L * std::cos(angolo));
}

double larghezzaProiettataY(double L, double t, double angolo)
{
    return std::fabs(L * std::sin(angolo)) + std::fabs(t * std::cos(angolo));
}

bool partecipa(double b, double H, double rappBH)
{
    return b / H + 0.001 >= rappBH;
}

RigidezzeIniziali rigidezzeIniziali(double L, double t, double H, double G, double rapportoGE, double angolo,
                                    bool incastrato, double rappBH)
{
    RigidezzeIniziali r;
    if (!(L > 0.0 && t > 0.0 && H > 0.0 && G > 0.0))
        return r;
    const double a = incastrato ? 1.0 : 4.0;
    const double K0 = G * t * L / H / 1.2;
    const double Kl = K0 / ((H / L) * (H / L) * rapportoGE / 1.2 * a + 1.0);
    const double Kt = K0 / ((H / t) * (H / t) * rapportoGE / 1.2 * a + 1.0);

    // cos^2 and sin^2 from the double angle, exactly 1 and 0 along the axes,
    // as the linear stiffness takes them: a wall along X has no in-plane
    // share in Y.
    double doppio = std::cos(2.0 * angolo);
    if (std::fabs(doppio) < 1e-15)
        doppio = 0.0;
    const double c2 = 0.5 * (1.0 + doppio);
    const double s2 = 0.5 * (1.0 - doppio);
    r.Kox = limitaFinito(c2 * Kl + s2 * Kt);
    r.Koy = limitaFinito(s2 * Kl + c2 * Kt);
    r.Kx = partecipa(larghezzaProiettataX(L, t, angolo), H, rappBH) ? r.Kox : 0.0;
    r.Ky = partecipa(larghezzaProiettataY(L, t, angolo), H, rappBH) ? r.Koy : 0.0;
    return r;
}

double taglioUltimoIrregolare(double L, double t, double H, double sigma0, double fvk, double FC)
{
    const double A = L * t;
    const double b = std::max(L, t);
    const double tau = 1.5 * fvk / FC;
    if (!(A > 0.0) || !(tau > 0.0))
        return 0.0;
    const double beta = std::clamp(H / b, 1.0, 1.5);
    // A tension beyond the cracking limit leaves nothing under the root.
    const double radice = std::sqrt(std::max(0.0, sigma0 / tau + 1.0));
    return limitaFinito(A / beta * tau * radice);
}

double taglioUltimoRegolare(double L, double t, double H, double sigma0, double N, double fvk, double FC,
                            int vincolo)
{
    const double A = L * t;
    if (!(A > 0.0))
        return 0.0;
    // No axial force: the resultant is out of the middle third and the
    // reduced formula gives 0.
    if (N == 0.0)
        return 0.0;
    double Fu = A * (fvk / 0.7 / FC + 0.4 * sigma0);
    const double b = std::max(L, t);
    const double s = std::min(L, t);
    const bool incastro = vincolo == 2;
    const double m = incastro ? 2.0 : 1.0;
    const double k = incastro ? 3.0 : 6.0;
    const double f = fvk / FC / 0.7;
    if (N > 0.0 && H * Fu / N / m > b / 6.0)
        Fu = (0.8 * N * N + 3.0 * N * b * f * s) / (k * H * f * s + 2.0 * N);
    return std::max(0.0, limitaFinito(Fu));
}

double momentoUltimo(double L, double t, double sigma0, double fk, double FC)
{
    const double b = std::max(L, t);
    const double s = std::min(L, t);
    const double fd = 0.85 * fk / FC;
    if (!(fd > 0.0))
        return 0.0;
    const double Mu = (b * b * s * sigma0 / 2.0) * (1.0 - sigma0 / fd);
    // A section crushed by its load (sigma0 past 0.85 fd) or in tension
    // has no bending strength; a negative Mu would read as a strength once
    // the check takes its absolute value.
    return std::max(0.0, limitaFinito(Mu));
}

double momentoUltimoComplanare(double L, double t, double sigma0, double fd, double FC)
{
    if (!(fd > 0.0))
        return 0.0;
    const double Mu = L * L * t * sigma0 / 2.0 * (1.0 - FC * sigma0 / (0.85 * fd));
    return std::max(0.0, limitaFinito(Mu));
}

double fattoreMomento(double Mu, double M)
{
    if (!(Mu > 0.0))
        return 0.0;
    return std::fabs(rapportoLimitato(Mu, M));
}

bool materialeAcciaio(const QString& descrizione)
{
    return descrizione.left(7).toUpper() == QLatin1String("ACCIAIO");
}

ForzaUltima forzaUltima(const DatiForzaUltima& d)
{
    ForzaUltima r;
    r.Tult = d.irregolare ? taglioUltimoIrregolare(d.L, d.t, d.H, d.sigma0, d.fvk, d.FC)
                          : taglioUltimoRegolare(d.L, d.t, d.H, d.sigma0, d.N, d.fvk, d.FC, d.vincolo);
    r.Mu = momentoUltimo(d.L, d.t, d.sigma0, d.fk, d.FC);
    r.Fu = r.Tult;
    if (d.H > 0.0) {
        // The shear that brings the section to its ultimate moment: the whole
        // height for a cantilever, half of it for a wall fixed at both ends.
        const double Vf = r.Mu / d.H * (d.vincolo == 2 ? 2.0 : 1.0);
        if (r.Fu > Vf)
            r.Fu = Vf;
    }
    if (d.acciaio)
        r.Fu = infinitoCalcolo;
    return r;
}

// --- Spectrum and building-wide numbers -----------------------------------

double fattoreSmorzamento(double xi)
{
    const double x = xi > 0.0 ? xi : 0.0;
    return std::sqrt(10.0 / (5.0 + x));
}

double esponenteTR(double ag)
{
    if (ag >= 0.25)
        return 1.0 / 0.49;
    if (ag >= 0.15)
        return 1.0 / 0.43;
    if (ag >= 0.05)
        return 1.0 / 0.356;
    return 1.0 / 0.34;
}

double rapportoAlfa(const double resistenzaElastica[2], const double resistenzaUltima[2])
{
    const double rX = limitaFinito(0.9 * rapportoLimitato(resistenzaUltima[0], resistenzaElastica[0]));
    const double rY = limitaFinito(0.9 * rapportoLimitato(resistenzaUltima[1], resistenzaElastica[1]));
    return rX <= rY ? rX : rY;
}

double driftUltimo(int normativa)
{
    // NTC 2018 §7.8.2.2.1 against NTC 2008: 0.6 % and 0.4 % of the height.
    return normativa == 1 ? 0.004 : 0.006;
}

// --- One rigid floor: stiffness centre, torsion, displacements ---------------

void baricentroRigidezze(PianoSpinta& p, int f)
{
    if (p.setti.empty())
        return;
    const int c = p.c;
    const int k = f - 1;
    double SKx = 0.0, SKy = 0.0, SKxY = 0.0, SKyX = 0.0;
    for (const SettoSpinta& s : p.setti) {
        SKx += s.dati->Kx[c][k];
        SKy += s.dati->Ky[c][k];
        SKxY += s.dati->Kx[c][k] * s.Yg;
        SKyX += s.dati->Ky[c][k] * s.Xg;
    }
    RisultatiPiano& r = *p.piano;
    DatiPushoverPiano& dp = r.datiPushoverPiano;
    // A direction without stiffness has no centre: it keeps the floor's.
    const double K = SKx + SKy;
    dp.XRfase[k] = senzaRigidezza(SKy, K) ? r.Xrigid : limitaFinito(SKyX / SKy);
    dp.YRfase[k] = senzaRigidezza(SKx, K) ? r.Yrigid : limitaFinito(SKxY / SKx);
    r.Xrigid = dp.XRfase[k];
    r.Yrigid = dp.YRfase[k];
    r.Ex[c] = r.XmassaCond[c] - r.Xrigid;
    r.Ey[c] = r.YmassaCond[c] - r.Yrigid;
}

void eccentricitaFase(PianoSpinta& p, int f)
{
    if (p.setti.empty())
        return;
    RisultatiPiano& r = *p.piano;
    DatiPushoverPiano& dp = r.datiPushoverPiano;
    dp.exFase[f - 1] = r.Xmassa - dp.XRfase[f - 1];
    dp.eyFase[f - 1] = r.Ymassa - dp.YRfase[f - 1];
}

void momentoPolare(PianoSpinta& p, int f)
{
    if (p.setti.empty())
        return;
    const int c = p.c;
    const int k = f - 1;
    DatiPushoverPiano& dp = p.piano->datiPushoverPiano;
    double SKx = 0.0, SKy = 0.0, JX = 0.0, JY = 0.0;
    for (const SettoSpinta& s : p.setti) {
        const double Kx = s.dati->Kx[c][k];
        const double Ky = s.dati->Ky[c][k];
        SKx += Kx;
        SKy += Ky;
        // Sum K (y - yR)^2 equals sum K y^2 - yR^2 sum K about the centre,
        // without the cancellation that turns collinear walls negative.
        const double ay = s.Yg - dp.YRfase[k];
        const double ax = s.Xg - dp.XRfase[k];
        JX += Kx * ay * ay;
        JY += Ky * ax * ax;
    }
    dp.rigidezzaTotaleX[c][k] = SKx;
    dp.rigidezzaTotaleY[c][k] = SKy;
    const double K = SKx + SKy;
    dp.momentoInerziaX[k] = senzaRigidezza(SKx, K) ? 0.0 : limitaFinito(JX);
    dp.momentoInerziaY[k] = senzaRigidezza(SKy, K) ? 0.0 : limitaFinito(JY);
}

void fattoriTorsione(PianoSpinta& p, tdir d, int f)
{
    if (p.setti.empty())
        return;
    const int c = p.c;
    const int k = f - 1;
    const DatiPushoverPiano& dp = p.piano->datiPushoverPiano;
    const double SKx = dp.rigidezzaTotaleX[c][k];
    const double SKy = dp.rigidezzaTotaleY[c][k];
    const double J = dp.momentoInerziaX[k] + dp.momentoInerziaY[k];
    // Displacement factors, never shares: a floor without polar stiffness
    // (one wall, collinear walls) or a direction without stiffness
    // translates, every wall moving with the floor.
    const RipartizionePiano rip = ripartizionePiano(SKx, SKy, J, p.dimensione);
    const bool inX = f == 1 || d == tdir::X;
    const bool inY = f == 1 || d == tdir::Y;
    for (SettoSpinta& s : p.setti) {
        double rox = 1.0, roy = 1.0;
        if (rip.torsione) {
            if (rip.resisteX)
                rox = limitaFinito(1.0 + dp.eyFase[k] * SKx * (s.Yg - dp.YRfase[k]) / J);
            if (rip.resisteY)
                roy = limitaFinito(1.0 + dp.exFase[k] * SKy * (s.Xg - dp.XRfase[k]) / J);
        }
        if (inX)
            s.dati->rox[c][k] = rox;
        if (inY)
            s.dati->roy[c][k] = roy;
    }
}

void spostamentiLimite(PianoSpinta& p, tdir d)
{
    const int c = p.c;
    for (SettoSpinta& s : p.setti) {
        DatiPushoverSetto& w = *s.dati;
        // A wall without stiffness in the direction never reaches its
        // elastic limit there.
        if (d == tdir::X) {
            w.dox = w.Kx[c][0] > 0.0 ? limitaFinito(w.Fu / w.Kx[c][0]) : infinitoCalcolo;
            w.dxr = rapportoLimitato(w.dox, w.rox[c][0]);
        } else {
            w.doy = w.Ky[c][0] > 0.0 ? limitaFinito(w.Fu / w.Ky[c][0]) : infinitoCalcolo;
            w.dyr = rapportoLimitato(w.doy, w.roy[c][0]);
        }
    }
}

void spostamentoPianoLimite(PianoSpinta& p, tdir d, int f)
{
    DatiPushoverPiano& dp = p.piano->datiPushoverPiano;
    dp.Dxrmin = spostamentoNonLimitato;
    dp.Dyrmin = spostamentoNonLimitato;
    if (p.setti.empty())
        return;
    const bool X = d == tdir::X;
    double& D = X ? dp.Dxrmin : dp.Dyrmin;
    DatiPushoverSetto* candidato = p.setti.front().dati;
    for (const SettoSpinta& s : p.setti) {
        const double b = X ? s.bX : s.bY;
        const double r = X ? s.dati->dxr : s.dati->dyr;
        // Strictly smaller: among equal displacements the earlier wall governs.
        if (partecipa(b, s.H, p.rappBH) && std::fabs(r) < std::fabs(D)) {
            D = r;
            candidato = s.dati;
        }
    }
    (X ? candidato->PLX : candidato->PLY)[p.c][f - 1] = 1;
}

void spostamentiSetti(PianoSpinta& p, tdir d, int f)
{
    const int c = p.c;
    const int k = f - 1;
    const DatiPushoverPiano& dp = p.piano->datiPushoverPiano;
    for (SettoSpinta& s : p.setti) {
        DatiPushoverSetto& w = *s.dati;
        if (d == tdir::X) {
            w.dx[c][k] = limitaFinito(dp.Dxrmin * w.rox[c][k]);
            w.fix[c][k] = rapportoLimitato(w.dx[c][k], w.dox);
        } else {
            w.dy[c][k] = limitaFinito(dp.Dyrmin * w.roy[c][k]);
            w.fiy[c][k] = rapportoLimitato(w.dy[c][k], w.doy);
        }
    }
}

void forzeSetti(PianoSpinta& p, tdir d, int f)
{
    const int c = p.c;
    const int k = f - 1;
    for (SettoSpinta& s : p.setti) {
        DatiPushoverSetto& w = *s.dati;
        if (d == tdir::X)
            w.Fxr[c][k] = limitaFinito(std::fabs(w.dx[c][k] * w.Kx[c][k]));
        else
            w.Fyr[c][k] = limitaFinito(std::fabs(w.dy[c][k] * w.Ky[c][k]));
    }
}

void forzaReattiva(PianoSpinta& p, tdir d, int f)
{
    if (p.setti.empty())
        return;
    const int c = p.c;
    const int k = f - 1;
    double R = 0.0;
    for (const SettoSpinta& s : p.setti)
        R += d == tdir::X ? s.dati->Fxr[c][k] : s.dati->Fyr[c][k];
    DatiPushoverPiano& dp = p.piano->datiPushoverPiano;
    (d == tdir::X ? dp.forzaReattivaX : dp.forzaReattivaY)[c][k] = limitaFinito(R);
}

void ricalcolaForzeSpostamenti(PianoSpinta& p, double fattore, tdir d, int f)
{
    const int c = p.c;
    const int k = f - 1;
    for (SettoSpinta& s : p.setti) {
        DatiPushoverSetto& w = *s.dati;
        if (d == tdir::X) {
            w.dx[c][k] = limitaFinito(w.dx[c][k] * fattore);
            w.fix[c][k] = limitaFinito(w.fix[c][k] * fattore);
            w.Fxr[c][k] = limitaFinito(w.Fxr[c][k] * fattore);
        } else {
            w.dy[c][k] = limitaFinito(w.dy[c][k] * fattore);
            w.fiy[c][k] = limitaFinito(w.fiy[c][k] * fattore);
            w.Fyr[c][k] = limitaFinito(w.Fyr[c][k] * fattore);
        }
    }
}

double deformazioneMassima(const PianoSpinta& p, int f, bool inX, bool inY)
{
    const int c = p.c;
    const int k = f - 1;
    double D = 0.0;
    for (const SettoSpinta& s : p.setti) {
        if (inX)
            D = std::max(D, std::fabs(s.dati->dx[c][k]));
        if (inY)
            D = std::max(D, std::fabs(s.dati->dy[c][k]));
    }
    return D;
}

// --- One rigid floor: the two phases --------------------------------------------

void plasticizzazione(PianoSpinta& p, tdir d, int f, double driftUltimo)
{
    if (p.setti.empty())
        return;
    const int c = p.c;
    const int k = f - 1;
    const bool X = d == tdir::X;
    DatiPushoverPiano& dp = p.piano->datiPushoverPiano;
    const double u = X ? dp.spostamentoPianoX : dp.spostamentoPianoY;
    bool& collasso = X ? dp.collassoX : dp.collassoY;

    // Failure: a wall whose displacement passes its ultimate drift, whichever
    // way the torsion moves it.
    for (SettoSpinta& s : p.setti) {
        DatiPushoverSetto& w = *s.dati;
        const double spostamento = limitaFinito(u * (X ? w.rox[c][k] : w.roy[c][k]));
        if (std::fabs(spostamento) > std::fabs(dp.spostamentoMaxSetto))
            dp.spostamentoMaxSetto = spostamento;
        if (std::fabs(spostamento) > driftUltimo * s.H) {
            (X ? w.PLX : w.PLY)[c][k] = 1;
            collasso = true;
        }
    }
    // A failed floor keeps the forces of the step before.
    if (collasso)
        return;

    double K = 0.0, R = 0.0;
    for (SettoSpinta& s : p.setti) {
        DatiPushoverSetto& w = *s.dati;
        double& spostamento = X ? w.dx[c][k] : w.dy[c][k];
        double& rigidezza = X ? w.Kx[c][k] : w.Ky[c][k];
        double& forza = X ? w.Fxr[c][k] : w.Fyr[c][k];
        const double limite = X ? w.dox : w.doy;
        spostamento = limitaFinito(u * (X ? w.rox[c][k] : w.roy[c][k]));
        if (std::fabs(spostamento) <= limite) {
            forza = limitaFinito(rigidezza * spostamento);
        } else {
            // Elastic-perfectly-plastic: the ultimate force, with the secant
            // stiffness at this displacement.
            forza = std::copysign(w.Fu, spostamento);
            rigidezza = partecipa(X ? s.bX : s.bY, s.H, p.rappBH)
                ? limitaFinito(w.Fu / std::fabs(spostamento))
                : 0.0;
        }
        (X ? w.fix : w.fiy)[c][k] = rapportoLimitato(spostamento, limite);
        R += forza;
        K += rigidezza;
    }
    (X ? dp.forzaReattivaX : dp.forzaReattivaY)[c][k] = limitaFinito(R);
    (X ? dp.rigidezzaTotaleX : dp.rigidezzaTotaleY)[c][k] = limitaFinito(K);
}

void faseElastica(PianoSpinta& p, tdir d, const ParametriSpinta& par, EsitoSpinta& esito)
{
    const int c = p.c;
    const int di = indiceDi(d);
    const bool X = d == tdir::X;
    RisultatiPiano& r = *p.piano;
    DatiPushoverPiano& dp = r.datiPushoverPiano;

    baricentroRigidezze(p, 1);
    eccentricitaFase(p, 1);
    momentoPolare(p, 1);
    fattoriTorsione(p, d, 1);
    spostamentiLimite(p, d);
    spostamentoPianoLimite(p, d, 1);
    spostamentiSetti(p, d, 1);
    forzeSetti(p, d, 1);
    forzaReattiva(p, d, 1);

    const double R = X ? dp.forzaReattivaX[c][0] : dp.forzaReattivaY[c][0];
    const double S = r.taglioPiano[c];
    (X ? dp.spostamentoPianoX : dp.spostamentoPianoY) = X ? dp.Dxrmin : dp.Dyrmin;
    r.deformazionePiano[c] = 0.0;

    const double RS = rapportoAssoluto(R, S);
    if (RS > rapportoVerifica) {
        dp.verificatoPiano[c][di] = true;
        dp.faseAzione[c][di] = 1;
        dp.forzaReattivaPiano[c][di] = R;
    }

    const double D = deformazioneMassima(p, 1, true, true);
    if (D > r.deformazionePiano[c])
        r.deformazionePiano[c] = D;
    const double RSLE = rapportoAssoluto(R, r.taglioPianoSLE[c]);
    if (RSLE > rapportoSLE) {
        dp.verificatoSLE[c][di] = true;
        // The displacement scaled down to the serviceability action.
        r.deformazionePiano[c] = limitaFinito(r.deformazionePiano[c] / RSLE);
    }

    // The damage limit: the serviceability acceleration at which the drift
    // at the elastic limit comes down to the limit, by linear scaling as the
    // linear analysis takes it.
    const double drift = deriva(D, p.h);
    if (drift > par.limiteSpostamento) {
        dp.superamentoDrift = true;
        const double a = limitaFinito(RS * par.agMaxSLE * par.limiteSpostamento / drift);
        if (esito.PGAcld > a)
            esito.PGAcld = a;
    }

    if (dp.verificatoPiano[c][di]) {
        // Within the elastic range: the walls' results scaled down to the
        // action. Nothing resists and nothing acts: nothing moves.
        const double fattore = R != 0.0 ? limitaFinito(std::fabs(S / R)) : 0.0;
        ricalcolaForzeSpostamenti(p, fattore, d, 1);
        dp.spostamentoAzione[c][di] = deformazioneMassima(p, 1, X, !X);
        for (SettoSpinta& s : p.setti) {
            DatiPushoverSetto& w = *s.dati;
            w.Kx[c][1] = w.Kx[c][0];
            w.Ky[c][1] = w.Ky[c][0];
            w.rox[c][1] = w.rox[c][0];
            w.roy[c][1] = w.roy[c][0];
            w.Fxr[c][1] = w.Fxr[c][0];
            w.Fyr[c][1] = w.Fyr[c][0];
        }
    }

    if (esito.resistenzaElastica[di] > RS)
        esito.resistenzaElastica[di] = RS;
}

int faseUltima(PianoSpinta& p, tdir d, const ParametriSpinta& par, EsitoSpinta& esito)
{
    const int c = p.c;
    const int di = indiceDi(d);
    const bool X = d == tdir::X;
    RisultatiPiano& r = *p.piano;
    DatiPushoverPiano& dp = r.datiPushoverPiano;
    const double S = r.taglioPiano[c];
    int passi = 0;

    if (!p.setti.empty()) {
        dp.collassoX = false;
        dp.collassoY = false;
        for (SettoSpinta& s : p.setti) {
            DatiPushoverSetto& w = *s.dati;
            w.Kx[c][1] = w.Kx[c][0];
            w.Ky[c][1] = w.Ky[c][0];
            w.rox[c][1] = w.rox[c][0];
            w.roy[c][1] = w.roy[c][0];
            // The state before the first step is the elastic limit: a floor
            // that fails at once reports it, not the values of another run.
            if (X) {
                w.dx[c][1] = w.dx[c][0];
                w.fix[c][1] = w.fix[c][0];
                w.Fxr[c][1] = w.Fxr[c][0];
            } else {
                w.dy[c][1] = w.dy[c][0];
                w.fiy[c][1] = w.fiy[c][0];
                w.Fyr[c][1] = w.Fyr[c][0];
            }
        }
        if (X) {
            dp.rigidezzaTotaleX[c][1] = dp.rigidezzaTotaleX[c][0];
            dp.forzaReattivaX[c][1] = dp.forzaReattivaX[c][0];
            dp.momentoInerziaX[1] = dp.momentoInerziaX[0];
        } else {
            dp.rigidezzaTotaleY[c][1] = dp.rigidezzaTotaleY[c][0];
            dp.forzaReattivaY[c][1] = dp.forzaReattivaY[c][0];
            dp.momentoInerziaY[1] = dp.momentoInerziaY[0];
        }

        double& u = X ? dp.spostamentoPianoX : dp.spostamentoPianoY;
        const bool& collasso = X ? dp.collassoX : dp.collassoY;
        const double* R = X ? &dp.forzaReattivaX[c][1] : &dp.forzaReattivaY[c][1];
        while (passi < par.maxPassi) {
            const double prima = u;
            u = limitaFinito(u * passoSpinta);
            ++passi;
            plasticizzazione(p, d, 2, par.driftUltimo);
            if (!collasso) {
                // The torsion factors of the next step.
                baricentroRigidezze(p, 2);
                momentoPolare(p, 2);
                eccentricitaFase(p, 2);
                fattoriTorsione(p, d, 2);
            }

            const double RS = rapportoAssoluto(*R, S);
            if (RS > rapportoVerifica) {
                dp.verificatoPiano[c][di] = true;
                dp.faseAzione[c][di] = 2;
                dp.forzaReattivaPiano[c][di] = *R;
            }
            if (!dp.superamentoDrift && deriva(std::fabs(dp.spostamentoMaxSetto), p.h) > par.limiteSpostamento) {
                dp.superamentoDrift = true;
                const double a = limitaFinito(RS * par.agMaxSLE);
                if (esito.PGAcld > a)
                    esito.PGAcld = a;
            }
            if (!dp.verificatoSLE[c][di] && rapportoAssoluto(*R, r.taglioPianoSLE[c]) > rapportoSLE) {
                const double D = deformazioneMassima(p, 2, X, !X);
                if (D > r.deformazionePiano[c])
                    r.deformazionePiano[c] = D;
                dp.verificatoSLE[c][di] = true;
            }
            if (dp.collassoX || dp.collassoY || dp.verificatoPiano[c][di])
                break;
            // A displacement of 0 (a governing wall without strength) or past
            // every bound no longer grows: further steps would repeat this one.
            if (u == prima)
                break;
        }
        dp.forzaReattivaPiano[c][di] = *R;
        dp.spostamentoAzione[c][di] = deformazioneMassima(p, 2, X, !X);
    }

    const double RU = rapportoAssoluto(dp.forzaReattivaPiano[c][di], S);
    if (esito.resistenzaUltima[di] > RU)
        esito.resistenzaUltima[di] = RU;
    if (!dp.verificatoSLE[c][di]) {
        const double D = deformazioneMassima(p, 2, true, true);
        if (D > r.deformazionePiano[c])
            r.deformazionePiano[c] = D;
    }
    return passi;
}
