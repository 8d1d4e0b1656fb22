// Seismic masses of the floors, storey forces and shears, and the centres of
// mass with the accidental eccentricity.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/azionisismiche.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/symbol.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

using Piani = QVector<PianoSismico>;

PianoSismico piano(double quota, double peso, bool vivo = true, double inerziale = 0.0)
{
    PianoSismico p;
    p.vivo = vivo;
    p.quota = quota;
    p.peso = peso;
    p.forzaInerziale = inerziale;
    p.forzaInerzialeSLE = inerziale / 2;
    return p;
}

// The load stages of condition c on the window's building, as a driver runs
// them, with Se = 0.2 signed like the condition.
void carichiEForze(MainWindow& w, int c, double Se = 0.2)
{
    PXcalcoli* m = w.calcoliOrdinaria;
    TGeneraliOrdNTE::Spettro& sp = m->datiGenerali.ParametriSpettro;
    sp.Se = (c == 2 || c == 4) ? -Se : Se;
    sp.SeSLE = sp.Se / 2;
    sp.moltiplicatoreSpettro = 1.0;
    m->cond = c;
    m->calcoloSismico = true;
    m->gammaG = m->gammaQ = 1.0;
    m->SommaCaricoPol();
    m->Distribuiscicarichi();
    m->CalAzOrizzNTE(c);
    m->CalcAzOrizzPianoNTE();
}

} // namespace

Q_DECLARE_METATYPE(Piani)

class TestAzioniSismiche : public QObject
{
    Q_OBJECT

private slots:
    void pesiPropri_data();
    void pesiPropri();
    void forzeDiPiano_data();
    void forzeDiPiano();
    void inviluppoNonLineare();
    void centroMassa_data();
    void centroMassa();
    void pesiEForzeSulModello();
    void interratoNelTaglioBase();
    void baricentriEMarcatori();
    void pianoSenzaPeso();
    void sitoNonSismico();
    void baricentriDeiCarichiVerticali();
};

void TestAzioniSismiche::pesiPropri_data()
{
    QTest::addColumn<Piani>("piani");
    QTest::addColumn<QVector<double>>("propri");

    QTest::newRow("tre piani") << Piani{piano(3, 60), piano(6, 35), piano(9, 10)} << QVector<double>{25, 25, 10};
    // The deleted floor in between neither gives nor takes.
    QTest::newRow("cancellato in mezzo") << Piani{piano(3, 60), piano(6, 99, false), piano(9, 10)}
                                         << QVector<double>{50, 99, 10};
    QTest::newRow("uno") << Piani{piano(3, 7)} << QVector<double>{7};
}

void TestAzioniSismiche::pesiPropri()
{
    QFETCH(Piani, piani);
    QFETCH(QVector<double>, propri);
    ::pesiPropri(piani.data(), piani.size());
    for (int i = 0; i < piani.size(); ++i)
        QCOMPARE(piani[i].peso, propri[i]);
}

void TestAzioniSismiche::forzeDiPiano_data()
{
    QTest::addColumn<Piani>("piani");
    QTest::addColumn<bool>("interrato");
    QTest::addColumn<double>("taglioBase");
    QTest::addColumn<QVector<double>>("forze");
    QTest::addColumn<QVector<double>>("tagli");

    const double F = 12.0;
    QTest::newRow("pesi uguali a 3 e 6 m") << Piani{piano(3, 10), piano(6, 10)} << false << F
                                           << QVector<double>{F / 3, 2 * F / 3} << QVector<double>{F, 2 * F / 3};
    // Conditions 2 and 4: everything negative.
    QTest::newRow("taglio negativo") << Piani{piano(3, 10), piano(6, 10)} << false << -F
                                     << QVector<double>{-F / 3, -2 * F / 3} << QVector<double>{-F, -2 * F / 3};
    // The deleted floor keeps nothing; the shear of the floor above passes
    // over it.
    QTest::newRow("cancellato in mezzo") << Piani{piano(3, 10), piano(6, 10, false), piano(9, 10)} << false << F
                                         << QVector<double>{F / 4, 0, 3 * F / 4} << QVector<double>{F, 0, 3 * F / 4};
    // The underground floor takes no force and no shear; the two above share
    // by weight times level.
    QTest::newRow("primo interrato") << Piani{piano(0, 50), piano(3, 10), piano(6, 10)} << true << F
                                     << QVector<double>{0, F / 3, 2 * F / 3} << QVector<double>{0, F, 2 * F / 3};
    QTest::newRow("solo interrato") << Piani{piano(3, 10)} << true << F << QVector<double>{0} << QVector<double>{0};
    QTest::newRow("quote a zero") << Piani{piano(0, 10), piano(0, 10)} << false << F << QVector<double>{0, 0}
                                  << QVector<double>{0, 0};
}

void TestAzioniSismiche::forzeDiPiano()
{
    QFETCH(Piani, piani);
    QFETCH(bool, interrato);
    QFETCH(double, taglioBase);
    QFETCH(QVector<double>, forze);
    QFETCH(QVector<double>, tagli);

    for (PianoSismico& p : piani)
        p.forza = p.taglio = 99.0;  // a previous run
    TaglioBase b;
    b.taglioBase = taglioBase;
    b.taglioBaseSLE = taglioBase / 2;
    b.sismico = true;
    b.primoInterrato = interrato;
    ::forzeDiPiano(piani.data(), piani.size(), b);
    for (int i = 0; i < piani.size(); ++i) {
        if (!piani[i].vivo) {
            QCOMPARE(piani[i].forza, 99.0);
            continue;
        }
        QCOMPARE(piani[i].forza, forze[i]);
        QCOMPARE(piani[i].taglio, tagli[i]);
        QCOMPARE(piani[i].forzaSLE, forze[i] / 2);
        QCOMPARE(piani[i].taglioSLE, tagli[i] / 2);
    }

    // Without an earthquake every live floor is cleared and nothing acts.
    b.sismico = false;
    ::forzeDiPiano(piani.data(), piani.size(), b);
    for (const PianoSismico& p : piani)
        if (p.vivo)
            QVERIFY(p.forza == 0.0 && p.taglio == 0.0 && p.taglioInerziale == 0.0);
}

void TestAzioniSismiche::inviluppoNonLineare()
{
    // Linear storey shears -4 (top) and -6 (bottom); mass-proportional
    // forces -5 and -1, so mass-proportional shears -5 and -6.
    Piani p{piano(3, 10, true, -1.0), piano(6, 10, true, -5.0)};
    TaglioBase b;
    b.taglioBase = -6.0;
    b.sismico = true;
    b.nonLineare = true;
    ::forzeDiPiano(p.data(), p.size(), b);
    // Top: linear -4 against -5: the larger in absolute value, with its sign.
    QCOMPARE(p[1].taglioInerziale, -5.0);
    QCOMPARE(p[1].taglio, -5.0);
    // Bottom: linear -6 against -6: the tie keeps the linear value.
    QCOMPARE(p[0].taglioInerziale, -6.0);
    QCOMPARE(p[0].taglio, -6.0);
    QCOMPARE(p[0].forza, -2.0);
    // The serviceability shear takes its own envelope: 0 against -0.5, -3.
    QCOMPARE(p[1].taglioSLE, -2.5);
    QCOMPARE(p[0].taglioSLE, -3.0);

    b.nonLineare = false;
    ::forzeDiPiano(p.data(), p.size(), b);
    QCOMPARE(p[1].taglio, -4.0);
}

void TestAzioniSismiche::centroMassa_data()
{
    QTest::addColumn<double>("Xg");
    QTest::addColumn<double>("Xrigid");
    QTest::addColumn<double>("Ex");

    // On the stiffness centre the accidental eccentricity goes negative.
    QTest::newRow("sul centro") << 5.0 << 5.0 << -0.5;
    QTest::newRow("a destra") << 6.0 << 5.0 << 1.5;
    QTest::newRow("a sinistra") << 4.0 << 5.0 << -1.5;
}

void TestAzioniSismiche::centroMassa()
{
    QFETCH(double, Xg);
    QFETCH(double, Xrigid);
    QFETCH(double, Ex);
    const double W = 8.0;
    const CentroMassa c = centroMassaSismico(W, W * Xg, W * 2.0, Xrigid, 2.0, 0.5, 0.25);
    QVERIFY(c.valido);
    QCOMPARE(c.Ex, Ex);
    QCOMPARE(c.X, Xrigid + Ex);
    QCOMPARE(c.Ey, -0.25);
    QCOMPARE(c.Y, 1.75);

    const CentroMassa v = ::centroMassa(W, W * Xg, W * 2.0, Xrigid, 2.0);
    QCOMPARE(v.X, Xg);
    QCOMPARE(v.Ex, Xg - Xrigid);

    // Nothing to weigh: no centre, and nothing divided by zero.
    const CentroMassa nulla = centroMassaSismico(0.0, 0.0, 0.0, Xrigid, 2.0, 0.5, 0.25);
    QVERIFY(!nulla.valido);
    QCOMPARE(nulla.X, 0.0);
    QCOMPARE(nulla.Ex, 0.0);
}

void TestAzioniSismiche::pesiEForzeSulModello()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0).setto({0, 0}, {400, 0});
    carichiEForze(w, 2);

    const double W = 6.48;  // 4 x 0.3 x 3 m at 1.8 t/m3
    const RisultatiPiano& terra = w.piani[0]->risultati;
    const RisultatiPiano& primo = w.piani[1]->risultati;
    const PXcalcoli* m = w.calcoliOrdinaria;
    // The lower wall carries both, the floor only its own.
    QCOMPARE(terra.pesoPiano[1], W);
    QCOMPARE(terra.pesoTotalePiano[1], W);
    QCOMPARE(primo.pesoPiano[1], W);
    QCOMPARE(m->totaliSismici.pesoEdificio[1], 2 * W);
    const double F = -0.2 * 2 * W;
    QCOMPARE(m->totaliSismici.taglioBase[1], F);
    QCOMPARE(m->totaliSismici.taglioBaseSLE[1], F / 2);
    QCOMPARE(terra.forzaPiano[1], F / 3);
    QCOMPARE(primo.forzaPiano[1], 2 * F / 3);
    QCOMPARE(primo.taglioPiano[1], 2 * F / 3);
    QCOMPARE(terra.taglioPiano[1], F);
    QCOMPARE(terra.forzaInerziale[1], -0.2 * W);
    QCOMPARE(terra.taglioInerziale, -0.4 * W);
    // Condition 1 is left alone.
    QCOMPARE(terra.taglioPiano[0], 0.0);
}

void TestAzioniSismiche::interratoNelTaglioBase()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(0.0).setto({0, 0}, {400, 0});
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0).setto({0, 0}, {400, 0});
    w.calcoliOrdinaria->primoPianoInterrato = true;
    carichiEForze(w, 1);

    const double W = 6.48;
    const double F = 0.2 * 3 * W;
    QCOMPARE(w.calcoliOrdinaria->totaliSismici.taglioBase[0], F);
    QCOMPARE(w.piani[0]->risultati.forzaPiano[0], 0.0);
    QCOMPARE(w.piani[0]->risultati.taglioPiano[0], 0.0);
    QCOMPARE(w.piani[1]->risultati.forzaPiano[0], F / 3);
    QCOMPARE(w.piani[1]->risultati.taglioPiano[0], F);
    QCOMPARE(w.piani[2]->risultati.taglioPiano[0], 2 * F / 3);
}

void TestAzioniSismiche::baricentriEMarcatori()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    // Two walls of 4 and 2 m: the centre of mass lies at their weighted
    // middle, and the stiffness centre is set by hand.
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 600}, {200, 600});
    PXcalcoli* m = w.calcoliOrdinaria;
    carichiEForze(w, 3);
    m->CalcDimensioniFabbricato();
    CustomGraphicFloor* p = w.piani[0];
    p->risultati.Xrigid = 1.0;
    p->risultati.Yrigid = -1.0;
    QVERIFY(!p->simboloM->isVisible());
    m->BarMasseNTE();

    const double XG = (2.0 * 2 + 1.0 * 1) / 3;  // weights 2 : 1
    const double YG = (0.0 * 2 - 6.0 * 1) / 3;
    const RisultatiPiano& r = p->risultati;
    QCOMPARE(m->eccAccidentaleX, 0.05 * 4.0);
    QCOMPARE(r.Ex[2], XG - 1.0 + m->eccAccidentaleX);
    QCOMPARE(r.Ey[2], YG + 1.0 - m->eccAccidentaleY);
    QCOMPARE(r.XmassaCond[2], 1.0 + r.Ex[2]);
    QCOMPARE(r.Xmassa, r.XmassaCond[2]);
    QCOMPARE(r.Ymassa, r.YmassaCond[2]);
    QVERIFY(p->simboloM->isVisible());
    QCOMPARE(p->simboloM->pos(), QPointF(r.Xmassa * 100, -r.Ymassa * 100));
}

void TestAzioniSismiche::pianoSenzaPeso()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0);  // live, without walls
    CustomGraphicFloor* vuoto = e.ultimoPiano();
    vuoto->risultati.Ex[0] = 7.0;  // left by an earlier building
    carichiEForze(w, 1);
    w.calcoliOrdinaria->CalcDimensioniFabbricato();
    w.calcoliOrdinaria->BarMasseNTE();

    QCOMPARE(vuoto->risultati.pesoPiano[0], 0.0);
    QCOMPARE(vuoto->risultati.forzaPiano[0], 0.0);
    QCOMPARE(vuoto->risultati.Xmassa, 0.0);
    QCOMPARE(vuoto->risultati.XmassaCond[0], 0.0);
    QCOMPARE(vuoto->risultati.Ex[0], 0.0);
    QVERIFY(!vuoto->simboloM->isVisible());
    QVERIFY(w.piani[0]->simboloM->isVisible());
    QCOMPARE(messaggi.quanti(), 0);
}

void TestAzioniSismiche::sitoNonSismico()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 300});
    e.piano(6.0).setto({0, 0}, {400, 0});
    PXcalcoli* m = w.calcoliOrdinaria;
    m->datiGenerali.zona = 5;
    carichiEForze(w, 2);
    m->CalcDimensioniFabbricato();
    m->BarMasseNTE();
    // The middle of the building's box (outlines included), on every floor.
    const double X = m->xMinFabbricato + m->dimensioneX / 2;
    const double Y = m->yMaxFabbricato - m->dimensioneY / 2;
    for (const CustomGraphicFloor* p : w.piani) {
        QCOMPARE(p->risultati.XmassaCond[1], X);
        QCOMPARE(p->risultati.YmassaCond[1], Y);
        QCOMPARE(p->risultati.Ex[1], X - p->risultati.Xrigid);
        QVERIFY(!p->simboloM->isVisible());
    }
}

void TestAzioniSismiche::baricentriDeiCarichiVerticali()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    // The variable load lies on the second wall only, so the centres of
    // condition 1 and of the others differ.
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 600}, {400, 600}).pressioni(0.0, 10.0);
    e.piano(6.0);
    PXcalcoli* m = w.calcoliOrdinaria;
    m->calcoloSismico = false;
    m->gammaG = m->gammaQ = 1.0;
    m->cond = 2;
    m->SommaCaricoPol();
    m->BarMasse();

    const RisultatiPiano& r = w.piani[0]->risultati;
    const double G = 6.48, Q = 4 * 0.3 * 10.0;
    QCOMPARE(r.YmassaCond[0], -6.0 * (G + Q) / (2 * G + Q));
    for (int c = 1; c < 4; ++c) {
        QCOMPARE(r.YmassaCond[c], -3.0);
        QCOMPARE(r.Ey[c], -3.0 - r.Yrigid);
    }
    QCOMPARE(r.Ymassa, r.YmassaCond[3]);
    QVERIFY(w.piani[0]->simboloM->isVisible());
    // The floor without walls is skipped.
    QVERIFY(!w.piani[1]->simboloM->isVisible());
}

PILASTRIX_TEST_MAIN(TestAzioniSismiche)

#include "tst_azionisismiche.moc"
