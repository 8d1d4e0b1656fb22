// "Vista 3D": the building in three dimensions, in a window of its own that
// the document keeps until it closes.
#include "app/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <Qt3DExtras/Qt3DWindow>

#include "app/dialoghimodali.h"
#include "view3d/dialogparametrivista3d.h"
#include "view3d/gl3dwindow.h"
#include "view3d/scenemodifier.h"

void MainWindow::on_actionVista_3D_2_triggered()
{
    // A window just built holds the plan as it stands: only a kept one is
    // rebuilt.
    const bool nuova = !finestra3D || !finestra3D->vista3D;
    if (nuova) {
        delete finestra3D.data();
        finestra3D = new gl3DWindow(scene);
        // Top-level like the report: it goes with the document window.
        connect(this, &QObject::destroyed, [finestra = finestra3D] { delete finestra.data(); });
        // No picker may keep a plan item that clearing the plan destroys.
        connect(this, &MainWindow::elementiDistrutti, finestra3D->modificatore, &SceneModifier::dimenticaElementi);
    }
    finestra3D->finestraVista->setWindowTitle(QStringLiteral("Vista 3D: ") + windowTitle());
    finestra3D->finestraVista->show();
    finestra3D->finestraVista->raise();
    if (!nuova)
        finestra3D->updateScene();
}

void MainWindow::on_actionAggiorna_Vista_3D_2_triggered()
{
    if (finestra3D && finestra3D->vista3D)
        finestra3D->updateScene();
}

void MainWindow::copiaVista3D()
{
    if (!finestra3D)
        return;
    // The view's own frame: a grab of the screen would take whatever window
    // covers it too.
    const QImage immagine = finestra3D->catturaFotogramma();
    if (!immagine.isNull())
        QApplication::clipboard()->setImage(immagine);
}

void MainWindow::affiancaFinestre()
{
    if (!finestra3D)
        return;
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    const int meta = schermo.width() / 2;
    move(0, 0);
    resize(meta, schermo.height());
    finestra3D->finestraVista->move(meta, 0);
    finestra3D->finestraVista->resize(meta, schermo.height());
}

void MainWindow::aggiornaCamera3D()
{
    if (finestra3D && finestra3D->modificatore)
        finestra3D->modificatore->setCameraUpdate();
}

void MainWindow::aggiornaLuce3D()
{
    if (finestra3D)
        finestra3D->luceUpdate();
}

void MainWindow::on_actionParametri_Camera_triggered()
{
    DialogParametriVista3D d(this);
    d.InitDialog();
    DialoghiModali::esegui(d);
}
