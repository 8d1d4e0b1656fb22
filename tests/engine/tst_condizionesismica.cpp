// The four seismic load conditions run on whole buildings: every result
// stays finite, and the floor markers stand at the centres.
#include <QtTest>

#include <cmath>
#include <functional>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "risultatinonfiniti.h"
#include "engine/ambitoricalcolo.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/symbol.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

using Costruttore = std::function<void(MainWindow&)>;

// A driver's preparation and signs around the shared sequence, with the
// vertical action on.
void quattroCondizioni(MainWindow& w)
{
    PXcalcoli* m = w.calcoliOrdinaria;
    TGeneraliOrdNTE::Spettro& sp = m->datiGenerali.ParametriSpettro;
    m->calcoloSismico = true;
    m->gammaG = m->gammaQ = 1.0;
    // Starts true because the run reports a failed check by lowering it; the tests read the flag
    // afterwards.
    m->tuttoVerificato = true;
    sp.moltiplicatoreSpettro = 1.0;
    // One scope around all four conditions makes them a single recalculation, so a message already
    // shown is not repeated by the next condition.
    AmbitoRicalcolo ricalcolo(*m);
    // A QVERIFY that fails here returns from this helper only; the calling test goes on to its own
    // checks.
    QVERIFY(m->PrendiIstantanea());
    m->CalcDimensioniFabbricato();
    for (int c = 1; c <= 4; ++c) {
        // The horizontal sign alternates and the vertical one changes halfway: conditions 1 to 4
        // run as (+, +), (-, +), (+, -), (-, -). Condition 2, for example, has Se = -0.25 and Sve
        // = 0.1.
        const double sH = (c == 2 || c == 4) ? -1.0 : 1.0;
        const double sV = c >= 3 ? -1.0 : 1.0;
        sp.Se = 0.25 * sH;
        sp.SeSLE = 0.1 * sH;
        sp.Sve = 0.1 * sV;
        m->CalcolaCondizione(c);
    }
}


} // namespace

// QTest columns and QFETCH need the type registered as a metatype. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Costruttore)

class TestCondizioneSismica : public QObject
{
    Q_OBJECT

private slots:
    void nessunNumeroNonFinito_data();
    void nessunNumeroNonFinito();
    void visitaDeiCampi();
    void marcatori();
};

// Each row carries a function that fills the window, because the buildings differ in shape as well
// as in numbers. The rows lean towards zero stiffness, zero mass and lever arms close to zero,
// where a division could produce an infinity or a NaN.
void TestCondizioneSismica::nessunNumeroNonFinito_data()
{
    QTest::addColumn<Costruttore>("costruisci");
    QTest::addColumn<bool>("annullato");
    QTest::addColumn<int>("verificato");  // -1: not looked at

    QTest::newRow("tre piani") << Costruttore([](MainWindow& w) {
        Edificio e(w);
        e.piano(3.0)
            .setto({0, 39}, {600, 39})
            .carico(Edificio::rettangolo(0, 39, 600, 400), 0.5, 0.2, 0.3, 0.3)
            .setto({0, 439}, {600, 439})
            .setto({0, 39}, {0, 439})
            .setto({600, 39}, {600, 439});
        e.ultimoSetto()->risega = 0.05;
        e.piano(6.0)
            .setto({0, 39}, {600, 39})
            .setto({0, 439}, {600, 439})
            .setto({0, 39}, {0, 439})
            .setto({600, 39}, {600, 439});
        // One wall, off the stiffness centre by rounding only, and without
        // stiffness in Y: the floor cannot resist.
        e.piano(9.0).setto({0, 39}, {400, 39});
        e.settoDi(2, 0)->esterno = true;
        for (int p = 0; p < 3; ++p)
            for (Tsetto* s : e.settiDi(p))
                s->vincolo = 1;
    }) << false << 0;
    // Only the buried floor has a wall along Y. The ones above have no stiffness in that
    // direction, and the topmost has no walls at all.
    QTest::newRow("tutti lungo X, flessibile e interrato") << Costruttore([](MainWindow& w) {
        Edificio e(w);
        e.piano(0.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300}).setto({0, 0}, {0, 300});
        e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300});
        e.piano(6.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300});
        // Must come before the next call to piano, which would make the empty floor the last one.
        e.ultimoPiano()->rigido = false;
        e.piano(7.5);  // live, without walls
        w.calcoliOrdinaria->primoPianoInterrato = true;
        w.calcoliOrdinaria->datiGenerali.tipoCalcolo = 2;
    }) << false << 0;
    // Nothing weighs, so nothing acts: the floor without stiffness in Y
    // has nothing to resist.
    QTest::newRow("senza peso") << Costruttore([](MainWindow& w) {
        // With density zero and no load polygon the building has no mass, so a centre computed as
        // a quotient of masses would be 0 / 0.
        w.materiali[0]->Pesospec = 0.0;
        Edificio(w).piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 300}).piano(6.0).setto({0, 0}, {400, 0});
    }) << false << 1;
    // This run ends cancelled. Whatever it leaves in the results must still be finite, while the
    // verdict of an interrupted run is not compared.
    QTest::newRow("generato") << Costruttore([](MainWindow& w) { edificioGenerato(w, 4, 40, 7); }) << true << -1;
}

void TestCondizioneSismica::nessunNumeroNonFinito()
{
    QFETCH(Costruttore, costruisci);
    QFETCH(bool, annullato);
    QFETCH(int, verificato);
    MainWindow w;
    costruisci(w);
    // Has to exist before the run, so that boxes raised during the calculation are answered with
    // Ok instead of waiting for a user.
    CatturaMessaggi messaggi(QMessageBox::Ok);
    quattroCondizioni(w);
    QCOMPARE(w.calcoliOrdinaria->annullaCalcolo, annullato);
    // Returns the names of the offending fields, which the next check prints on failure; an empty
    // list means that all the visited numbers are finite.
    const QStringList errati = risultatiNonFiniti(w);
    QVERIFY2(errati.isEmpty(), qPrintable(errati.join(QStringLiteral(", "))));
    if (verificato >= 0)
        QCOMPARE(w.calcoliOrdinaria->tuttoVerificato, verificato == 1);
}

void TestCondizioneSismica::visitaDeiCampi()
{
    // The visitor reaches nested groups and every element of an array.
    RisultatiSetto s;
    // The four bad values sit in a nested array, a plain group, an array inside an array of groups
    // and an array inside a group, to try different ways down to a number.
    s.datiPushoverSetto.fiy[3][2] = std::nan("");
    s.risultatiX.Fu = INFINITY;
    s.datiTaglio[3].slot[6] = std::nan("");
    s.datiInstabilita.CsInstabilita[3] = -INFINITY;
    QStringList nomi;
    int numeri = 0;
    perOgniNumero(s, [&](const char* nome, double v) {
        ++numeri;
        if (!std::isfinite(v))
            nomi << QLatin1String(nome);
    });
    // Exactly four also means that a newly built RisultatiSetto holds no other non-finite number.
    // Names leave out the indices: datiTaglio[3].slot[6] is reported as datiTaglio.slot.
    QCOMPARE(nomi.size(), 4);
    QVERIFY(nomi.contains(QStringLiteral("datiTaglio.slot")));
    QVERIFY(nomi.contains(QStringLiteral("datiInstabilita.CsInstabilita")));
    // A lower bound rather than an exact count: new fields do not break it, while a visitor that
    // skipped whole groups or arrays could fall below it.
    QVERIFY(numeri > 300);

    RisultatiPiano p;
    p.datiPushoverPiano.spostamentoAzione[3][1] = std::nan("");
    p.minimiPiano.minRibaltamento[2] = INFINITY;
    nomi.clear();
    perOgniNumero(p, [&](const char* nome, double v) {
        if (!std::isfinite(v))
            nomi << QLatin1String(nome);
    });
    // Comparing whole lists also fixes the order of the visit: minimiPiano comes first although it
    // was spoiled last.
    QCOMPARE(nomi, QStringList({QStringLiteral("minimiPiano.minRibaltamento"),
                                QStringLiteral("datiPushoverPiano.spostamentoAzione")}));
}

void TestCondizioneSismica::marcatori()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {600, 0}).setto({0, 400}, {600, 400}).setto({0, 0}, {0, 400});
    e.piano(6.0).setto({0, 0}, {600, 0}).setto({0, 0}, {0, 400});
    e.piano(9.0);  // live, without walls
    CatturaMessaggi messaggi(QMessageBox::Ok);
    // The markers start hidden, so their visibility after the run is the work of the calculation.
    for (const CustomGraphicFloor* p : w.piani)
        QVERIFY(!p->simboloM->isVisible() && !p->simboloR->isVisible());
    quattroCondizioni(w);

    for (int i = 0; i < 2; ++i) {
        const CustomGraphicFloor* p = w.piani[i];
        const RisultatiPiano& r = p->risultati;
        QVERIFY(p->simboloM->isVisible());
        QVERIFY(p->simboloR->isVisible());
        // M stands at the centre of the condition processed last.
        QCOMPARE(r.Xmassa, r.XmassaCond[3]);
        // Centres are in metres and the scene in centimetres, hence the 100. The sign of Y turns
        // because scene coordinates grow downwards: a centre at Y = 2 m is drawn at -200.
        QCOMPARE(p->simboloM->pos(), QPointF(r.Xmassa * 100, -r.Ymassa * 100));
        QCOMPARE(p->simboloR->pos(), QPointF(r.Xrigid * 100, -r.Yrigid * 100));
    }
    // The empty floor has a stiffness centre only as it was, and no mass.
    QVERIFY(w.piani[2]->simboloR->isVisible());
    // Without mass there is no centre to mark, so M stays hidden as it was before the run.
    QVERIFY(!w.piani[2]->simboloM->isVisible());
    // Its missing stiffness was reported once for the whole recalculation.
    int senzaSetti = 0;
    for (const CatturaMessaggi::Box& b : messaggi.boxes())
        senzaSetti += b.testo == QStringLiteral("Mancanza di setti resistenti") ? 1 : 0;
    // Two boxes over four conditions show that repeats are held back: one box per condition would
    // already make four.
    QCOMPARE(senzaSetti, 2);
}

PILASTRIX_TEST_MAIN(TestCondizioneSismica)

#include "tst_condizionesismica.moc"
