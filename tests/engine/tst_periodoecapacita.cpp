// The NTC 2018 first period from the gravity loads applied horizontally, and
// the capacity acceleration of buildings whose walls approach crushing.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "edificio.h"
#include "engine/dimensioniedificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

bool vicino(double a, double b, double tolleranza = 1e-12)
{
    return std::fabs(a - b) <= tolleranza * std::max(1.0, std::fabs(b));
}

void sitoNTC2018(MainWindow& w, double ag, int catSuolo)
{
    w.normativa = 0;
    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    g.zona = 2;
    g.catSuolo = catSuolo;
    g.agMax = ag;
    g.tipoCalcolo = 1;
}

// One storey, a 4 x 4 m room of walls 1 m thick and a wall across its
// middle `interno` cm thick, all under a permanent pressure on their
// section: with the seismic combination coefficient 0.3 and their own
// weight (1.8 x 3 t/m2) their mean stress is 5.4 + 0.3 x 132 = 45 t/m2,
// which crushes the in-plane section (0.85 fk / 2) for fk up to 105.9 t/m2
// while the out-of-plane check of walls this thick still passes. The
// middle wall leaves the plan size, and with it the accidental
// eccentricity, as it is.
void stanzaCaricata(Edificio& e, double interno)
{
    e.piano(3.0)
        .setto({0, 0}, {400, 0}, 100.0).pressioni(132.0, 0.0)
        .setto({400, 0}, {400, 400}, 100.0).pressioni(132.0, 0.0)
        .setto({400, 400}, {0, 400}, 100.0).pressioni(132.0, 0.0)
        .setto({0, 400}, {0, 0}, 100.0).pressioni(132.0, 0.0)
        .setto({0, 200}, {400, 200}, interno).pressioni(132.0, 0.0);
}

} // namespace

class TestPeriodoECapacita : public QObject
{
    Q_OBJECT

private slots:
    void spostamentoPiano_data();
    void spostamentoPiano();
    void periodoScatolaAMano();
    void periodoIndipendenteDaAg();
    void sezioneSchiacciata_data();
    void sezioneSchiacciata();
    void capacitaMonotona_data();
    void capacitaMonotona();
};

void TestPeriodoECapacita::spostamentoPiano_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<double>("atteso");

    // Two walls along X, K 1000 and 3000 t/m at Y = 0 and Y = 4 m, and two
    // along Y, K 2000 t/m each at X = 0 and X = 6 m; 40 t carried, 10 by the
    // wall at (3, 0) and 30 by the one at (6, 2): the centre of the weights
    // at X = 210 / 40 = 5.25, Y = 60 / 40 = 1.5.
    // Stiffness centre: X = (2000 x 6) / 4000 = 3, Y = (3000 x 4) / 4000 = 3;
    // Ex = 2.25, Ey = -1.5.
    // Jr = 1000 x 3^2 + 3000 x 1^2 + 2 x 2000 x 3^2 = 48000.
    // X: V / Sx = 0.01 plus the turn V Ey dy / Jr, largest at dy = -3.
    QTest::newRow("X") << 0 << 0.01 + 40.0 * 1.5 * 3.0 / 48000.0;
    // Y: V / Sy = 0.01 plus V Ex dx / Jr, largest at dx = +3.
    QTest::newRow("Y") << 1 << 0.01 + 40.0 * 2.25 * 3.0 / 48000.0;
}

void TestPeriodoECapacita::spostamentoPiano()
{
    QFETCH(int, dir);
    QFETCH(double, atteso);
    const SettoSpostamento setti[] = {
        {1000.0, 0.0, 3.0, 0.0, 10.0},
        {3000.0, 0.0, 3.0, 4.0, 0.0},
        {0.0, 2000.0, 0.0, 2.0, 0.0},
        {0.0, 2000.0, 6.0, 2.0, 30.0},
    };
    const double d = spostamentoPianoGravitazionale(setti, 4, 3.0, 3.0, 7.2, dir);
    QVERIFY2(vicino(d, atteso), qPrintable(QString::number(d, 'g', 17)));

    // Nothing carried, or no stiffness in the direction: no displacement.
    const SettoSpostamento scarico[] = {{1000.0, 1000.0, 0.0, 0.0, 0.0}};
    QCOMPARE(spostamentoPianoGravitazionale(scarico, 1, 0.0, 0.0, 1.0, dir), 0.0);
    const SettoSpostamento senzaRigidezza[] = {{0.0, 0.0, 0.0, 0.0, 5.0}};
    QCOMPARE(spostamentoPianoGravitazionale(senzaRigidezza, 1, 0.0, 0.0, 1.0, dir), 0.0);
}

void TestPeriodoECapacita::periodoScatolaAMano()
{
    MainWindow w;
    Edificio e(w);
    e.stanza(3.0);
    sitoNTC2018(w, 0.15, 1);
    w.FaiCalcoliNecessari();

    // Four walls 4 x 0.3 x 3 m of density 1.8 and nothing else: W = 4 x 6.48 t.
    const double W = 4.0 * 1.8 * 4.0 * 0.3 * 3.0;
    double K = 0.0;
    for (const Tsetto* s : e.settiDi(0))
        K += s->risultati.RigidX;
    QVERIFY(K > 0.0);
    // A symmetric room sways without turning: d = W / K, T1 = 2 sqrt(d).
    const double Ti = w.calcoliOrdinaria->datiGenerali.Ti;
    QVERIFY2(vicino(Ti, 2.0 * std::sqrt(W / K), 1e-9), qPrintable(QString::number(Ti, 'g', 17)));
}

void TestPeriodoECapacita::periodoIndipendenteDaAg()
{
    // Soil A: SS = 1 and TC = Tc* whatever ag is, so only ag itself moves.
    double Ti0 = -1.0, PGA0 = -1.0;
    for (double ag : {0.05, 0.15, 0.30}) {
        MainWindow w;
        Edificio e(w);
        e.scatola(3.0).scatola(6.0).scatola(9.0);
        sitoNTC2018(w, ag, 1);
        w.FaiCalcoliNecessari();
        const PXcalcoliOrdinaria& m = *w.calcoliOrdinaria;
        QVERIFY(m.datiGenerali.Ti > 0.0);
        if (Ti0 < 0.0) {
            Ti0 = m.datiGenerali.Ti;
            PGA0 = m.PGAclv;
            continue;
        }
        QCOMPARE(m.datiGenerali.Ti, Ti0);
        QCOMPARE(m.PGAclv, PGA0);
    }
    // A capacity the search found, not its floor or its ceiling.
    QVERIFY(PGA0 > 0.01 && PGA0 < 10.0);
}

void TestPeriodoECapacita::sezioneSchiacciata_data()
{
    QTest::addColumn<int>("tipoCalcolo");
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("Mu");

    // A wall 1.00 x 0.30 x 3 m, fk 100 t/m2, FC 1. Linear: fd = fk / 2 = 50,
    // crushing at s0 = 0.85 fd = 42.5 t/m2 (N = 12.75 t); non-linear:
    // fd = fk, crushing at 85 t/m2 (N = 25.5 t).
    // N 6: s0 = 20, Mu = 1 x 0.3 x 20 / 2 x (1 - 20 / 42.5).
    QTest::newRow("lineare, integra") << 1 << 6.0 << 3.0 << 3.0 * (1.0 - 20.0 / 42.5);
    QTest::newRow("lineare, al limite") << 1 << 12.75 << 3.0 << 0.0;
    // Mu would be 20 x (1 - 133.33 / 42.5) = -42.75 tm: no capacity.
    QTest::newRow("lineare, schiacciata") << 1 << 40.0 << 3.0 << 0.0;
    QTest::newRow("lineare, schiacciata senza momento") << 1 << 40.0 << 0.0 << 0.0;
    // N 12: s0 = 40, Mu = 6 x (1 - 40 / 85).
    QTest::newRow("non lineare, integra") << 2 << 12.0 << 3.0 << 6.0 * (1.0 - 40.0 / 85.0);
    QTest::newRow("non lineare, schiacciata") << 2 << 40.0 << 3.0 << 0.0;
}

void TestPeriodoECapacita::sezioneSchiacciata()
{
    QFETCH(int, tipoCalcolo);
    QFETCH(double, N);
    QFETCH(double, M);
    QFETCH(double, Mu);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {100, 0});
    w.materiali.first()->fk = 100.0;
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.datiGenerali.tipoCalcolo = tipoCalcolo;
    m.datiGenerali.gammaMord = 1.0;
    m.cond = 1;
    m.tuttoVerificato = true;
    RisultatiSetto& r = e.ultimoSetto()->risultati;
    r.N[0] = N;
    r.MY[0] = M;
    m.VerificaComplanareNTE(0);
    const double Cs = Mu > 0.0 ? Mu / M : 0.0;
    QVERIFY2(vicino(r.datiPressoflessione.MUltimoPressoflessione[0], Mu),
             qPrintable(QString::number(r.datiPressoflessione.MUltimoPressoflessione[0], 'g', 17)));
    QVERIFY2(vicino(r.CsPressoflessione[0], Cs), qPrintable(QString::number(r.CsPressoflessione[0], 'g', 17)));
    QCOMPARE(m.tuttoVerificato, Cs >= 1.0);

    // The non-linear analysis turns the pushover's Mu into a factor the
    // same way, from the moment of the wall's pushover force.
    Tsetto* s = e.ultimoSetto();
    const double braccio = s->Lz / (s->vincolo == 1 ? 1.0 : 2.0);
    r.datiPushoverSetto.Fxr[0][1] = M / braccio;
    r.datiPressoflessione.MUltimoPressoflessione[0] = Mu;
    m.MemorizzaAzioniMomento(0);
    QVERIFY(vicino(r.datiPressoflessione.MPressoflessione[0], M));
    QVERIFY2(vicino(r.CsPressoflessione[0], Cs), qPrintable(QString::number(r.CsPressoflessione[0], 'g', 17)));
}

void TestPeriodoECapacita::capacitaMonotona_data()
{
    QTest::addColumn<QString>("grandezza");
    QTest::addColumn<QVector<double>>("valori");

    // Around fk 106 t/m2 the walls' mean stress crosses the crushing limit:
    // below it no acceleration is withstood, above it more and more.
    QTest::newRow("fk") << QStringLiteral("fk") << QVector<double>{96, 100, 104, 106, 108, 112, 130, 200};
    QTest::newRow("fvk") << QStringLiteral("fvk") << QVector<double>{2, 4, 6, 10, 20};
    QTest::newRow("spessore") << QStringLiteral("spessore") << QVector<double>{30, 45, 60, 80, 100};
}

void TestPeriodoECapacita::capacitaMonotona()
{
    QFETCH(QString, grandezza);
    QFETCH(QVector<double>, valori);
    // The last step of the capacity search (g), with its rounding.
    const double passoRicerca = 0.001 + 1e-12;
    double precedente = -1e99;
    double massima = 0.0;
    for (double v : valori) {
        MainWindow w;
        Edificio e(w);
        stanzaCaricata(e, grandezza == QLatin1String("spessore") ? v : 60.0);
        Tmateriale& mat = *w.materiali.first();
        mat.fk = grandezza == QLatin1String("fk") ? v : 112.0;
        mat.fvk = grandezza == QLatin1String("fvk") ? v : 6.0;
        sitoNTC2018(w, 0.15, 3);
        w.FaiCalcoliNecessari();
        const double PGA = w.calcoliOrdinaria->PGAclv;
        // Thickness also moves the walls' shares of the storey shear, and
        // with them the demand, by a step of the search at most.
        QVERIFY2(PGA >= precedente - passoRicerca,
                 qPrintable(QStringLiteral("%1 = %2: PGA clv %3 dopo %4").arg(grandezza).arg(v).arg(PGA).arg(precedente)));
        precedente = PGA;
        massima = std::max(massima, PGA);
    }
    // The sweep reaches buildings that withstand something.
    QVERIFY(massima > 0.01);
}

PILASTRIX_TEST_MAIN(TestPeriodoECapacita)
#include "tst_periodoecapacita.moc"
