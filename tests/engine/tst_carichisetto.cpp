// The loads each wall carries by itself, the resets at the start of a load
// condition and the check of the materials.
#include <QtTest>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/ambitoricalcolo.h"
#include "engine/carichisetto.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/custompolygonitem.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"

// Checks polygon areas, the weight and surface loads given to a wall, the zeroing done before a
// load condition and the refusal to run when a wall points at a material that does not exist. The
// arithmetic is tried first on plain numbers, then on small buildings made with Edificio: a test
// sets the coefficients on an engine of the window, runs one step and reads the wall's risultati.
// Old values are often planted there first, to tell a field left alone from one rewritten.
// Conditions count from 1 and the result arrays from 0, so condition 3 lands in entry 2.
class TestCarichiSetto : public QObject
{
    Q_OBJECT

private slots:
    void gauss_data();
    void gauss();
    void caricoProprio_data();
    void caricoProprio();
    void sommaSulModello();
    void coefficientiDeiPoligoni_data();
    void coefficientiDeiPoligoni();
    void materialeMancante();
    void azzerasolai();
    void azzerasolaiSenzaNaN();
    void azzerasolaiParziale();
};

void TestCarichiSetto::gauss_data()
{
    QTest::addColumn<QPolygonF>("poligono");
    QTest::addColumn<double>("area");

    // Vertices are in centimetres and the area in square metres: 500 x 500 / 10000 = 25. The rows
    // built from this square reverse it, close it or shift it, and none of that may change the
    // result.
    const QPolygonF orario({QPointF(0, 0), QPointF(500, 0), QPointF(500, 500), QPointF(0, 500)});
    QPolygonF antiorario(orario);
    std::reverse(antiorario.begin(), antiorario.end());
    QPolygonF chiuso(orario);
    chiuso << orario.first();
    QTest::newRow("orario") << orario << 25.0;
    QTest::newRow("antiorario") << antiorario << 25.0;
    QTest::newRow("vertice ripetuto") << chiuso << 25.0;
    QTest::newRow("spostato") << orario.translated(-1250, 730) << 25.0;
    // Half of 400 x 300 cm, 60000 cm2, is 6 m2.
    QTest::newRow("triangolo") << QPolygonF({QPointF(0, 0), QPointF(400, 0), QPointF(0, 300)}) << 6.0;
    // A concave outline: 200 x 200 less the 100 x 100 corner leaves 30000 cm2, or 3 m2. The
    // bounding box would give 4.
    QTest::newRow("a L") << QPolygonF({QPointF(0, 0), QPointF(200, 0), QPointF(200, 100), QPointF(100, 100),
                                       QPointF(100, 200), QPointF(0, 200)})
                         << 3.0;
    // Fewer than three vertices enclose nothing. The tolerance of QCOMPARE is relative, so against
    // 0.0 the area has to be exactly zero.
    QTest::newRow("vuoto") << QPolygonF() << 0.0;
    QTest::newRow("un vertice") << QPolygonF(QVector<QPointF>{QPointF(100, 100)}) << 0.0;
    // QRectF can also be built from two points; naming the vector keeps these braces from being
    // read as a rectangle.
    QTest::newRow("due vertici") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 100)}) << 0.0;
}

void TestCarichiSetto::gauss()
{
    QFETCH(QPolygonF, poligono);
    QFETCH(double, area);
    QCOMPARE(areaGauss(poligono), area);
    PXcalcoli motore(nullptr);
    // No area is negative, so a Gauss that returned without writing its result, for instance on
    // the empty polygon, would fail the comparison.
    double a = -1;
    motore.Gauss(poligono, a);
    QCOMPARE(a, area);
}

void TestCarichiSetto::caricoProprio_data()
{
    QTest::addColumn<bool>("sismica");
    QTest::addColumn<int>("cond");
    QTest::addColumn<double>("gammaG");
    QTest::addColumn<double>("gammaQ");
    QTest::addColumn<double>("Pp");
    QTest::addColumn<double>("Pe");
    QTest::addColumn<double>("G");
    QTest::addColumn<double>("Q");

    // 4 x 0.3 x 3 m, density 1.8: 6.48 t.
    QTest::newRow("sismica") << true << 1 << 1.0 << 1.0 << 0.0 << 0.0 << 6.48 << 0.0;
    // The partial factor is already inside the returned load: 6.48 x 1.3 = 8.424.
    QTest::newRow("verticale gammaG 1.3") << false << 2 << 1.3 << 1.5 << 0.0 << 0.0 << 8.424 << 0.0;
    // psi 0.3 multiplies both pressures on 1.2 m2.
    QTest::newRow("pressioni sismica") << true << 3 << 1.0 << 1.0 << 1.0 << 0.5 << 6.48 + 0.36 << 0.18;
    // With the wind psiVento 0.7; vertical loads alone take them whole.
    QTest::newRow("pressioni vento") << false << 1 << 1.3 << 1.5 << 1.0 << 0.5 << (6.48 + 0.84) * 1.3
                                     << 0.5 * 0.7 * 1.2 * 1.5;
    // The factors are those of the wind row and only the condition differs: G = (6.48 + 1.2) x 1.3
    // = 9.984 and Q = 0.5 x 1.2 x 1.5 = 0.9.
    QTest::newRow("pressioni verticali") << false << 2 << 1.3 << 1.5 << 1.0 << 0.5 << (6.48 + 1.2) * 1.3
                                         << 0.5 * 1.2 * 1.5;
}

void TestCarichiSetto::caricoProprio()
{
    QFETCH(bool, sismica);
    QFETCH(int, cond);
    QFETCH(double, gammaG);
    QFETCH(double, gammaQ);
    QFETCH(double, Pp);
    QFETCH(double, Pe);
    QFETCH(double, G);
    QFETCH(double, Q);

    CondizioneCarico c;
    c.sismica = sismica;
    c.cond = cond;
    // The two psi differ, so picking the wrong one for a condition changes the result.
    c.psi = 0.3;
    c.psiVento = 0.7;
    c.gammaG = gammaG;
    c.gammaQ = gammaQ;
    // Length, thickness and height are in metres, followed by the density and the two pressures.
    // Pp ends up in G and Pe in Q, both spread over 4 x 0.3 = 1.2 m2.
    const CaricoSetto r = caricoProprioSetto(4.0, 0.3, 3.0, 1.8, Pp, Pe, c);
    QCOMPARE(r.G, G);
    QCOMPARE(r.Q, Q);
}

void TestCarichiSetto::sommaSulModello()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}, 30, 3.0, 0).carico(Edificio::rettangolo(0, 0, 500, 500), 0.5, 0.2, 0.3, 0.3);
    Tsetto* s = e.ultimoSetto();
    // A deleted polygon and a free polygon under the wall add nothing.
    e.carico(Edificio::rettangolo(0, 0, 1000, 1000), 9, 9, 9, 1);
    // Left alive, its 100 m2 at 9 + 9 t/m2 would add 1800 t to the permanent load.
    e.ultimoCarico()->cancellato = true;
    new CustomPolygonItem(Edificio::rettangolo(0, 0, 1000, 1000), s);
    // A deleted wall keeps what it had.
    e.setto({0, 500}, {400, 500});
    Tsetto* cancellato = e.ultimoSetto();
    cancellato->cancellato = true;
    // An arbitrary mark: any sum carried out on this wall would replace it.
    cancellato->risultati.caricoPermanente = 42;

    // Leftovers as from an earlier run. SommaCaricoPol has to bring both back to zero, not just
    // write the wall's own loads.
    s->risultati.caricoPermanenteSuperiore = 5;
    s->risultati.caricoVariabileSuperiore = 6;

    PXcalcoli* m = w.calcoliOrdinaria;
    m->calcoloSismico = true;
    m->cond = 1;
    m->gammaG = m->gammaQ = 1.0;
    m->SommaCaricoPol();

    // 6.48 t of wall, and 25 m2 at (0.5 + 0.2) t/m2 and 0.3 x 0.3 t/m2.
    QCOMPARE(s->risultati.caricoPermanente, 6.48 + 17.5);
    QCOMPARE(s->risultati.caricoVariabile, 2.25);
    QCOMPARE(s->risultati.caricoPermanenteProprio, 6.48 + 17.5);
    QCOMPARE(s->risultati.caricoVariabileProprio, 2.25);
    QCOMPARE(s->risultati.caricoPermanenteSuperiore, 0.0);
    QCOMPARE(s->risultati.caricoVariabileSuperiore, 0.0);
    QCOMPARE(cancellato->risultati.caricoPermanente, 42.0);

    // Every call starts from scratch.
    m->SommaCaricoPol();
    // Adding to the previous result would give 47.96 instead of 23.98.
    QCOMPARE(s->risultati.caricoPermanente, 6.48 + 17.5);

    // The density is the material's, by the wall's index.
    w.materiali[1]->Pesospec = 2.0;
    s->NumMat = 1;
    m->SommaCaricoPol();
    // The wall now weighs 7.2 t instead of 6.48, while the 17.5 t of the polygon do not depend on
    // the material.
    QCOMPARE(s->risultati.caricoPermanente, 4 * 0.3 * 3 * 2.0 + 17.5);
}

void TestCarichiSetto::coefficientiDeiPoligoni_data()
{
    QTest::addColumn<bool>("sismica");
    QTest::addColumn<int>("cond");
    QTest::addColumn<double>("Q");

    // The polygon's psi: seismic 0.3, wind 0.6; 1 for vertical loads alone.
    QTest::newRow("sismica") << true << 2 << 25 * 0.4 * 0.3;
    // The polygon carries 25 x 0.4 = 10 t. They become 10 x 0.6 x 1.5 = 9 t here and 10 x 1.5 = 15
    // t in the next row, against 3 t in the seismic one.
    QTest::newRow("vento") << false << 1 << 25 * 0.4 * 0.6 * 1.5;
    QTest::newRow("verticali") << false << 2 << 25 * 0.4 * 1.5;
}

void TestCarichiSetto::coefficientiDeiPoligoni()
{
    QFETCH(bool, sismica);
    QFETCH(int, cond);
    QFETCH(double, Q);

    MainWindow w;
    Edificio e(w);
    // The last two arguments are the seismic psi and the wind psi. The permanent pressures are
    // zero because the test looks at the variable load alone.
    e.piano(3.0).setto({0, 0}, {400, 0}).carico(Edificio::rettangolo(0, 0, 500, 500), 0.0, 0.0, 0.4, 0.3, 0.6);
    PXcalcoli* m = w.calcoliOrdinaria;
    m->calcoloSismico = sismica;
    m->cond = cond;
    m->gammaG = sismica ? 1.0 : 1.3;
    m->gammaQ = sismica ? 1.0 : 1.5;
    m->SommaCaricoPol();
    QCOMPARE(e.ultimoSetto()->risultati.caricoVariabile, Q);
}

void TestCarichiSetto::materialeMancante()
{
    MainWindow w;
    Edificio e(w);
    // The last argument is the material index. Here it lies past the end of the list and on the
    // upper floor it is negative, so both ends of the range are tried.
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300}, 30, 3.0, 7);
    e.piano(6.0).setto({0, 0}, {400, 0}, 30, 3.0, -1);
    // This wall has a valid material, so a sum that went on despite the refusal would turn the 3
    // into 6.48.
    e.settoDi(0, 0)->risultati.caricoPermanente = 3;

    PXcalcoli* m = w.calcoliOrdinaria;
    m->calcoloSismico = true;
    m->gammaG = m->gammaQ = 1.0;
    CatturaMessaggi messaggi(QMessageBox::Ok);
    {
        // The scope must enclose all four conditions: inside it the repeated refusals share a
        // single box.
        AmbitoRicalcolo ricalcolo(*m);
        for (int c = 1; c <= 4; ++c) {
            m->cond = c;
            QVERIFY(!m->PrendiIstantanea());
            // These steps are called on purpose after the refusal. With the run cancelled they
            // have to leave the loads alone, even if the caller does not stop.
            m->Azzerasolai();
            m->SommaCaricoPol();
            m->Distribuiscicarichi();
        }
    }
    // One box for the whole recalculation, naming both walls; the run stops
    // before any load is touched.
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes()[0].testo, QStringLiteral("Materiale mancante"));
    // A wall is named by floor and position, both counted from 1, followed by the floor's name.
    // The second wall of the first floor is therefore 1-2.
    QVERIFY(messaggi.boxes()[0].informativo.contains(QStringLiteral("1-2 (%1)").arg(w.piani[0]->nome)));
    QVERIFY(messaggi.boxes()[0].informativo.contains(QStringLiteral("2-1 (%1)").arg(w.piani[1]->nome)));
    QVERIFY(!messaggi.boxes()[0].informativo.contains(QStringLiteral("1-1")));
    QCOMPARE(messaggi.boxes()[0].pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(m->annullaCalcolo);
    QCOMPARE(e.settoDi(0, 0)->risultati.caricoPermanente, 3.0);

    // Mended, the next recalculation runs.
    e.settoDi(0, 1)->NumMat = 2;
    e.settoDi(1, 0)->NumMat = 0;
    // The flag is still set after the scope has closed, so it is lowered by hand before the new
    // attempt.
    m->annullaCalcolo = false;
    messaggi.svuota();
    QVERIFY(m->PrendiIstantanea());
    m->SommaCaricoPol();
    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(e.settoDi(0, 0)->risultati.caricoPermanente, 6.48);
}

void TestCarichiSetto::azzerasolai()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300});
    Tsetto* s = e.settoDi(0, 0);
    Tsetto* cancellato = e.settoDi(0, 1);
    cancellato->cancellato = true;
    // Both walls get the same non-zero values; the deleted one then shows what an untouched wall
    // looks like.
    for (Tsetto* t : {s, cancellato}) {
        RisultatiSetto& r = t->risultati;
        r.solaioSx = r.solaioDx = true;
        for (int k = 0; k < 4; ++k) {
            r.N1Sup[k] = r.carichiSolaioDx[k] = r.carichiSolaioSx[k] = 1;
            r.CsTaglio[k] = 7;
            for (double& n : r.NSezione[k])
                n = 1;
        }
        r.datiPushoverSetto.Fu = 10;
        r.sigma0 = 20;
    }
    w.calcoliOrdinaria->datiGenerali.ParametriSpettro.Se = 0.5;

    // Seeded on the reinforced engine too: Se is always the shared one.
    PXcalcoli* m = w.calcoliArmata;
    m->cond = 3;
    m->Azzerasolai();

    const RisultatiSetto& r = s->risultati;
    // Condition 3 seeds entry 2 with Fu / (sigma0 x length x thickness) / Se = 10 / 24 / 0.5,
    // about 0.833. The other three entries keep their 7.
    QCOMPARE(r.CsTaglio[2], 10.0 / (20.0 * 4.0 * 0.3) / 0.5);
    QCOMPARE(r.CsTaglio[0], 7.0);
    QCOMPARE(r.CsTaglio[1], 7.0);
    QCOMPARE(r.CsTaglio[3], 7.0);
    QVERIFY(!r.solaioSx && !r.solaioDx);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(r.N1Sup[k] + r.carichiSolaioDx[k] + r.carichiSolaioSx[k], 0.0);
        for (double n : r.NSezione[k])
            QCOMPARE(n, 0.0);
    }
    QVERIFY(cancellato->risultati.solaioSx);
    QCOMPARE(cancellato->risultati.CsTaglio[2], 7.0);
    QCOMPARE(cancellato->risultati.N1Sup[2], 1.0);
}

void TestCarichiSetto::azzerasolaiSenzaNaN()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    RisultatiSetto& r = e.ultimoSetto()->risultati;
    PXcalcoli* m = w.calcoliOrdinaria;

    // Before any computation Fu and sigma0 are 0; with no spectral ordinate
    // the factor is unbounded, stored as 1e99 with the sign of Se.
    struct Caso { double Fu, sigma0, Se, atteso; };
    // In the first case 0 / 0 is not a number, in the second 10 / 24 / 0 is infinite, and both are
    // stored as 1e99. Minus zero also gives plus 1e99, so the sign bit of Se must not decide. With
    // Fu 0 and a real sigma0 the factor is an ordinary 0, not a special case.
    const Caso casi[] = {{0, 0, 0.5, 1e99}, {10, 20, 0, 1e99}, {10, 20, -0.0, 1e99}, {10, 0, -0.5, -1e99},
                         {0, 20, 0.5, 0.0}};
    for (const Caso& c : casi) {
        r.datiPushoverSetto.Fu = c.Fu;
        r.sigma0 = c.sigma0;
        w.calcoliOrdinaria->datiGenerali.ParametriSpettro.Se = c.Se;
        m->cond = 2;
        m->Azzerasolai();
        QCOMPARE(r.CsTaglio[1], c.atteso);
    }
    // A condition outside 1 to 4 seeds nothing.
    r.CsTaglio[0] = 3;
    // The entry is cond - 1, which would be -1 here and fall outside the array.
    m->cond = 0;
    m->Azzerasolai();
    QCOMPARE(r.CsTaglio[0], 3.0);
}

void TestCarichiSetto::azzerasolaiParziale()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    RisultatiSetto& r = e.ultimoSetto()->risultati;
    // Refills the wall before each variant: on fields already zeroed, a reset that did nothing
    // would go unnoticed.
    auto riempi = [&r] {
        r.solaioSx = true;
        for (int k = 0; k < 4; ++k) {
            r.N1Sup[k] = 1;
            r.CsTaglio[k] = 7;
        }
    };

    riempi();
    // Zero and negative arguments must leave the wall as it was, flags included.
    w.calcoliOrdinaria->PXAzzerasolai(0);
    w.calcoliOrdinaria->PXAzzerasolai(-3);
    QVERIFY(r.solaioSx);
    QCOMPARE(r.N1Sup[0], 1.0);

    // Argument 2 clears entry 1 and the flag, which the conditions share. Entry 2, belonging to
    // condition 3, keeps its 1.
    w.calcoliOrdinaria->PXAzzerasolai(2);
    QVERIFY(!r.solaioSx);
    QCOMPARE(r.N1Sup[1], 0.0);
    QCOMPARE(r.N1Sup[2], 1.0);

    // The short reset of the variants: all four conditions, no seed.
    riempi();
    w.calcoliOrdinaria->cond = 1;
    w.calcoliBlocchi->cond = 1;
    // Fu and sigma0 were not set in this building, so a seed would have replaced the 7 in entry 0.
    w.calcoliBlocchi->Azzerasolai();
    QCOMPARE(r.N1Sup[3], 0.0);
    QCOMPARE(r.CsTaglio[0], 7.0);
    riempi();
    // Called through the window's own member this engine does not seed, whereas
    // azzerasolaiSenzaNaN calls it through a PXcalcoli pointer and finds the seed. The type of the
    // pointer in the call therefore matters.
    w.calcoliOrdinaria->Azzerasolai();
    QCOMPARE(r.N1Sup[3], 0.0);
    QCOMPARE(r.CsTaglio[0], 7.0);
}

PILASTRIX_TEST_MAIN(TestCarichiSetto)

#include "tst_carichisetto.moc"
