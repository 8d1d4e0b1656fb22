// "Ricalcola" on a document window: the linear seismic analysis of an
// ordinary-masonry building, its guard, its wait cursor and a stopped run.
#include <QAction>
#include <QMessageBox>
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/dimensioniedificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/contestodisegno.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// Runs "Ricalcola" with the editor's cross cursor on the window, which the
// window gets back afterwards.
void ricalcola(MainWindow& w)
{
    QAction* a = w.findChild<QAction*>(QStringLiteral("actionRicalcola"));
    QVERIFY(a);
    w.setCursor(Qt::CrossCursor);
    a->trigger();
}

bool cursoreRipristinato(const MainWindow& w)
{
    return w.cursor().shape() == Qt::CrossCursor;
}

// Four walls round a 4 x 4 m room.
Edificio stanza(MainWindow& w)
{
    Edificio e(w);
    e.stanza();
    for (Tsetto* s : e.settiDi(0))
        s->classeColore = 0;
    return e;
}

} // namespace

class TestRicalcola : public QObject
{
    Q_OBJECT

private slots:
    void edificioPiccolo_data();
    void edificioPiccolo();
    void niente_da_calcolare_data();
    void niente_da_calcolare();
    void cursoreDiAttesaEArresto();
};

void TestRicalcola::edificioPiccolo_data()
{
    QTest::addColumn<int>("normativa");
    QTest::newRow("NTC 2018") << 0;
    QTest::newRow("NTC 2008") << 1;
}

void TestRicalcola::edificioPiccolo()
{
    QFETCH(int, normativa);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    const Edificio e = stanza(w);
    w.setNormativa(normativa);
    QVERIFY(w.daRicalcolare);

    ricalcola(w);
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!w.daRicalcolare);
    QVERIFY(cursoreRipristinato(w));
    for (const Tsetto* s : e.settiDi(0))
        QVERIFY2(s->classeColore >= 2 && s->classeColore <= 6, qPrintable(s->nome));
    const PXcalcoli& m = *w.calcoliOrdinaria;
    QVERIFY(m.calcoloSismico);
    QVERIFY(m.PGAcld > 0.0 && m.PGAcld < 1e99);
    // The capacity search ran: a capacity below its ceiling.
    QVERIFY(m.PGAclv >= 0.0 && m.PGAclv < 10.0);
    // NTC 2008 keeps the period of the height; NTC 2018 ends with the
    // period of the building's deformation.
    const double Ti = m.datiGenerali.Ti;
    if (normativa == 1)
        QCOMPARE(Ti, periodoDaAltezza(3.0));
    else
        QCOMPARE(Ti, periodoDaDeformazione(m.deformazioneMassimaEdificio));
}

void TestRicalcola::niente_da_calcolare_data()
{
    QTest::addColumn<int>("caso");
    QTest::newRow("nessun setto") << 0;
    QTest::newRow("solo fondazioni") << 1;
    QTest::newRow("setti cancellati") << 2;
    QTest::newRow("piano cancellato") << 3;
}

void TestRicalcola::niente_da_calcolare()
{
    QFETCH(int, caso);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0);
    if (caso == 1)
        e.fondazione({0, 0}, {400, 0});
    if (caso == 2 || caso == 3) {
        e.setto({0, 0}, {400, 0});
        e.ultimoSetto()->classeColore = 0;
        if (caso == 2)
            e.ultimoSetto()->cancellato = true;
        else
            e.cancellato();
    }
    w.calcoliOrdinaria->PGAcld = 7.0;

    ricalcola(w);
    // Nothing ran, and the user is told why, once.
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Non ci sono setti da calcolare."));
    // The results stay out of date.
    QVERIFY(w.daRicalcolare);
    QCOMPARE(w.calcoliOrdinaria->PGAcld, 7.0);
    QCOMPARE(w.calcoliOrdinaria->PGAclv, 1e99);
    QVERIFY(cursoreRipristinato(w));
    if (caso >= 2)
        QCOMPARE(e.ultimoSetto()->classeColore, 0);
}

void TestRicalcola::cursoreDiAttesaEArresto()
{
    MainWindow w;
    Edificio e = stanza(w);
    e.piano(6.0).setto({0, 0}, {0, 400}).setto({1000, 1000}, {1400, 1000});
    QVector<Qt::CursorShape> cursori;
    QStringList testi;
    Messaggi::impostaRisponditore([&](QMessageBox& box) {
        cursori << w.cursor().shape();
        testi << box.text();
        return int(QMessageBox::Ok);
    });
    ricalcola(w);
    Messaggi::impostaRisponditore({});

    // One box for the walls without support, shown under the wait cursor.
    // The stopped run recolours the walls from what it left, but its
    // results stay out of date and the plan paints them so.
    QCOMPARE(testi, QStringList{QStringLiteral("Mancanza di setti sottostanti")});
    QCOMPARE(cursori.first(), Qt::WaitCursor);
    QVERIFY(w.calcoliOrdinaria->annullaCalcolo);
    QVERIFY(w.daRicalcolare);
    QVERIFY(cursoreRipristinato(w));
    for (const Tsetto* s : e.settiDi(0)) {
        QVERIFY(s->classeColore >= 2 && s->classeColore <= 6);
        QCOMPARE(voceColoreDi(s), 5);
    }
}

PILASTRIX_TEST_MAIN(TestRicalcola)
#include "tst_ricalcola.moc"
