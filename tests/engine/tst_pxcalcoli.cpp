/*
 * Checks the calculation engines at the moment they are built: the displacement limit they take
 * from the selected code edition, the default colour scale, the masonry coefficient tables and the
 * starting state. The table-driven tests build an engine through one factory or call the static
 * limit function directly, while the others construct the variants they need. Engines share only
 * the main window, which is also their QObject parent, so its settings must be in place before an
 * engine is built, and an engine on the stack must be declared after its window.
 */
#include "testmain.h"

#include "app/mainwindow.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

enum Motore { Base, Ordinaria, Armata, Blocchi };

std::unique_ptr<PXcalcoli> costruisci(Motore m, MainWindow* w)
{
    switch (m) {
    case Ordinaria: return std::make_unique<PXcalcoliOrdinaria>(w);
    case Armata: return std::make_unique<PXcalcoliArmata>(w);
    case Blocchi: return std::make_unique<PXcalcoliBlocchi>(w);
    // Base leaves the switch and reaches the return below, which also gives a result for a value
    // outside the enum.
    case Base: break;
    }
    return std::make_unique<PXcalcoli>(w);
}

} // namespace

// QTest columns travel as QVariant, which needs this registration for an enum; it stands at global
// scope because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Motore)

class TestPXcalcoli : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function with the _data suffix first, then calls the test of the same name
    // once for each row.
    void limiteDelCostruttore_data();
    void limiteDelCostruttore();
    void limitePerNormativa_data();
    void limitePerNormativa();
    void scalaColoriPredefinita();
    void tabellePhi();
    void valoriIniziali();
    void distruttoDallaFinestra();
};

void TestPXcalcoli::limiteDelCostruttore_data()
{
    QTest::addColumn<Motore>("motore");
    QTest::addColumn<int>("normativa");
    QTest::addColumn<double>("atteso");

    QTest::newRow("base NTC 2018") << Base << 0 << 0.002;
    QTest::newRow("base NTC 2008") << Base << 1 << 0.003;
    QTest::newRow("ordinaria NTC 2018") << Ordinaria << 0 << 0.002;
    QTest::newRow("ordinaria NTC 2008") << Ordinaria << 1 << 0.003;
    QTest::newRow("blocchi NTC 2018") << Blocchi << 0 << 0.002;
    QTest::newRow("blocchi NTC 2008") << Blocchi << 1 << 0.003;
    QTest::newRow("armata NTC 2018") << Armata << 0 << 0.003;
    QTest::newRow("armata NTC 2008") << Armata << 1 << 0.005;
    // Only 1 means NTC 2008; anything else is read as NTC 2018.
    QTest::newRow("ordinaria edizione ignota") << Ordinaria << 7 << 0.002;
    QTest::newRow("armata edizione negativa") << Armata << -1 << 0.003;
}

void TestPXcalcoli::limiteDelCostruttore()
{
    QFETCH(Motore, motore);
    QFETCH(int, normativa);
    QFETCH(double, atteso);

    MainWindow w;
    w.normativa = normativa;
    // The edition is set before this call because the limit is checked straight after
    // construction. The engine is declared after the window, so it is destroyed first and detaches
    // itself; in the opposite order the window would delete it and the pointer would then delete
    // it again.
    auto e = costruisci(motore, &w);
    QCOMPARE(e->limiteSpostamento, atteso);
    QCOMPARE(e->parent(), &w);
    QCOMPARE(e->finestra(), &w);
}

void TestPXcalcoli::limitePerNormativa_data()
{
    // The codes are 0 for blocks, 1 for reinforced and 2 for ordinary masonry. They do not follow
    // the order of Motore, so the two must not be interchanged.
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<int>("normativa");
    QTest::addColumn<double>("atteso");

    QTest::newRow("blocchi 2018") << 0 << 0 << 0.002;
    QTest::newRow("blocchi 2008") << 0 << 1 << 0.003;
    QTest::newRow("armata 2018") << 1 << 0 << 0.003;
    QTest::newRow("armata 2008") << 1 << 1 << 0.005;
    QTest::newRow("ordinaria 2018") << 2 << 0 << 0.002;
    QTest::newRow("ordinaria 2008") << 2 << 1 << 0.003;
    QTest::newRow("ordinaria edizione 2") << 2 << 2 << 0.002;
}

void TestPXcalcoli::limitePerNormativa()
{
    QFETCH(int, tipoStruttura);
    QFETCH(int, normativa);
    QFETCH(double, atteso);

    QCOMPARE(PXcalcoli::limiteSpostamentoNormativa(tipoStruttura, normativa), atteso);
}

void TestPXcalcoli::scalaColoriPredefinita()
{
    MainWindow w;
    PXcalcoliOrdinaria e(&w);

    const QColor colori[6] = {QColor(186, 8, 3), QColor(255, 12, 2), QColor(252, 2, 235),
                              QColor(30, 3, 255), QColor(50, 115, 255), QColor(0, 181, 255)};
    const double soglie[6] = {0.6, 0.8, 1.0, 1.5, 2.0, 3.0};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(e.scalaColori[i].colore, colori[i]);
        QCOMPARE(e.scalaColori[i].colore.alpha(), 255);
        QCOMPARE(e.scalaColori[i].soglia, soglie[i]);
        // The first entry has no predecessor; from the second on, thresholds must strictly
        // increase.
        if (i > 0)
            QVERIFY(e.scalaColori[i].soglia > e.scalaColori[i - 1].soglia);
    }

    // Every engine starts from the same scale, and a change to one engine's
    // scale stays with that engine.
    PXcalcoliArmata a(&w);
    // The second engine already exists here, so its unchanged 1.0 shows that the two scales do not
    // share storage.
    e.scalaColori[2].soglia = 1.2;
    e.scalaColori[2].colore = Qt::green;
    QCOMPARE(a.scalaColori[2].soglia, 1.0);
    QCOMPARE(PXcalcoli::scalaColoriPredefinita()[2].colore, QColor(252, 2, 235));
}

void TestPXcalcoli::tabellePhi()
{
    PXcalcoliBlocchi e(nullptr);

    // Headers: slenderness along row 0, eccentricity coefficient down column 0.
    const double lambda[5] = {0, 5, 10, 15, 20};
    const double m[5] = {0, 0.5, 1.0, 1.5, 2.0};
    QCOMPARE(e.tabellaPhi[0][0], 0.0);
    for (int i = 0; i < 5; ++i) {
        // Table indices run one ahead of the header arrays, because row 0 and column 0 hold the
        // headers.
        QCOMPARE(e.tabellaPhi[0][i + 1], lambda[i]);
        QCOMPARE(e.tabellaPhi[i + 1][0], m[i]);
        QCOMPARE(e.lambdaPhi[i], lambda[i]);
        QCOMPARE(e.mPhi[i], m[i]);
    }

    // The two tables are written out separately; each coefficient must
    // agree with its transposed twin.
    for (int l = 0; l < 5; ++l)
        for (int k = 0; k < 5; ++k)
            QCOMPARE(e.tabellaPhiLambda[l][k], e.tabellaPhi[k + 1][l + 1]);

    // Spot values: corner, lambda = 10 with m = 2.0, the zero tail and the
    // first slenderness row.
    QCOMPARE(e.tabellaPhi[1][1], 1.00);
    // Row 5 is m[4] = 2.0 and column 3 is lambda[2] = 10, so the twin without headers is
    // tabellaPhiLambda[2][4].
    QCOMPARE(e.tabellaPhi[5][3], 0.15);
    QCOMPARE(e.tabellaPhiLambda[2][4], 0.15);
    QCOMPARE(e.tabellaPhi[4][5], 0.0);
    QCOMPARE(e.tabellaPhi[3][4], 0.32);
    // At slenderness 0 the coefficient drops from 1.00 at m = 0 to 0.33 at m = 2.0.
    const double primaRiga[5] = {1.00, 0.74, 0.59, 0.44, 0.33};
    for (int k = 0; k < 5; ++k)
        QCOMPARE(e.tabellaPhiLambda[0][k], primaRiga[k]);
}

void TestPXcalcoli::valoriIniziali()
{
    MainWindow w;
    w.normativa = 1;
    PXcalcoliOrdinaria e(&w);

    QCOMPARE(e.PGAclv, 1e99);
    QVERIFY(std::isfinite(e.PGAclv));
    QVERIFY(!e.primoPianoInterrato);
    QVERIFY(!e.annullaCalcolo);
    QVERIFY(e.RisultatiRischioSismico.classePAM.isEmpty());
    QVERIFY(e.RisultatiRischioSismico.classeISV.isEmpty());
    QVERIFY(e.RisultatiRischioSismico.classeRischio.isEmpty());
    QCOMPARE(e.RisultatiRischioSismico.esponenteTR, 0.0);
    QCOMPARE(e.numIntersezioni, 0);
    QCOMPARE(e.armaturaDiffusa.numeroFerri, 0);
    for (const Tinters& t : e.listaIntersezioni)
        QVERIFY(t.setto == nullptr);

    // The general data start from the record's own defaults, without a parent.
    QCOMPARE(e.datiGenerali.zona, TGeneraliOrdNTE().zona);
    QCOMPARE(e.datiGenerali.agMax, TGeneraliOrdNTE().agMax);
    QVERIFY(e.datiGenerali.parent() == nullptr);

    PXcalcoliArmata a(&w);
    QCOMPARE(a.generaliArmata.tens_sner, TGeneraliOrdNTC_MArm().tens_sner);
    QVERIFY(a.generaliArmata.parent() == nullptr);
    PXcalcoliBlocchi b(&w);
    QVERIFY(b.generaliBlocchi.parent() == nullptr);

    // The variants declare no meta-object of their own.
    QCOMPARE(QString::fromLatin1(a.metaObject()->className()), QStringLiteral("PXcalcoli"));
}

void TestPXcalcoli::distruttoDallaFinestra()
{
    auto* w = new MainWindow;
    // QPointer resets itself to null when its object is destroyed, so the last check proves that
    // deleting the window also deletes the engine. A plain pointer would dangle instead.
    QPointer<PXcalcoli> e = new PXcalcoliArmata(w);
    QVERIFY(!e.isNull());
    delete w;
    QVERIFY(e.isNull());
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file
// rather than in a header.
PILASTRIX_TEST_MAIN(TestPXcalcoli)

#include "tst_pxcalcoli.moc"
