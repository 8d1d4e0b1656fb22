// "Relazione": the calculation report of the document in a window of its own.
#include "app/mainwindow.h"

#include "app/areadilettura.h"
#include "app/settidacalcolare.h"
#include "editor/scene.h"
#include "report/reportwindow.h"

void MainWindow::on_actionRelazione_triggered()
{
    // A report of an empty building would be all zeros and a verdict.
    if (!settiDaCalcolare(*this))
        return;
    if (daRicalcolare)
        FaiCalcoliNecessari();

    if (!finestraRelazione) {
        finestraRelazione = new ReportWindow(nullptr);
        finestraRelazione->scene = scene;
        // A top-level window of its own, so no parent takes it down: it
        // goes with the document window it reports on.
        connect(this, &QObject::destroyed, [finestra = finestraRelazione] { delete finestra.data(); });
        // A report is read at length: most of the screen, centred on it.
        // Later requests keep whatever size the user has given it.
        apriInAreaDiLettura(finestraRelazione);
    }
    finestraRelazione->nuovoReport();
    finestraRelazione->setWindowTitle(QStringLiteral("Risultati: ") + windowTitle());
    finestraRelazione->raise();
    finestraRelazione->show();
    finestraRelazione->activateWindow();
}
