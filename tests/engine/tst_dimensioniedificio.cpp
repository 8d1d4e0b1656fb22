// Plan size, height and first period of the building, and the searches of
// the next live floor.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "edificio.h"
#include "engine/dimensioniedificio.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"

class TestDimensioniEdificio : public QObject
{
    Q_OBJECT

private slots:
    void periodi_data();
    void periodi();
    void periodoDallAltezza();
    void altezzaConInterrato();
    void boxDelFabbricato();
    void boxVuoto();
    void deformazioneEdificio();
    void deformazioneGravitazionale();
    void ricercaPiani_data();
    void ricercaPiani();
};

void TestDimensioniEdificio::periodi_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<double>("daAltezza");
    QTest::addColumn<double>("daDeformazione");

    QTest::newRow("3 m") << 3.0 << 0.05 * std::pow(3.0, 0.75) << 2 * std::sqrt(3.0);
    QTest::newRow("16 m") << 16.0 << 0.4 << 8.0;
    QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
    QTest::newRow("negativo") << -2.0 << 0.0 << 0.0;
}

void TestDimensioniEdificio::periodi()
{
    QFETCH(double, valore);
    QFETCH(double, daAltezza);
    QFETCH(double, daDeformazione);
    QCOMPARE(periodoDaAltezza(valore), daAltezza);
    QCOMPARE(periodoDaDeformazione(valore), daDeformazione);
}

void TestDimensioniEdificio::periodoDallAltezza()
{
    MainWindow w;
    Edificio(w).piano(3.0).setto({0, 0}, {400, 0});

    // Whichever engine computes it, the period is the shared one.
    w.calcoliArmata->CalcolaPeriodoAltezza();
    QCOMPARE(w.calcoliArmata->altezzaEdificio, 3.0);
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.Ti, 0.05 * std::pow(3.0, 0.75));
    QVERIFY(std::fabs(w.calcoliOrdinaria->datiGenerali.Ti - 0.114) < 5e-4);

    w.calcoliOrdinaria->primoPianoInterrato = true;
    w.calcoliOrdinaria->CalcolaPeriodoAltezza();
    QCOMPARE(w.calcoliOrdinaria->altezzaEdificio, 0.0);
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.Ti, 0.0);
}

void TestDimensioniEdificio::altezzaConInterrato()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).piano(6.0).setto({0, 0}, {400, 0});
    e.piano(9.0).cancellato();
    PXcalcoli* m = w.calcoliOrdinaria;
    m->CalcolaAltezza();
    QCOMPARE(m->altezzaEdificio, 6.0);
    m->primoPianoInterrato = true;
    m->CalcolaAltezza();
    QCOMPARE(m->altezzaEdificio, 3.0);
    // The first live floor in list order is the one underground.
    w.piani[0]->cancellato = true;
    m->CalcolaAltezza();
    QCOMPARE(m->altezzaEdificio, 0.0);
}

void TestDimensioniEdificio::boxDelFabbricato()
{
    MainWindow w;
    Edificio e(w);
    // Two floors whose walls do not overlap in plan: the box spans both,
    // thickness included; a wall moved in the plan counts where it stands.
    e.piano(3.0).setto({0, 0}, {400, 0}, 30);
    e.piano(6.0).setto({1000, -500}, {1000, 100}, 40);
    e.setto({0, 0}, {100, 0}, 20);
    e.ultimoSetto()->setPos(-300, 800);
    // Deleted walls and deleted floors are not counted.
    e.setto({5000, 5000}, {6000, 5000});
    e.ultimoSetto()->cancellato = true;
    e.piano(9.0).setto({-9000, 0}, {-8000, 0}).cancellato();

    PXcalcoli* m = w.calcoliOrdinaria;
    m->CalcDimensioniFabbricato();
    // x from -300 to 1020, y from -500 to 810 (the moved wall, 10 cm half).
    QCOMPARE(m->dimensioneX, 13.2);
    QCOMPARE(m->dimensioneY, 13.1);
    QCOMPARE(m->eccAccidentaleX, 0.05 * 13.2);
    QCOMPARE(m->eccAccidentaleY, 0.05 * 13.1);
    QCOMPARE(m->xMinFabbricato, -3.0);
    QCOMPARE(m->yMaxFabbricato, 5.0);
}

void TestDimensioniEdificio::boxVuoto()
{
    MainWindow w;
    PXcalcoli* m = w.calcoliOrdinaria;
    m->CalcDimensioniFabbricato();
    QCOMPARE(m->dimensioneX, -2e97);
    QCOMPARE(m->dimensioneY, -2e97);
    QVERIFY(std::isfinite(m->xMinFabbricato) && std::isfinite(m->yMaxFabbricato));
}

void TestDimensioniEdificio::deformazioneEdificio()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).piano(6.0).piano(9.0).cancellato();
    RisultatiPiano& a = w.piani[0]->risultati;
    RisultatiPiano& b = w.piani[1]->risultati;
    a.deformazionePianoX[1] = 0.002;
    b.deformazionePianoX[1] = 0.003;
    a.deformazionePianoY[3] = 0.004;
    b.deformazionePianoY[3] = 0.0025;
    w.piani[2]->risultati.deformazionePianoY[3] = 1.0;  // deleted floor

    PXcalcoli* m = w.calcoliOrdinaria;
    m->CalcolaDeformazioneEdificio(2, 0);
    QCOMPARE(m->spostamentoEdificio[1][0], 0.005);
    m->CalcolaDeformazioneEdificio(4, 1);
    QCOMPARE(m->spostamentoEdificio[3][1], 0.0065);

    // Out of range indices write nothing.
    m->CalcolaDeformazioneEdificio(5, 0);
    m->CalcolaDeformazioneEdificio(1, 2);
}

void TestDimensioniEdificio::deformazioneGravitazionale()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).piano(6.0).setto({0, 0}, {400, 0}).piano(9.0).setto({0, 0}, {400, 0});
    e.cancellato();
    // Each floor one wall: no turning, the storey drift is V / K. The lower
    // wall carries 15 + 5 t, the upper one 8 t; K 1000 and 500 t/m in X,
    // 400 t/m in Y for both.
    auto imposta = [&](int piano, double G, double Q, double Kx, double Ky) {
        RisultatiSetto& r = e.settoDi(piano, 0)->risultati;
        r.caricoPermanente = G;
        r.caricoVariabile = Q;
        r.RigidX = Kx;
        r.RigidY = Ky;
        w.piani[piano]->risultati.Xrigid = e.settoDi(piano, 0)->Xg;
        w.piani[piano]->risultati.Yrigid = e.settoDi(piano, 0)->Yg;
    };
    imposta(0, 15.0, 5.0, 1000.0, 400.0);
    imposta(1, 8.0, 0.0, 500.0, 400.0);
    imposta(2, 100.0, 0.0, 1.0, 1.0);  // deleted floor

    PXcalcoli* m = w.calcoliOrdinaria;
    m->CalcolaMaxDeformazioneEdificio();
    // X: 20 / 1000 + 8 / 500 = 0.036; Y: 28 / 400 = 0.07, the larger.
    QVERIFY(std::fabs(m->deformazioneMassimaEdificio - 0.07) < 1e-15);
    m->CalcolaPeriodoDeformazione();
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.Ti, periodoDaDeformazione(m->deformazioneMassimaEdificio));

    // An underground first floor does not sway: 8 / 400 in Y against
    // 8 / 500 in X.
    m->primoPianoInterrato = true;
    m->CalcolaMaxDeformazioneEdificio();
    QVERIFY(std::fabs(m->deformazioneMassimaEdificio - 0.02) < 1e-15);
    m->primoPianoInterrato = false;

    // Walls that carry nothing give no displacement and no period.
    for (int i = 0; i < 2; ++i)
        imposta(i, 0.0, 0.0, 1000.0, 400.0);
    m->CalcolaMaxDeformazioneEdificio();
    QCOMPARE(m->deformazioneMassimaEdificio, 0.0);
    m->CalcolaPeriodoDeformazione();
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.Ti, 0.0);
}

void TestDimensioniEdificio::ricercaPiani_data()
{
    QTest::addColumn<QVector<bool>>("vivi");
    QTest::addColumn<int>("da");
    QTest::addColumn<int>("sopra");
    QTest::addColumn<int>("sotto");

    const QVector<bool> primiCancellati{false, false, true, true};
    QTest::newRow("dal basso") << primiCancellati << -1 << 2 << -1;
    QTest::newRow("da zero") << primiCancellati << 0 << 2 << -1;
    QTest::newRow("dal numero di piani") << primiCancellati << 4 << -1 << 3;
    QTest::newRow("dal primo vivo") << primiCancellati << 2 << 3 << -1;
    const QVector<bool> buco{true, false, true};
    QTest::newRow("scavalca il cancellato") << buco << 0 << 2 << -1;
    QTest::newRow("scavalca in basso") << buco << 2 << -1 << 0;
    QTest::newRow("tutti cancellati") << QVector<bool>{false, false} << 2 << -1 << -1;
}

void TestDimensioniEdificio::ricercaPiani()
{
    QFETCH(QVector<bool>, vivi);
    QFETCH(int, da);
    QFETCH(int, sopra);
    QFETCH(int, sotto);

    MainWindow w;
    Edificio e(w);
    for (int i = 0; i < vivi.size(); ++i) {
        e.piano(3.0 * (i + 1));
        if (!vivi[i])
            e.cancellato();
    }
    if (da >= -1 && da < vivi.size())
        QCOMPARE(w.calcoliOrdinaria->CercaPianoSuperiore(da), sopra);
    if (da >= 0)
        QCOMPARE(w.calcoliOrdinaria->CercaPianoInferiore(da), sotto);
    auto vivo = [&vivi](int j) { return bool(vivi[j]); };
    QCOMPARE(cercaPianoSotto(vivi.size(), da, vivo), sotto);
}

PILASTRIX_TEST_MAIN(TestDimensioniEdificio)

#include "tst_dimensioniedificio.moc"
