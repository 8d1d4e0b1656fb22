// "Parametri vista 3D": the camera item's values typed in metres with Y up,
// checked against their bounds, and written only when all of them pass.
#include <QCheckBox>
#include <QLineEdit>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "model/cameraitem.h"
#include "model/customluceitem.h"
#include "testmain.h"

namespace {

using Campi = QMap<QString, QString>;

// Opens the dialog from the menu, types the fields and presses OK.
int compila(MainWindow& w, const Campi& campi)
{
    CatturaDialoghi dialoghi([&campi](QDialog& d) {
        for (auto it = campi.begin(); it != campi.end(); ++it)
            d.findChild<QLineEdit*>(it.key())->setText(it.value());
        return CatturaDialoghi::premiOk(d);
    });
    w.on_actionParametri_Camera_triggered();
    return dialoghi.quanti();
}

}  // namespace

class TestDialogParametriVista3D : public QObject
{
    Q_OBJECT

private slots:
    void limitiDeiCampi_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("angolo 4.99") << "angolodicampo" << "4.99" << false;
        QTest::newRow("angolo 5") << "angolodicampo" << "5" << true;
        QTest::newRow("angolo 170") << "angolodicampo" << "170" << true;
        QTest::newRow("angolo 170.01") << "angolodicampo" << "170.01" << false;
        QTest::newRow("distanza minima 0.09") << "distanzaminima" << "0.09" << false;
        QTest::newRow("distanza minima 0.1") << "distanzaminima" << "0.1" << true;
        QTest::newRow("minima oltre la massima") << "distanzaminima" << "2000" << true;
        QTest::newRow("ampiezza 0.5") << "ampiezzacampo" << "0.5" << false;
        QTest::newRow("espressione") << "cameraz" << "3,5*2" << true;
        QTest::newRow("non un numero") << "lucez" << "abc" << false;
    }

    // A refused value leaves every value of the camera as it was, the ones
    // before it in the form included, and the window unmodified.
    void limitiDeiCampi()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(bool, accettato);
        MainWindow w;
        w.setWindowModified(false);
        cameraItem* c = w.camera;
        const QLineF linea = c->line();
        const double angolo = c->angoloDiCampo;
        const double minima = c->distanzaMinima;
        CatturaMessaggi messaggi;
        compila(w, {{"camerax", "12"}, {campo, testo}});
        QCOMPARE(messaggi.quanti() == 0, accettato);
        QCOMPARE(w.isWindowModified(), accettato);
        if (accettato) {
            QVERIFY(qAbs(c->mapToScene(c->line().p1()).x() - 1200) < 1e-9);
            if (campo == "cameraz")
                QCOMPARE(c->quotaCamera, 7.0);
        } else {
            QCOMPARE(c->line(), linea);
            QCOMPARE(c->angoloDiCampo, angolo);
            QCOMPARE(c->distanzaMinima, minima);
        }
    }

    // Y typed up in metres is scene y down in centimetres; the grips follow
    // the line, the light marker its point; without edits nothing moves.
    void scritturaDellaCamera()
    {
        MainWindow w;
        cameraItem* c = w.camera;
        compila(w, {});
        const QPointF e0 = c->mapToScene(c->line().p1());
        compila(w, {{"camerax", "1"}, {"cameray", "2"}, {"osservatox", "3"}, {"osservatoy", "-4"},
                    {"lucex", "-1"}, {"lucey", "-1"}, {"lucez", "25"}});
        QVERIFY(e0 != c->mapToScene(c->line().p1()));
        QVERIFY((c->mapToScene(c->line().p1()) - QPointF(100, -200)).manhattanLength() < 1e-9);
        QVERIFY((c->mapToScene(c->line().p2()) - QPointF(300, 400)).manhattanLength() < 1e-9);
        QList<QGraphicsItem*> maniglie;
        for (QGraphicsItem* g : c->childItems()) {
            if (g->type() == QGraphicsItem::UserType + 9)
                maniglie << g;
        }
        QCOMPARE(maniglie.size(), 2);
        QCOMPARE(maniglie.at(0)->pos(), c->line().p1());
        QCOMPARE(maniglie.at(1)->pos(), c->line().p2());
        QCOMPARE(c->posizioneLuce, QPointF(-100, 100));
        QCOMPARE(w.luce->pos(), QPointF(-100, 100));
        QCOMPARE(c->quotaLuce, 25.0);

        compila(w, {});
        QVERIFY((c->mapToScene(c->line().p1()) - QPointF(100, -200)).manhattanLength() < 1e-9);
        QCOMPARE(c->angoloDiCampo, 60.0);
    }

    void vediInPianta()
    {
        MainWindow w;
        CatturaDialoghi dialoghi([](QDialog& d) {
            d.findChild<QCheckBox*>("vediinpianta")->setChecked(false);
            return CatturaDialoghi::premiOk(d);
        });
        w.on_actionParametri_Camera_triggered();
        QVERIFY(!w.camera->isVisible());
        QVERIFY(w.luce->isVisible());
    }
};

PILASTRIX_TEST_MAIN(TestDialogParametriVista3D)
#include "tst_dialogparametrivista3d.moc"
