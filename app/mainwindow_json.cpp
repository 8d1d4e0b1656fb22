// The JSON project import of the "Importa" menu.
#include "app/mainwindow.h"

#include <QAction>

#include "model/importexportjson.h"
#include "ui_mainwindow.h"

// The three structure ticks are cleared before the import and set again from tipoStruttura
// afterwards, whatever readJson did, so an import that changes nothing brings back the tick of the
// current type.
void MainWindow::on_actionJSON_triggered()
{
    ImportExportJSON importatore(this);
    ui->actionCA_debolmente_armato->setChecked(false);
    ui->actionMuratura_armata->setChecked(false);
    ui->actionMuratura_ordinaria->setChecked(false);
    importatore.readJson();
    ui->actionCA_debolmente_armato->setChecked(tipoStruttura == 0);
    ui->actionMuratura_armata->setChecked(tipoStruttura == 1);
    ui->actionMuratura_ordinaria->setChecked(tipoStruttura == 2);
    daRicalcolare = true;
}
