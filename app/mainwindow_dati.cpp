// "Vedi i dati": the input-data listing of the document in a window of its own.
#include "app/mainwindow.h"

#include "app/areadilettura.h"
#include "editor/scene.h"
#include "listing/datiwindow.h"

void MainWindow::on_actionVedi_i_dati_triggered()
{
    if (!finestraDati) {
        finestraDati = new DatiWindow(nullptr);
        finestraDati->setWindowTitle(QStringLiteral("Report"));
        finestraDati->scene = scene;
        // A top-level window of its own, so no parent takes it down: it
        // goes with the document window it lists.
        connect(this, &QObject::destroyed, [finestra = finestraDati] { delete finestra.data(); });
        // Read at length like the report, and opened like it.
        apriInAreaDiLettura(finestraDati);
    }
    finestraDati->nuovoReport();
    finestraDati->setWindowTitle(QStringLiteral("Dati: ") + windowTitle());
    finestraDati->raise();
    finestraDati->show();
    finestraDati->activateWindow();
}
