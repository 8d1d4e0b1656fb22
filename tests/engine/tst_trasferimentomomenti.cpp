// The base moments of the walls handed down to the walls that carry them.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/ambitoricalcolo.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

constexpr int c = 2;  // the condition the tests run in

void azioni(Tsetto* s, double MX, double MY, double N)
{
    s->risultati.MX[c - 1] = MX;
    s->risultati.MY[c - 1] = MY;
    s->risultati.N[c - 1] = N;
}

void distribuisci(MainWindow& w)
{
    w.calcoliOrdinaria->cond = c;
    w.calcoliOrdinaria->DistribuisciMomenti();
}

} // namespace

class TestTrasferimentoMomenti : public QObject
{
    Q_OBJECT

private slots:
    void unSostegno_data();
    void unSostegno();
    void settoAPonte();
    void treMensoleImpilate();
    void senzaSostegni();
    void pianoCancellatoScavalcato();
};

void TestTrasferimentoMomenti::unSostegno_data()
{
    QTest::addColumn<bool>("intervallo");
    QTest::addColumn<int>("vincoloSopra");
    QTest::addColumn<int>("vincoloSotto");
    QTest::addColumn<bool>("passa");

    // Found by the search: the constraint of the wall below decides.
    QTest::newRow("mensola su mensola") << false << 1 << 1 << true;
    QTest::newRow("incastro su mensola") << false << 2 << 1 << true;
    QTest::newRow("mensola su incastro") << false << 1 << 2 << false;
    // Two candidates, one interval left: the constraint of the wall above.
    QTest::newRow("intervallo, mensola sopra") << true << 1 << 2 << true;
    QTest::newRow("intervallo, incastro sopra") << true << 2 << 1 << false;
}

void TestTrasferimentoMomenti::unSostegno()
{
    QFETCH(bool, intervallo);
    QFETCH(int, vincoloSopra);
    QFETCH(int, vincoloSotto);
    QFETCH(bool, passa);

    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    if (intervallo) {
        // The perpendicular wall reaches under the upper wall's thickness
        // only: a candidate without an interval.
        e.piano(3.0).setto({0, 0}, {300, 0}).setto({350, 5}, {350, 300});
    } else {
        e.piano(3.0).setto({0, 0}, {400, 0});
    }
    e.piano(6.0).setto({0, 0}, {400, 0});
    Tsetto* sotto = e.settoDi(0, 0);
    Tsetto* sopra = e.ultimoSetto();
    sotto->vincolo = vincoloSotto;
    sopra->vincolo = vincoloSopra;
    azioni(sotto, 1.0, 1.5, 5.0);
    azioni(sopra, 2.0, 3.0, 4.0);
    distribuisci(w);

    const RisultatiSetto& r = sotto->risultati;
    QCOMPARE(r.MX[c - 1], passa ? 3.0 : 1.0);
    QCOMPARE(r.MY[c - 1], passa ? 4.5 : 1.5);
    QCOMPARE(r.N[c - 1], 5.0);
    QCOMPARE(r.MX[0], 0.0);
    QCOMPARE(sopra->risultati.MX[c - 1], 2.0);
    if (intervallo)
        QCOMPARE(e.settoDi(0, 1)->risultati.MX[c - 1], 0.0);
    QCOMPARE(messaggi.quanti(), 0);
}

void TestTrasferimentoMomenti::settoAPonte()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    // A 6 m wall on two 1 m walls under its ends, all fixed at both ends:
    // over several supports the constraints do not count.
    e.piano(3.0).setto({0, 0}, {100, 0}).setto({500, 0}, {600, 0});
    e.piano(6.0).setto({0, 0}, {600, 0});
    Tsetto* a = e.settoDi(0, 0);
    Tsetto* b = e.settoDi(0, 1);
    Tsetto* sopra = e.ultimoSetto();
    azioni(sopra, 0.0, 10.0, 0.0);
    azioni(a, 0.0, 0.0, 3.0);
    azioni(b, 0.0, 0.0, 3.0);
    {
        AmbitoRicalcolo ricalcolo(*w.calcoliOrdinaria);
        distribuisci(w);
    }

    // A couple: opposite axial forces on the two supports, and each takes
    // an equal share of moment of its own.
    const RisultatiSetto& ra = a->risultati;
    const RisultatiSetto& rb = b->risultati;
    const double dNa = ra.N[c - 1] - 3.0;
    const double dNb = rb.N[c - 1] - 3.0;
    QVERIFY(std::fabs(dNa) > 1.0);
    QVERIFY(std::fabs(dNa + dNb) < 1e-9 * std::fabs(dNa));
    QVERIFY(ra.MY[c - 1] > 0.0);
    QCOMPARE(ra.MY[c - 1], rb.MY[c - 1]);
    QCOMPARE(ra.MX[c - 1], 0.0);
    // The list keeps no wall once the transfer is over.
    QCOMPARE(w.calcoliOrdinaria->numIntersezioni, 0);
    QVERIFY(!w.calcoliOrdinaria->listaIntersezioni[0].setto);
    QCOMPARE(messaggi.quanti(), 0);
}

void TestTrasferimentoMomenti::treMensoleImpilate()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0).setto({0, 0}, {400, 0});
    e.piano(9.0).setto({0, 0}, {400, 0});
    for (int p = 0; p < 3; ++p) {
        e.settoDi(p, 0)->vincolo = 1;
        azioni(e.settoDi(p, 0), 0.5 * (p + 1), 1.0 * (p + 1), 2.0);
    }
    distribuisci(w);
    QCOMPARE(e.settoDi(0, 0)->risultati.MY[c - 1], 1.0 + 2.0 + 3.0);
    QCOMPARE(e.settoDi(0, 0)->risultati.MX[c - 1], 0.5 + 1.0 + 1.5);
    QCOMPARE(e.settoDi(1, 0)->risultati.MY[c - 1], 2.0 + 3.0);
    QCOMPARE(e.settoDi(2, 0)->risultati.MY[c - 1], 3.0);
}

void TestTrasferimentoMomenti::senzaSostegni()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0).setto({0, 2000}, {400, 2000}).setto({0, 0}, {400, 0});
    e.settoDi(0, 0)->vincolo = 1;
    azioni(e.settoDi(1, 0), 7.0, 7.0, 7.0);
    azioni(e.settoDi(1, 1), 1.0, 2.0, 3.0);
    distribuisci(w);
    // Traced only: no box, no stop; the other wall is still handed down.
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!w.calcoliOrdinaria->annullaCalcolo);
    QCOMPARE(e.settoDi(0, 0)->risultati.MX[c - 1], 1.0);
    QCOMPARE(e.settoDi(0, 0)->risultati.MY[c - 1], 2.0);
}

void TestTrasferimentoMomenti::pianoCancellatoScavalcato()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0).setto({0, 0}, {400, 0}).cancellato();
    e.piano(9.0).setto({0, 0}, {400, 0});
    for (int p = 0; p < 3; ++p) {
        e.settoDi(p, 0)->vincolo = 1;
        azioni(e.settoDi(p, 0), 1.0, 1.0, 1.0);
    }
    distribuisci(w);
    QCOMPARE(e.settoDi(0, 0)->risultati.MY[c - 1], 2.0);
    QCOMPARE(e.settoDi(1, 0)->risultati.MY[c - 1], 1.0);
}

PILASTRIX_TEST_MAIN(TestTrasferimentoMomenti)

#include "tst_trasferimentomomenti.moc"
