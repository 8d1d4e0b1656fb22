/*
 * Edits the drawing scale, the sheet and the display and lock flags, which live in the document
 * window: InitDialog copies them into the form and must run before the form is read,
 * AccettaParametri checks the form and writes it back. The default file is applied to the window
 * and not to the fields, so InitDialog runs again after it. FileImpostazioni handles the bytes of
 * that file, FilePredefiniti its place on disk. Leaving a field stores the outcome of its check in
 * valido, which OK consults before AccettaParametri.
 */
#include "dialogs/project/dialogparametrigrafico.h"

#include <QDebug>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>

#include <cmath>

#include "app/impostapagina.h"
#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "dialogs/project/fileimpostazioni.h"
#include "dialogs/project/filepredefiniti.h"
#include "model/cserialize.h"
#include "model/gridrect.h"
#include "ui_dialogparametrigrafico.h"
#include "model/registro.h"

namespace {

// The position fields have no bounds of their own: AccettaParametri checks where the whole sheet
// ends up, with entroEstensione.
constexpr double illimitato = 1e99;
constexpr double latoMinimoCampo = 10;     // cm of paper, on leaving the field
constexpr double latoMinimo = 1;           // cm of paper, on OK
constexpr double latoMassimo = 10000;
// Looser than the 1 cm required on OK: 0.5 passes when the field is left and is refused by
// AccettaParametri.
constexpr double intervalloMinimoCampo = 0.1;  // cm
constexpr double intervalloMinimo = FileImpostazioni::intervalloMinimo;
constexpr double intervalloMassimo = FileImpostazioni::intervalloMassimo;

// A field shown from a stored value gives that value back while its text is
// untouched, not the rounding it shows.
bool leggi(QLineEdit* campo, const Formatter& formato, double minimo, double massimo, const QString& mostrato,
           double memorizzato, double& valore)
{
    if (!formato.lineEditToReal(campo, minimo, massimo, valore))
        return false;
    // With a format of two decimals a stored 21.004 shows as 21.00; without this the untouched
    // field would return 21 and a plain OK would resize the sheet.
    if (campo->text() == mostrato)
        valore = memorizzato;
    return true;
}

}  // namespace

DialogParametriGrafico::DialogParametriGrafico(QWidget* parent)
    : QDialog(parent), ui(new Ui_DialogParametriGrafico), mainWindow(qobject_cast<MainWindow*>(parent))
{
    Q_ASSERT(mainWindow);
    // setupUi connects the on_object_signal slots by name, so renaming a widget or a slot unhooks
    // it without a compile error.
    ui->setupUi(this);
}

DialogParametriGrafico::~DialogParametriGrafico()
{
    delete ui;
}

void DialogParametriGrafico::InitDialog()
{
    const MainWindow& w = *mainWindow;
    const Formatter coeff = w.FormatCoefficienti();
    const Formatter coord = w.FormatCoordinate();
    const QRectF r = w.foglio->rect();
    // "1: 100", not "1: 100.000", which an Italian reads as a hundred thousand.
    ui->scala->setText(QString::number(w.scalaDisegno, 'g', 10));
    // The sheet's rectangle is in plan centimetres, the fields in centimetres of paper: 2100 wide
    // at 1:100 shows as 21.
    ui->larghezzaFoglio->setText(coeff.formatReal(r.width() / w.scalaDisegno));
    ui->altezzaFoglio->setText(coeff.formatReal(r.height() / w.scalaDisegno));
    ui->xfoglio->setText(coord.formatReal(w.foglio->pos().x()));
    // The scene's y grows downwards and the field's upwards, hence the sign here and again when
    // AccettaParametri calls setPos.
    ui->yfoglio->setText(coord.formatReal(-w.foglio->pos().y()));
    ui->intervalloGriglia->setText(coord.formatReal(w.foglio->intervallo));
    ui->okNumSetti->setChecked(w.vediNumeriSetti);
    ui->okNumFondazioni->setChecked(w.vediNumeriFondazioni);
    ui->okFondazioni->setChecked(w.vediFondazioni);
    ui->okNumCarichi->setChecked(w.vediNumeriCarichi);
    ui->okretiniSetti->setChecked(w.vediRetiniSetti);
    ui->okretiniCarichi->setChecked(w.vediRetiniCarichi);
    ui->okgriglia->setChecked(w.vediGriglia);
    ui->okFoglioBloccato->setChecked(w.bloccoFoglio);
    ui->ElemGraficiBloccati->setChecked(w.bloccoElementiGrafici);
    ui->FondazioniBloccate->setChecked(w.bloccoFondazioni);
    // setText emits no editingFinished, so the outcome of a refused field would otherwise outlive
    // the text it judged and keep OK blocked.
    valido = true;
}

bool DialogParametriGrafico::AccettaParametri()
{
    MainWindow& w = *mainWindow;
    const Formatter coeff = w.FormatCoefficienti();
    const Formatter coord = w.FormatCoordinate();
    const QRectF r = w.foglio->rect();
    const QPointF p = w.foglio->pos();

    // Every entry is read before anything is applied: a refused one leaves
    // the scale, the sheet and the flags as they were.
    double scala = 0, larghezza = 0, altezza = 0, x = 0, y = 0, intervallo = 0;
    // The chain stops at the first field refused. The paper sides on show were worked out with the
    // window's scale, so w.scalaDisegno must still hold the old one here.
    if (!leggi(ui->scala, coeff, FileImpostazioni::scalaMinima, FileImpostazioni::scalaMassima,
               coeff.formatReal(w.scalaDisegno), w.scalaDisegno, scala)
        || !leggi(ui->larghezzaFoglio, coeff, latoMinimo, latoMassimo, coeff.formatReal(r.width() / w.scalaDisegno),
                  r.width() / w.scalaDisegno, larghezza)
        || !leggi(ui->altezzaFoglio, coeff, latoMinimo, latoMassimo, coeff.formatReal(r.height() / w.scalaDisegno),
                  r.height() / w.scalaDisegno, altezza)
        || !leggi(ui->xfoglio, coord, -illimitato, illimitato, coord.formatReal(p.x()), p.x(), x)
        || !leggi(ui->yfoglio, coord, -illimitato, illimitato, coord.formatReal(-p.y()), -p.y(), y)
        || !leggi(ui->intervalloGriglia, coord, intervalloMinimo, intervalloMassimo,
                  coord.formatReal(w.foglio->intervallo), w.foglio->intervallo, intervallo))
        return false;

    // Paper size times the scale; the untouched sheet keeps its own sides.
    const bool stessaCarta = scala == w.scalaDisegno;
    // Dividing a side by the scale and multiplying it back may alter its last bits, enough for the
    // byte comparison below to see a change. With a new scale the paper size stays and the plan
    // size follows: 21 cm goes from 2100 at 1:100 to 1050 at 1:50.
    const double W = stessaCarta && larghezza == r.width() / w.scalaDisegno ? r.width() : larghezza * scala;
    const double H = stessaCarta && altezza == r.height() / w.scalaDisegno ? r.height() : altezza * scala;
    // A sheet beyond the plan's range would make a project that no longer
    // opens and a drawing that no import reads back.
    if (!CSerialize::entroEstensione(QRectF(x, y, W * w.foglio->scale(), H * w.foglio->scale()))) {
        avvisa(QStringLiteral("Il foglio si estende oltre %1 km dall'origine").arg(CSerialize::estensioneMassima / 100000.0),
               QStringLiteral("Avvicinare il foglio all'origine o ridurne le dimensioni."));
        return false;
    }
    // Taken after the last check and before the first write, so that an OK that changes nothing
    // does not mark the document as modified.
    const QByteArray prima = FileImpostazioni::datiGrafico(w);

    w.scalaDisegno = scala;
    w.foglio->intervallo = intervallo;
    // The item's origin is the sheet's lower left corner: the rectangle rises from it to -H, so a
    // new height leaves that corner at the position typed.
    w.foglio->setRect(0, -H, W, H);
    qCDebug(registroDialoghi) << "foglio" << W << H;
    w.foglio->setPos(x, -y);
    w.vediNumeriSetti = ui->okNumSetti->isChecked();
    w.vediNumeriFondazioni = ui->okNumFondazioni->isChecked();
    w.vediFondazioni = ui->okFondazioni->isChecked();
    w.vediNumeriCarichi = ui->okNumCarichi->isChecked();
    w.vediRetiniSetti = ui->okretiniSetti->isChecked();
    w.vediRetiniCarichi = ui->okretiniCarichi->isChecked();
    w.vediGriglia = ui->okgriglia->isChecked();
    w.bloccoFoglio = ui->okFoglioBloccato->isChecked();
    w.bloccoElementiGrafici = ui->ElemGraficiBloccati->isChecked();
    w.bloccoFondazioni = ui->FondazioniBloccate->isChecked();
    FileImpostazioni::applicaFlagGrafici(w);
    if (FileImpostazioni::datiGrafico(w) != prima)
        w.setWindowModified(true);
    return true;
}

bool DialogParametriGrafico::salvaParametriDefault()
{
    if (!AccettaParametri()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Errore nei dati"),
                        QStringLiteral("Impossibile salvare i parametri del grafico"), QMessageBox::Ok, this);
        Messaggi::esegui(box);
        return false;
    }
    const QString percorso = FilePredefiniti::percorsoScrittura(FileImpostazioni::nomeGrafico);
    QString errore;
    // The settings are already in the window by now, and a failed write does not take them back.
    if (!FilePredefiniti::scrivi(percorso, FileImpostazioni::datiGrafico(*mainWindow), errore)) {
        avvisa(QStringLiteral("Impossibile salvare i parametri del grafico"),
               QStringLiteral("%1: %2").arg(percorso, errore));
        return false;
    }
    return true;
}

bool DialogParametriGrafico::leggiParametriDefault()
{
    const QString percorso = FilePredefiniti::percorsoLetturaImpostazioni(FileImpostazioni::nomeGrafico);
    QString errore;
    // The reason for a failure comes either from reading the file or from applicaGrafico, and both
    // leave it in errore for the box below.
    const auto esito = FilePredefiniti::leggiImpostazioni(
        percorso, FileImpostazioni::byteGrafico,
        [this](const QByteArray& dati, QString& e) { return FileImpostazioni::applicaGrafico(dati, *mainWindow, e); },
        errore);
    if (esito == FilePredefiniti::Esito::Letto) {
        // applicaGrafico restores the flags in the window alone; the items of the scene follow
        // here.
        FileImpostazioni::applicaFlagGrafici(*mainWindow);
        return true;
    }
    if (esito == FilePredefiniti::Esito::Assente)
        return false;
    avvisa(QStringLiteral("Impossibile leggere i parametri del grafico"),
           QStringLiteral("%1: %2. I parametri restano quelli di prima.").arg(percorso, errore));
    return false;
}

void DialogParametriGrafico::avvisa(const QString& testo, const QString& dettaglio)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Parametri Grafico"), testo, QMessageBox::Ok, this);
    box.setInformativeText(dettaglio);
    Messaggi::esegui(box);
}

// The number read is dropped and the outcome kept. A later field that passes sets valido back to
// true, so AccettaParametri has to read the whole form again.
void DialogParametriGrafico::controlla(QLineEdit* campo, const Formatter& formato, double minimo, double massimo)
{
    double valore = 0.0;
    valido = formato.lineEditToReal(campo, minimo, massimo, valore);
}

void DialogParametriGrafico::on_scala_editingFinished()
{
    controlla(ui->scala, mainWindow->FormatCoefficienti(), FileImpostazioni::scalaMinima,
              FileImpostazioni::scalaMassima);
}

void DialogParametriGrafico::on_larghezzaFoglio_editingFinished()
{
    controlla(ui->larghezzaFoglio, mainWindow->FormatCoefficienti(), latoMinimoCampo, latoMassimo);
}

void DialogParametriGrafico::on_altezzaFoglio_editingFinished()
{
    controlla(ui->altezzaFoglio, mainWindow->FormatCoefficienti(), latoMinimoCampo, latoMassimo);
}

void DialogParametriGrafico::on_xfoglio_editingFinished()
{
    controlla(ui->xfoglio, mainWindow->FormatCoordinate(), -illimitato, illimitato);
}

void DialogParametriGrafico::on_yfoglio_editingFinished()
{
    controlla(ui->yfoglio, mainWindow->FormatCoordinate(), -illimitato, illimitato);
}

void DialogParametriGrafico::on_intervalloGriglia_editingFinished()
{
    controlla(ui->intervalloGriglia, mainWindow->FormatCoordinate(), intervalloMinimoCampo, intervalloMassimo);
}

void DialogParametriGrafico::on_impostapagina_clicked()
{
    // The paper's own size, not the printable part of it; a cancelled page
    // setup leaves the fields alone.
    if (ImpostaPagina::esegui(mainWindow->printer, nullptr) != QDialog::Accepted)
        return;
    // An A4 page is 210 by 297 mm and fills in 21 and 29.7. fullRect follows the page orientation,
    // so landscape swaps the two.
    const QRectF carta = mainWindow->printer->pageLayout().fullRect(QPageLayout::Millimeter);
    const Formatter coeff = mainWindow->FormatCoefficienti();
    ui->larghezzaFoglio->setText(coeff.formatReal(carta.width() / 10));
    ui->altezzaFoglio->setText(coeff.formatReal(carta.height() / 10));
}

void DialogParametriGrafico::on_buttonBox_clicked(QAbstractButton* button)
{
    // A field still being edited finishes first and runs its own check;
    // Cancel closes without checking anything.
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::RejectRole)
        ui->buttonBox->setFocus(Qt::OtherFocusReason);
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        if (valido && AccettaParametri())
            accept();
        break;
    case QDialogButtonBox::Save:
        qCDebug(registroDialoghi) << "QDialogButtonBox::Save";
        if (salvaParametriDefault())
            accept();
        break;
    case QDialogButtonBox::Reset:
        qCDebug(registroDialoghi) << "QDialogButtonBox::Reset";
        // Goes back to the window's current values: typed text is dropped, but an earlier
        // RestoreDefaults is not undone.
        InitDialog();
        break;
    case QDialogButtonBox::RestoreDefaults:
        qCDebug(registroDialoghi) << "QDialogButtonBox::RestoreDefaults";
    {
        // The file is applied straight to the window, so a later Cancel does not bring the earlier
        // values back. These bytes tell whether the file changed anything.
        const QByteArray prima = FileImpostazioni::datiGrafico(*mainWindow);
        if (leggiParametriDefault() && FileImpostazioni::datiGrafico(*mainWindow) != prima)
            mainWindow->setWindowModified(true);
        // Runs after a failed read too, which drops the typed text and sets valido to true.
        InitDialog();
    }
        break;
    default:
        qCDebug(registroDialoghi) << button;
        reject();
        break;
    }
}
