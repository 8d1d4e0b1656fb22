// The quick recalculation of ordinary masonry (the values that do not depend
// on the seismic intensity found once, the runs of the capacity search read
// for their verdict alone) against the plain one, every run in full: the
// same search and every result the same to the bit.
#include <QMessageBox>
#include <QtTest>

#include "app/mainwindow.h"
#include "bench/improntarisultati.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/tmateriale.h"
#include "testmain.h"

namespace {

// Three storeys on foundation strips: a 6 x 4 m plan with an inner wall,
// a long upper wall that rests on two walls below, slabs on one side of
// some walls, thinner walls upwards; with `flessibile` the top floor has
// no rigid slab. `aggiunti` short walls on a row apart, each on the one below,
// come first on every floor: the floors are then longer than the part of a
// floor the quick run takes at a time, and the governing walls lie past it.
void palazzina(MainWindow& w, bool flessibile, int aggiunti)
{
    Tmateriale& m = *w.materiali[0];
    m.fk = 600.0;
    m.fvk0 = m.fvk = 40.0;
    m.E = 450000.0;
    m.G = 150000.0;
    Edificio e(w);
    const double spessori[3] = {45.0, 30.0, 30.0};
    for (int p = 0; p < 3; ++p) {
        const double t = spessori[p];
        e.piano(3.0 * (p + 1));
        for (int k = 0; k < aggiunti; ++k)
            e.setto({k * 150.0, 1000}, {k * 150.0 + 120.0, 1000}, 45.0).pressioni(0.1, 0.05);
        e.setto({0, 0}, {600, 0}, t).esterno().pressioni(0.3, 0.1)
            .carico(Edificio::rettangolo(0, 0, 600, 200), 0.35, 0.2, 0.2, 0.3)
            .setto({600, 0}, {600, 400}, t).esterno()
            .setto({600, 400}, {0, 400}, t).esterno()
            .carico(Edificio::rettangolo(0, 200, 300, 200), 0.35, 0.2, 0.2, 0.3)
            .setto({0, 400}, {0, 0}, t).esterno();
        if (p == 0)
            e.setto({300, 0}, {300, 250}, t).setto({300, 250}, {300, 400}, t);
        else
            e.setto({300, 0}, {300, 400}, t).carico(Edificio::rettangolo(300, 0, 300, 400), 0.3, 0.1, 0.2, 0.3);
        if (p == 2 && flessibile)
            e.flessibile();
    }
    e.fondazione({0, 0}, {600, 0}, 80.0, 1.0, 0, 0.5, 0.2)
        .fondazione({600, 0}, {600, 400})
        .fondazione({600, 400}, {0, 400})
        .fondazione({0, 400}, {0, 0});
}

void imposta(MainWindow& w, int normativa, bool vincolati, int sismaVerticale, int tipoMuratura, bool rapido)
{
    w.setNormativa(normativa);
    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    g.vincolati = vincolati;
    g.sismaVerticale = sismaVerticale;
    for (Tmateriale* m : w.materiali)
        m->tipoMuratura = tipoMuratura;
    w.calcoliOrdinaria->usaMappaSostegni = rapido;
    w.calcoliOrdinaria->ricalcoloRapido = rapido;
}

void ricalcola(MainWindow& w)
{
    w.daRicalcolare = true;
    w.FaiCalcoliNecessari();
}

} // namespace

class TestRicalcoloRapido : public QObject
{
    Q_OBJECT

private slots:
    void comeIlCalcoloCompleto_data();
    void comeIlCalcoloCompleto();
};

void TestRicalcoloRapido::comeIlCalcoloCompleto_data()
{
    QTest::addColumn<int>("normativa");
    QTest::addColumn<bool>("vincolati");
    QTest::addColumn<int>("sismaVerticale");
    QTest::addColumn<int>("tipoMuratura");
    QTest::addColumn<bool>("flessibile");
    // The middle floor deleted: the top floor stands on the first, its
    // long wall on the two walls of the first floor's inner line.
    QTest::addColumn<bool>("intermedioCancellato");
    // Short walls ahead of the building's own on every floor.
    QTest::addColumn<int>("aggiunti");
    QTest::newRow("NTC 2018") << 0 << true << 0 << 0 << false << false << 0;
    QTest::newRow("NTC 2008") << 1 << true << 0 << 0 << false << false << 0;
    QTest::newRow("pareti non vincolate") << 0 << false << 0 << 0 << false << false << 0;
    QTest::newRow("sisma verticale") << 0 << true << 1 << 0 << false << false << 0;
    QTest::newRow("muratura irregolare") << 1 << false << 1 << 1 << false << false << 0;
    QTest::newRow("solaio flessibile") << 0 << true << 0 << 0 << true << false << 0;
    QTest::newRow("solaio flessibile, NTC 2008") << 1 << false << 1 << 0 << true << false << 0;
    QTest::newRow("piano intermedio cancellato") << 0 << false << 0 << 0 << false << true << 0;
    QTest::newRow("piani lunghi") << 0 << false << 0 << 0 << false << false << 300;
    QTest::newRow("piani lunghi, solaio flessibile") << 1 << true << 1 << 0 << true << false << 200;
}

void TestRicalcoloRapido::comeIlCalcoloCompleto()
{
    QFETCH(int, normativa);
    QFETCH(bool, vincolati);
    QFETCH(int, sismaVerticale);
    QFETCH(int, tipoMuratura);
    QFETCH(bool, flessibile);
    QFETCH(bool, intermedioCancellato);
    QFETCH(int, aggiunti);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow rapida;
    MainWindow semplice;
    palazzina(rapida, flessibile, aggiunti);
    palazzina(semplice, flessibile, aggiunti);
    rapida.piani[1]->cancellato = intermedioCancellato;
    semplice.piani[1]->cancellato = intermedioCancellato;
    imposta(rapida, normativa, vincolati, sismaVerticale, tipoMuratura, true);
    imposta(semplice, normativa, vincolati, sismaVerticale, tipoMuratura, false);

    // A second recalculation at another acceleration starts from what the
    // first one left.
    for (double ag : {0.16, 0.35}) {
        rapida.calcoliOrdinaria->datiGenerali.agMax = ag;
        semplice.calcoliOrdinaria->datiGenerali.agMax = ag;
        ricalcola(rapida);
        ricalcola(semplice);
        QVERIFY(!rapida.daRicalcolare);

        // The same runs with the same verdicts, so the same capacity; a
        // search with runs that pass and runs that fail.
        const QVector<MainWindow::EsecuzioneCalcolo>& r = rapida.esecuzioniCalcolo;
        const QVector<MainWindow::EsecuzioneCalcolo>& s = semplice.esecuzioniCalcolo;
        QCOMPARE(r.size(), s.size());
        for (int k = 0; k < r.size(); ++k) {
            QCOMPARE(r[k].ag, s[k].ag);
            QCOMPARE(r[k].verificato, s[k].verificato);
        }
        QCOMPARE(rapida.calcoliOrdinaria->PGAclv, semplice.calcoliOrdinaria->PGAclv);
        int passate = 0;
        int fallite = 0;
        for (int k = 0; k + 1 < r.size(); ++k) {
            if (r[k].ag == ag)
                continue;
            passate += r[k].verificato ? 1 : 0;
            fallite += r[k].verificato ? 0 : 1;
        }
        QVERIFY(passate > 0);
        QVERIFY(fallite > 0);

        const QString diverse = improntaRisultati(rapida).differenze(improntaRisultati(semplice));
        QVERIFY2(diverse.isEmpty(), qPrintable(diverse));
    }
    QCOMPARE(messaggi.quanti(), 0);
}

PILASTRIX_TEST_MAIN(TestRicalcoloRapido)
#include "tst_ricalcolorapido.moc"
