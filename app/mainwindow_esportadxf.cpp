/*
 * Runs the DWG-DXF export from the menu action to the file: one dialog picks the type and version,
 * a second the file name, then EsportazioneDxf writes it. Cancelling either dialog ends the export
 * silently, while a failure ends in a warning box.
 */
#include "app/mainwindow.h"

#include <QDir>
#include <QMessageBox>

#include "app/dialoghifile.h"
#include "app/dialoghimodali.h"
#include "app/messaggi.h"
#include "exchange/dialogexportdxfdwg.h"
#include "exchange/esportazionedxf.h"

void MainWindow::on_actionDWG_DXF_2_triggered()
{
    DialogExportDxfDwg dialogo;
    if (DialoghiModali::esegui(dialogo) != QDialog::Accepted)
        return;
    const int tipo = dialogo.getTipo();
    const int versione = dialogo.getVersione();
    const QString nome = EsportazioneDxf::conEstensione(DialoghiFile::salva(
        nullptr, EsportazioneDxf::titolo(tipo), QDir::homePath(), EsportazioneDxf::filtro(tipo)));
    // Cancelling is told by the empty name, so conEstensione must keep an empty name empty.
    if (nome.isEmpty())
        return;
    const QString errore = EsportazioneDxf::esporta(this, tipo, versione, nome);
    if (errore.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, tr("Esporta DWG-DXF"),
                    tr("Impossibile esportare il disegno %1").arg(QDir::toNativeSeparators(nome)), QMessageBox::Ok,
                    this);
    box.setInformativeText(errore);
    Messaggi::esegui(box);
}
