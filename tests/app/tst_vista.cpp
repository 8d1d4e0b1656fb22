/*
 * Triggers the zoom and grid actions of a new window and compares the view's transform, or the
 * part of the scene it shows, before and after. Steps in and out are relative to the current
 * scale, while natural size and the fitting commands set it from the drawing scale or from a
 * rectangle. The fitting tests map the viewport back to scene coordinates, and that mapping
 * changes with the transform, so the moment it is read matters. The grid test also follows the
 * chosen step into the scene's snapping.
 */
#include <QAction>
#include <QGraphicsRectItem>
#include <QGraphicsView>

#include "app/mainwindow.h"
#include "editor/contenimentozoom.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/gridrect.h"
#include "testmain.h"
#include "ui_mainwindow.h"

class TestVista : public QObject
{
    Q_OBJECT

private slots:
    void piuMeno();
    void naturale();
    void passiGriglia_data();
    void passiGriglia();
    void zoomSelezione();
    void suTutto();
    void zoomFinestra();
    void foglio();
    void zoomContenuto();
};

void TestVista::piuMeno()
{
    MainWindow w;
    const QTransform prima = w.graphicsView->transform();
    w.ui->piuAction->trigger();
    // A step in doubles the scale and a step out halves it, so the pair returns to the start
    // without rounding error.
    QCOMPARE(w.graphicsView->transform().m11(), prima.m11() * 2);
    w.ui->menoAction->trigger();
    QCOMPARE(w.graphicsView->transform(), prima);
}

void TestVista::naturale()
{
    MainWindow w;
    w.ui->piuAction->trigger();
    w.ui->actionNaturale->trigger();
    const double a100 = w.graphicsView->transform().m11();
    QVERIFY(qAbs(a100 - 0.28346456) < 1e-9);
    // Natural size must not depend on the zoom before it: it is reached once from a step in and
    // once from a step out.
    w.ui->menoAction->trigger();
    w.ui->actionNaturale->trigger();
    QCOMPARE(w.graphicsView->transform().m11(), a100);
    // At 1:50 things are drawn twice as large as at 1:100, hence the factor of two.
    w.scalaDisegno = 50;
    w.ui->actionNaturale->trigger();
    QCOMPARE(w.graphicsView->transform().m11(), 2 * a100);
}

void TestVista::passiGriglia_data()
{
    QTest::addColumn<QString>("azione");
    QTest::addColumn<double>("passo");
    // The first column holds object names, which the test uses to find the actions. A step of zero
    // means no snapping.
    QTest::newRow("nessuna") << "actionNessuna" << 0.0;
    QTest::newRow("1") << "action1_cm" << 1.0;
    QTest::newRow("2") << "action2_cm" << 2.0;
    QTest::newRow("5") << "action5_cm" << 5.0;
    QTest::newRow("10") << "action10_cm" << 10.0;
    QTest::newRow("20") << "action20_cm" << 20.0;
    QTest::newRow("50") << "action50_cm" << 50.0;
    QTest::newRow("100") << "action100_cm" << 100.0;
}

void TestVista::passiGriglia()
{
    QFETCH(QString, azione);
    QFETCH(double, passo);
    MainWindow w;
    // Starting from 5 makes each of the other rows really change the step.
    w.ui->action5_cm->trigger();
    QCOMPARE(w.passoGriglia, 5.0);
    auto* a = w.findChild<QAction*>(azione);
    QVERIFY(a);
    a->trigger();
    QCOMPARE(w.passoGriglia, passo);
    int spuntate = 0;
    for (QAction* x : w.ui->menuGriglia->actions())
        spuntate += x->isChecked() ? 1 : 0;
    // The steps exclude one another, so choosing one must clear the check mark of the one before.
    QCOMPARE(spuntate, 1);
    QVERIFY(a->isChecked());
    // The editor snaps with the chosen step.
    QPointF p(34, -36);
    w.scene->gridSnap(p);
    // With a step of 20, 34 / 20 rounds to 2 and gives 40, and -36 gives -40. With 100 both go to
    // 0. A step of zero leaves the point alone and must not reach the division.
    QCOMPARE(p, passo > 0 ? QPointF(qRound(34 / passo) * passo, -qRound(36 / passo) * passo) : QPointF(34, -36));
}

void TestVista::zoomSelezione()
{
    MainWindow w;
    w.scene->setMode(Scene::Selezione);
    const QTransform prima = w.graphicsView->transform();
    // With nothing selected, the command must leave the view as it was.
    w.ui->actionZoom_Selezione->trigger();
    QCOMPARE(w.graphicsView->transform(), prima);

    auto* r = new QGraphicsRectItem(QRectF(0, -200, 400, 200), w.piano(0));
    r->setFlag(QGraphicsItem::ItemIsSelectable);
    r->setSelected(true);
    w.ui->actionZoom_Selezione->trigger();
    const QRectF visto = w.graphicsView->mapToScene(w.graphicsView->viewport()->rect()).boundingRect();
    QVERIFY(visto.contains(r->sceneBoundingRect()));
    // Fitted: the rectangle fills one direction of the view.
    QVERIFY(visto.width() < 1.2 * r->sceneBoundingRect().width()
            || visto.height() < 1.2 * r->sceneBoundingRect().height());
}

void TestVista::suTutto()
{
    MainWindow w;
    w.graphicsView->setTransform(QTransform());
    // Wider than the sheet, the camera line and the light together.
    auto* r = new QGraphicsRectItem(QRectF(-1000, -20000, 40000, 21000), w.piano(0));
    // Without an outline the item's bounds are exactly 40000 by 21000, the figures used below.
    r->setPen(Qt::NoPen);
    // Taken before the command and under the identity transform, so the view's size is in unscaled
    // pixels.
    const QRectF vista = w.graphicsView->mapToScene(w.graphicsView->rect()).boundingRect();
    w.ui->actionSu_tutto->trigger();
    // The smaller ratio lets both sides fit. A view of 800 by 600 would give 0.02 and 0.0286, so
    // 0.02 is used.
    const double s = qMin(vista.width() / 40000.0, vista.height() / 21000.0);
    QVERIFY(qAbs(w.graphicsView->transform().m11() - s) < 1e-3 * s + 1e-4);
}

void TestVista::zoomFinestra()
{
    MainWindow w;
    w.scene->setMode(Scene::Setti);
    w.ui->actionZoom_finestra->trigger();
    QCOMPARE(w.scene->mode, Scene::ZoomFinestra);
    // The interrupted mode is kept, so that drawing walls can be taken up again.
    QCOMPARE(w.scene->previousMode, Scene::Setti);
    w.selectZoom_Finestra(false);
    QVERIFY(!w.ui->actionZoom_finestra->isChecked());
}

void TestVista::foglio()
{
    MainWindow w;
    // Away from the origin, the sheet is found only if the command uses its position as well as
    // its size.
    w.foglio->setPos(700, -300);
    w.ui->piuAction->trigger();
    w.ui->actionFoglio->trigger();
    const QRectF foglio = w.foglio->sceneBoundingRect();
    const QRectF visto = w.graphicsView->mapToScene(w.graphicsView->viewport()->rect()).boundingRect();
    // Two units on each side are allowed to fall outside the view.
    QVERIFY(visto.contains(foglio.adjusted(2, 2, -2, -2)));
    QVERIFY(visto.width() < 1.1 * foglio.width() || visto.height() < 1.1 * foglio.height());
}

void TestVista::zoomContenuto()
{
    // A plan 1000 km wide (the widest a project holds), zoomed in step by
    // step in the shown window: the scroll bars' integers would overflow
    // past 2^31 pixels and divide by zero at the repaint; the zoom stops
    // short of that instead.
    MainWindow w;
    w.show();
    auto* lontano = new QGraphicsRectItem(0, -1e8, 1e8, 1e8, w.piani.first());
    Q_UNUSED(lontano);
    // Forty doublings multiply the scale by about 1.1e12, far past the limit, so the later steps
    // must be held back.
    for (int i = 0; i < 40; ++i)
        w.ui->piuAction->trigger();
    const QRectF r = w.graphicsView->transform().mapRect(w.graphicsView->sceneRect());
    QVERIFY(qMax(qAbs(r.left()), qAbs(r.right())) <= massimoPixelZoom * (1 + 1e-9));
    QVERIFY(qMax(qAbs(r.top()), qAbs(r.bottom())) <= massimoPixelZoom * (1 + 1e-9));
    // Stopping short must not mean refusing to zoom: at a scale of 1 this plan takes 1e8 pixels,
    // still below 2^31.
    QVERIFY(w.graphicsView->transform().m11() > 1.0);
    // Forces a repaint at the limit, where the overflow would show.
    w.grab();
    // A plan of ordinary size keeps every step.
    MainWindow piccola;
    const double prima = piccola.graphicsView->transform().m11();
    piccola.ui->piuAction->trigger();
    QCOMPARE(piccola.graphicsView->transform().m11(), 2 * prima);
}

PILASTRIX_TEST_MAIN(TestVista)
#include "tst_vista.moc"
