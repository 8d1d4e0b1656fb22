// The reinforced-masonry engine: its arithmetic over numbers, then its
// storey shear distribution and wall checks on walls laid out in a window.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "edificio.h"
#include "engine/armatura.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

constexpr double gradi = 3.14159265358979323846 / 180.0;

bool vicino(double a, double b, double tolleranza)
{
    return std::fabs(a - b) <= tolleranza;
}

// A section check that passes from `soglia` cm2 of end bars on, and finds a
// point of the domain only from `dominio` cm2 on.
auto sezioneFinta(double soglia, double dominio, int& chiamate)
{
    return [soglia, dominio, &chiamate](double As) {
        ++chiamate;
        EsitoSezione e;
        if (As >= dominio) {
            e.zona = 2;
            e.Nu = 1000.0 + As;
            e.Mu = 5000.0 * As;
        }
        e.verificato = As >= soglia;
        return e;
    };
}

// A wall along X, 4 m long and 30 cm thick, carrying N and bent in its plane.
Tsetto* settoCaricato(MainWindow& w, double MX, double MY, double N, int c)
{
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}, 30.0, 3.0);
    Tsetto* s = e.ultimoSetto();
    RisultatiSetto& r = s->risultati;
    r.MX[c - 1] = MX;
    r.MY[c - 1] = MY;
    r.N[c - 1] = N;
    return s;
}

} // namespace

class TestMuraturaArmata : public QObject
{
    Q_OBJECT

private slots:
    void areaDiUnaBarra();
    void momentoNelPiano_data();
    void momentoNelPiano();
    void progettoFerri_data();
    void progettoFerri();
    void taglioArmato_data();
    void taglioArmato();

    void ripartizione();
    void ripartizioneSenzaTorsione();
    void pressoflessione_data();
    void pressoflessione();
    void ortogonaleConIFerriDelPiano();
    void datiGeneraliDelProgetto();
    void settoDegenere();
};

void TestMuraturaArmata::areaDiUnaBarra()
{
    QVERIFY(vicino(areaBarra(16.0), 2.01, 0.005));
    QVERIFY(vicino(areaBarra(12.0), 1.131, 0.0005));
    QCOMPARE(areaBarra(0.0), 0.0);
}

void TestMuraturaArmata::momentoNelPiano_data()
{
    QTest::addColumn<double>("angolo");
    QTest::addColumn<double>("MX");
    QTest::addColumn<double>("MY");
    QTest::addColumn<double>("M");

    QTest::newRow("lungo X, MX ignorato") << 0.0 << 7.0 << 10.0 << 10.0;
    QTest::newRow("30 gradi") << 30.0 << 0.0 << 10.0 << 8.66;
    QTest::newRow("lungo Y") << 90.0 << -4.0 << 10.0 << 4.0;
    QTest::newRow("segni opposti si sommano") << 45.0 << -2.0 << 2.0 << 2.0 * std::sqrt(2.0);
}

void TestMuraturaArmata::momentoNelPiano()
{
    QFETCH(double, angolo);
    QFETCH(double, MX);
    QFETCH(double, MY);
    QFETCH(double, M);
    QVERIFY2(vicino(::momentoNelPiano(MX, MY, angolo * gradi), M, 0.005),
             qPrintable(QString::number(::momentoNelPiano(MX, MY, angolo * gradi))));
}

void TestMuraturaArmata::progettoFerri_data()
{
    QTest::addColumn<int>("primo");
    QTest::addColumn<double>("soglia");   // cm2 that pass
    QTest::addColumn<double>("dominio");  // cm2 from which the domain has a point
    QTest::addColumn<int>("ferri");
    QTest::addColumn<bool>("verificato");
    QTest::addColumn<int>("verifiche");

    QTest::newRow("un ferro basta") << 1 << 0.0 << 0.0 << 1 << true << 1;
    QTest::newRow("tre ferri") << 1 << 3.0 << 0.0 << 3 << true << 3;
    QTest::newRow("nessuno basta: 21") << 1 << 1e9 << 0.0 << 21 << false << 21;
    QTest::newRow("da zero, bastano i diffusi") << 0 << 0.0 << 0.0 << 0 << true << 1;
    QTest::newRow("da zero, nessuno basta") << 0 << 1e9 << 0.0 << 21 << false << 22;
    QTest::newRow("dominio dal quinto") << 1 << 7.0 << 5.0 << 7 << true << 7;
    QTest::newRow("mai un punto") << 1 << 1e9 << 1e9 << 21 << false << 21;
}

void TestMuraturaArmata::progettoFerri()
{
    QFETCH(int, primo);
    QFETCH(double, soglia);
    QFETCH(double, dominio);
    QFETCH(int, ferri);
    QFETCH(bool, verificato);
    QFETCH(int, verifiche);
    int chiamate = 0;
    // One cm2 a bar makes the thresholds read as bar counts.
    const ProgettoFerriEstremita p = progettaFerriEstremita(primo, 1.0, sezioneFinta(soglia, dominio, chiamate));
    QCOMPARE(p.numeroFerri, ferri);
    QCOMPARE(p.area, double(ferri));
    QCOMPARE(p.verificato, verificato);
    QCOMPARE(p.verifiche, verifiche);
    QCOMPARE(chiamate, verifiche);
    if (dominio > 100.0) {
        // No call found a point: the ultimate values stay at 0.
        QCOMPARE(p.NUltimo, 0.0);
        QCOMPARE(p.MUltimo, 0.0);
    } else {
        QCOMPARE(p.MUltimo, 5000.0 * ferri);
        QCOMPARE(p.NUltimo, 1000.0 + ferri);
    }
}

void TestMuraturaArmata::taglioArmato_data()
{
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("TX");
    QTest::addColumn<double>("Vm");
    QTest::addColumn<double>("Vs");
    QTest::addColumn<double>("limite");
    QTest::addColumn<double>("VR");
    QTest::addColumn<bool>("verificato");

    // NTC §4.5.6.2, §7.8.3.2.2 by hand. t 0.30 m, cover 0.15 m, fvk0 6 and
    // fk 240 t/m2, gammaM 2, FC 1; two 8 mm bars a layer every 0.40 m at
    // 3900 kg/cm2 (39000 t/m2).
    // L 4 m: d = 3.85 m, bound 0.3 fd t d with fd = 240 / 2 = 120 t/m2.
    const double d = 3.85, t = 0.3;
    const double Vs = 0.6 * d * M_PI / 4.0 * 0.008 * 0.008 * 2.0 * 39000.0 / 0.4;
    const double limite = 0.3 * 120.0 * t * d;
    // N 60 t: sigma_n = 60 / (3.85 x 0.30) = 51.948; fvk = 6 + 0.4 sigma_n;
    // fvd = fvk / 2; Vm = d t fvd = 15.46 t; VR = Vm + Vs = 38.10 t < 41.58.
    const double Vm60 = d * t * (6.0 + 0.4 * 60.0 / (d * t)) / 2.0;
    QTest::newRow("muro 4 m") << 4.0 << 60.0 << 10.0 << Vm60 << Vs << limite << Vm60 + Vs << true;
    QTest::newRow("taglio superiore") << 4.0 << 60.0 << -60.0 << Vm60 << Vs << limite << Vm60 + Vs << false;
    QTest::newRow("nessun taglio") << 4.0 << 60.0 << 0.0 << Vm60 << Vs << limite << Vm60 + Vs << true;
    // N 200 t: Vm = 3.85 x 0.30 x (6 + 0.4 x 173.16) / 2 = 43.46 t; the
    // shares (66.10 t) exceed the crushing bound 41.58 t, which governs.
    const double Vm200 = d * t * (6.0 + 0.4 * 200.0 / (d * t)) / 2.0;
    QTest::newRow("schiacciamento delle bielle") << 4.0 << 200.0 << 45.0 << Vm200 << Vs << limite << limite
                                                 << false;
    // A tension of 60 t: fvk = 6 - 0.4 x 51.948 < 0, the masonry carries
    // nothing.
    QTest::newRow("trazione") << 4.0 << -60.0 << 10.0 << 0.0 << Vs << limite << Vs << true;
    // Shorter than the cover: no effective depth, no resistance.
    QTest::newRow("lunghezza nulla") << 0.0 << 60.0 << 10.0 << 0.0 << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("lunghezza nulla, scarico") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << true;
}

void TestMuraturaArmata::taglioArmato()
{
    QFETCH(double, L);
    QFETCH(double, N);
    QFETCH(double, TX);
    QFETCH(double, Vm);
    QFETCH(double, Vs);
    QFETCH(double, limite);
    QFETCH(double, VR);
    QFETCH(bool, verificato);
    DatiTaglioArmato d;
    d.TX = TX;
    d.TY = 99.0;  // across a wall along X: no share
    d.N = N;
    d.L = L;
    d.t = 0.3;
    d.fvk0 = 6.0;
    d.fk = 240.0;
    d.FC = 1.0;
    d.gammaM = 2.0;
    d.copriferro = 0.15;
    d.diametroOrizzontali = 8.0;
    d.ferriPerStrato = 2.0;
    d.distanzaStrati = 0.4;
    d.fyd = 3900.0;
    const EsitoTaglioArmato e = taglioMuraturaArmata(d);
    auto relativo = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
    QVERIFY(vicino(e.V, std::fabs(TX), 1e-12));
    QVERIFY2(relativo(e.Vm, Vm), qPrintable(QString::number(e.Vm, 'g', 17)));
    QVERIFY2(relativo(e.Vs, Vs), qPrintable(QString::number(e.Vs, 'g', 17)));
    QVERIFY2(relativo(e.limiteBielle, limite), qPrintable(QString::number(e.limiteBielle, 'g', 17)));
    QVERIFY2(relativo(e.VR, VR), qPrintable(QString::number(e.VR, 'g', 17)));
    QVERIFY(relativo(e.Cs, TX == 0.0 ? 1e99 : VR / std::fabs(TX)));
    QCOMPARE(e.verificato, verificato);
    QCOMPARE(e.A, L * 0.3);
    for (double x : {e.V, e.Vm, e.Vs, e.A, e.VR, e.fvd, e.limiteBielle, e.Cs})
        QVERIFY(std::isfinite(x));
}

void TestMuraturaArmata::ripartizione()
{
    MainWindow w;
    Edificio e(w);
    // Two walls along X 3 m apart, two along Y 4 m apart.
    e.piano(3.0)
        .setto({0, 0}, {400, 0})
        .setto({0, 300}, {400, 300})
        .setto({0, 0}, {0, 300})
        .setto({400, 0}, {400, 300});
    e.piano(6.0);  // live, without walls
    e.piano(9.0).setto({0, 0}, {400, 0}).cancellato();
    PXcalcoliArmata& m = *w.calcoliArmata;
    const int c = 3;
    for (int k = 0; k < 2; ++k) {
        e.settoDi(0, k)->risultati.RigidX = 100.0;
        e.settoDi(0, k + 2)->risultati.RigidY = 50.0;
    }
    QCOMPARE(e.settoDi(0, 1)->Yg, -3.0);
    QCOMPARE(e.settoDi(0, 3)->Xg, 4.0);
    RisultatiPiano& rp = w.piani[0]->risultati;
    rp.Xrigid = 2.0;
    rp.Yrigid = -1.5;
    rp.taglioPiano[c - 1] = 10.0;
    rp.Ex[c - 1] = 0.2;
    rp.Ey[c - 1] = 0.5;
    // Floors the distribution must leave alone.
    w.piani[1]->risultati.Jr[c - 1] = -7.0;
    w.piani[2]->risultati.Jr[c - 1] = -7.0;
    w.piani[2]->risultati.taglioPiano[c - 1] = 10.0;
    e.settoDi(2, 0)->risultati.TX[c - 1] = -7.0;
    // Not a seismic run: the storey shear still goes, never the wind's.
    rp.VX = 1000.0;
    m.calcoloSismico = false;
    m.cond = c;

    m.CalcForzaOrizzSettoNTE();
    // Jr = 2 100 1.5^2 + 2 50 2^2 = 850.
    QVERIFY(vicino(rp.Jr[c - 1], 850.0, 1e-9));
    const double torsioneX = 1.5 * 100.0 * 0.5 / 850.0;
    const double torsioneY = 2.0 * 50.0 * 0.2 / 850.0;
    QVERIFY(vicino(e.settoDi(0, 0)->risultati.TX[c - 1], (0.5 + torsioneX) * 10.0, 1e-9));
    QVERIFY(vicino(e.settoDi(0, 1)->risultati.TX[c - 1], (0.5 - torsioneX) * 10.0, 1e-9));
    QVERIFY(vicino(e.settoDi(0, 2)->risultati.TY[c - 1], (0.5 - torsioneY) * 10.0, 1e-9));
    QVERIFY(vicino(e.settoDi(0, 3)->risultati.TY[c - 1], (0.5 + torsioneY) * 10.0, 1e-9));
    QCOMPARE(e.settoDi(0, 0)->risultati.TY[c - 1], 0.0);
    QCOMPARE(w.piani[1]->risultati.Jr[c - 1], -7.0);
    QCOMPARE(w.piani[2]->risultati.Jr[c - 1], -7.0);
    QCOMPARE(e.settoDi(2, 0)->risultati.TX[c - 1], -7.0);
    // Other conditions untouched.
    QCOMPARE(e.settoDi(0, 0)->risultati.TX[0], 0.0);
}

void TestMuraturaArmata::ripartizioneSenzaTorsione()
{
    // One wall through the stiffness centre: no polar stiffness to divide
    // by, and nothing resists across it.
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    PXcalcoliArmata& m = *w.calcoliArmata;
    RisultatiSetto& r = e.ultimoSetto()->risultati;
    r.RigidX = 100.0;
    RisultatiPiano& rp = w.piani[0]->risultati;
    rp.Xrigid = 2.0;
    rp.Yrigid = 0.0;
    rp.taglioPiano[0] = 8.0;
    rp.Ex[0] = 0.3;
    rp.Ey[0] = 0.3;
    w.calcoliOrdinaria->tuttoVerificato = true;
    m.cond = 1;
    m.CalcForzaOrizzSettoNTE();
    QCOMPARE(rp.Jr[0], 0.0);
    QCOMPARE(r.TX[0], 8.0);
    QCOMPARE(r.TY[0], 0.0);
    // The floor cannot take the shear across the wall: not verified.
    QVERIFY(!w.calcoliOrdinaria->tuttoVerificato);
}

void TestMuraturaArmata::pressoflessione_data()
{
    QTest::addColumn<double>("MY");
    QTest::addColumn<double>("N");
    QTest::addColumn<bool>("passa");

    QTest::newRow("senza momento") << 0.0 << 50.0 << true;
    QTest::newRow("momento modesto") << 40.0 << 50.0 << true;
    QTest::newRow("momento forte") << 200.0 << 30.0 << true;
    QTest::newRow("21 ferri non bastano") << 5000.0 << 50.0 << false;
}

void TestMuraturaArmata::pressoflessione()
{
    QFETCH(double, MY);
    QFETCH(double, N);
    QFETCH(bool, passa);
    MainWindow w;
    const int c = 2;
    Tsetto* s = settoCaricato(w, 123.0, MY, N, c);  // MX acts across a wall along X
    PXcalcoliArmata& m = *w.calcoliArmata;
    m.armaturaDiffusa.numeroFerri = 5;
    w.calcoliOrdinaria->tuttoVerificato = true;
    m.cond = c;
    m.VerificaPressFlessNTE2005(0, s);

    const DatiArmatura& a = s->risultati.datiArmatura;
    const double As1 = areaBarra(16.0);
    const int nf = int(a.numeroFerriEstremita[c - 1]);
    QCOMPARE(m.armaturaDiffusa.numeroFerri, 0);
    QVERIFY(nf >= 1 && nf <= 21);
    QVERIFY(vicino(a.areaFerriEstremita[c - 1], nf * As1, 1e-12));
    const double Cs = s->risultati.CsPressoflessione[c - 1];
    if (MY == 0.0) {
        QCOMPARE(Cs, 1e9);
        return;
    }
    QVERIFY(vicino(Cs, std::fabs(a.MUltimo[c - 1] / (MY * 100000.0)), 1e-12 * Cs));
    QCOMPARE(Cs >= 1.0, passa);
    QCOMPARE(w.calcoliOrdinaria->tuttoVerificato, passa);

    // nf is the fewest bars that pass: the real section with one bar less
    // does not.
    const Tmateriale& mat = *w.materiali[0];
    const double fd = 0.85 * mat.fk / 1.0 / 10.0 / mat.gammaEmme;
    const double fyd = w.calcoliOrdinaria->datiGenerali.tensioneCalcolo;
    auto verifica = [&](double As) {
        int zona = 0;
        double Nu = 0.0, Mu = 0.0;
        bool ok = false;
        m.VerificaMuraturaNTE(MY * 1e5, N * 1e3, As, fyd, fd, 30.0, 400.0, zona, Nu, Mu, ok);
        return ok;
    };
    if (passa) {
        QVERIFY(verifica(nf * As1));
        if (nf > 1)
            QVERIFY(!verifica((nf - 1) * As1));
    } else {
        QCOMPARE(nf, 21);
        QVERIFY(!verifica(21 * As1));
    }
}

void TestMuraturaArmata::ortogonaleConIFerriDelPiano()
{
    MainWindow w;
    const int c = 4;
    Tsetto* s = settoCaricato(w, 0.0, 60.0, 40.0, c);
    s->esterno = true;
    RisultatiSetto& r = s->risultati;
    r.datiOrtogonale.sforzoNormaleOrt[c - 1] = 40.0;
    r.datiOrtogonale.momentoVerificaOrt[c - 1] = 2.0;
    // Condition 1's middle section, whatever condition runs.
    r.Ea[0][1] = 0.015;
    r.Es[0][1] = -0.01;
    r.Ev[0][1] = 0.02;
    r.Ea[c - 1][1] = 5.0;
    PXcalcoliArmata& m = *w.calcoliArmata;
    m.cond = c;
    m.VerificaPressFlessNTE2005(0, s);
    const double area = r.datiArmatura.areaFerriEstremita[c - 1];
    QVERIFY(area > 0.0);
    m.VerificaOrtogonaleNTEArm(0, s);

    // e = 0.02 + 0.5 (0.015 + 0.01) for an external wall.
    const double Mo = (40.0 * 0.0325 + 2.0) * 1e5;
    const TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    const double fd = w.materiali[0]->fk / 10.0;
    auto mu = [&](double As) {
        int zona = 0;
        double Nu = 0.0, Mu = 0.0;
        bool ok = false;
        m.VerificaMuraturaNTEOrt(Mo, 40e3, As, g.tensioneCalcolo, fd, 400.0, 30.0, g.Copriferro * 100.0, zona, Nu,
                                 Mu, ok);
        return Mu;
    };
    const DatiArmatura& a = r.datiArmatura;
    QVERIFY(a.MUltimoOrtogonale[c - 1] > 0.0);
    QCOMPARE(a.MUltimoOrtogonale[c - 1], mu(2.0 * area));
    QVERIFY(a.MUltimoOrtogonale[c - 1] != mu(area));
    QCOMPARE(r.CsOrtogonale[c - 1], std::fabs(a.MUltimoOrtogonale[c - 1] / Mo));
    QCOMPARE(a.verificatoOrtogonale[c - 1], a.MUltimoOrtogonale[c - 1] > Mo);
}

void TestMuraturaArmata::datiGeneraliDelProgetto()
{
    // The checks read the project's general data, never the engine's own.
    MainWindow w;
    Tsetto* s = settoCaricato(w, 0.0, 0.0, 60.0, 1);
    s->risultati.TX[0] = 30.0;
    PXcalcoliArmata& m = *w.calcoliArmata;
    m.cond = 1;
    m.VerificaTaglioNTEArm(0, s);
    const double prima = s->risultati.CsTaglio[0];
    m.datiGenerali.Copriferro = 2.0;
    m.datiGenerali.tensioneCalcolo = 1.0;
    m.VerificaTaglioNTEArm(0, s);
    QCOMPARE(s->risultati.CsTaglio[0], prima);
    w.calcoliOrdinaria->datiGenerali.Copriferro = 2.0;
    m.VerificaTaglioNTEArm(0, s);
    QVERIFY(s->risultati.CsTaglio[0] < prima);
    // The block of the condition: V, Vm, Vs, A, VR, fvd, 0.3 fd t d, mark;
    // with the cover of 2 m, d = 2 m and fd = fk / FC / gammaM = 240 / 2.5.
    const DatiTaglio& b = s->risultati.datiTaglio[0];
    QCOMPARE(b.slot[0], 30.0);
    QCOMPARE(b.slot[3], 1.2);
    QVERIFY(vicino(b.slot[6], 0.3 * 240.0 / 2.5 * 0.3 * 2.0, 1e-12));
    QVERIFY(vicino(b.slot[4], std::min(b.slot[1] + b.slot[2], b.slot[6]), 1e-12));
    QCOMPARE(b.verificato, b.slot[4] >= 30.0);
}

void TestMuraturaArmata::settoDegenere()
{
    // A wall of no length carrying nothing: every result stays a number.
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({100, 100}, {100, 100});
    Tsetto* s = e.ultimoSetto();
    QCOMPARE(s->Lx, 0.0);
    PXcalcoliArmata& m = *w.calcoliArmata;
    for (int c = 1; c <= 4; ++c) {
        m.cond = c;
        s->risultati.TX[c - 1] = c == 2 ? 3.0 : 0.0;
        s->risultati.MY[c - 1] = c == 3 ? 3.0 : 0.0;
        m.VerificaPressFlessNTE2005(0, s);
        m.VerificaTaglioNTEArm(0, s);
        m.VerificaOrtogonaleNTEArm(0, s);
    }
    QStringList errati;
    perOgniNumero(s->risultati, [&errati](const char* nome, double v) {
        if (!std::isfinite(v))
            errati << QLatin1String(nome);
    });
    QVERIFY2(errati.isEmpty(), qPrintable(errati.join(QStringLiteral(", "))));
    // Nothing resists the shear of condition 2.
    QCOMPARE(s->risultati.CsTaglio[1], 0.0);
}

PILASTRIX_TEST_MAIN(TestMuraturaArmata)

#include "tst_muraturaarmata.moc"
