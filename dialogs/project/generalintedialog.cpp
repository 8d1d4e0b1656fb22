/*
 * Edits the general data directly in the ordinary-masonry engine's record, through pointers handed
 * to the base class. The constructor registers the number fields and initDialog fills the widgets;
 * OK reads and checks all numbers first, then writes them with the texts, choices and flags.
 * Cancel closes without writing.
 */
#include "dialogs/project/generalintedialog.h"

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "ui_generalintedialog.h"

GeneraliNTEDialog::GeneraliNTEDialog(QWidget* parent)
    : GeneraliDialogBase(parent), ui(new Ui_GeneraliNTEDialog),
      generali(&mainWindow->calcoliOrdinaria->datiGenerali), formatoVento(1.0, 2, 0)
{
    // The widgets must exist before they are registered; setupUi also connects the on_buttonBox
    // slots by name.
    ui->setupUi(this);
    const Formatter& f = formatoTreDecimali;
    TGeneraliOrdNTE& g = *generali;
    // In the order OK reads them. Bounds on leaving the field, then on OK; no
    // spectrum factor or psi below 0 ever reaches the calculation.
    aggiungiCampo(ui->agslu, &g.agMax, f, 0, 10, 0, 10);
    aggiungiCampo(ui->agsle, &g.agMaxSLE, f, 0, 10, 0, 10);
    // A 0 passes on leaving the field, but OK refuses anything under 0.01.
    aggiungiCampo(ui->f0slu, &g.f0, f, 0, 10, 0.01, 10);
    aggiungiCampo(ui->f0sle, &g.f0SLE, f, 0, 10, 0, 10);
    aggiungiCampo(ui->tslu, &g.tcInizio, f, 0, 10, 0.01, 10);
    aggiungiCampo(ui->tsle, &g.tcInizioSLE, f, 0, 10, 0.01, 10);
    aggiungiCampo(ui->st, &g.st, f, 1, 4, 1, 10);
    aggiungiCampo(ui->q, &g.fs, f, 1, 10, 0.01, 10);
    aggiungiCampo(ui->smorzamento, &g.viscosita, f, 1, 100, -0.1, 100);
    aggiungiCampo(ui->psi, &g.psi, f, 0.01, 1, 0, 1);
    aggiungiCampo(ui->snellezza, &g.rappBH, f, 0, 1, 0, 1);
    aggiungiCampo(ui->fc, &g.gammaMord, f, 0.1, 2, 1, 2);
    // Shown through formatoVento, which also checks it on OK, instead of in the general format.
    aggiungiCampo(ui->vento, &g.PresVento, f, 0, 1000, formatoVento, 0, 1000, true);
    aggiungiCampo(ui->coeffsopravvento, &g.C1, f, 0, 10, 0, 1000);
    aggiungiCampo(ui->coeffsottovento, &g.C2, f, 0, 10, 0, 1000);
    aggiungiCampo(ui->psivento, &g.psiVento, f, 0, 1, 0, 1000);
    initDialog();
}

GeneraliNTEDialog::~GeneraliNTEDialog()
{
    delete ui;
}

void GeneraliNTEDialog::initDialog()
{
    const TGeneraliOrdNTE& g = *generali;
    ui->descrizione->setText(g.Descriz);
    mostraCampi();
    // A value other than 1 shows as nonlinear and is stored as 2 on OK.
    if (g.tipoCalcolo == 1)
        ui->lineare->setChecked(true);
    else
        ui->nonlineare->setChecked(true);
    if (g.vincolati)
        ui->vincolati->setChecked(true);
    else
        ui->svincolati->setChecked(true);
    ui->sismaverticale->setChecked(g.sismaVerticale != 0);
    // Zones and soils count from 1, items from 0: zone 3 selects item 2.
    selezionaIndice(ui->zona, g.zona - 1);
    selezionaIndice(ui->suolo, g.catSuolo - 1);
    selezionaTesto(ui->classemalta, g.classeMalta);
    valido = true;
}

void GeneraliNTEDialog::on_buttonBox_accepted()
{
    if (!pronto())
        return;
    QVector<double> letti;
    if (!leggiCampi(letti))
        return;

    // Taken after the last check that can refuse and before the first write, for concludi to
    // compare.
    const QByteArray prima = istantanea();
    TGeneraliOrdNTE& g = *generali;
    scriviCampi(letti);
    // An empty field leaves a null description null: nothing changed.
    if (ui->descrizione->text() != g.Descriz)
        g.Descriz = ui->descrizione->text();
    g.tipoCalcolo = ui->lineare->isChecked() ? 1 : 2;
    g.vincolati = ui->vincolati->isChecked();
    g.sismaVerticale = ui->sismaverticale->isChecked() ? 1 : 0;
    g.classeMalta = testoScelto(ui->classemalta, g.classeMalta);
    // With no item selected the old value survives: a stored 0 passes -1 as the fallback and comes
    // back as -1 + 1 = 0.
    g.zona = indiceScelto(ui->zona, g.zona - 1) + 1;
    g.catSuolo = indiceScelto(ui->suolo, g.catSuolo - 1) + 1;
    concludi(prima);
}

void GeneraliNTEDialog::on_buttonBox_rejected()
{
    done(QDialog::Rejected);
}
