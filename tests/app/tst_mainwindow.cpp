/*
 * Checks what a new main window contains and how it handles floors, drawing defaults and number
 * formats. In the floor tests aggiungiPiano puts floors into the list and the scene, and
 * aggiornaMenuPiani must then refill the selector before they can be chosen there. Choosing an
 * entry, deleting a floor and undoing the deletion can all move pianoCorrente, a number counted
 * from 1 over the whole list, deleted floors included. The sheet size is tested apart, through a
 * free function that needs no window.
 */
#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "app/paginafoglio.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "editor/brushcombobox.h"
#include "model/cameraitem.h"
#include "model/customgraphicfloor.h"
#include "model/customluceitem.h"
#include "model/gridrect.h"
#include "model/tmateriale.h"
#include "model/tfondrec.h"
#include "model/tpolcar.h"
#include "testmain.h"
#include "ui_mainwindow.h"

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void nuovaFinestra();
    void barreDellaFinestra();
    void formattatori_data();
    void formattatori();
    void formattatoreInCopia();
    void caricoDefault();
    void settoEFondazioneDefault();
    void rettangoloFoglio_data();
    void rettangoloFoglio();
    void selettorePiani();
    void pianoCancellato();
    void tuttiCancellati();
    void visualizzazionePiani();
    void soloPianoAttivo();
};

namespace {
// Adds a live floor as the floors manager would.
CustomGraphicFloor* aggiungiPiano(MainWindow& w, double quota)
{
    // The floor goes into both the window's list and the scene, which owns it from addItem on. The
    // selector is not refilled here, so the caller must do that before choosing the floor.
    auto* p = new CustomGraphicFloor;
    p->quota = quota;
    w.piani.append(p);
    w.scene->addItem(p);
    return p;
}
}  // namespace

void TestMainWindow::nuovaFinestra()
{
    MainWindow w;
    QCOMPARE(w.piani.size(), 1);
    QCOMPARE(w.numPianiValidi(), 1);
    QCOMPARE(w.pianoCorrente, 1);
    QCOMPARE(w.piano(0)->quota, 3.0);
    QVERIFY(!w.piano(0)->cancellato);
    QCOMPARE(w.comboPiani->count(), 1);
    QCOMPARE(w.comboPiani->currentText(), w.piano(0)->nome);
    QVERIFY(w.pianoFondazioni);
    QVERIFY(w.pianoFondazioni->scene() == w.scene);
    QCOMPARE(w.pianoFondazioni->NumOfElements(), 0);
    // The foundation floor is built just before the first floor.
    QCOMPARE(w.piano(0)->nome, QStringLiteral("Piano%1").arg(CustomGraphicFloor::numeroPiano - 1));
    QCOMPARE(w.pianoFondazioni->nome, QStringLiteral("Piano%1").arg(CustomGraphicFloor::numeroPiano - 2));

    QVERIFY(w.isMaximized());
    QVERIFY(w.daRicalcolare);
    QCOMPARE(w.tipoStruttura, 2);
    QCOMPARE(w.normativa, 0);
    // The engines are built under NTC 2018 and take its drift limits.
    QCOMPARE(w.calcoliOrdinaria->limiteSpostamento, 0.002);
    QCOMPARE(w.calcoliArmata->limiteSpostamento, 0.003);
    QCOMPARE(w.calcoliBlocchi->limiteSpostamento, 0.002);
    QVERIFY(w.calcoliOrdinaria->parent() == &w);
    QCOMPARE(w.passoGriglia, 0.0);
    QCOMPARE(w.tracciamento, 1);
    QCOMPARE(w.defaultFondazione.spessore, 80.0);
    QCOMPARE(w.defaultFondazione.vincolo, 2);
    QCOMPARE(w.defaultSetto.spessore, 30.0);
    QCOMPARE(w.defaultCarico.tipo, QStringLiteral("Senza Nome"));
    QCOMPARE(w.defaultCarico.colore, QColor(Qt::green));
    QVERIFY(w.verificaTaglio && w.verificaPressoflessione && w.verificaOrtogonale && w.verificaRibaltamento);
    QVERIFY(!w.sismaBonus);
    QVERIFY(w.scene->parent() == &w);
    QVERIFY(w.graphicsView->scene() == w.scene);
    QCOMPARE(w.graphicsView->rubberBandSelectionMode(), Qt::ContainsItemShape);
    QCOMPARE(w.undoStack->count(), 0);
    QCOMPARE(w.brushCorrente->gradient()->type(), QGradient::RadialGradient);

    // The sheet: between 10 and 50 m each way, standing on y = 0, locked.
    const QRectF foglio = w.foglio->rect();
    QVERIFY(foglio.width() >= 1000 && foglio.width() <= 5000);
    QVERIFY(foglio.height() >= 1000 && foglio.height() <= 5000);
    // With its bottom at 0 the sheet reaches into negative y, because y grows downwards in a Qt
    // scene. A sheet 2770 high spans -2770 to 0.
    QCOMPARE(foglio.bottom(), 0.0);
    QCOMPARE(foglio.left(), 0.0);
    QVERIFY(!w.foglio->isEnabled());
    QCOMPARE(w.foglio->acceptedMouseButtons(), Qt::NoButton);

    // Built-in materials and the hatch list they point into.
    QCOMPARE(w.materiali.size(), 3);
    const char* nomi[] = {"Materiale 1", "Materiale 2", "Materiale 3"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(w.materiali[i]->nome, QString::fromLatin1(nomi[i]));
        // The hatch value counts from 0 like the entries of comboRetini, while the labels there
        // count from 1: index 3 is Retino 4.
        QCOMPARE(int(w.materiali[i]->retino), 3 + i);
    }
    QVERIFY(w.materialeDefault == w.materiali.first());
    QCOMPARE(w.comboRetini->count(), 56);
    QCOMPARE(w.comboRetini->itemText(3), QStringLiteral("Retino 4"));

    // The camera looks from 5 m before the sheet at its centre; the light sits where the camera says.
    QCOMPARE(w.camera->line(), QLineF(foglio.width() / 2, 500, foglio.width() / 2, -foglio.height() / 2));
    QCOMPARE(w.luce->pos(), w.camera->posizioneLuce);

    // The plan starts at the drawing scale: 1 cm is dpi / 2.54 / 100 pixels.
    const double s = w.logicalDpiX() / 2.54 / w.scalaDisegno;
    QVERIFY(qAbs(w.graphicsView->transform().m11() - s) < 0.01);
    QVERIFY(w.trasformazioneIniziale.isIdentity());
}

void TestMainWindow::barreDellaFinestra()
{
    MainWindow w;
    QVERIFY(w.ui->actionNessuna->isChecked());
    QVERIFY(w.ui->actionMuratura_ordinaria->isChecked());
    QVERIFY(w.ui->actionNTC_2018->isChecked());

    // The floor selector closes the tool bar, after a separator.
    const QList<QAction*> voci = w.ui->mainToolBar->actions();
    QVERIFY(voci.size() >= 2);
    QVERIFY(voci.at(voci.size() - 2)->isSeparator());
    // A widget placed in a tool bar is represented there by an action, so the combo box has to be
    // looked up from the last action.
    QVERIFY(w.ui->mainToolBar->widgetForAction(voci.last()) == w.comboPiani);

    QVERIFY(w.gruppoStrumenti->isExclusive());
    QCOMPARE(w.gruppoStrumenti->actions().size(), 11);
    QVERIFY(w.gruppoStrumenti->actions().first() == w.ui->actionIntroduzione_setti);

    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Ready"));
    QCOMPARE(w.statusBar()->font().family(), QStringLiteral("Courier"));
    QLabel* etichetta = w.statusBar()->findChild<QLabel*>();
    QVERIFY(etichetta);
    QCOMPARE(etichetta->text(), QStringLiteral("Armatura ordinaria"));
}

void TestMainWindow::formattatori_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<double>("fattore");
    QTest::addColumn<int>("decimali");
    QTest::newRow("pressione") << "FormatPressione" << 1.0 << 2;
    QTest::newRow("forze") << "FormatForze" << 1.0 << 2;
    QTest::newRow("momenti") << "FormatMomenti" << 1.0 << 2;
    QTest::newRow("angoli") << "FormatAngle" << 1.0 << 4;
    QTest::newRow("lunghezze") << "FormatLunghezza" << 1.0 << 2;
    // Coordinates turn centimetres into metres, and areas use the square of that factor, 0.01 *
    // 0.01 = 0.0001. The other rows leave the value unscaled.
    QTest::newRow("coordinate") << "FormatCoordinate" << 0.01 << 2;
    QTest::newRow("aree") << "FormatArea" << 0.0001 << 2;
    QTest::newRow("carichi") << "FormatCarichi" << 1.0 << 3;
    QTest::newRow("coefficienti") << "FormatCoefficienti" << 1.0 << 3;
    QTest::newRow("rigidezze") << "FormatRigidezza" << 1.0 << 3;
}

void TestMainWindow::formattatori()
{
    QFETCH(QString, nome);
    QFETCH(double, fattore);
    QFETCH(int, decimali);
    MainWindow w;
    const QMap<QString, Formatter> tutti = {
        {"FormatPressione", w.FormatPressione()}, {"FormatForze", w.FormatForze()},
        {"FormatMomenti", w.FormatMomenti()}, {"FormatAngle", w.FormatAngle()},
        {"FormatLunghezza", w.FormatLunghezza()}, {"FormatCoordinate", w.FormatCoordinate()},
        {"FormatArea", w.FormatArea()}, {"FormatCarichi", w.FormatCarichi()},
        {"FormatCoefficienti", w.FormatCoefficienti()}, {"FormatRigidezza", w.FormatRigidezza()}};
    // value() returns a default Formatter for a name that is not in the map, so the names in the
    // data rows must match these keys exactly.
    const Formatter f = tutti.value(nome);
    QCOMPARE(f.factor, fattore);
    QCOMPARE(f.decimals, decimali);
    QCOMPARE(f.width, 0);
    QCOMPARE(f.maxValue, Formatter().maxValue);
    QCOMPARE(f.minValue, Formatter().minValue);
}

// The getter must hand out a copy. Changing that copy leaves the window at 2 decimals and factor
// 0.01, so 250 still reads 2.50, and it takes the setter to store the new values.
void TestMainWindow::formattatoreInCopia()
{
    MainWindow w;
    Formatter copia = w.FormatCoordinate();
    copia.decimals = 5;
    copia.factor = 7;
    QCOMPARE(w.FormatCoordinate().decimals, 2);
    QCOMPARE(w.FormatCoordinate().formatReal(250), QStringLiteral("2.50"));
    w.setFormatCoordinate(copia);
    QCOMPARE(w.FormatCoordinate().decimals, 5);
}

void TestMainWindow::caricoDefault()
{
    MainWindow w;
    TPolCar p(nullptr);
    p.PesoProprio = 0.25;
    p.CarichiPerm = 0.15;
    p.CarichiEser = 0.2;
    p.Descrizione = QStringLiteral("Solaio");
    p.colore = Qt::blue;
    p.psiSisma = 0.3;
    p.psiVento = 0.6;
    w.setCaricoDefault(&p);
    const DatiCaricoDefault& d = w.defaultCarico;
    QCOMPARE(d.G1, 0.25);
    QCOMPARE(d.G2, 0.15);
    QCOMPARE(d.Q, 0.2);
    QCOMPARE(d.tipo, QStringLiteral("Solaio"));
    QCOMPARE(d.colore, QColor(Qt::blue));
    QCOMPARE(d.psiSisma, 0.3);
    QCOMPARE(d.psiVento, 0.6);
}

void TestMainWindow::settoEFondazioneDefault()
{
    MainWindow w;
    Tsetto muro;
    muro.Ly = 0.45;
    muro.Lz = 2.7;
    muro.NumMat = 2;
    muro.vincolo = 1;
    muro.esterno = true;
    w.setSettoDefault(&muro);
    // Thickness is converted from metres to centimetres, 0.45 to 45, while the height is taken
    // over unchanged.
    QCOMPARE(w.SettoDefault().spessore, 45.0);
    QCOMPARE(w.SettoDefault().altezza, 2.7);
    QCOMPARE(w.SettoDefault().materiale, 2);
    QCOMPARE(w.SettoDefault().vincolo, 1);
    QVERIFY(w.SettoDefault().esterno);

    // A strip drawn after a wall changes width, height and material only.
    Tfondrec striscia;
    striscia.Ly = 1.2;
    striscia.Lz = 0.8;
    striscia.NumMat = 0;
    // This value and the next differ from the strip defaults of 2 and false, so the last two
    // checks would fail if they were copied.
    striscia.vincolo = 1;
    striscia.esterno = true;
    w.setFondazioneDefault(&striscia);
    QCOMPARE(w.defaultFondazione.spessore, 120.0);
    QCOMPARE(w.defaultFondazione.altezza, 0.8);
    QCOMPARE(w.defaultFondazione.materiale, 0);
    QCOMPARE(w.defaultFondazione.vincolo, 2);
    QVERIFY(!w.defaultFondazione.esterno);
}

// Each side is the page side in millimetres times the scale, divided by 10 to give centimetres,
// then held between 1000 and 5000. At 1:100, 190 mm gives 1900. At 1:20 the sides would be 380 and
// 554, so both rise to 1000; at 1:500 they would be 9500 and 13850, so both drop to 5000.
void TestMainWindow::rettangoloFoglio_data()
{
    QTest::addColumn<QSizeF>("paginaMm");
    QTest::addColumn<double>("scala");
    QTest::addColumn<QSizeF>("atteso");
    QTest::newRow("A4 a 1:100") << QSizeF(190, 277) << 100.0 << QSizeF(1900, 2770);
    QTest::newRow("piccolo: almeno 10 m") << QSizeF(190, 277) << 20.0 << QSizeF(1000, 1000);
    QTest::newRow("grande: al piu 50 m") << QSizeF(190, 277) << 500.0 << QSizeF(5000, 5000);
    // The two sides are limited independently: 100 mm lands exactly on the lower bound and 500 mm
    // exactly on the upper one.
    QTest::newRow("limiti esatti") << QSizeF(100, 500) << 100.0 << QSizeF(1000, 5000);
}

void TestMainWindow::rettangoloFoglio()
{
    QFETCH(QSizeF, paginaMm);
    QFETCH(double, scala);
    QFETCH(QSizeF, atteso);
    const QRectF r = rettangoloFoglioDaPagina(paginaMm, scala);
    // The rectangle starts at the origin and extends below it, whereas the sheet in the window has
    // its bottom edge there, as nuovaFinestra checks.
    QCOMPARE(r.topLeft(), QPointF(0, 0));
    QCOMPARE(r.size(), atteso);
}

void TestMainWindow::selettorePiani()
{
    MainWindow w;
    CustomGraphicFloor* secondo = aggiungiPiano(w, 6.0);
    CustomGraphicFloor* terzo = aggiungiPiano(w, 9.0);
    w.aggiornaMenuPiani();
    QCOMPARE(w.comboPiani->count(), 3);
    QCOMPARE(w.comboPiani->itemText(2), terzo->nome);
    // The entry carries the floor's index in the list, which is no longer the entry's own position
    // once an earlier floor has been deleted.
    QCOMPARE(w.comboPiani->itemData(2).toInt(), 2);

    // Choosing an entry makes its floor current and stacks it on top.
    w.comboPiani->setCurrentIndex(1);
    // The chosen floor goes to z 10000 and the others return to 0, so a floor that was current
    // before does not stay on top.
    QCOMPARE(w.pianoCorrente, 2);
    QCOMPARE(secondo->zValue(), 10000.0);
    QCOMPARE(w.piano(0)->zValue(), 0.0);
    QCOMPARE(terzo->zValue(), 0.0);

    // Refilling falls back to the first live floor.
    w.aggiornaMenuPiani();
    QCOMPARE(w.pianoCorrente, 1);
    QCOMPARE(w.comboPiani->currentIndex(), 0);
    QCOMPARE(w.piano(0)->zValue(), 10000.0);

    // An entry without data maps to the first floor of the list.
    w.changeLayer(-1);
    // A QComboBox reports index -1 when it is empty, so this is also what happens when no entry is
    // left to choose.
    QCOMPARE(w.pianoCorrente, 1);
}

void TestMainWindow::pianoCancellato()
{
    MainWindow w;
    CustomGraphicFloor* primo = w.piano(0);
    CustomGraphicFloor* secondo = aggiungiPiano(w, 6.0);
    aggiungiPiano(w, 9.0);
    w.aggiornaMenuPiani();
    // Both flags are cleared so that the checks below prove the deletion sets them.
    w.setWindowModified(false);
    w.daRicalcolare = false;

    // Soft delete: the floor stays in the list and in the scene, out of every count.
    w.cancellaPiano(0);
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Cancella piano"));
    QVERIFY(w.isWindowModified());
    QVERIFY(w.daRicalcolare);
    QCOMPARE(w.piani.size(), 3);
    QVERIFY(primo->scene() == w.scene);
    QVERIFY(primo->cancellato);
    QVERIFY(!primo->visibile);
    QVERIFY(!primo->isVisible());
    QCOMPARE(w.numPianiValidi(), 2);
    QCOMPARE(w.comboPiani->count(), 2);
    QCOMPARE(w.comboPiani->itemText(0), secondo->nome);
    // The deleted floor still takes number 1, so the first live floor is number 2.
    QCOMPARE(w.pianoCorrente, 2);

    // Undo brings it back into the selector, and the first live floor is current.
    w.comboPiani->setCurrentIndex(1);
    // The line above made floor 3 current, so the return to 1 after the undo is a real change.
    // Clearing the flags again shows that undo, too, marks the window modified and the results out
    // of date.
    w.setWindowModified(false);
    w.daRicalcolare = false;
    w.undoStack->undo();
    QVERIFY(!primo->cancellato);
    QVERIFY(primo->visibile);
    QVERIFY(primo->isVisible());
    QCOMPARE(w.comboPiani->count(), 3);
    QCOMPARE(w.pianoCorrente, 1);
    QVERIFY(w.isWindowModified());
    QVERIFY(w.daRicalcolare);

    w.undoStack->redo();
    QVERIFY(primo->cancellato);
    QCOMPARE(w.comboPiani->count(), 2);
}

// With no live floor left the current number falls back to 1, which then belongs to a deleted
// floor. Code that reads pianoCorrente can't take it as proof that a live floor exists.
void TestMainWindow::tuttiCancellati()
{
    MainWindow w;
    w.cancellaPiano(0);
    QCOMPARE(w.comboPiani->count(), 0);
    QCOMPARE(w.numPianiValidi(), 0);
    QCOMPARE(w.pianoCorrente, 1);
}

void TestMainWindow::visualizzazionePiani()
{
    MainWindow w;
    CustomGraphicFloor* primo = w.piano(0);
    CustomGraphicFloor* secondo = aggiungiPiano(w, 6.0);
    w.aggiornaMenuPiani();
    // Dimming and locking are on in a new window. The current floor is spared, and the other one
    // gets opacity 0.5 and is disabled.
    QCOMPARE(primo->opacity(), 1.0);
    QVERIFY(!primo->attenuato);
    QVERIFY(primo->isEnabled());
    QCOMPARE(secondo->opacity(), 0.5);
    QVERIFY(secondo->bloccato);
    QVERIFY(!secondo->isEnabled());
    QVERIFY(secondo->isVisible());

    // With dimming off, a floor dimmed by hand stays dimmed when the current floor changes.
    w.pianiAttenuati = false;
    w.pianiBloccati = false;
    primo->setAttenuato(true);
    w.comboPiani->setCurrentIndex(1);
    QVERIFY(primo->attenuato);
    QCOMPARE(primo->opacity(), 0.5);
    QVERIFY(primo->isEnabled());        // unlocking is left to the floors manager
    // Locked while it was in the background, the second floor stays disabled when it becomes
    // current with locking switched off.
    QVERIFY(!secondo->isEnabled());
}

void TestMainWindow::soloPianoAttivo()
{
    MainWindow w;
    CustomGraphicFloor* secondo = aggiungiPiano(w, 6.0);
    w.pianiSoloAttivo = true;
    w.aggiornaMenuPiani();
    QVERIFY(w.piano(0)->isVisible());
    QVERIFY(!secondo->isVisible());
    QVERIFY(!secondo->visibile);

    // Switching the setting off shows nothing by itself.
    w.pianiSoloAttivo = false;
    // The second floor was hidden while the setting was on. Choosing it makes it current, yet it
    // stays hidden, so the current floor is not necessarily a visible one.
    w.comboPiani->setCurrentIndex(1);
    QVERIFY(!secondo->isVisible());
    QCOMPARE(w.pianoCorrente, 2);
}

PILASTRIX_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
