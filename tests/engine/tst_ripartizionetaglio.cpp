// The storey shear shared among the walls with torsion, the base actions of
// the walls and their mean stress.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/ambitoricalcolo.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "engine/ripartizionetaglio.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// The stages of condition 1 up to the shear to the walls, with Se = 0.2,
// on engine m (the spectrum is always the ordinary engine's).
void finoAlTaglio(MainWindow& w, PXcalcoli* m = nullptr)
{
    if (!m)
        m = w.calcoliOrdinaria;
    TGeneraliOrdNTE::Spettro& sp = w.calcoliOrdinaria->datiGenerali.ParametriSpettro;
    sp.Se = 0.2;
    sp.SeSLE = 0.1;
    sp.moltiplicatoreSpettro = 1.0;
    m->cond = 1;
    m->calcoloSismico = true;
    m->gammaG = m->gammaQ = 1.0;
    m->tuttoVerificato = true;
    m->CalcDimensioniFabbricato();
    m->SommaCaricoPol();
    m->Distribuiscicarichi();
    m->CalAzOrizzNTE(1);
    m->CalcAzOrizzPianoNTE();
    m->CalcRigidSetto();
    m->BarRigid();
    m->BarMasseNTE();
    m->CalcForzaOrizzSettoNTE();
}

QString senzaSetti(int piano, char direzione)
{
    return QStringLiteral("Al piano %1 non ci sono setti resistenti in direzione %2").arg(piano).arg(direzione);
}

} // namespace

class TestRipartizioneTaglio : public QObject
{
    Q_OBJECT

private slots:
    void coppiaSimmetrica_data();
    void coppiaSimmetrica();
    void tolleranze_data();
    void tolleranze();
    void settoUnico();
    void direzioneSenzaRigidezza_data();
    void direzioneSenzaRigidezza();
    void solaioFlessibile();
    void azioniSetto_data();
    void azioniSetto();
    void azioniSulModello();
    void tensioneMedia();
};

void TestRipartizioneTaglio::coppiaSimmetrica_data()
{
    QTest::addColumn<double>("Ey");
    QTest::addColumn<double>("quotaAlta");

    QTest::newRow("senza eccentricita'") << 0.0 << 0.5;
    // Jr = 8 K: the upper wall takes 2 K 0.4 / 8 K = 0.1 more.
    QTest::newRow("Ey positiva") << 0.4 << 0.6;
    QTest::newRow("Ey negativa") << -0.4 << 0.4;
}

void TestRipartizioneTaglio::coppiaSimmetrica()
{
    QFETCH(double, Ey);
    QFETCH(double, quotaAlta);
    // Two equal walls along X, 2 m above and below the stiffness centre.
    const double K = 1000.0;
    const RipartizionePiano p = ripartizionePiano(2 * K, 0.0, 2 * K * 4.0, 10.0);
    QVERIFY(p.resisteX);
    QVERIFY(!p.resisteY);
    QVERIFY(p.torsione);
    const QuoteSetto alta = quoteSetto(p, K, 0.0, 3.0, 2.0, 0.7, Ey);
    const QuoteSetto bassa = quoteSetto(p, K, 0.0, -1.0, -2.0, 0.7, Ey);
    QCOMPARE(alta.fX, quotaAlta);
    QCOMPARE(bassa.fX, 1.0 - quotaAlta);
    QCOMPARE(alta.fX + bassa.fX, 1.0);
    QCOMPARE(alta.fY, 0.0);
}

void TestRipartizioneTaglio::tolleranze_data()
{
    QTest::addColumn<double>("Sx");
    QTest::addColumn<double>("Sy");
    QTest::addColumn<double>("Jr");
    QTest::addColumn<bool>("resisteX");
    QTest::addColumn<bool>("resisteY");
    QTest::addColumn<bool>("torsione");

    const double K = 11531.5;
    const double ulp = 5.55e-17;
    // One wall: the centres put its own centre one ulp off.
    QTest::newRow("un setto") << K << 0.0 << K * ulp * ulp << true << false << false;
    QTest::newRow("braccio di un mm") << K << K << K * 1e-6 << true << true << true;
    QTest::newRow("Jr nullo") << K << K << 0.0 << true << true << false;
    // Projections that should cancel leave noise, not stiffness.
    QTest::newRow("Sy di arrotondamento") << K << K * 1e-15 << K << true << false << true;
    QTest::newRow("niente") << 0.0 << 0.0 << 0.0 << false << false << false;
}

void TestRipartizioneTaglio::tolleranze()
{
    QFETCH(double, Sx);
    QFETCH(double, Sy);
    QFETCH(double, Jr);
    QFETCH(bool, resisteX);
    QFETCH(bool, resisteY);
    QFETCH(bool, torsione);
    const RipartizionePiano p = ripartizionePiano(Sx, Sy, Jr, 4.0);
    QCOMPARE(p.resisteX, resisteX);
    QCOMPARE(p.resisteY, resisteY);
    QCOMPARE(p.torsione, torsione);

    // Whatever the floor, a share is finite and 0 where nothing resists.
    const QuoteSetto q = quoteSetto(p, Sx, Sy, 1e-17, 1e-17, 0.2, 0.2);
    QVERIFY(std::isfinite(q.fX) && std::isfinite(q.fY));
    QVERIFY(std::fabs(q.fX) <= 1.0 + 1e-9 && std::fabs(q.fY) <= 1.0 + 1e-9);
    if (!resisteX)
        QCOMPARE(q.fX, 0.0);
    if (!resisteY)
        QCOMPARE(q.fY, 0.0);
}

void TestRipartizioneTaglio::settoUnico()
{
    MainWindow w;
    Edificio e(w);
    // y = 39 cm: Yg * K / K comes back one ulp off Yg.
    e.piano(3.0).setto({0, 39}, {400, 39});
    Tsetto* s = e.ultimoSetto();
    CatturaMessaggi messaggi(QMessageBox::Ok);
    PXcalcoli* m = w.calcoliOrdinaria;
    {
        AmbitoRicalcolo ricalcolo(*m);
        finoAlTaglio(w);
    }

    const RisultatiPiano& r = w.piani[0]->risultati;
    QVERIFY(r.Yrigid != s->Yg);  // the noise the share must not divide by
    QVERIFY(r.Ey[0] != 0.0);
    QCOMPARE(s->risultati.TX[0], r.taglioPiano[0]);
    QCOMPARE(s->risultati.TX[0], 0.2 * 6.48);
    // No stiffness in Y: no share, the floor cannot resist and fails.
    QCOMPARE(s->risultati.TY[0], 0.0);
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes()[0].informativo, senzaSetti(0, 'Y'));
    QVERIFY(!m->tuttoVerificato);
}

void TestRipartizioneTaglio::direzioneSenzaRigidezza_data()
{
    QTest::addColumn<bool>("sismico");
    QTest::addColumn<double>("VX");
    QTest::addColumn<double>("VY");
    QTest::addColumn<bool>("verificato");

    QTest::newRow("sisma") << true << 0.0 << 0.0 << false;
    QTest::newRow("vento in X") << false << 2.0 << 0.0 << true;
    QTest::newRow("vento in Y") << false << 1.0 << 2.0 << false;
}

void TestRipartizioneTaglio::direzioneSenzaRigidezza()
{
    QFETCH(bool, sismico);
    QFETCH(double, VX);
    QFETCH(double, VY);
    QFETCH(bool, verificato);

    // The reinforced-masonry engine runs: the shared flag of the ordinary
    // engine, which the report reads, must fall with its own.
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 400}, {400, 400});
    CatturaMessaggi messaggi(QMessageBox::Ok);
    PXcalcoli* m = w.calcoliArmata;
    finoAlTaglio(w, m);
    CustomGraphicFloor* p = w.piani[0];
    if (!sismico) {
        m->calcoloSismico = false;
        p->risultati.VX = VX;
        p->risultati.VY = VY;
    }
    m->tuttoVerificato = w.calcoliOrdinaria->tuttoVerificato = true;
    messaggi.svuota();
    m->CalcForzaOrizzSettoNTE();

    // The walls share the whole shear in X (with the torsion of the
    // accidental eccentricity) and nothing in Y.
    const double V = sismico ? p->risultati.taglioPiano[0] : VX;
    double somma = 0.0;
    for (const Tsetto* s : e.settiDi(0)) {
        QCOMPARE(s->risultati.TY[0], 0.0);
        somma += s->risultati.TX[0];
    }
    QVERIFY(std::fabs(somma - V) <= 1e-12 * std::fabs(V));
    QVERIFY(V != 0.0);
    QCOMPARE(m->tuttoVerificato, verificato);
    QCOMPARE(w.calcoliOrdinaria->tuttoVerificato, verificato);
    QCOMPARE(messaggi.quanti(), verificato ? 0 : 1);
    if (!verificato)
        QCOMPARE(messaggi.boxes()[0].informativo, senzaSetti(0, 'Y'));
}

void TestRipartizioneTaglio::solaioFlessibile()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 200}).pressioni(0.0, 5.0);
    w.piani[0]->rigido = false;
    CatturaMessaggi messaggi(QMessageBox::Ok);
    finoAlTaglio(w);
    // Each wall takes the inertia of its own load, whatever its stiffness.
    for (const Tsetto* s : e.settiDi(0)) {
        const RisultatiSetto& r = s->risultati;
        QCOMPARE(r.TX[0], (r.caricoPermanente + r.caricoVariabile) * 0.2);
        QCOMPARE(r.TY[0], r.TX[0]);
    }
    QVERIFY(e.settoDi(0, 1)->risultati.caricoVariabile > 0.0);
}

void TestRipartizioneTaglio::azioniSetto_data()
{
    QTest::addColumn<int>("vincolo");
    QTest::addColumn<double>("Sve");
    QTest::addColumn<double>("MY");
    QTest::addColumn<double>("MX");
    QTest::addColumn<double>("N");

    // TX 10, TY 4, H 3, G 5, Q 2.
    QTest::newRow("mensola") << 1 << 0.0 << 30.0 << 12.0 << 7.0;
    QTest::newRow("incastro") << 2 << 0.0 << 15.0 << 6.0 << 7.0;
    QTest::newRow("altro vincolo") << 0 << 0.0 << 15.0 << 6.0 << 7.0;
    QTest::newRow("sisma verticale +") << 1 << 0.2 << 30.0 << 12.0 << 1.2 * 5 + 2;
    QTest::newRow("sisma verticale -") << 1 << -0.2 << 30.0 << 12.0 << 0.8 * 5 + 2;
}

void TestRipartizioneTaglio::azioniSetto()
{
    QFETCH(int, vincolo);
    QFETCH(double, Sve);
    QFETCH(double, MY);
    QFETCH(double, MX);
    QFETCH(double, N);
    const AzioniSetto a = ::azioniSetto(10.0, 4.0, 3.0, vincolo, 5.0, 2.0, Sve);
    QCOMPARE(a.MY, MY);
    QCOMPARE(a.MX, MX);
    QCOMPARE(a.N, N);
}

void TestRipartizioneTaglio::azioniSulModello()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).pressioni(0.0, 5.0);
    e.piano(6.0).setto({0, 0}, {400, 0});
    e.cancellato();
    Tsetto* s = e.settoDi(0, 0);
    s->vincolo = 1;
    PXcalcoli* m = w.calcoliOrdinaria;
    m->cond = 3;
    m->gammaG = m->gammaQ = 1.0;
    m->calcoloSismico = true;
    m->SommaCaricoPol();
    s->risultati.TX[2] = 10.0;
    m->datiGenerali.ParametriSpettro.Sve = -0.2;
    m->CalAzSettiNTE();
    const RisultatiSetto& r = s->risultati;
    QCOMPARE(r.MY[2], 30.0);
    QCOMPARE(r.N[2], 0.8 * r.caricoPermanente + r.caricoVariabile);
    // Outside an earthquake the vertical action does not exist.
    m->calcoloSismico = false;
    m->CalAzSettiNTE();
    QCOMPARE(r.N[2], r.caricoPermanente + r.caricoVariabile);

    m->assegnaSONTE(0);
    QCOMPARE(r.sigma0, (r.caricoPermanente + r.caricoVariabile) / (4.0 * 0.3));
    QCOMPARE(r.rapportoGE, 40000.0 / 120000.0);
    // The deleted floor's wall is left alone.
    m->assegnaSONTE(1);
    QCOMPARE(e.settoDi(1, 0)->risultati.sigma0, 0.0);
}

void TestRipartizioneTaglio::tensioneMedia()
{
    QCOMPARE(::tensioneMedia(12.0, 4.0, 0.3), 10.0);
    QCOMPARE(::tensioneMedia(0.0, 0.0, 0.3), 0.0);
    QCOMPARE(::tensioneMedia(3.0, 0.0, 0.3), 1e99);
}

PILASTRIX_TEST_MAIN(TestRipartizioneTaglio)

#include "tst_ripartizionetaglio.moc"
