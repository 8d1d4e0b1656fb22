// The arithmetic of the pushover: the walls' initial stiffness and
// ultimate force, the damping factor and the building-wide numbers, and
// the elastic and ultimate phases of a floor laid out as numbers.
#include <QtTest>

#include <cmath>
#include <limits>

#include "engine/pushover.h"
#include "testmain.h"

namespace {

// A rigid floor of walls given as numbers: each wall a record with its
// centre, height, projected widths and stiffnesses of phase 1.
struct Piano {
    RisultatiPiano risultati;
    std::vector<DatiPushoverSetto> dati;
    PianoSpinta vista;

    // Fixes the addresses once every wall has been added.
    PianoSpinta& prepara(int c = 0, double h = 3.0)
    {
        for (size_t i = 0; i < dati.size(); ++i)
            vista.setti[i].dati = &dati[i];
        vista.piano = &risultati;
        vista.c = c;
        vista.h = h;
        vista.rappBH = 0.3;
        vista.dimensione = 10.0;
        return vista;
    }

    // A wall along X (lungoX) or along Y at (X, Y), of height H, with
    // in-plane stiffness K and ultimate force Fu; no stiffness across.
    void setto(bool lungoX, double X, double Y, double K, double Fu, double H = 3.0, int c = 0)
    {
        DatiPushoverSetto d;
        d.Fu = Fu;
        (lungoX ? d.Kx : d.Ky)[c][0] = K;
        (lungoX ? d.Kox : d.Koy) = K;
        dati.push_back(d);
        SettoSpinta s;
        s.Xg = X;
        s.Yg = Y;
        s.H = H;
        s.bX = lungoX ? 4.0 : 0.3;
        s.bY = lungoX ? 0.3 : 4.0;
        vista.setti.push_back(s);
    }
};

// Four walls round a square with the centre of mass on the stiffness
// centre: every wall has K = 1000 t/m and Fu = 10 t, so the elastic limit
// is 0.01 m and the reacting force there 20 t in each direction.
void quadrato(Piano& p)
{
    p.setto(true, 0.0, -2.0, 1000.0, 10.0);
    p.setto(true, 0.0, 2.0, 1000.0, 10.0);
    p.setto(false, -2.0, 0.0, 1000.0, 10.0);
    p.setto(false, 2.0, 0.0, 1000.0, 10.0);
}

ParametriSpinta parametri()
{
    ParametriSpinta par;
    par.agMaxSLE = 0.08;
    par.limiteSpostamento = 0.002;
    par.driftUltimo = 0.006;
    return par;
}

bool tuttiFiniti(const Piano& p)
{
    bool ok = true;
    auto f = [&ok](const char*, double v) { ok = ok && std::isfinite(v); };
    perOgniNumero(p.risultati, f);
    for (const DatiPushoverSetto& d : p.dati) {
        RisultatiSetto r;
        r.datiPushoverSetto = d;
        perOgniNumero(r, f);
    }
    return ok;
}

} // namespace

class TestPushover : public QObject
{
    Q_OBJECT

private slots:
    void fattoreSmorzamento_data();
    void fattoreSmorzamento();
    void esponenteTR_data();
    void esponenteTR();
    void acciaio_data();
    void acciaio();
    void rigidezzeIniziali();
    void margineRappBH();
    void forzaUltimaRegolare();
    void forzaUltimaIrregolare();
    void limiteFlessionale();
    void rapportoAlfa();
    void faseElasticaVerificata();
    void rapportoEsattamente125();
    void faseUltimaFinoAlCollasso();
    void driftUltimoPerNormativa();
    void tuttiLungoX();
    void spostamentoLimiteNullo();
    void passiLimitati();
    void settiAllineati();
    void governaIlPrimo();
    void ricalcolaDimezza();
};

void TestPushover::fattoreSmorzamento_data()
{
    QTest::addColumn<double>("xi");
    QTest::addColumn<double>("eta");
    QTest::newRow("5 %") << 5.0 << 1.0;
    QTest::newRow("10 %") << 10.0 << 0.8165;
    QTest::newRow("30 %, no lower bound") << 30.0 << 0.5345;
}

void TestPushover::fattoreSmorzamento()
{
    QFETCH(double, xi);
    QFETCH(double, eta);
    QVERIFY(std::fabs(::fattoreSmorzamento(xi) - eta) < 5e-5);
}

void TestPushover::esponenteTR_data()
{
    QTest::addColumn<double>("ag");
    QTest::addColumn<double>("esponente");
    QTest::newRow("0.25") << 0.25 << 1.0 / 0.49;
    QTest::newRow("0.30") << 0.30 << 1.0 / 0.49;
    QTest::newRow("0.15") << 0.15 << 1.0 / 0.43;
    QTest::newRow("0.05") << 0.05 << 1.0 / 0.356;
    QTest::newRow("0.049") << 0.049 << 1.0 / 0.34;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1.0 / 0.34;
}

void TestPushover::esponenteTR()
{
    QFETCH(double, ag);
    QFETCH(double, esponente);
    QCOMPARE(::esponenteTR(ag), esponente);
}

void TestPushover::acciaio_data()
{
    QTest::addColumn<QString>("descrizione");
    QTest::addColumn<bool>("acciaio");
    QTest::newRow("ACCIAIO") << "ACCIAIO" << true;
    QTest::newRow("acciaio") << "acciaio" << true;
    QTest::newRow("Acciaio S275") << "Acciaio S275" << true;
    QTest::newRow("AcCiAiOx") << "AcCiAiOx" << true;
    QTest::newRow("sei caratteri") << "ACCIAI" << false;
    QTest::newRow("Accioio") << "Accioio" << false;
    QTest::newRow("spazio davanti") << " ACCIAIO" << false;
    QTest::newRow("vuota") << "" << false;
    QTest::newRow("Mattoni") << "Mattoni pieni e malta di calce" << false;
}

void TestPushover::acciaio()
{
    QFETCH(QString, descrizione);
    QFETCH(bool, acciaio);
    QCOMPARE(materialeAcciaio(descrizione), acciaio);

    DatiForzaUltima d;
    d.L = 4.0;
    d.t = 0.3;
    d.H = 3.0;
    d.sigma0 = 10.0;
    d.N = 12.0;
    d.fvk = 6.0;
    d.fk = 240.0;
    d.acciaio = materialeAcciaio(descrizione);
    const ForzaUltima u = forzaUltima(d);
    QCOMPARE(u.Fu == 1e99, acciaio);
    // The shear resistance stays that of the masonry.
    QVERIFY(u.Tult > 0.0 && u.Tult < 1e6);
}

void TestPushover::rigidezzeIniziali()
{
    const double G = 40000.0, rGE = 1.0 / 3.0, L = 4.0, t = 0.3, H = 3.0;
    const double K0 = G * t * L / H / 1.2;
    for (bool incastrato : {true, false}) {
        const double a = incastrato ? 1.0 : 4.0;
        const double Kl = K0 / ((H / L) * (H / L) * rGE / 1.2 * a + 1.0);
        const double Kt = K0 / ((H / t) * (H / t) * rGE / 1.2 * a + 1.0);
        const RigidezzeIniziali X = ::rigidezzeIniziali(L, t, H, G, rGE, 0.0, incastrato, 0.3);
        QVERIFY(qFuzzyCompare(X.Kox, Kl));
        QVERIFY(qFuzzyCompare(X.Koy, Kt));
        QCOMPARE(X.Kx, X.Kox);
        // 0.3 / 3 + 0.001 < 0.3: too thin to count across.
        QCOMPARE(X.Ky, 0.0);
        const RigidezzeIniziali Y = ::rigidezzeIniziali(L, t, H, G, rGE, -M_PI / 2.0, incastrato, 0.3);
        QVERIFY(qFuzzyCompare(Y.Koy, Kl));
        QVERIFY(qFuzzyCompare(Y.Kox, Kt));
        QCOMPARE(Y.Kx, 0.0);
        QCOMPARE(Y.Ky, Y.Koy);
    }
    // No size, no stiffness.
    const RigidezzeIniziali nulla = ::rigidezzeIniziali(L, t, 0.0, G, rGE, 0.0, true, 0.3);
    QCOMPARE(nulla.Kox, 0.0);
    QCOMPARE(nulla.Kx, 0.0);
}

void TestPushover::margineRappBH()
{
    // 0.9 / 3 = 0.3 minus 0.0009: within the margin it counts.
    QVERIFY(partecipa(0.8973, 3.0, 0.3));
    QVERIFY(!partecipa(0.8960, 3.0, 0.3));
    const RigidezzeIniziali dentro = ::rigidezzeIniziali(0.8973, 0.2, 3.0, 40000.0, 0.3, 0.0, true, 0.3);
    QCOMPARE(dentro.Kx, dentro.Kox);
    const RigidezzeIniziali fuori = ::rigidezzeIniziali(0.8960, 0.2, 3.0, 40000.0, 0.3, 0.0, true, 0.3);
    QCOMPARE(fuori.Kx, 0.0);
    QVERIFY(fuori.Kox > 0.0);
}

void TestPushover::forzaUltimaRegolare()
{
    // N = 0: the resultant is out of the middle third, Fu = 0.
    QCOMPARE(taglioUltimoRegolare(4.0, 0.3, 3.0, 10.0, 0.0, 6.0, 1.0, 2), 0.0);
    DatiForzaUltima d;
    d.L = 4.0;
    d.t = 0.3;
    d.H = 3.0;
    d.sigma0 = 10.0;
    d.N = 0.0;
    d.fvk = 6.0;
    d.fk = 240.0;
    QCOMPARE(forzaUltima(d).Fu, 0.0);

    // Within the middle third: A (fvk / 0.7 / FC + 0.4 sigma0).
    const double A = 4.0 * 0.3;
    const double pieno = A * (6.0 / 0.7 + 0.4 * 10.0);
    QVERIFY(qFuzzyCompare(taglioUltimoRegolare(4.0, 0.3, 3.0, 10.0, 100.0, 6.0, 1.0, 2), pieno));
    // Out of it: (0.8 N^2 + 3 N b f s) / (k H f s + 2 N).
    const double N = 5.0, f = 6.0 / 0.7;
    const double ridotto = (0.8 * N * N + 3.0 * N * 4.0 * f * 0.3) / (3.0 * 3.0 * f * 0.3 + 2.0 * N);
    QVERIFY(3.0 * pieno / N / 2.0 > 4.0 / 6.0);
    QVERIFY(qFuzzyCompare(taglioUltimoRegolare(4.0, 0.3, 3.0, 10.0, N, 6.0, 1.0, 2), ridotto));
}

void TestPushover::forzaUltimaIrregolare()
{
    DatiForzaUltima d;
    d.L = 2.0;
    d.t = 0.5;
    d.H = 3.0;  // beta = 1.5
    d.sigma0 = 0.0;
    d.N = 10.0;
    d.fvk = 4.0;
    d.fk = 200.0;
    d.irregolare = true;
    const ForzaUltima u = forzaUltima(d);
    const double tau = 1.5 * 4.0;
    QVERIFY(qFuzzyCompare(u.Tult, 1.0 / 1.5 * tau));
    // No stress, no bending strength.
    QCOMPARE(u.Mu, 0.0);
    QCOMPARE(u.Fu, 0.0);
}

void TestPushover::limiteFlessionale()
{
    const double sigma0 = 20.0, fk = 240.0;
    const double Mu = (4.0 * 4.0 * 0.3 * sigma0 / 2.0) * (1.0 - sigma0 / (0.85 * fk));
    QVERIFY(qFuzzyCompare(momentoUltimo(4.0, 0.3, sigma0, fk, 1.0), Mu));
    // Crushed: no strength, never a negative one.
    QCOMPARE(momentoUltimo(4.0, 0.3, 300.0, fk, 1.0), 0.0);

    DatiForzaUltima d;
    d.L = 4.0;
    d.t = 0.3;
    d.H = 9.0;
    d.sigma0 = sigma0;
    d.N = 100.0;
    d.fvk = 6.0;
    d.fk = fk;
    d.vincolo = 1;
    const ForzaUltima mensola = forzaUltima(d);
    QVERIFY(qFuzzyCompare(mensola.Fu, Mu / 9.0));
    d.vincolo = 2;
    const ForzaUltima incastro = forzaUltima(d);
    QVERIFY(qFuzzyCompare(incastro.Fu, 2.0 * Mu / 9.0));
    QVERIFY(incastro.Tult > incastro.Fu);
}

void TestPushover::rapportoAlfa()
{
    const double e[2] = {2.0, 4.0};
    const double u[2] = {3.0, 6.0};
    // Equal ratios: the X one.
    QCOMPARE(::rapportoAlfa(e, u), 0.9 * 1.5);
    const double u2[2] = {3.0, 5.0};
    QCOMPARE(::rapportoAlfa(e, u2), 0.9 * 5.0 / 4.0);
    const double start[2] = {1e6, 1e6};
    QCOMPARE(::rapportoAlfa(start, start), 0.9);
}

void TestPushover::faseElasticaVerificata()
{
    Piano p;
    quadrato(p);
    p.risultati.taglioPiano[0] = 10.0;  // R / S = 2
    p.risultati.taglioPianoSLE[0] = 5.0;
    PianoSpinta& v = p.prepara();
    EsitoSpinta e;
    const ParametriSpinta par = parametri();
    faseElastica(v, tdir::X, par, e);
    const DatiPushoverPiano& dp = p.risultati.datiPushoverPiano;
    QCOMPARE(dp.Dxrmin, 0.01);
    QCOMPARE(dp.forzaReattivaX[0][0], 20.0);
    QVERIFY(dp.verificatoPiano[0][0]);
    QCOMPARE(dp.faseAzione[0][0], 1);
    QCOMPARE(dp.forzaReattivaPiano[0][0], 20.0);
    // Scaled by S / R down to the action.
    QCOMPARE(p.dati[0].dx[0][0], 0.005);
    QCOMPARE(p.dati[0].Fxr[0][0], 5.0);
    QCOMPARE(p.dati[0].fix[0][0], 0.5);
    QCOMPARE(p.dati[0].Fxr[0][1], 5.0);
    QCOMPARE(dp.spostamentoAzione[0][0], 0.005);
    QCOMPARE(e.resistenzaElastica[0], 2.0);
    // Serviceability reached: d = 0.01 / (20 / 5).
    QVERIFY(dp.verificatoSLE[0][0]);
    QCOMPARE(p.risultati.deformazionePiano[0], 0.0025);

    // The ultimate phase takes a single step.
    QCOMPARE(faseUltima(v, tdir::X, par, e), 1);
    QCOMPARE(dp.faseAzione[0][0], 2);
    QVERIFY(std::fabs(dp.forzaReattivaPiano[0][0] - 20.0) < 1e-9);
    QVERIFY(std::fabs(dp.spostamentoPianoX - 0.0102) < 1e-12);
    QVERIFY(tuttiFiniti(p));
}

void TestPushover::rapportoEsattamente125()
{
    Piano p;
    quadrato(p);
    p.risultati.taglioPiano[0] = 16.0;  // R / S = 1.25 exactly
    p.risultati.taglioPianoSLE[0] = 5.0;
    PianoSpinta& v = p.prepara();
    EsitoSpinta e;
    faseElastica(v, tdir::X, parametri(), e);
    QVERIFY(!p.risultati.datiPushoverPiano.verificatoPiano[0][0]);
    QCOMPARE(e.resistenzaElastica[0], 1.25);
    // Past the elastic limit every wall yields at once: the force stays 20.
    faseUltima(v, tdir::X, parametri(), e);
    QVERIFY(!p.risultati.datiPushoverPiano.verificatoPiano[0][0]);
    QVERIFY(p.risultati.datiPushoverPiano.collassoX);
    QCOMPARE(p.risultati.datiPushoverPiano.forzaReattivaPiano[0][0], 20.0);
    QCOMPARE(e.resistenzaUltima[0], 1.25);
}

void TestPushover::faseUltimaFinoAlCollasso()
{
    // Two walls in X of different strength: the weak one yields first,
    // the strong one later carries the floor past 1.25 S.
    Piano p;
    p.setto(true, 0.0, -2.0, 1000.0, 5.0);
    p.setto(true, 0.0, 2.0, 1000.0, 15.0);
    p.setto(false, -2.0, 0.0, 1000.0, 10.0);
    p.setto(false, 2.0, 0.0, 1000.0, 10.0);
    p.risultati.taglioPiano[0] = 12.0;  // 1.25 S = 15: reached once the strong wall passes 10
    p.risultati.taglioPianoSLE[0] = 5.0;
    PianoSpinta& v = p.prepara();
    EsitoSpinta e;
    faseElastica(v, tdir::X, parametri(), e);
    const DatiPushoverPiano& dp = p.risultati.datiPushoverPiano;
    QCOMPARE(dp.Dxrmin, 0.005);
    QCOMPARE(p.dati[0].PLX[0][0], 1);
    QVERIFY(!dp.verificatoPiano[0][0]);
    const int passi = faseUltima(v, tdir::X, parametri(), e);
    QVERIFY(passi > 1 && passi < 100);
    QVERIFY(dp.verificatoPiano[0][0]);
    QCOMPARE(dp.faseAzione[0][0], 2);
    QVERIFY(std::fabs(dp.forzaReattivaPiano[0][0]) > 15.0);
    // The weak wall works at its ultimate force with its secant stiffness.
    QCOMPARE(p.dati[0].Fxr[0][1], 5.0);
    QVERIFY(p.dati[0].Kx[0][1] < 1000.0);
    QVERIFY(!dp.collassoX);
    QVERIFY(tuttiFiniti(p));
}

void TestPushover::driftUltimoPerNormativa()
{
    QCOMPARE(driftUltimo(0), 0.006);
    QCOMPARE(driftUltimo(1), 0.004);
    // A wall 3 m high fails past 0.018 m (NTC 2018) or 0.012 m (NTC 2008).
    for (int normativa : {0, 1}) {
        Piano p;
        quadrato(p);
        PianoSpinta& v = p.prepara();
        DatiPushoverPiano& dp = p.risultati.datiPushoverPiano;
        for (SettoSpinta& s : v.setti)
            s.dati->rox[0][1] = 1.0;
        dp.spostamentoPianoX = 0.015;
        plasticizzazione(v, tdir::X, 2, driftUltimo(normativa));
        QCOMPARE(dp.collassoX, normativa == 1);
        QCOMPARE(dp.spostamentoMaxSetto, 0.015);
    }
}

void TestPushover::tuttiLungoX()
{
    // No wall across: no stiffness centre in X, no torsion about it, no
    // resistance in Y; the Y pushover ends at once, not verified.
    Piano p;
    p.setto(true, 0.0, 0.0, 1000.0, 10.0);
    p.setto(true, 3.0, 4.0, 1000.0, 10.0);
    p.setto(true, 0.0, 4.0, 800.0, 10.0);
    p.risultati.Xrigid = 1.5;
    p.risultati.Xmassa = p.risultati.XmassaCond[0] = 2.0;
    p.risultati.Ymassa = p.risultati.YmassaCond[0] = 2.5;
    p.risultati.taglioPiano[0] = 10.0;
    p.risultati.taglioPianoSLE[0] = 4.0;
    PianoSpinta& v = p.prepara();
    EsitoSpinta e;
    for (tdir d : {tdir::X, tdir::Y}) {
        DatiPushoverPiano& dp = p.risultati.datiPushoverPiano;
        dp.superamentoDrift = false;
        dp.spostamentoMaxSetto = 0.0;
        faseElastica(v, d, parametri(), e);
        QCOMPARE(dp.XRfase[0], 1.5);
        QCOMPARE(dp.momentoInerziaY[0], 0.0);
        for (const DatiPushoverSetto& s : p.dati)
            QCOMPARE(s.roy[0][0], 1.0);
        QVERIFY(faseUltima(v, d, parametri(), e) <= parametri().maxPassi);
        QVERIFY(tuttiFiniti(p));
    }
    QVERIFY(!p.risultati.datiPushoverPiano.verificatoPiano[0][1]);
    QCOMPARE(p.risultati.datiPushoverPiano.forzaReattivaPiano[0][1], 0.0);
    QCOMPARE(e.resistenzaUltima[1], 0.0);
    QCOMPARE(e.PGAcld, 0.0);
}

void TestPushover::spostamentoLimiteNullo()
{
    // A governing wall without strength: the elastic limit is at 0 and the
    // floor cannot move from it.
    Piano p;
    quadrato(p);
    p.dati[0].Fu = 0.0;
    p.risultati.taglioPiano[0] = 10.0;
    p.risultati.taglioPianoSLE[0] = 4.0;
    PianoSpinta& v = p.prepara();
    EsitoSpinta e;
    faseElastica(v, tdir::X, parametri(), e);
    QCOMPARE(p.risultati.datiPushoverPiano.Dxrmin, 0.0);
    const int passi = faseUltima(v, tdir::X, parametri(), e);
    QVERIFY(passi >= 1 && passi <= parametri().maxPassi);
    QVERIFY(!p.risultati.datiPushoverPiano.verificatoPiano[0][0]);
    QVERIFY(tuttiFiniti(p));
}

void TestPushover::passiLimitati()
{
    // No wall ever reaches its ultimate drift and the action is far beyond
    // the floor: only the bound ends the phase, on its last step.
    Piano p;
    p.setto(true, 0.0, -2.0, 1000.0, 10.0);
    p.setto(true, 0.0, 2.0, 1000.0, 10.0);
    p.risultati.taglioPiano[0] = 1000.0;
    p.risultati.taglioPianoSLE[0] = 1000.0;
    PianoSpinta& v = p.prepara();
    EsitoSpinta e;
    ParametriSpinta par = parametri();
    par.driftUltimo = 1e300;
    faseElastica(v, tdir::X, par, e);
    par.maxPassi = 50;
    QCOMPARE(faseUltima(v, tdir::X, par, e), 50);
    const DatiPushoverPiano& dp = p.risultati.datiPushoverPiano;
    QVERIFY(!dp.verificatoPiano[0][0]);
    QVERIFY(!dp.collassoX);
    QVERIFY(std::fabs(dp.spostamentoPianoX - 0.01 * std::pow(1.02, 50)) < 1e-12);
    QCOMPARE(dp.forzaReattivaPiano[0][0], 20.0);
    QCOMPARE(p.dati[0].dx[0][1], dp.spostamentoPianoX);
    // The default bound, from the elastic limit again.
    faseElastica(v, tdir::X, par, e);
    par.maxPassi = ParametriSpinta().maxPassi;
    QCOMPARE(faseUltima(v, tdir::X, par, e), par.maxPassi);
    QVERIFY(!dp.verificatoPiano[0][0]);
    QVERIFY(tuttiFiniti(p));
}

void TestPushover::settiAllineati()
{
    // Walls in one line along X: the polar stiffness is rounding noise, and
    // every wall moves with the floor.
    Piano p;
    p.setto(true, 0.0, 1.0 / 3.0, 1000.0, 10.0);
    p.setto(true, 4.0, 1.0 / 3.0, 700.0, 10.0);
    p.setto(true, 9.0, 1.0 / 3.0, 300.0, 10.0);
    p.risultati.Xmassa = p.risultati.XmassaCond[0] = 3.0;
    p.risultati.Ymassa = p.risultati.YmassaCond[0] = 2.0;
    PianoSpinta& v = p.prepara();
    baricentroRigidezze(v, 1);
    eccentricitaFase(v, 1);
    momentoPolare(v, 1);
    fattoriTorsione(v, tdir::X, 1);
    QVERIFY(p.risultati.datiPushoverPiano.momentoInerziaX[0] >= 0.0);
    for (const DatiPushoverSetto& s : p.dati) {
        QCOMPARE(s.rox[0][0], 1.0);
        QCOMPARE(s.roy[0][0], 1.0);
    }
    // Off the line, a real lever arm gives torsion.
    Piano q;
    quadrato(q);
    q.risultati.Ymassa = q.risultati.YmassaCond[0] = 1.0;
    PianoSpinta& w = q.prepara();
    baricentroRigidezze(w, 1);
    eccentricitaFase(w, 1);
    momentoPolare(w, 1);
    fattoriTorsione(w, tdir::X, 1);
    // J = 2 * 1000 * 4 + 2 * 1000 * 4; rox = 1 + 1 * 2000 * (+-2) / 16000.
    QCOMPARE(q.dati[0].rox[0][0], 0.75);
    QCOMPARE(q.dati[1].rox[0][0], 1.25);
    QCOMPARE(q.dati[2].roy[0][0], 1.0);
}

void TestPushover::governaIlPrimo()
{
    Piano p;
    quadrato(p);
    // A thin wall across X with the smallest displacement cannot govern.
    p.setto(true, 1.0, 0.0, 1000.0, 1.0);
    PianoSpinta& v = p.prepara();
    v.setti[4].bX = 0.5;
    for (SettoSpinta& s : v.setti)
        s.dati->rox[0][0] = 1.0;
    spostamentiLimite(v, tdir::X);
    QCOMPARE(p.dati[4].dxr, 0.001);
    spostamentoPianoLimite(v, tdir::X, 1);
    // Walls 0 and 1 tie at 0.01: the earlier one is marked.
    QCOMPARE(p.risultati.datiPushoverPiano.Dxrmin, 0.01);
    QCOMPARE(p.risultati.datiPushoverPiano.Dyrmin, spostamentoNonLimitato);
    QCOMPARE(p.dati[0].PLX[0][0], 1);
    QCOMPARE(p.dati[1].PLX[0][0], 0);
    QCOMPARE(p.dati[4].PLX[0][0], 0);
}

void TestPushover::ricalcolaDimezza()
{
    Piano p;
    quadrato(p);
    PianoSpinta& v = p.prepara();
    for (DatiPushoverSetto& d : p.dati) {
        d.dx[0][0] = 0.02;
        d.fix[0][0] = 2.0;
        d.Fxr[0][0] = 10.0;
    }
    p.risultati.datiPushoverPiano.forzaReattivaX[0][0] = 40.0;
    ricalcolaForzeSpostamenti(v, 0.5, tdir::X, 1);
    QCOMPARE(p.dati[0].dx[0][0], 0.01);
    QCOMPARE(p.dati[0].fix[0][0], 1.0);
    QCOMPARE(p.dati[0].Fxr[0][0], 5.0);
    QCOMPARE(p.risultati.datiPushoverPiano.forzaReattivaX[0][0], 40.0);
}

PILASTRIX_TEST_MAIN(TestPushover)
#include "tst_pushover.moc"
