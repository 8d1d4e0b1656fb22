// View commands of the document window: zoom steps, fits and the snap step.
#include "app/mainwindow.h"

#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QToolBar>

#include "editor/scene.h"
#include "model/gridrect.h"
#include "model/tipoelemento.h"
#include "ui_mainwindow.h"

// scale() multiplies the current transform, so two presses show the plan four times larger, and
// one press of the opposite command (a factor of 0.5) undoes exactly one of them.
void MainWindow::on_piuAction_triggered()
{
    graphicsView->scale(2, 2);
    graphicsView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    ui->mainToolBar->setCursor(Qt::PointingHandCursor);
}

void MainWindow::on_menoAction_triggered()
{
    graphicsView->scale(0.5, 0.5);
}

void MainWindow::on_actionFoglio_triggered()
{
    // fitInView() wants scene coordinates, while rect() is in the sheet's own, hence the mapping.
    graphicsView->fitInView(foglio->mapRectToScene(foglio->rect()), Qt::KeepAspectRatio);
}

void MainWindow::on_actionSu_tutto_triggered()
{
    // Starts null, and uniting a null rectangle with another gives the other, so the origin does
    // not creep into the bounds.
    QRectF tutto;
    for (const QGraphicsItem* item : scene->items())
        if (item->isVisible())
            tutto |= item->sceneBoundingRect();
    // Covers a scene with nothing visible, and keeps a flat extent out of the divisions below.
    if (tutto.width() <= 0 || tutto.height() <= 0)
        return;
    // The part of the scene now in view, in scene units. The ratios are therefore relative to the
    // current zoom, as scale() needs: a view of 2000 x 1000 over a plan of 500 x 500 gives 4 and
    // 2.
    const QRectF vista = graphicsView->mapToScene(graphicsView->rect()).boundingRect();
    const double sx = vista.width() / tutto.width();
    const double sy = vista.height() / tutto.height();
    // The smaller ratio lets both sides fit; in that example 4 would cut the height.
    const double s = qMin(sx, sy);
    graphicsView->scale(s, s);
}

void MainWindow::on_actionNaturale_triggered()
{
    // 72 points per inch over 2.54 cm per inch: one scene cm at paper size.
    const double s = 28.346456 / scalaDisegno;
    // Back to the starting transform first: scale() multiplies, so a repeated command would
    // otherwise compound. At a drawing scale of 50 the factor is about 0.567.
    graphicsView->setTransform(trasformazioneIniziale);
    graphicsView->scale(s, s);
}

void MainWindow::on_actionZoom_finestra_triggered()
{
    // Only the mode changes here; the zoom itself is left to the scene.
    scene->setMode(Scene::ZoomFinestra);
}

void MainWindow::selectZoom_Finestra(bool checked)
{
    // setChecked() does not emit triggered(), so updating the mark cannot start the zoom mode
    // again.
    ui->actionZoom_finestra->setChecked(checked);
}

void MainWindow::on_actionZoom_Selezione_triggered()
{
    QRectF selezione;
    for (const QGraphicsItem* item : scene->selectedItems())
        if (item->type() != tipoDi(TipoElemento::GridRect))
            selezione |= item->sceneBoundingRect();
    if (selezione.isNull())
        return;
    graphicsView->fitInView(selezione, Qt::KeepAspectRatio);
}

void MainWindow::scegliPassoGriglia(QAction* azione, double passo)
{
    passoGriglia = passo;
    // Marks are set on the whole group, not just the chosen entry: the previous one is cleared,
    // and a checkable entry clicked twice, which Qt has just toggled off, is marked again. A step
    // of 0 belongs to the "Nessuna" entry.
    for (QAction* a : {ui->actionNessuna, ui->action1_cm, ui->action2_cm, ui->action5_cm,
                       ui->action10_cm, ui->action20_cm, ui->action50_cm, ui->action100_cm})
        a->setChecked(a == azione);
}

void MainWindow::on_actionNessuna_triggered() { scegliPassoGriglia(ui->actionNessuna, 0); }
void MainWindow::on_action1_cm_triggered() { scegliPassoGriglia(ui->action1_cm, 1); }
void MainWindow::on_action2_cm_triggered() { scegliPassoGriglia(ui->action2_cm, 2); }
void MainWindow::on_action5_cm_triggered() { scegliPassoGriglia(ui->action5_cm, 5); }
void MainWindow::on_action10_cm_triggered() { scegliPassoGriglia(ui->action10_cm, 10); }
void MainWindow::on_action20_cm_triggered() { scegliPassoGriglia(ui->action20_cm, 20); }
void MainWindow::on_action50_cm_triggered() { scegliPassoGriglia(ui->action50_cm, 50); }
void MainWindow::on_action100_cm_triggered() { scegliPassoGriglia(ui->action100_cm, 100); }
