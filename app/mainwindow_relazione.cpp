// "Relazione": the calculation report of the document in a window of its own.
#include "app/mainwindow.h"

#include "editor/scene.h"
#include "report/reportwindow.h"

void MainWindow::on_actionRelazione_triggered()
{
    if (daRicalcolare)
        FaiCalcoliNecessari();

    if (!finestraRelazione) {
        finestraRelazione = new ReportWindow(nullptr);
        finestraRelazione->scene = scene;
        // A top-level window of its own, so no parent takes it down: it
        // goes with the document window it reports on.
        connect(this, &QObject::destroyed, [finestra = finestraRelazione] { delete finestra.data(); });
    }
    finestraRelazione->nuovoReport();
    finestraRelazione->setWindowTitle(QStringLiteral("Risultati: ") + windowTitle());
    finestraRelazione->raise();
    finestraRelazione->show();
    finestraRelazione->activateWindow();
}
