/*
 * Edits general calculation data kept partly in calcoliOrdinaria and partly in calcoliArmata. The
 * constructor ties each numeric field to the value it stands for, with its format and bounds;
 * initDialog shows the stored values, and OK reads the numeric fields before it writes anything.
 * The description, the check box and the combo boxes are handled one by one, outside that table.
 * The dialog keeps pointers into both engines' data, so these must outlive it.
 */
#include "dialogs/project/generaliarmatadialog.h"

#include "app/mainwindow.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "ui_generaliarmatadialog.h"

GeneraliArmataDialog::GeneraliArmataDialog(QWidget* parent)
    : GeneraliDialogBase(parent), ui(new Ui_GeneraliArmataDialog),
      generali(&mainWindow->calcoliOrdinaria->datiGenerali), armatura(&mainWindow->calcoliArmata->generaliArmata)
{
    ui->setupUi(this);
    const Formatter& f = formatoTreDecimali;
    const Formatter l = mainWindow->FormatLunghezza();
    TGeneraliOrdNTE& g = *generali;
    TGeneraliOrdNTC_MArm& a = *armatura;
    // In the order OK reads them. Bounds on leaving the field, then on OK; no
    // spectrum factor or psi below 0 ever reaches the calculation.
    aggiungiCampo(ui->agslu, &g.agMax, f, 0, 10, 0, 10);
    aggiungiCampo(ui->agsle, &g.agMaxSLE, f, 0, 10, 0, 10);
    aggiungiCampo(ui->f0slu, &g.f0, f, 0, 10, 0.01, 10);
    aggiungiCampo(ui->f0sle, &g.f0SLE, f, 0, 10, 0, 10);
    aggiungiCampo(ui->tslu, &g.tcInizio, f, 0, 10, 0.01, 10);
    aggiungiCampo(ui->tsle, &g.tcInizioSLE, f, 0, 10, 0.01, 10);
    // Here OK has the wider range: 6 is refused on leaving the field, yet lies within the bounds
    // used on OK.
    aggiungiCampo(ui->st, &g.st, f, 1, 4, 1, 10);
    aggiungiCampo(ui->q, &g.fs, f, 1, 10, 0.01, 10);
    aggiungiCampo(ui->psi, &g.psi, f, 0.01, 1, 0, 1);
    aggiungiCampo(ui->snellezza, &g.rappBH, f, 0, 1, 0, 1);
    aggiungiCampo(ui->fc, &g.gammaMord, f, 0.1, 2, 1, 2);
    aggiungiCampo(ui->tens_sner, &a.tens_sner, f, 0.1, 10000, 0.1, 10000);
    aggiungiCampo(ui->tens_calc, &g.tensioneCalcolo, f, 0.1, 10000, 0.1, 10000);
    // The calculation and the listing read the modulus typed here.
    aggiungiCampo(ui->mod_elas, &g.moduloElastico, f, 0.1, 10000000, 0.1, 10000000);
    aggiungiCampo(ui->dist_arma, &g.Copriferro, l, 0.1, 10000000, 0.1, 10000000);
    aggiungiCampo(ui->dist_fra, &a.dist_fra, l, 0.1, 10000000, 0.1, 10000000);
    // mostraCampi takes no arguments and relies on the fields registered above, so this call comes
    // last.
    initDialog();
}

GeneraliArmataDialog::~GeneraliArmataDialog()
{
    delete ui;
}

void GeneraliArmataDialog::initDialog()
{
    const TGeneraliOrdNTE& g = *generali;
    const TGeneraliOrdNTC_MArm& a = *armatura;
    ui->descrizione->setText(g.Descriz);
    mostraCampi();
    ui->sismaverticale->setChecked(g.sismaVerticale != 0);
    // Zone and soil category count from 1, the combo boxes from 0: zone 3 selects index 2, and OK
    // adds the 1 back.
    selezionaIndice(ui->zona, g.zona - 1);
    selezionaIndice(ui->suolo, g.catSuolo - 1);
    selezionaIndice(ui->diam_prin, indiceDiametro(a.diam_prin));
    selezionaIndice(ui->diam_oriz, indiceDiametro(a.diam_oriz));
    selezionaIndice(ui->num_ferri, indiceConteggio(a.num_ferri));
    selezionaTesto(ui->classemalta, g.classeMalta);
    valido = true;
}

void GeneraliArmataDialog::on_buttonBox_accepted()
{
    if (!pronto())
        return;
    QVector<double> letti;
    if (!leggiCampi(letti))
        return;

    // Taken after the last check that can refuse and before the first write: concludi needs the
    // state as it was.
    const QByteArray prima = istantanea();
    TGeneraliOrdNTE& g = *generali;
    TGeneraliOrdNTC_MArm& a = *armatura;
    scriviCampi(letti);
    // An empty field leaves a null description null: nothing changed.
    if (ui->descrizione->text() != g.Descriz)
        g.Descriz = ui->descrizione->text();
    g.sismaVerticale = ui->sismaverticale->isChecked() ? 1 : 0;
    g.classeMalta = testoScelto(ui->classemalta, g.classeMalta);
    g.zona = indiceScelto(ui->zona, g.zona - 1) + 1;
    g.catSuolo = indiceScelto(ui->suolo, g.catSuolo - 1) + 1;
    a.diam_prin = diametroScelto(ui->diam_prin, a.diam_prin);
    a.diam_oriz = diametroScelto(ui->diam_oriz, a.diam_oriz);
    // With nothing selected currentIndex is -1, and adding 1 would store 0; the old count stays
    // instead.
    if (ui->num_ferri->currentIndex() >= 0)
        a.num_ferri = ui->num_ferri->currentIndex() + 1;
    concludi(prima);
}

void GeneraliArmataDialog::on_buttonBox_rejected()
{
    // There is nothing to undo: in this class the data are written by on_buttonBox_accepted alone.
    done(QDialog::Rejected);
}
