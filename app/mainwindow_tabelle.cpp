// The "Dati" entries that edit many elements at once: the walls and
// foundations tables, the structure tree and the copy of a floor.
#include "app/mainwindow.h"

#include "app/dialoghimodali.h"
#include "dialogs/elements/dialogcopiapiano.h"
#include "dialogs/elements/dialogstruttura.h"
#include "dialogs/elements/tabellafondazionidialog.h"
#include "dialogs/elements/tabellasettidialog.h"

void MainWindow::on_actionTabella_setti_triggered()
{
    TabellaSettiDialog d(this);
    d.initTable();
    DialoghiModali::esegui(d);
}

void MainWindow::on_actionTabella_fondazioni_triggered()
{
    TabellaFondazioniDialog d(this);
    d.initTable();
    DialoghiModali::esegui(d);
}

void MainWindow::on_actionStruttura_triggered()
{
    // Modeless and not kept: it lives, hidden once closed, until this
    // window goes, or until the items it lists are destroyed.
    auto* struttura = new DialogStruttura(this);
    struttura->initTree();
    DialoghiModali::annullaSenzaVerifiche(struttura);
    struttura->show();
}

void MainWindow::on_actionCopia_piano_triggered()
{
    DialogCopiaPiano d(this);
    DialoghiModali::esegui(d);
}
