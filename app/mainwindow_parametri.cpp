// The project parameter dialogs opened from the "Dati" and "Grafico" menus,
// and the user's default files read when a window is built.
#include "app/mainwindow.h"

#include "app/dialoghimodali.h"
#include "dialogs/project/dialogparametricolori.h"
#include "dialogs/project/dialogparametrigrafico.h"
#include "dialogs/project/generaliarmatadialog.h"
#include "dialogs/project/generalidebarmdialog.h"
#include "dialogs/project/generalintedialog.h"
#include "dialogs/project/materialidialog.h"
#include "dialogs/project/pianidialog.h"

// The dialogs are built here without being shown, just to read the default files through them. The
// inner scopes destroy each one before the next is built.
void MainWindow::leggiImpostazioniPredefinite()
{
    {
        materialiDialog materiali(this);
        materiali.leggiMaterialiDefault();
    }
    {
        DialogParametriGrafico grafico(this);
        grafico.leggiParametriDefault();
    }
    DialogParametriColori colori(this);
    colori.leggiParametriDefault();
}

void MainWindow::on_actionGestione_Piani_triggered()
{
    // Kept as a child of the window, which destroys it on closing.
    auto* dialogo = new pianiDialog(this);
    // The table is filled before the dialog appears. show() returns at once, so the window stays
    // usable meanwhile, unlike with the dialogs run through DialoghiModali::esegui.
    dialogo->initTable();
    DialoghiModali::annullaSenzaVerifiche(dialogo);
    dialogo->show();
}

void MainWindow::on_actionMateriali_triggered()
{
    materialiDialog dialogo(this);
    dialogo.initTable();
    DialoghiModali::esegui(dialogo);
}

void MainWindow::on_actionDati_generali_triggered()
{
    // The codes are those aggiustaMenu ticks in the menu: 2 ordinary masonry, 1 reinforced
    // masonry, 0 lightly reinforced concrete. Any other value opens nothing.
    switch (tipoStruttura) {
    case 2: {
        GeneraliNTEDialog dialogo(this);
        DialoghiModali::esegui(dialogo);
        break;
    }
    case 1: {
        GeneraliArmataDialog dialogo(this);
        DialoghiModali::esegui(dialogo);
        break;
    }
    case 0: {
        GeneraliDebArmDialog dialogo(this);
        DialoghiModali::esegui(dialogo);
        break;
    }
    default:
        break;
    }
}

void MainWindow::on_actionParametri_grafico_triggered()
{
    DialogParametriGrafico dialogo(this);
    // InitDialog has to come before esegui, which returns only once the dialog is closed.
    dialogo.InitDialog();
    DialoghiModali::esegui(dialogo);
}

void MainWindow::on_actionParametri_colori_triggered()
{
    DialogParametriColori dialogo(this);
    dialogo.initTable();
    DialoghiModali::esegui(dialogo);
}
