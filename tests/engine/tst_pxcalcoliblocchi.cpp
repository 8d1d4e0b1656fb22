// The formwork-block engine over small buildings: its shear distribution,
// the layout of the distributed bars and the four checks of a wall.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/ambitoricalcolo.h"
#include "engine/condizionesismica.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

bool vicino(double a, double b, double tolleranza = 1e-9)
{
    return std::fabs(a - b) <= tolleranza * std::max(1.0, std::fabs(b));
}

// Walls of the default material (fk 240 t/m2, gammaM 2.5) and the default
// reinforcement, checked in condition 1 of a seismic run.
struct Banco {
    MainWindow w;
    Edificio e{w};
    PXcalcoliBlocchi& m = *w.calcoliBlocchi;
    TGeneraliOrdNTC_MArm& arm = w.calcoliArmata->generaliArmata;
    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;

    Banco()
    {
        e.piano(3.0);
        m.cond = 1;
        m.calcoloSismico = true;
        m.amplificazioneTaglio = 1.0;
        g.gammaMord = 1.0;
        w.calcoliOrdinaria->tuttoVerificato = true;
    }
    // A wall along X, `lunghezza` cm long.
    Tsetto* setto(double lunghezza, double spessore = 30.0, double altezza = 3.0)
    {
        e.setto({0, 0}, {lunghezza, 0}, spessore, altezza);
        return e.ultimoSetto();
    }
    bool tuttoVerificato() const { return w.calcoliOrdinaria->tuttoVerificato; }
    // fd of the in-plane check, kg/cm2.
    double fd() const { return 0.85 * w.materiali[0]->fk / g.gammaMord / 10.0 / w.materiali[0]->gammaEmme; }
};

// The names of the wall result fields that hold NaN or an infinity.
QStringList nonFiniti(const MainWindow& w)
{
    QStringList errati;
    for (const CustomGraphicFloor* p : w.piani)
        for (const QGraphicsItem* f : p->childItems())
            if (eDiTipo(f, TipoElemento::Tsetto)) {
                const auto* s = static_cast<const Tsetto*>(f);
                perOgniNumero(s->risultati, [&](const char* nome, double v) {
                    if (!std::isfinite(v))
                        errati << s->nome + QLatin1Char('.') + QLatin1String(nome);
                });
            }
    errati.removeDuplicates();
    return errati;
}

void quattroVerifiche(PXcalcoliBlocchi& m, Tsetto* s)
{
    m.VerificaPressFlessNTE2005(0, s);
    m.VerificaTaglioNTE_CA(0, s);
    m.VerificaInstabilitaNTEArm(0, s);
    m.VerificaOrtogonaleNTEArm(0, s);
}

} // namespace

using Preparazione = std::function<void(Tsetto*)>;
Q_DECLARE_METATYPE(Preparazione)

class TestPXcalcoliBlocchi : public QObject
{
    Q_OBJECT

private slots:
    void ferriDiffusi_data();
    void ferriDiffusi();
    void passoNonValido();
    void piuDiMilleFerri();
    void progettoFerriEstremita_data();
    void progettoFerriEstremita();
    void schiacciamento();
    void settoInclinato();
    void ortogonale_data();
    void ortogonale();
    void taglio_data();
    void taglio();
    void instabilitaNonToccaIlTaglio();
    void casiDegeneri_data();
    void casiDegeneri();
    void ripartizione();
    void quattroCondizioni();
};

void TestPXcalcoliBlocchi::ferriDiffusi_data()
{
    QTest::addColumn<double>("lunghezza");  // cm
    QTest::addColumn<int>("strati");
    QTest::addColumn<int>("posizioni");
    QTest::addColumn<int>("numeroFerri");
    QTest::addColumn<int>("centesimiArea");  // cm2 / 100

    QTest::newRow("1.00 m, due file") << 100.0 << 2 << 4 << 8 << 905;
    QTest::newRow("1.00 m, una fila") << 100.0 << 1 << 4 << 4 << 452;
    QTest::newRow("0.05 m: nessun ferro") << 5.0 << 2 << 0 << 0 << 0;
}

void TestPXcalcoliBlocchi::ferriDiffusi()
{
    QFETCH(double, lunghezza);
    QFETCH(int, strati);
    QFETCH(int, posizioni);
    QFETCH(int, numeroFerri);
    QFETCH(int, centesimiArea);
    Banco b;
    b.arm.num_strati_vert = strati;
    Tsetto* s = b.setto(lunghezza);
    s->risultati.N[0] = 5.0;
    b.m.VerificaPressFlessNTE2005(0, s);

    const PXcalcoli::ArmaturaDiffusa& a = b.m.armaturaDiffusa;
    QCOMPARE(a.numeroFerri, posizioni);
    for (int i = 0; i < posizioni; ++i) {
        QVERIFY(vicino(a.posizione[size_t(i)], 12.5 + 25.0 * i));
        QVERIFY(vicino(a.area[size_t(i)], strati * M_PI * 1.44 / 4.0));
    }
    QCOMPARE(s->risultati.datiArmatura.numeroFerriDiffusi, numeroFerri);
    QCOMPARE(qRound(s->risultati.datiArmatura.areaFerriDiffusi * 100.0), centesimiArea);

    // Each check lays the list out again for its own wall.
    Tsetto* corto = b.setto(5.0);
    corto->risultati.N[0] = 5.0;
    b.m.VerificaOrtogonaleNTEArm(0, corto);
    QCOMPARE(b.m.armaturaDiffusa.numeroFerri, 0);
}

void TestPXcalcoliBlocchi::passoNonValido()
{
    Banco b;
    b.arm.dist_vert = 0.0;
    Tsetto* s1 = b.setto(400.0);
    Tsetto* s2 = b.setto(200.0);
    for (Tsetto* s : {s1, s2}) {
        s->risultati.N[0] = 20.0;
        s->risultati.MY[0] = 60.0;
    }
    CatturaMessaggi messaggi(QMessageBox::Ok);
    {
        // Once per recalculation, whatever the number of walls and checks.
        AmbitoRicalcolo ricalcolo(b.m);
        for (int c = 1; c <= 2; ++c) {
            b.m.cond = c;
            for (Tsetto* s : {s1, s2}) {
                b.m.VerificaPressFlessNTE2005(0, s);
                b.m.VerificaOrtogonaleNTEArm(0, s);
            }
        }
    }
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Passo dei ferri verticali diffusi non valido"));
    QCOMPARE(messaggi.boxes().first().pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The walls are checked with their end bars alone.
    QCOMPARE(b.m.armaturaDiffusa.numeroFerri, 0);
    QCOMPARE(s1->risultati.datiArmatura.numeroFerriDiffusi, 0);
    QCOMPARE(s1->risultati.datiArmatura.areaFerriDiffusi, 0.0);
    QVERIFY(s1->risultati.datiArmatura.numeroFerriEstremita[0] > 0);
    const QStringList errati = nonFiniti(b.w);
    QVERIFY2(errati.isEmpty(), qPrintable(errati.join(QStringLiteral(", "))));

    // A spacing that is not a number is refused alike.
    b.arm.dist_vert = std::nan("");
    b.m.CreaArmaturaDiffusa(4.0);
    QCOMPARE(b.m.armaturaDiffusa.numeroFerri, 0);
    QCOMPARE(messaggi.quanti(), 2);
}

void TestPXcalcoliBlocchi::piuDiMilleFerri()
{
    // 30 m at 2 cm: (30 - 0.06) / 0.02 + 1 = 1498 positions.
    Banco b;
    b.arm.dist_vert = 0.02;
    Tsetto* s = b.setto(3000.0);
    s->risultati.N[0] = 300.0;
    s->risultati.MY[0] = 200.0;
    b.m.VerificaPressFlessNTE2005(0, s);
    const PXcalcoli::ArmaturaDiffusa& a = b.m.armaturaDiffusa;
    QCOMPARE(a.numeroFerri, 1498);
    QCOMPARE(int(a.area.size()), 1498);
    QCOMPARE(int(a.tensione.size()), 1498);
    QVERIFY(vicino(a.posizione.back(), 3000.0 - a.posizione.front()));
    QCOMPARE(s->risultati.datiArmatura.numeroFerriDiffusi, 2996);
    // The bars beyond the thousandth take part: the section check has
    // worked out a stress for the last one, 3 cm from the far end.
    QVERIFY(a.tensione.back() != 0.0);
    QVERIFY(std::isfinite(s->risultati.CsPressoflessione[0]));
    QVERIFY(s->risultati.CsPressoflessione[0] > 0.0);
}

void TestPXcalcoliBlocchi::progettoFerriEstremita_data()
{
    QTest::addColumn<double>("M");  // t m
    QTest::addColumn<int>("caso");  // 0 distributed bars alone, 1 end bars, 2 none suffices

    // A 1.00 m wall, 30 cm thick, under 5 t.
    QTest::newRow("ferri diffusi bastano") << 0.5 << 0;
    QTest::newRow("servono ferri d'estremita'") << 20.0 << 1;
    QTest::newRow("21 ferri non bastano") << 200.0 << 2;
}

void TestPXcalcoliBlocchi::progettoFerriEstremita()
{
    QFETCH(double, M);
    QFETCH(int, caso);
    Banco b;
    Tsetto* s = b.setto(100.0);
    RisultatiSetto& r = s->risultati;
    r.N[0] = 5.0;
    r.MY[0] = M;
    r.MX[0] = 99.0;  // out of the plane of a wall along X
    b.m.VerificaPressFlessNTE2005(0, s);
    const DatiArmatura& d = r.datiArmatura;
    const int nf = int(d.numeroFerriEstremita[0]);
    const double As1 = M_PI * 2.56 / 4.0;
    QVERIFY(vicino(d.areaFerriEstremita[0], nf * As1));

    // nf is the first count of end bars that verifies the section.
    auto verifica = [&](int n) {
        int zona = 0;
        double Nu = 0, Mu = 0;
        bool ok = false;
        b.m.CreaArmaturaDiffusa(1.0);
        b.m.VerificaMuraturaNTE(M * 1e5, 5000.0, n * As1, b.g.tensioneCalcolo, b.fd(), 24.0, 100.0, zona, Nu, Mu,
                                ok);
        return ok;
    };
    switch (caso) {
    case 0:
        QCOMPARE(nf, 0);
        QCOMPARE(d.areaFerriEstremita[0], 0.0);
        break;
    case 1:
        QVERIFY(nf > 0 && nf < 21);
        QVERIFY(!verifica(nf - 1));
        break;
    default:
        QCOMPARE(nf, 21);
        break;
    }
    QCOMPARE(verifica(nf), caso != 2);
    QVERIFY(d.MUltimo[0] > 0.0);
    QVERIFY(vicino(r.CsPressoflessione[0], std::min(d.MUltimo[0] / (M * 1e5), 0.4 * b.fd() * 10.0 * 0.24 / 5.0)));
    QCOMPARE(b.tuttoVerificato(), caso != 2);
}

void TestPXcalcoliBlocchi::schiacciamento()
{
    // No in-plane moment: the factor is the crushing one. sigma = 5 / 0.24,
    // limit 0.4 fd (two rows) or 0.25 fd (one) with fd 81.6 t/m2.
    Banco b;
    Tsetto* s = b.setto(100.0);
    s->risultati.N[0] = 5.0;
    b.m.VerificaPressFlessNTE2005(0, s);
    QVERIFY(vicino(s->risultati.CsPressoflessione[0], 0.4 * 81.6 * 0.24 / 5.0));
    QVERIFY(b.tuttoVerificato());

    b.arm.num_strati_vert = 1;
    b.m.VerificaPressFlessNTE2005(0, s);
    QVERIFY(vicino(s->risultati.CsPressoflessione[0], 0.25 * 81.6 * 0.24 / 5.0));
    QVERIFY(!b.tuttoVerificato());

    // A tension is measured against the same limit.
    b.arm.num_strati_vert = 2;
    s->risultati.N[0] = -5.0;
    b.m.VerificaPressFlessNTE2005(0, s);
    QVERIFY(vicino(s->risultati.CsPressoflessione[0], 0.4 * 81.6 * 0.24 / 5.0));
}

void TestPXcalcoliBlocchi::settoInclinato()
{
    // A wall at 30 degrees with MX 0 bends in its plane by 0.866 |MY|, as a
    // wall along X under that moment does; it shears with 0.866 |TX| +
    // 0.5 |TY|, amplified.
    Banco b;
    b.m.amplificazioneTaglio = 2.0;
    b.e.setto({0, 0}, {100.0 * std::cos(M_PI / 6), 100.0 * std::sin(M_PI / 6)});
    Tsetto* inclinato = b.e.ultimoSetto();
    QVERIFY(vicino(std::fabs(std::sin(inclinato->angolo)), 0.5));
    Tsetto* dritto = b.setto(100.0);
    inclinato->risultati.N[0] = dritto->risultati.N[0] = 5.0;
    inclinato->risultati.MY[0] = 4.0;
    dritto->risultati.MY[0] = 4.0 * std::cos(M_PI / 6);
    inclinato->risultati.TX[0] = 2.0;
    inclinato->risultati.TY[0] = -3.0;
    for (Tsetto* s : {inclinato, dritto}) {
        b.m.VerificaPressFlessNTE2005(0, s);
        b.m.VerificaTaglioNTE_CA(0, s);
    }
    const DatiArmatura& a = inclinato->risultati.datiArmatura;
    const DatiArmatura& d = dritto->risultati.datiArmatura;
    QCOMPARE(a.numeroFerriEstremita[0], d.numeroFerriEstremita[0]);
    QVERIFY(vicino(a.MUltimo[0], d.MUltimo[0], 1e-6));
    QVERIFY(vicino(inclinato->risultati.CsPressoflessione[0], dritto->risultati.CsPressoflessione[0], 1e-6));
    QVERIFY(vicino(inclinato->risultati.datiTaglio[0].slot[0], (0.866025403784 * 2.0 + 0.5 * 3.0) * 2.0, 1e-6));
}

void TestPXcalcoliBlocchi::ortogonale_data()
{
    QTest::addColumn<int>("strati");
    QTest::addColumn<bool>("esterno");
    QTest::addColumn<double>("e");   // m
    QTest::addColumn<double>("dp");  // cm

    // Ea 0.02, Es -0.03, Ev 0.04 in the middle section of condition 1.
    QTest::newRow("due file") << 2 << false << 0.05 << 3.0;
    QTest::newRow("una fila, a meta' spessore") << 1 << false << 0.05 << 15.0;
    QTest::newRow("setto esterno") << 2 << true << 0.04 + 0.025 << 3.0;
}

void TestPXcalcoliBlocchi::ortogonale()
{
    QFETCH(int, strati);
    QFETCH(bool, esterno);
    QFETCH(double, e);
    QFETCH(double, dp);
    Banco b;
    b.arm.num_strati_vert = strati;
    Tsetto* s = b.setto(100.0);
    s->esterno = esterno;
    RisultatiSetto& r = s->risultati;
    r.Ea[0][1] = 0.02;
    r.Es[0][1] = -0.03;
    r.Ev[0][1] = 0.04;
    r.Ea[0][0] = r.Es[0][2] = 9.0;  // other sections are not read
    b.m.cond = 2;
    r.datiOrtogonale.sforzoNormaleOrt[1] = -10.0;
    r.datiOrtogonale.momentoVerificaOrt[1] = -0.3;
    b.m.VerificaOrtogonaleNTEArm(0, s);

    // Four positions: each layer holds one row of them.
    const double Mo = 10.0 * e + 0.3;
    int zona = 0;
    double Nu = 0, Mu = 0;
    bool ok = false;
    b.m.VerificaMuraturaNTEOrt(Mo * 1e5, -10000.0, 4 * M_PI * 1.44 / 4.0, b.g.tensioneCalcolo, 24.0, 80.0, 30.0,
                               dp, zona, Nu, Mu, ok);
    const DatiArmatura& d = r.datiArmatura;
    QCOMPARE(d.NUltimoOrtogonale[1], Nu);
    QCOMPARE(d.MUltimoOrtogonale[1], Mu);
    QCOMPARE(d.verificatoOrtogonale[1], ok);
    QVERIFY(vicino(r.CsOrtogonale[1], std::fabs(Mu / (Mo * 1e5))));
    QCOMPARE(b.tuttoVerificato(), r.CsOrtogonale[1] >= 1.0);
    QCOMPARE(r.CsOrtogonale[0], 0.0);
}

void TestPXcalcoliBlocchi::taglio_data()
{
    QTest::addColumn<double>("rapporto");  // sigma / fcd
    QTest::addColumn<double>("T");         // t, amplified
    QTest::addColumn<double>("ferri");     // horizontal bars a layer
    QTest::addColumn<double>("alfaC");
    QTest::addColumn<QString>("governa");
    QTest::addColumn<bool>("verificato");

    // One 8 mm bar a layer: omega = 1.96 / (0.3 x 102 x 0.4) = 0.160;
    // cot(theta) = sqrt(0.5 x 1.25 / 0.160 - 1) = 1.70, where V_Rsd and
    // V_Rcd meet.
    QTest::newRow("0.3 fcd") << 0.3 << 5.0 << 1.0 << 1.25 << "incontro" << true;
    // 0.5 x 0.625 / 0.160 - 1 = 0.95: cot(theta) 1, the strut governs.
    QTest::newRow("0.75 fcd") << 0.75 << 5.0 << 1.0 << 0.625 << "biella" << true;
    // Two bars a layer: 0.5 x 1.25 / 0.320 - 1 = 0.95, below 1: cot(theta)
    // 1, and the strut (33.14 t) governs the bars (33.96 t).
    QTest::newRow("due ferri: governa la biella") << 0.3 << 5.0 << 2.0 << 1.25 << "biella" << true;
    QTest::newRow("oltre fcd: biella schiacciata") << 1.1 << 5.0 << 2.0 << 0.0 << "biella" << false;
    QTest::newRow("taglio oltre la resistenza") << 0.3 << 60.0 << 2.0 << 1.25 << "biella" << false;
}

void TestPXcalcoliBlocchi::taglio()
{
    QFETCH(double, rapporto);
    QFETCH(double, T);
    QFETCH(double, ferri);
    QFETCH(double, alfaC);
    QFETCH(QString, governa);
    QFETCH(bool, verificato);
    // A 4 m wall, 30 cm thick: A = 0.96 m2, d = 3.85 m; fk 240 t/m2, gammaM
    // 2, FC 1: fcd = 0.85 x 240 / 2 = 102 t/m2.
    Banco b;
    b.w.materiali[0]->gammaEmme = 2.0;
    b.arm.num_ferri = ferri;
    b.m.amplificazioneTaglio = 1.9;
    Tsetto* s = b.setto(400.0);
    RisultatiSetto& r = s->risultati;
    const double fcd = 102.0;
    r.N[0] = rapporto * fcd * 0.96;
    r.TX[0] = T / 1.9;
    r.TY[0] = 50.0;  // across a wall along X
    b.m.VerificaTaglioNTE_CA(0, s);

    // NTC §4.1.2.3.5.2, step by step.
    const DatiTaglio& d = r.datiTaglio[0];
    const double AswFyd = M_PI / 4.0 * 0.008 * 0.008 * ferri * 39000.0;
    const double omega = AswFyd / (0.3 * fcd * 0.4);
    const double radicando = 0.5 * alfaC / omega - 1.0;
    const double cot = std::clamp(radicando > 1.0 ? std::sqrt(radicando) : 1.0, 1.0, 2.5);
    const double VRsd = 0.9 * 3.85 * AswFyd / 0.4 * cot;
    const double VRcd = 0.9 * 3.85 * 0.3 * alfaC * 0.5 * fcd * cot / (1.0 + cot * cot);
    const double VR = std::min(VRsd, VRcd);
    QVERIFY(vicino(d.slot[0], T));
    QVERIFY(vicino(d.slot[1], rapporto * fcd));
    QVERIFY(vicino(d.slot[2], omega));
    QVERIFY(vicino(d.slot[3], 0.96));
    QVERIFY2(vicino(d.slot[4], VR), qPrintable(QString::number(d.slot[4], 'g', 17)));
    QVERIFY(vicino(d.slot[5], cot));
    QVERIFY(vicino(d.slot[6], alfaC));
    QVERIFY(vicino(d.slot[7], VRsd));
    QVERIFY(vicino(d.slot[8], VRcd));
    if (governa == QLatin1String("incontro"))
        QVERIFY(vicino(VRcd, VRsd) && cot > 1.0 && cot < 2.5);
    else
        QVERIFY(VRcd < VRsd);
    QCOMPARE(d.verificato, verificato);
    QVERIFY(vicino(r.CsTaglio[0], VR / T));
    QCOMPARE(b.tuttoVerificato(), verificato);
}

void TestPXcalcoliBlocchi::instabilitaNonToccaIlTaglio()
{
    // 10 m high, 0.20 m thick, nu 0.25: lambda 121 over a limit of 52.4;
    // its shear is well within the resistance.
    Banco b;
    Tsetto* s = b.setto(100.0, 20.0, 10.0);
    RisultatiSetto& r = s->risultati;
    r.N[0] = 4.8;
    r.TX[0] = 1.0;
    b.m.VerificaTaglioNTE_CA(0, s);
    QVERIFY(r.datiTaglio[0].verificato);
    QVERIFY(b.tuttoVerificato());
    b.m.VerificaInstabilitaNTEArm(0, s);

    const DatiInstabilita& d = r.datiInstabilita;
    QVERIFY(vicino(d.rapportoNAfcd[0], 0.25));
    QVERIFY(vicino(d.snellezzaLimite[0], 52.36));
    QVERIFY(vicino(d.lunghezzaLibera, 7.0));
    QVERIFY(vicino(d.snellezza[0], 7.0 / (0.2 / std::sqrt(12.0))));
    QVERIFY(d.CsInstabilita[0] < 1.0);
    QVERIFY(!b.tuttoVerificato());
    QVERIFY(r.datiTaglio[0].verificato);

    // The reference wall: 3.00 m high, 1.44.
    Tsetto* riferimento = b.setto(100.0, 20.0, 3.0);
    riferimento->risultati.N[0] = 4.8;
    b.m.VerificaInstabilitaNTEArm(0, riferimento);
    QCOMPARE(qRound(riferimento->risultati.datiInstabilita.snellezza[0] * 10.0), 364);
    QCOMPARE(qRound(riferimento->risultati.datiInstabilita.CsInstabilita[0] * 100.0), 144);
}

void TestPXcalcoliBlocchi::casiDegeneri_data()
{
    QTest::addColumn<Preparazione>("prepara");

    QTest::newRow("lunghezza nulla") << Preparazione([](Tsetto* s) { s->Lx = 0.0; });
    QTest::newRow("spessore nullo") << Preparazione([](Tsetto* s) { s->Ly = 0.0; });
    QTest::newRow("altezza nulla") << Preparazione([](Tsetto* s) { s->Lz = 0.0; });
    QTest::newRow("N nullo") << Preparazione([](Tsetto* s) { s->risultati.N[0] = 0.0; });
    QTest::newRow("nessuna azione") << Preparazione([](Tsetto* s) {
        RisultatiSetto& r = s->risultati;
        r.N[0] = r.MX[0] = r.MY[0] = r.TX[0] = r.TY[0] = 0.0;
        r.datiOrtogonale.sforzoNormaleOrt[0] = r.datiOrtogonale.momentoVerificaOrt[0] = 0.0;
    });
    QTest::newRow("tutto nullo") << Preparazione([](Tsetto* s) {
        s->Lx = s->Ly = s->Lz = 0.0;
        RisultatiSetto& r = s->risultati;
        r.N[0] = r.MX[0] = r.MY[0] = r.TX[0] = r.TY[0] = 0.0;
        r.datiOrtogonale.sforzoNormaleOrt[0] = r.datiOrtogonale.momentoVerificaOrt[0] = 0.0;
    });
    QTest::newRow("trazione") << Preparazione([](Tsetto* s) { s->risultati.N[0] = -8.0; });
}

void TestPXcalcoliBlocchi::casiDegeneri()
{
    QFETCH(Preparazione, prepara);
    Banco b;
    Tsetto* s = b.setto(100.0);
    RisultatiSetto& r = s->risultati;
    r.N[0] = 8.0;
    r.MY[0] = 2.0;
    r.TX[0] = 3.0;
    r.Ea[0][1] = 0.02;
    r.datiOrtogonale.sforzoNormaleOrt[0] = 8.0;
    r.datiOrtogonale.momentoVerificaOrt[0] = 0.1;
    prepara(s);
    quattroVerifiche(b.m, s);
    const QStringList errati = nonFiniti(b.w);
    QVERIFY2(errati.isEmpty(), qPrintable(errati.join(QStringLiteral(", "))));
}

void TestPXcalcoliBlocchi::ripartizione()
{
    // A rigid floor of three walls, a flexible one of two, and a live floor
    // without walls.
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {600, 0}).setto({0, 400}, {300, 400}).setto({0, 0}, {0, 400});
    e.piano(6.0).setto({0, 0}, {600, 0}).setto({0, 0}, {0, 400}).flessibile();
    e.piano(9.0);
    PXcalcoliBlocchi& m = *w.calcoliBlocchi;
    TGeneraliOrdNTE::Spettro& sp = w.calcoliOrdinaria->datiGenerali.ParametriSpettro;
    m.calcoloSismico = true;
    m.gammaG = m.gammaQ = 1.0;
    sp.Se = 0.25;
    sp.Sve = 0.0;
    CatturaMessaggi messaggi(QMessageBox::Ok);
    AmbitoRicalcolo ricalcolo(m);
    QVERIFY(m.PrendiIstantanea());
    m.CalcDimensioniFabbricato();
    eseguiCondizioneSismica(m, 1);

    // On a rigid floor it shares as the base distribution does.
    QVector<double> TX, TY;
    for (Tsetto* s : e.settiDi(0)) {
        TX << s->risultati.TX[0];
        TY << s->risultati.TY[0];
    }
    const double Jr = w.piani[0]->risultati.Jr[0];
    QVERIFY(Jr > 0.0);
    const QVector<double> flessibileTX = {e.settoDi(1, 0)->risultati.TX[0], e.settoDi(1, 1)->risultati.TX[0]};
    m.PXcalcoli::CalcForzaOrizzSettoNTE();
    for (int k = 0; k < 3; ++k) {
        QVERIFY(vicino(TX[k], e.settoDi(0, k)->risultati.TX[0]));
        QVERIFY(vicino(TY[k], e.settoDi(0, k)->risultati.TY[0]));
    }
    // A flexible floor is shared as a rigid one: the storey shear in X goes
    // whole to the wall along X.
    const RisultatiPiano& p1 = w.piani[1]->risultati;
    QVERIFY(p1.taglioPiano[0] > 0.0);
    QVERIFY(vicino(flessibileTX[0] + flessibileTX[1], p1.taglioPiano[0]));
    QVERIFY(!vicino(flessibileTX[0], e.settoDi(1, 0)->risultati.TX[0]));
    QCOMPARE(w.piani[2]->risultati.Jr[0], 0.0);
}

void TestPXcalcoliBlocchi::quattroCondizioni()
{
    // Four conditions over a small building with the engine's own stages;
    // the walls of the rigid floors are checked as the seismic driver does.
    MainWindow w;
    Edificio e(w);
    e.piano(3.0)
        .setto({0, 0}, {600, 0})
        .carico(Edificio::rettangolo(0, 0, 600, 400), 0.5, 0.2, 0.3, 0.3)
        .setto({0, 400}, {600, 400})
        .setto({0, 0}, {0, 400})
        .setto({600, 0}, {600, 400})
        .setto({300, 0}, {300, 5}, 20.0);  // 5 cm: no distributed bars
    e.piano(6.0).setto({0, 0}, {600, 0}).setto({0, 400}, {600, 400}).setto({0, 0}, {0, 400}).esterno();
    e.piano(9.0);  // live, without walls
    PXcalcoliBlocchi& m = *w.calcoliBlocchi;
    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    m.calcoloSismico = true;
    m.gammaG = m.gammaQ = 1.0;
    m.amplificazioneTaglio = (g.fs + 1.0) / 2.0;
    w.calcoliOrdinaria->tuttoVerificato = true;
    CatturaMessaggi messaggi(QMessageBox::Ok);
    AmbitoRicalcolo ricalcolo(m);
    QVERIFY(m.PrendiIstantanea());
    m.CalcDimensioniFabbricato();
    for (int c = 1; c <= 4; ++c) {
        g.ParametriSpettro.Se = (c == 2 || c == 4) ? -0.3 : 0.3;
        g.ParametriSpettro.Sve = 0.0;
        eseguiCondizioneSismica(m, c);
        for (int p = 1; p >= 0; --p) {
            for (Tsetto* s : e.settiDi(p))
                m.VerificaPressFlessNTE2005(p, s);
            for (Tsetto* s : e.settiDi(p)) {
                m.VerificaTaglioNTE_CA(p, s);
                m.VerificaInstabilitaNTEArm(p, s);
            }
            for (Tsetto* s : e.settiDi(p))
                m.VerificaOrtogonaleNTEArm(p, s);
        }
    }
    QVERIFY(!m.annullaCalcolo);
    const QStringList errati = nonFiniti(w);
    QVERIFY2(errati.isEmpty(), qPrintable(errati.join(QStringLiteral(", "))));

    // Every wall and condition has a verdict; the clearing of the shared
    // flag follows the factors.
    bool qualcunoCede = false;
    for (int p = 0; p < 2; ++p)
        for (Tsetto* s : e.settiDi(p))
            for (int c = 0; c < 4; ++c) {
                const RisultatiSetto& r = s->risultati;
                QVERIFY(r.CsPressoflessione[c] > 0.0);
                QVERIFY(r.datiInstabilita.snellezza[c] > 0.0);
                QCOMPARE(r.datiTaglio[c].verificato, r.datiTaglio[c].slot[4] >= r.datiTaglio[c].slot[0]);
                qualcunoCede = qualcunoCede || r.CsPressoflessione[c] < 1.0 || !r.datiTaglio[c].verificato
                    || r.CsOrtogonale[c] < 1.0 || r.datiInstabilita.CsInstabilita[c] < 1.0;
            }
    QCOMPARE(w.calcoliOrdinaria->tuttoVerificato, !qualcunoCede);
    QCOMPARE(e.settoDi(0, 4)->risultati.datiArmatura.numeroFerriDiffusi, 0);
    QCOMPARE(e.settoDi(0, 0)->risultati.datiArmatura.numeroFerriDiffusi, 2 * 24);
}

PILASTRIX_TEST_MAIN(TestPXcalcoliBlocchi)
#include "tst_pxcalcoliblocchi.moc"
