// Out-of-plane actions of walls and their check with the reduction
// coefficient Phi.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// The site of the worked numbers: ag SS ST F0 / 3 = 0.2 1.5 1 2.5 / 3 = 0.25.
void sito(PXcalcoli& m, double T1)
{
    TGeneraliOrdNTE& g = m.datiGenerali;
    g.agMax = 0.2;
    g.st = 1.0;
    g.f0 = 2.5;
    g.Ti = T1;
    g.gammaEOrd = 1.0;
    g.gammaMord = 1.0;
    g.ParametriSpettro.Ss = 1.5;
    g.ParametriSpettro.TC = 0.5;
    g.ParametriSpettro.TD = 2.4;
    g.ParametriSpettro.Se = -0.2;  // signed: condition 2
    m.cond = 2;
}

// A 4 m wall, 30 cm thick, 3 m high, of the default material (rho 1.8,
// E 120000, fk 240): its own weight is 6.48 t, its strip period 0.08 s.
void caricoProprio(Tsetto* s)
{
    s->risultati.caricoPermanenteProprio = 6.48 + 4.0;
    s->risultati.caricoVariabileProprio = 1.0;  // Fq = |Se| (4 + 1) = 1.0
}

} // namespace

class TestOrtogonale : public QObject
{
    Q_OBJECT

private slots:
    void phi_data();
    void phi();
    void azioni_data();
    void azioni();
    void verifica();
    void minimoDelPiano();
};

void TestOrtogonale::phi_data()
{
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("atteso");

    QTest::newRow("angolo della tabella") << 0.0 << 0.0 << 1.00;
    QTest::newRow("nodo interno") << 5.0 << 1.0 << 0.55;
    QTest::newRow("bilineare 7.5, 0.25") << 7.5 << 0.25 << 0.7875;
    QTest::newRow("m negativo come positivo") << 7.5 << -0.25 << 0.7875;
    QTest::newRow("lungo lambda") << 12.5 << 0.0 << 0.775;
    QTest::newRow("lambda 20") << 20.0 << 0.0 << 0.0;
    QTest::newRow("lambda oltre 20") << 25.0 << 0.5 << 0.0;
    QTest::newRow("m 2") << 0.0 << 2.0 << 0.0;
    QTest::newRow("m appena sotto 2") << 10.0 << 1.999999 << 0.15 + 0.12 * 0.000002;
}

void TestOrtogonale::phi()
{
    QFETCH(double, lambda);
    QFETCH(double, m);
    QFETCH(double, atteso);
    PXcalcoli motore(nullptr);
    const double t = 0.3;
    const double phi = motore.EstraiPhiTabella(m * t / 6.0, lambda * t, t);
    QVERIFY2(std::fabs(phi - atteso) < 1e-9, qPrintable(QString::number(phi, 'g', 12)));
}

void TestOrtogonale::azioni_data()
{
    QTest::addColumn<bool>("rigido");
    QTest::addColumn<double>("T1");
    QTest::addColumn<double>("Sa");
    QTest::addColumn<double>("M");
    QTest::addColumn<double>("T");

    // p = Sa rho L t = Sa 2.16 t/m; Fq = 1.0; Fs = 0.1 t/m on 4 m.
    // Rigid: M = p H^2 / 8, T = Fq + p H / 2.
    QTest::newRow("solaio rigido") << true << 1.0 << 0.125 << 0.30375 << 1.405;
    // Not rigid: M = Fq H + p H^2 / 2 + Fs L H, T = p H + Fq + Fs L.
    QTest::newRow("solaio flessibile") << false << 1.0 << 0.125 << 5.415 << 2.21;
    // No first period: the plateau, 0.25.
    QTest::newRow("periodo nullo") << true << 0.0 << 0.25 << 0.6075 << 1.81;
}

void TestOrtogonale::azioni()
{
    QFETCH(bool, rigido);
    QFETCH(double, T1);
    QFETCH(double, Sa);
    QFETCH(double, M);
    QFETCH(double, T);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    if (!rigido)
        e.flessibile();
    Tsetto* s = e.ultimoSetto();
    s->ForzaSuperioreSpingente = 0.1;
    caricoProprio(s);
    PXcalcoli& m = *w.calcoliOrdinaria;
    sito(m, T1);

    m.AzioniOrtogonali(0);
    const DatiOrtogonale& o = s->risultati.datiOrtogonale;
    QVERIFY(std::fabs(o.accelerazioneOrt[1] - Sa) < 1e-12);
    QVERIFY(std::fabs(o.momentoOrt[1] - M) < 1e-12);
    QCOMPARE(o.momentoVerificaOrt[1], o.momentoOrt[1]);
    QVERIFY(std::fabs(o.taglioOrt[1] - T) < 1e-12);
    QCOMPARE(o.momentoOrt[0], 0.0);  // other conditions untouched
}

void TestOrtogonale::verifica()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).esterno();
    Tsetto* interno = e.settoDi(0, 0);
    Tsetto* esterno = e.settoDi(0, 1);
    PXcalcoli& m = *w.calcoliOrdinaria;
    sito(m, 1.0);
    for (Tsetto* s : {interno, esterno}) {
        RisultatiSetto& r = s->risultati;
        r.Ea[0][1] = 0.015;  // condition 1, mid-height, whatever runs
        r.Es[0][1] = 0.0;
        r.Ev[0][1] = 0.0075;
        r.Ea[1][1] = 1.0;  // other conditions are not read
        r.datiOrtogonale.sforzoNormaleOrt[1] = 50.0;
        r.datiOrtogonale.momentoVerificaOrt[1] = 0.0;
    }
    m.tuttoVerificato = true;
    m.VerificaOrtogonale(0);

    // Internal: e = 0.015, lambda 10, m 0.3: Phi = 0.86 - 0.6 0.25 = 0.71;
    // N ult = A Phi fk / FC 0.5 = 1.2 0.71 240 0.5 = 102.24.
    const DatiOrtogonale& oi = interno->risultati.datiOrtogonale;
    QVERIFY(std::fabs(oi.sforzoUltimoOrt[1] - 102.24) < 1e-9);
    QVERIFY(std::fabs(oi.sigmaMediaOrt[1] - 50.0 / 1.2 / 0.71) < 1e-9);
    QVERIFY(std::fabs(interno->risultati.CsOrtogonale[1] - 102.24 / 50.0) < 1e-12);
    // External: e0 = |Ev| + e0 / 2 = 0.015 as well.
    QVERIFY(std::fabs(esterno->risultati.CsOrtogonale[1] - 102.24 / 50.0) < 1e-12);
    QVERIFY(m.tuttoVerificato);

    // A tensile axial force reads the table with |m| and gives a positive factor.
    interno->risultati.datiOrtogonale.sforzoNormaleOrt[1] = -50.0;
    interno->risultati.datiOrtogonale.momentoVerificaOrt[1] = 1.5;  // e = -0.03 + 0.015
    m.VerificaOrtogonale(0);
    QVERIFY(std::fabs(interno->risultati.CsOrtogonale[1] - 102.24 / 50.0) < 1e-12);
    QVERIFY(interno->risultati.datiOrtogonale.sigmaMediaOrt[1] < 0.0);
}

void TestOrtogonale::minimoDelPiano()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).setto({0, 200}, {400, 200})
        .setto({0, 300}, {400, 300});
    PXcalcoli& m = *w.calcoliOrdinaria;
    sito(m, 1.0);
    const double N[4] = {50.0, 150.0, 150.0, 20.0};  // factors 2.04, 0.68, 0.68, 5.1
    for (int k = 0; k < 4; ++k) {
        RisultatiSetto& r = e.settoDi(0, k)->risultati;
        r.Ea[0][1] = 0.015;
        r.datiOrtogonale.sforzoNormaleOrt[1] = N[k];
    }
    m.tuttoVerificato = true;
    m.VerificaOrtogonale(0);
    const MinimiPiano& minimi = w.piani.first()->risultati.minimiPiano;
    // The first of two equal factors stays the minimum; a failed wall clears
    // the verdict and a later sound one does not set it again.
    QCOMPARE(minimi.settoMinOrtogonale[1], e.settoDi(0, 1));
    QVERIFY(std::fabs(minimi.minOrtogonale[1] - 102.24 / 150.0) < 1e-12);
    QVERIFY(!m.tuttoVerificato);

    // A wall without axial force or moment has nothing to resist.
    for (int k = 0; k < 4; ++k)
        e.settoDi(0, k)->risultati.datiOrtogonale.sforzoNormaleOrt[1] = 0.0;
    m.tuttoVerificato = true;
    m.VerificaOrtogonale(0);
    QCOMPARE(e.settoDi(0, 0)->risultati.CsOrtogonale[1], 1e99);
    QCOMPARE(e.settoDi(0, 0)->risultati.datiOrtogonale.sigmaMediaOrt[1], 0.0);
    QCOMPARE(minimi.minOrtogonale[1], 1e99);
    QCOMPARE(minimi.settoMinOrtogonale[1], nullptr);
    QVERIFY(m.tuttoVerificato);
}

PILASTRIX_TEST_MAIN(TestOrtogonale)
#include "tst_ortogonale.moc"
