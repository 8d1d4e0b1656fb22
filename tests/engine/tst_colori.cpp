// Colour classes of the walls from their safety factors, the check
// switches of the window and the colour scale.
#include <QtTest>

#include <cmath>
#include <limits>

#include "app/mainwindow.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// Gives the four conditions the same factors, so that a test can change one entry afterwards and
// know that the class comes from it.
void fattori(Tsetto* s, double taglio, double pressoflessione, double ortogonale, double ribaltamento)
{
    RisultatiSetto& r = s->risultati;
    for (int c = 0; c < 4; ++c) {
        r.CsTaglio[c] = taglio;
        r.CsPressoflessione[c] = pressoflessione;
        r.CsOrtogonale[c] = ortogonale;
        r.CsRibaltamento[c] = ribaltamento;
    }
}

void tutti(Tsetto* s, double v)
{
    fattori(s, v, v, v, v);
}

} // namespace

// Plants safety factors in the walls by hand, runs memorizzacolori2 on one floor or AggiornaColori
// on the building, and reads classeColore. No loads are computed, so the class depends on the
// planted factors, the window's switches, the kind of analysis and the thresholds. The smallest
// factor that takes part picks the class, from 2 under the first threshold to 6 when no threshold
// is undercut.
class TestColori : public QObject
{
    Q_OBJECT

private slots:
    void soglie_data();
    void soglie();
    void interruttori_data();
    void interruttori();
    void ribaltamentoSoloEsterni();
    void rapportoDelPiano_data();
    void rapportoDelPiano();
    void nonSismico();
    void pianiSenzaSettiVivi();
    void soglieFuoriOrdine();
};

void TestColori::soglie_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("classe");

    // Default thresholds 0.8, 1.0, 1.5, 2.0, each less 0.0001.
    QTest::newRow("0.5") << 0.5 << 2;
    // Just under 0.8 - 0.0001 = 0.7999, so still in the lowest class of these rows.
    QTest::newRow("0.7998") << 0.7998 << 2;
    QTest::newRow("0.8") << 0.8 << 3;
    QTest::newRow("0.9998") << 0.9998 << 3;
    // Short of 1.0 but above 0.9999: the margin lets a factor that misses the threshold by
    // rounding count as reaching it.
    QTest::newRow("0.99995") << 0.99995 << 4;
    QTest::newRow("1.0") << 1.0 << 4;
    // Exactly on the lowered limit 1.5 - 0.0001. Class 5 shows that a factor equal to the limit
    // has passed it.
    QTest::newRow("1.4999") << 1.4999 << 5;
    QTest::newRow("1.9998") << 1.9998 << 5;
    QTest::newRow("2.0") << 2.0 << 6;
    // Here v is not the smallest: the 3.0 of the other factors governs, and it too lies past the
    // last threshold.
    QTest::newRow("1e99") << 1e99 << 6;
}

void TestColori::soglie()
{
    QFETCH(double, v);
    QFETCH(int, classe);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).esterno();
    tutti(e.ultimoSetto(), 3.0);
    // The smallest factor of any condition and check governs.
    e.ultimoSetto()->risultati.CsPressoflessione[2] = v;
    w.calcoliOrdinaria->memorizzacolori2(0);
    QCOMPARE(e.ultimoSetto()->classeColore, classe);
}

void TestColori::interruttori_data()
{
    QTest::addColumn<bool>("taglio");
    QTest::addColumn<bool>("pressoflessione");
    QTest::addColumn<bool>("ortogonale");
    QTest::addColumn<bool>("ribaltamento");
    QTest::addColumn<int>("classe");

    // Shear 0.5, bending 0.9, out-of-plane 1.2, overturning 1.7.
    QTest::newRow("tutte") << true << true << true << true << 2;
    // Without shear the smallest factor left is 0.9, under 0.9999 but not under 0.7999, hence
    // class 3.
    QTest::newRow("senza taglio") << false << true << true << true << 3;
    QTest::newRow("solo ortogonale") << false << false << true << false << 4;
    QTest::newRow("solo ribaltamento") << false << false << false << true << 5;
    // With no check taking part there is nothing to undercut a threshold, and the wall gets the
    // top class.
    QTest::newRow("nessuna") << false << false << false << false << 6;
}

void TestColori::interruttori()
{
    QFETCH(bool, taglio);
    QFETCH(bool, pressoflessione);
    QFETCH(bool, ortogonale);
    QFETCH(bool, ribaltamento);
    QFETCH(int, classe);
    MainWindow w;
    Edificio e(w);
    // The wall has to be external, or the row with overturning alone would give 6 instead of 5.
    e.piano(3.0).setto({0, 0}, {400, 0}).esterno();
    fattori(e.ultimoSetto(), 0.5, 0.9, 1.2, 1.7);
    w.verificaTaglio = taglio;
    w.verificaPressoflessione = pressoflessione;
    w.verificaOrtogonale = ortogonale;
    w.verificaRibaltamento = ribaltamento;
    w.calcoliOrdinaria->AggiornaColori();
    QCOMPARE(e.ultimoSetto()->classeColore, classe);
}

void TestColori::ribaltamentoSoloEsterni()
{
    MainWindow w;
    Edificio e(w);
    // The call to esterno acts on the wall added last, so the first one stays internal.
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).esterno();
    fattori(e.settoDi(0, 0), 3.0, 3.0, 3.0, 0.5);
    fattori(e.settoDi(0, 1), 3.0, 3.0, 3.0, 0.5);
    w.calcoliOrdinaria->memorizzacolori2(0);
    // Both walls hold the same factors. The internal one ignores the 0.5 of overturning and falls
    // back on 3.0.
    QCOMPARE(e.settoDi(0, 0)->classeColore, 6);
    QCOMPARE(e.settoDi(0, 1)->classeColore, 2);
}

void TestColori::rapportoDelPiano_data()
{
    QTest::addColumn<double>("fattore");
    QTest::addColumn<double>("rapporto");
    QTest::addColumn<int>("classe");

    QTest::newRow("0.9 su piano 0.7: 0.7") << 0.9 << 0.7 << 2;
    QTest::newRow("0.9 su piano 1.2: 0.9") << 0.9 << 1.2 << 3;
    // A wall at 1.5 keeps its own factor although the floor stands at 0.7. Taking the smaller of
    // the two here would give class 2.
    QTest::newRow("1.5 su piano 0.7: 1.5") << 1.5 << 0.7 << 5;
}

void TestColori::rapportoDelPiano()
{
    QFETCH(double, fattore);
    QFETCH(double, rapporto);
    QFETCH(int, classe);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    tutti(e.ultimoSetto(), fattore);
    w.calcoliOrdinaria->datiGenerali.tipoCalcolo = 2;
    RisultatiPiano& p = w.piani.first()->risultati;
    for (int c = 0; c < 4; ++c) {
        // The shear is negative and the forces positive, so the ratio needs its absolute value.
        // These entries give 3.0 and 2.5, and the one changed after the loop gives, for example,
        // |70 / -100| = 0.7.
        p.taglioPiano[c] = -100.0;
        p.datiPushoverPiano.forzaReattivaPiano[c][0] = 300.0;
        p.datiPushoverPiano.forzaReattivaPiano[c][1] = 250.0;
    }
    // The smallest |reacting force / storey shear| over conditions and directions.
    p.datiPushoverPiano.forzaReattivaPiano[3][1] = 100.0 * rapporto;
    w.calcoliOrdinaria->memorizzacolori2(0);
    QCOMPARE(e.ultimoSetto()->classeColore, classe);

    // The linear analysis never looks at the floor.
    w.calcoliOrdinaria->datiGenerali.tipoCalcolo = 1;
    w.calcoliOrdinaria->memorizzacolori2(0);
    // Only the wall's own factor is left: 0.9 gives 3, even in the row where the floor had lowered
    // it to 2.
    QCOMPARE(e.ultimoSetto()->classeColore, fattore < 1.0 ? 3 : 5);
}

void TestColori::nonSismico()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    Tsetto* s = e.ultimoSetto();
    fattori(s, 3.0, 3.0, 3.0, 3.0);
    s->risultati.CsPressoflessione[1] = 0.9;  // condition 2, vertical loads alone
    s->risultati.CsTaglio[2] = 0.1;           // not a non-seismic condition
    // Zone 5 selects the non-seismic rules that the rest of this test relies on.
    w.calcoliOrdinaria->datiGenerali.zona = 5;
    w.verificaTaglio = w.verificaOrtogonale = w.verificaRibaltamento = false;
    w.verificaPressoflessione = true;

    // Ordinary masonry: the shear and out-of-plane switches alone count.
    w.tipoStruttura = 2;
    w.calcoliOrdinaria->memorizzacolori2(0);
    // The bending switch is on and its factor is 0.9, yet the wall stays in class 6: for this
    // structure type that check does not take part.
    QCOMPARE(s->classeColore, 6);
    w.verificaOrtogonale = true;
    s->risultati.CsOrtogonale[1] = 1.2;
    w.calcoliOrdinaria->memorizzacolori2(0);
    QCOMPARE(s->classeColore, 4);

    // Reinforced masonry and formwork blocks follow CsPressoflessione of
    // condition 2, whatever the switches say.
    w.verificaPressoflessione = w.verificaOrtogonale = false;
    for (int tipo : {0, 1}) {
        w.tipoStruttura = tipo;
        // Cleared so that a pass which wrote nothing could not live on the class left by the
        // previous type.
        s->classeColore = 0;
        w.calcoliOrdinaria->memorizzacolori2(0);
        QCOMPARE(s->classeColore, 3);
    }
    // Still on type 1, the last of the loop. Comparisons with NaN are false, so no threshold is
    // undercut and the class is 6.
    s->risultati.CsPressoflessione[1] = std::numeric_limits<double>::quiet_NaN();
    w.calcoliOrdinaria->memorizzacolori2(0);
    QCOMPARE(s->classeColore, 6);
}

void TestColori::pianiSenzaSettiVivi()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0).setto({0, 0}, {400, 0}).cancellato();
    // A NaN factor never governs.
    fattori(e.settoDi(0, 0), std::numeric_limits<double>::quiet_NaN(), 1.7, 1.7, 1.7);
    e.settoDi(0, 0)->classeColore = 0;
    // A factor of 0.5 would give class 2, so the 5 planted next to it survives only if the wall is
    // skipped.
    tutti(e.settoDi(1, 0), 0.5);
    e.settoDi(1, 0)->classeColore = 5;
    w.calcoliOrdinaria->AggiornaColori();
    QCOMPARE(e.settoDi(0, 0)->classeColore, 5);
    // The deleted floor's wall keeps its class.
    QCOMPARE(e.settoDi(1, 0)->classeColore, 5);
    // Asking for the deleted floor by its index must skip it too, not just the pass over the whole
    // building.
    w.calcoliOrdinaria->memorizzacolori2(1);
    QCOMPARE(e.settoDi(1, 0)->classeColore, 5);
}

void TestColori::soglieFuoriOrdine()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    tutti(e.ultimoSetto(), 1.2);
    // Taken by reference: changes to a copy would leave the engine on its default scale.
    PXcalcoli::ScalaColori& scala = w.calcoliOrdinaria->scalaColori;
    scala[1].soglia = 1.3;
    scala[2].soglia = 1.0;
    scala[3].soglia = 2.0;
    scala[4].soglia = 1.25;
    // 1.2 lies below thresholds 4, 3 and 1: the last of those tests wins.
    w.calcoliOrdinaria->memorizzacolori2(0);
    // Going from threshold 4 down to 1, 1.2 is under 1.25 and 2.0, not under 1.0, and finally
    // under 1.3. Threshold 1 stands for class 2, which replaces what the earlier tests had chosen.
    QCOMPARE(e.ultimoSetto()->classeColore, 2);
}

PILASTRIX_TEST_MAIN(TestColori)
#include "tst_colori.moc"
