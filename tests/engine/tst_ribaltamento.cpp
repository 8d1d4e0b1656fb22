// Overturning of walls: own actions, their transfer to the walls below on
// the support map, and the check with the floor's minimum.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// Runs the overturning calculation one stage at a time on small buildings made with Edificio.
// AzioniRibaltanti fills a wall's own actions, DistribuisciRibaltamento adds those of a floor to
// the walls beneath it, and VerificaRibaltamento turns moments into safety factors and a floor
// minimum. The stages share the walls' risultati, so imposta can write the input of a later stage
// directly and leggi can read back what it left. The calculator takes the condition from cond,
// counted from 1, while the result arrays count from 0: cond = 2 goes with slot 1 throughout.
struct Azioni {
    double ribaltante, resistente, sommita, forzaResistente, taglioOrt, momentoOrt, verificaOrt;
};

// Condition 2.
void imposta(Tsetto* s, const Azioni& a)
{
    RisultatiSetto& r = s->risultati;
    r.datiRibaltamento.momentoRibaltante[1] = a.ribaltante;
    r.datiRibaltamento.momentoResistente[1] = a.resistente;
    r.datiRibaltamento.forzaSommita = a.sommita;
    r.datiRibaltamento.forzaResistente = a.forzaResistente;
    r.datiOrtogonale.taglioOrt[1] = a.taglioOrt;
    r.datiOrtogonale.momentoOrt[1] = a.momentoOrt;
    r.datiOrtogonale.momentoVerificaOrt[1] = a.verificaOrt;
}

Azioni leggi(const Tsetto* s)
{
    const RisultatiSetto& r = s->risultati;
    return {r.datiRibaltamento.momentoRibaltante[1], r.datiRibaltamento.momentoResistente[1],
            r.datiRibaltamento.forzaSommita,         r.datiRibaltamento.forzaResistente,
            r.datiOrtogonale.taglioOrt[1],           r.datiOrtogonale.momentoOrt[1],
            r.datiOrtogonale.momentoVerificaOrt[1]};
}

// The tolerance is relative to the expected value b, but never tighter than 1e-12: 1.02e-11 for b
// = 10.2, 1e-12 for b = 0.5. A NaN on either side fails.
bool vicino(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
}

} // namespace

class TestRibaltamento : public QObject
{
    Q_OBJECT

private slots:
    void azioniProprie();
    void unSostegno_data();
    void unSostegno();
    void dueSostegni();
    void senzaSostegno();
    void verifica();
};

void TestRibaltamento::azioniProprie()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});  // 4 x 0.3 x 3 m: 6.48 t
    Tsetto* s = e.ultimoSetto();
    s->ForzaSuperioreSpingente = 0.1;
    s->ForzaSuperioreResistente = 0.2;
    RisultatiSetto& r = s->risultati;
    // The permanent load includes the wall's own weight. Only the remaining 4 t count as floor
    // load in Fq, since the 6.48 t already act through Fw at mid-height.
    r.caricoPermanenteProprio = 6.48 + 4.0;
    r.caricoVariabileProprio = 1.0;
    r.N[1] = 30.0;
    PXcalcoli& m = *w.calcoliOrdinaria;
    TGeneraliOrdNTE& g = m.datiGenerali;
    g.agMax = 0.2;
    g.st = 1.0;
    g.gammaEOrd = 1.0;
    g.ParametriSpettro.Ss = 1.5;
    g.ParametriSpettro.Se = -0.2;
    m.cond = 2;

    // Expected overturning moment: Fq 1.0 x 3 = 3.0, Fw 0.648 x 1.5 = 0.972 and the thrust 0.4 x 3
    // = 1.2, 5.172 in all.
    m.AzioniRibaltanti(0);
    // Fw = 0.2 1.5 / 3 6.48 = 0.648 at mid-height; Fq = 0.2 (4 + 1) = 1.0
    // at the top; Fs L = 0.4.
    QVERIFY(vicino(r.datiRibaltamento.momentoRibaltante[1], 3.0 + 0.648 * 1.5 + 1.2));
    // The axial load works at half the thickness, 30 x 0.15 = 4.5, and the resisting top force
    // over the full height, 0.8 x 3 = 2.4.
    QVERIFY(vicino(r.datiRibaltamento.momentoResistente[1], 30.0 * 0.15 + 0.2 * 4.0 * 3.0));
    // Fq + Fs L = 1.0 + 0.4. Fw is left out because it does not act at the top.
    QVERIFY(vicino(r.datiRibaltamento.forzaSommita, 1.4));
    QVERIFY(vicino(r.datiRibaltamento.forzaResistente, 0.8));
    QCOMPARE(r.datiOrtogonale.sforzoNormaleOrt[1], 30.0);
    // The slot of the other condition must stay untouched.
    QCOMPARE(r.datiRibaltamento.momentoRibaltante[0], 0.0);
}

void TestRibaltamento::unSostegno_data()
{
    QTest::addColumn<bool>("vincolati");
    QTest::newRow("muri esterni svincolati") << false;
    QTest::newRow("muri esterni vincolati") << true;
}

// One wall stands exactly on another, so the lower one receives everything. Both start with
// nonzero values, which shows what is added and what is replaced.
void TestRibaltamento::unSostegno()
{
    QFETCH(bool, vincolati);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0).setto({0, 0}, {400, 0});
    Tsetto* sotto = e.settoDi(0, 0);
    Tsetto* sopra = e.settoDi(1, 0);
    imposta(sopra, {5.0, 7.0, 1.4, 0.8, 2.0, 3.0, 3.0});
    imposta(sotto, {1.0, 2.0, 0.5, 0.1, 0.5, 0.7, 0.7});
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.datiGenerali.vincolati = vincolati;
    m.cond = 2;

    // The lowest floor hands nothing on.
    m.DistribuisciRibaltamento(0);
    QVERIFY(vicino(leggi(sotto).ribaltante, 1.0));

    m.DistribuisciRibaltamento(1);
    const Azioni a = leggi(sotto);
    // The top forces act at the lower wall's top, 3 m above its base.
    QVERIFY(vicino(a.sommita, 0.5 + 1.4));
    QVERIFY(vicino(a.forzaResistente, 0.1 + 0.8));
    // The moment passes down unchanged and the top force adds its arm over the lower wall: 1 + 5 +
    // 4.2 = 10.2.
    QVERIFY(vicino(a.ribaltante, 1.0 + 5.0 + 1.4 * 3.0));
    QVERIFY(vicino(a.resistente, 2.0 + 7.0 + 0.8 * 3.0));
    // With restrained walls the orthogonal actions are not handed down and the lower wall keeps
    // its own. Otherwise shear and moment add up to 2.5 and 9.7, while the verification moment
    // becomes 9.0, without the wall's former 0.7.
    if (vincolati) {
        QCOMPARE(a.taglioOrt, 0.5);
        QCOMPARE(a.momentoOrt, 0.7);
        QCOMPARE(a.verificaOrt, 0.7);
    } else {
        QVERIFY(vicino(a.taglioOrt, 2.5));
        QVERIFY(vicino(a.momentoOrt, 0.7 + 3.0 + 2.0 * 3.0));
        QVERIFY(vicino(a.verificaOrt, 3.0 + 2.0 * 3.0));  // replaced by what it received
    }
    // Handing on copies the actions; the upper wall keeps its own.
    QVERIFY(vicino(leggi(sopra).ribaltante, 5.0));
}

void TestRibaltamento::dueSostegni()
{
    MainWindow w;
    Edificio e(w);
    // The second wall is only 2.5 m high, so each support must use its own height as the arm of
    // the top force.
    e.piano(3.0).setto({0, 0}, {200, 0}).setto({300, 0}, {600, 0}, 30.0, 2.5);
    e.piano(6.0).setto({0, 0}, {600, 0});
    imposta(e.settoDi(1, 0), {6.15, 12.3, 1.23, 0.615, 0.0, 0.0, 0.0});
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.datiGenerali.vincolati = false;
    m.cond = 2;
    m.DistribuisciRibaltamento(1);

    // The lengthened axis runs from -7.5 to 607.5 cm; the gap 200..300 is
    // split at 250: fractions 257.5 / 615 and 357.5 / 615.
    const double k0 = 257.5 / 615.0, k1 = 357.5 / 615.0;
    const Azioni a = leggi(e.settoDi(0, 0));
    const Azioni b = leggi(e.settoDi(0, 1));
    // k0 x 1.23 = 0.515 and k1 x 1.23 = 0.715, which add up to the whole force: the gap between
    // the supports loses nothing.
    QVERIFY(vicino(a.sommita, k0 * 1.23));
    QVERIFY(vicino(b.sommita, k1 * 1.23));
    QVERIFY(vicino(a.sommita + b.sommita, 1.23));
    QVERIFY(vicino(a.ribaltante, k0 * 6.15 + k0 * 1.23 * 3.0));
    QVERIFY(vicino(b.ribaltante, k1 * 6.15 + k1 * 1.23 * 2.5));
    QVERIFY(vicino(b.resistente, k1 * 12.3 + k1 * 0.615 * 2.5));
    // The list is scratch: it holds no wall afterwards.
    QCOMPARE(m.numIntersezioni, 0);
    QCOMPARE(m.listaIntersezioni[0].setto, nullptr);
}

void TestRibaltamento::senzaSostegno()
{
    CatturaMessaggi messaggi;
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0).setto({1000, 1000}, {1400, 1000});
    imposta(e.settoDi(1, 0), {5.0, 7.0, 1.4, 0.8, 2.0, 3.0, 3.0});
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.cond = 2;
    m.DistribuisciRibaltamento(1);
    // Skipped in silence: nothing handed on, no message, no abort.
    QCOMPARE(leggi(e.settoDi(0, 0)).ribaltante, 0.0);
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!m.annullaCalcolo);
}

// The factor is resisting over overturning moment. The internal wall has the lowest one, 0.5, and
// must still not become the floor's minimum.
void TestRibaltamento::verifica()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0)
        .setto({0, 0}, {400, 0})
        .setto({0, 100}, {400, 100}).esterno()
        .setto({0, 200}, {400, 200}).esterno()
        .setto({0, 300}, {400, 300}).esterno();
    e.piano(6.0).setto({0, 0}, {400, 0});
    imposta(e.settoDi(0, 0), {2.0, 1.0, 0, 0, 0, 0, 0});  // internal, 0.5
    imposta(e.settoDi(0, 1), {5.0, 4.0, 0, 0, 0, 0, 0});  // 0.8
    imposta(e.settoDi(0, 2), {10.0, 8.0, 0, 0, 0, 0, 0}); // 0.8 again
    // With no overturning moment the factor is 1e99 instead of a division by zero.
    imposta(e.settoDi(0, 3), {0.0, 8.0, 0, 0, 0, 0, 0});  // nothing overturning
    imposta(e.settoDi(1, 0), {2.0, 1.0, 0, 0, 0, 0, 0});
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.cond = 2;
    m.tuttoVerificato = true;

    m.VerificaRibaltamento(0);
    QCOMPARE(e.settoDi(0, 0)->risultati.CsRibaltamento[1], 0.5);
    QCOMPARE(e.settoDi(0, 3)->risultati.CsRibaltamento[1], 1e99);
    const MinimiPiano& terra = w.piani[0]->risultati.minimiPiano;
    // External walls only, the first of equal factors.
    QCOMPARE(terra.minRibaltamento[1], 0.8);
    QCOMPARE(terra.settoMinRibaltamento[1], e.settoDi(0, 1));
    // Overturning never lowers the verdict.
    QVERIFY(m.tuttoVerificato);

    // The only wall here is internal: it gets its factor, but the floor's minimum stays at 1e99
    // with no wall attached.
    m.VerificaRibaltamento(1);
    const MinimiPiano& primo = w.piani[1]->risultati.minimiPiano;
    QCOMPARE(e.settoDi(1, 0)->risultati.CsRibaltamento[1], 0.5);
    QCOMPARE(primo.minRibaltamento[1], 1e99);
    QCOMPARE(primo.settoMinRibaltamento[1], nullptr);
}

PILASTRIX_TEST_MAIN(TestRibaltamento)
#include "tst_ribaltamento.moc"
