/*
 * Fills a form from one wall and, on OK, writes the values back and rebuilds the wall's axis.
 * initDialog must run first: it sets the wall and the two length formatters that the field checks
 * use. Each finished edit goes through controllaCampo, which overwrites one shared flag; OK stops
 * if that flag is false, then reads every field again before it touches the wall. The form works
 * in metres and degrees, while the axis and semiLarghezza use scene units of 1/100 m, with y
 * reversed.
 */
#include "dialogs/elements/parametrisettodialog.h"

#include <QtMath>

#include "app/mainwindow.h"
#include "dialogs/elements/assesetto.h"
#include "dialogs/elements/sceltamateriale.h"
#include "model/tsetto.h"
#include "ui_parametrisettodialog.h"

namespace {
constexpr double spessoreMinimo = 0.01;    // m
constexpr double lunghezzaMassima = 1e6;   // m
constexpr double altezzaMassima = 1e4;     // m
constexpr double angoloMassimo = 360.0;    // degrees
// Passed as the bounds of fields that have no practical limit, since lineEditToReal takes a
// minimum and a maximum.
constexpr double illimitato = 1e99;
constexpr int vincoloIncastro = 2;
constexpr int vincoloMensola = 1;
}  // namespace

ParametriSettoDialog::ParametriSettoDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui_ParametriSettoDialog), finestra(qobject_cast<MainWindow*>(parent))
{
    // finestra is null if the parent is not a MainWindow; this check exists only in builds with
    // assertions enabled.
    Q_ASSERT(finestra);
    ui->setupUi(this);
}

ParametriSettoDialog::~ParametriSettoDialog()
{
    delete ui;
}

void ParametriSettoDialog::initDialog(Tsetto* wall)
{
    setto = wall;
    // Text written by the first formatter is read back by the second, so the two must stay alike.
    formatVisualizza = Formatter(1.0, 2, 0);
    formatInserimento = Formatter(1.0, 2, 0);

    // From half-width in scene units to full width in metres: 15 gives 2 * 15 / 100 = 0.30.
    setto->Ly = 2 * setto->semiLarghezza / 100;
    setto->Lx = setto->line().length() / 100;
    const QPointF centro = centroCorpo(setto);
    setto->Xg = centro.x() / 100;
    // Scene y grows downwards and the form's y upwards: a centre at scene y -300 becomes 3.
    setto->Yg = -centro.y() / 100;

    ui->numsetto->setText(setto->nome);
    ui->spessore->setText(formatVisualizza.formatReal(setto->Ly));
    ui->lunghezza->setText(formatVisualizza.formatReal(setto->Lx));
    ui->Altezza->setText(formatVisualizza.formatReal(setto->Lz));
    ui->Angolo->setText(finestra->FormatAngle().formatReal(angoloAsseInGradi(setto->line(), true)));
    ui->X0->setText(formatVisualizza.formatReal(setto->Xg));
    ui->Y0->setText(formatVisualizza.formatReal(setto->Yg));
    ui->Risega->setText(formatVisualizza.formatReal(setto->risega));
    const Formatter pressione = finestra->FormatPressione();
    ui->Pressione_esercizio->setText(pressione.formatReal(setto->PrEsercizio));
    ui->Pressione_permanenti->setText(pressione.formatReal(setto->PrPermanente));
    const Formatter forze = finestra->FormatForze();
    ui->Forza_resistente->setText(forze.formatReal(setto->ForzaSuperioreResistente));
    ui->Forza_spingente->setText(forze.formatReal(setto->ForzaSuperioreSpingente));

    // Painted here as well as from the combo's slot: with no materials the combo stays at -1 and
    // signals no change.
    mostraRetinoMateriale(ui->retino, finestra, setto->NumMat);
    riempiComboMateriali(ui->comboBox, finestra->materiali, setto->NumMat);

    // Any value other than 2 shows as Mensola, so OK then stores 1 for it.
    if (setto->vincolo == vincoloIncastro)
        ui->radioButtonIncastro->setChecked(true);
    else
        ui->radioButtonMensola->setChecked(true);
    ui->checkmuroesterno->setChecked(setto->esterno);
    valido = true;
}

void ParametriSettoDialog::on_buttonBox_accepted()
{
    // A field still being edited finishes first and runs its own check.
    ui->buttonBox->setFocus(Qt::OtherFocusReason);
    // The flag tells only about the field checked last, so it is just an early refusal; the full
    // reading below decides.
    if (!valido || !setto)
        return;

    const Formatter angolo = finestra->FormatAngle();
    const Formatter pressione = finestra->FormatPressione();
    const Formatter forze = finestra->FormatForze();
    double spessore = 0, lunghezza = 0, altezza = 0, gradi = 0, x0 = 0, y0 = 0, risega = 0;
    double permanenti = 0, esercizio = 0, resistente = 0, spingente = 0;
    // Every field is read before anything is written, so a refused value
    // leaves the wall exactly as initDialog left it.
    const bool letti =
        formatInserimento.lineEditToReal(ui->spessore, spessoreMinimo, lunghezzaMassima, spessore)
        && formatInserimento.lineEditToReal(ui->lunghezza, spessoreMinimo, lunghezzaMassima, lunghezza)
        && formatInserimento.lineEditToReal(ui->Altezza, spessoreMinimo, altezzaMassima, altezza)
        && angolo.lineEditToReal(ui->Angolo, -angoloMassimo, angoloMassimo, gradi)
        && formatInserimento.lineEditToReal(ui->X0, -illimitato, illimitato, x0)
        && formatInserimento.lineEditToReal(ui->Y0, -illimitato, illimitato, y0)
        && formatInserimento.lineEditToReal(ui->Risega, -illimitato, illimitato, risega)
        && pressione.lineEditToReal(ui->Pressione_permanenti, -illimitato, illimitato, permanenti)
        && pressione.lineEditToReal(ui->Pressione_esercizio, -illimitato, illimitato, esercizio)
        && forze.lineEditToReal(ui->Forza_resistente, -illimitato, illimitato, resistente)
        && forze.lineEditToReal(ui->Forza_spingente, -illimitato, illimitato, spingente);
    // The chain stops at the first refused field, so the values after it are still 0 and must not
    // be used.
    if (!letti)
        return;

    setto->Ly = spessore;
    setto->Lx = lunghezza;
    setto->Lz = altezza;
    setto->angolo = qDegreesToRadians(gradi);
    setto->Xg = x0;
    setto->Yg = y0;
    setto->risega = risega;
    setto->PrPermanente = permanenti;
    setto->PrEsercizio = esercizio;
    setto->ForzaSuperioreResistente = resistente;
    setto->ForzaSuperioreSpingente = spingente;
    // Back to a half-width in scene units: 0.30 m gives 15.
    setto->semiLarghezza = setto->Ly * 0.5 * 100;
    setto->vincolo = ui->radioButtonIncastro->isChecked() ? vincoloIncastro : vincoloMensola;
    setto->esterno = ui->checkmuroesterno->isChecked();
    setto->NumMat = materialeScelto(ui->comboBox, finestra->materiali.size(), setto->NumMat);

    // The axis goes through the body's centre, along the typed angle.
    const QPointF centro(100 * setto->Xg, -100 * setto->Yg);
    // Needs the fields above already written: Lx = 4 gives a half-length of 200, and a centre of
    // (2, 3) m lies at (200, -300) in the scene.
    setto->setLine(asseDaCentro(setto, centro, setto->Lx * 0.5 * 100, setto->angolo, false));

    finestra->setWindowModified(true);
    finestra->daRicalcolare = true;
    done(QDialog::Accepted);
}

void ParametriSettoDialog::on_buttonBox_rejected()
{
    done(QDialog::Rejected);
}

void ParametriSettoDialog::on_comboBox_currentIndexChanged(int index)
{
    // An index of -1 also arrives here, when the combo is cleared for filling. Only the preview
    // changes; NumMat waits for OK.
    mostraRetinoMateriale(ui->retino, finestra, index);
}

void ParametriSettoDialog::controllaCampo(QLineEdit* campo, const Formatter& formato, double minimo,
                                          double massimo)
{
    double valore = 0;
    // The number read is dropped, as OK reads the field again. A valid field checked after a bad
    // one sets the flag back to true.
    valido = formato.lineEditToReal(campo, minimo, massimo, valore);
}

void ParametriSettoDialog::on_spessore_editingFinished()
{
    controllaCampo(ui->spessore, formatInserimento, spessoreMinimo, lunghezzaMassima);
}

void ParametriSettoDialog::on_lunghezza_editingFinished()
{
    controllaCampo(ui->lunghezza, formatInserimento, spessoreMinimo, lunghezzaMassima);
}

void ParametriSettoDialog::on_Altezza_editingFinished()
{
    controllaCampo(ui->Altezza, formatInserimento, spessoreMinimo, altezzaMassima);
}

void ParametriSettoDialog::on_Angolo_editingFinished()
{
    controllaCampo(ui->Angolo, finestra->FormatAngle(), -angoloMassimo, angoloMassimo);
}

void ParametriSettoDialog::on_X0_editingFinished()
{
    controllaCampo(ui->X0, formatInserimento, -illimitato, illimitato);
}

void ParametriSettoDialog::on_Y0_editingFinished()
{
    controllaCampo(ui->Y0, formatInserimento, -illimitato, illimitato);
}

void ParametriSettoDialog::on_Risega_editingFinished()
{
    controllaCampo(ui->Risega, formatInserimento, -illimitato, illimitato);
}

void ParametriSettoDialog::on_Pressione_permanenti_editingFinished()
{
    // The window's format is asked for again at each check; initDialog wrote the text with the
    // same one.
    controllaCampo(ui->Pressione_permanenti, finestra->FormatPressione(), -illimitato, illimitato);
}

void ParametriSettoDialog::on_Pressione_esercizio_editingFinished()
{
    controllaCampo(ui->Pressione_esercizio, finestra->FormatPressione(), -illimitato, illimitato);
}

// The forces' own checks refuse a negative value, which OK alone would take.
void ParametriSettoDialog::on_Forza_spingente_editingFinished()
{
    controllaCampo(ui->Forza_spingente, finestra->FormatForze(), 0, illimitato);
}

void ParametriSettoDialog::on_Forza_resistente_editingFinished()
{
    controllaCampo(ui->Forza_resistente, finestra->FormatForze(), 0, illimitato);
}
