/*
 * Edits the six-row colour scale of the ordinary calculation as a table of colours and thresholds.
 * initTable() copies the stored scale into the cells, edits stay there, and AccettaParametri()
 * writes the rows back together once the thresholds pass. A refused threshold is tracked by valido
 * and the remembered row and column, which the cell-change slot and the event filter use to lead
 * the user back. Save also writes the defaults file; restoring loads the default scale and refills
 * the table. initTable() must run before the table is used, since the constructor creates only the
 * sign cells.
 */
#include "dialogs/project/dialogparametricolori.h"

#include <QEvent>
#include <QHeaderView>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <QTimer>

#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "app/sceltacolore.h"
#include "dialogs/project/fileimpostazioni.h"
#include "dialogs/project/filepredefiniti.h"
#include "engine/pxcalcoliordinaria.h"
#include "ui_dialogparametricolori.h"
#include "model/registro.h"

#include <algorithm>

namespace {
// Column numbers, left to right. myCurrentCellChanged() relies on Soglia being the last, as it
// skips every column below it.
enum { Colore, Segno, Soglia };
constexpr int voci = 6;
}  // namespace

DialogParametriColori::DialogParametriColori(QWidget* parent)
    : QDialog(parent), ui(new Ui_DialogParametriColori), mainWindow(qobject_cast<MainWindow*>(parent))
{
    // The parent must be the main window: the formatters and the scale itself are reached through
    // it.
    Q_ASSERT(mainWindow);
    ui->setupUi(this);
    QTableWidget* t = ui->tableWidget;
    t->setRowCount(voci);
    t->setColumnCount(3);
    for (int i = 0; i < voci; ++i) {
        // Rows 0 to 4 read "<" and row 5 reads ">".
        auto* segno = new QTableWidgetItem(i < voci - 1 ? QStringLiteral("<") : QStringLiteral(">"));
        // Neither selectable nor editable: the sign is a fixed label.
        segno->setFlags(Qt::ItemIsEnabled);
        t->setItem(i, Segno, segno);
    }
    connect(t, &QTableWidget::itemChanged, this, &DialogParametriColori::myItemChanged);
    connect(t, &QTableWidget::currentCellChanged, this, &DialogParametriColori::myCurrentCellChanged);
    connect(t, &QTableWidget::itemPressed, this, &DialogParametriColori::myItemPressed);
    // The table's own clicks reach its viewport, never the dialog.
    installEventFilter(this);
    t->viewport()->installEventFilter(this);
}

DialogParametriColori::~DialogParametriColori()
{
    delete ui;
}

void DialogParametriColori::initTable()
{
    QTableWidget* t = ui->tableWidget;
    t->setHorizontalHeaderLabels({QStringLiteral("Colore setti"), QString(), QStringLiteral("Coefficiente sicurezza")});
    // Each column at least as wide as its header's text.
    const auto larghezza = [t](int colonna, int minima) {
        t->setColumnWidth(colonna, std::max(minima, t->horizontalHeader()->sectionSizeHint(colonna)));
    };
    larghezza(Colore, 180);
    larghezza(Segno, 30);
    larghezza(Soglia, 140);
    const Formatter coeff = mainWindow->FormatCoefficienti();
    const PXcalcoli::ScalaColori& scala = mainWindow->calcoliOrdinaria->scalaColori;
    // The stored scale is not checked again cell by cell while it is shown.
    riempimento = true;
    for (int i = 0; i < voci; ++i) {
        auto* colore = new QTableWidgetItem;
        colore->setBackground(scala[size_t(i)].colore);
        // Without the editable flag a press opens no text editor, leaving the colour picker of
        // myItemPressed() as the way to change the cell.
        colore->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        t->setItem(i, Colore, colore);
        t->setItem(i, Soglia, new QTableWidgetItem(coeff.formatReal(scala[size_t(i)].soglia)));
    }
    // Lowered only after the last row, because putting an item into the table already emits
    // itemChanged.
    riempimento = false;
    // Refilling discards the edits, so a refusal remembered from them must go as well.
    rigaRicordata = colonnaRicordata = -1;
    valido = true;
}

void DialogParametriColori::myItemPressed(QTableWidgetItem* item)
{
    if (!item || item->column() != Colore)
        return;
    const QColor prima = item->background().color();
    const QColor scelto = SceltaColore::scegli(prima, this);
    qCDebug(registroDialoghi) << "colore" << prima << scelto;
    // A picker closed without a choice gives an invalid colour, and the cell keeps its own. The
    // change stays in the table until AccettaParametri() stores it.
    if (scelto.isValid())
        item->setBackground(scelto);
}

void DialogParametriColori::myItemChanged(QTableWidgetItem* item)
{
    qCDebug(registroDialoghi) << "pressed myItemChanged";
    // Changing a swatch's background also arrives here, and only thresholds have a number to
    // check.
    if (riempimento || !item || item->column() != Soglia)
        return;
    double soglia = 0.0;
    // The flag follows the latest threshold edited: a good value lifts the refusal, a bad one
    // records its cell for the way back.
    valido = mainWindow->FormatCoefficienti().lineEditToReal(item, FileImpostazioni::sogliaMinima,
                                                              FileImpostazioni::sogliaMassima, soglia);
    if (!valido) {
        rigaRicordata = item->row();
        colonnaRicordata = Soglia;
    }
}

void DialogParametriColori::myCurrentCellChanged(int, int, int previousRow, int previousColumn)
{
    qCDebug(registroDialoghi) << "pressed myCurrentCellChanged";
    QTableWidget* t = ui->tableWidget;
    // The column test also covers the -1 Qt passes when there was no previous cell.
    if (valido || previousColumn < Soglia || !t->item(previousRow, previousColumn))
        return;
    if (rigaRicordata < 0) {
        rigaRicordata = previousRow;
        colonnaRicordata = previousColumn;
    }
    // The user goes back to the threshold that was refused.
    QTableWidgetItem* ricordata = t->item(rigaRicordata, colonnaRicordata);
    // Setting the current item would emit currentCellChanged and enter this slot again.
    const QSignalBlocker blocco(t);
    t->setCurrentItem(ricordata, QItemSelectionModel::Select | QItemSelectionModel::Current);
    t->editItem(ricordata);
}

bool DialogParametriColori::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == this) {
        qCDebug(registroDialoghi) << "Press";
    } else if (event->type() == QEvent::MouseButtonRelease) {
        qCDebug(registroDialoghi) << "Release";
        // After the table has handled the release itself, which may select
        // the cell under the pointer.
        if (!valido && rigaRicordata >= 0)
            QTimer::singleShot(0, this, &DialogParametriColori::riselezionaRicordata);
    }
    return QDialog::eventFilter(watched, event);
}

void DialogParametriColori::riselezionaRicordata()
{
    QTableWidget* t = ui->tableWidget;
    QTableWidgetItem* ricordata = t->item(rigaRicordata, colonnaRicordata);
    // The check is repeated because this runs from the event loop, after the release: by then the
    // threshold may have been accepted or the table refilled.
    if (valido || !ricordata)
        return;
    const QSignalBlocker blocco(t);
    // Clears what the click selected, so the refused threshold ends up as the sole selection.
    t->clearSelection();
    t->setCurrentItem(ricordata, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
}

bool DialogParametriColori::AccettaParametri()
{
    if (!valido)
        return false;
    QTableWidget* t = ui->tableWidget;
    const Formatter coeff = mainWindow->FormatCoefficienti();
    // Values are gathered here first, so a refusal at any row leaves the stored scale untouched.
    double soglie[voci] = {};
    for (int i = 0; i < voci; ++i) {
        valido = coeff.lineEditToReal(t->item(i, Soglia), FileImpostazioni::sogliaMinima,
                                      FileImpostazioni::sogliaMassima, soglie[i]);
        if (!valido) {
            t->setCurrentCell(i, Soglia);
            return false;
        }
        // Growth is strict: 1.0 followed by 1.0 is refused at the second row, and 1.0, 1.5, 1.2 at
        // the third.
        if (i > 0 && soglie[i - 1] >= soglie[i]) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Parametri colori"),
                            QStringLiteral("Coefficienti errati"), QMessageBox::Cancel);
            box.setInformativeText(QStringLiteral("I coefficienti devono essere crescenti"));
            Messaggi::esegui(box);
            // The user edits the threshold that did not grow; another check
            // clears the flag.
            valido = true;
            t->setCurrentCell(i, Soglia);
            return false;
        }
    }
    // Taken before the scale is overwritten, as ricolora() needs the old state to tell whether
    // anything changed.
    const QByteArray prima = FileImpostazioni::datiColori(*mainWindow);
    PXcalcoli::ScalaColori& scala = mainWindow->calcoliOrdinaria->scalaColori;
    for (int i = 0; i < voci; ++i)
        scala[size_t(i)] = {t->item(i, Colore)->background().color(), soglie[i]};
    ricolora(prima);
    return true;
}

void DialogParametriColori::ricolora(const QByteArray& prima)
{
    // Compares the serialized scales, so an OK that changes nothing neither marks the document
    // modified nor recolours it.
    if (FileImpostazioni::datiColori(*mainWindow) == prima)
        return;
    mainWindow->setWindowModified(true);
    mainWindow->calcoliOrdinaria->AggiornaColori();
}

bool DialogParametriColori::salvaParametriDefault()
{
    // Must come first: the file is written from the scale in the document, which this call has
    // just brought up to date with the table.
    if (!AccettaParametri()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Errore nei dati"),
                        QStringLiteral("Impossibile salvare la scala dei colori"), QMessageBox::Ok, this);
        Messaggi::esegui(box);
        return false;
    }
    const QString percorso = FilePredefiniti::percorsoScrittura(FileImpostazioni::nomeColori);
    QString errore;
    if (!FilePredefiniti::scrivi(percorso, FileImpostazioni::datiColori(*mainWindow), errore)) {
        avvisa(QStringLiteral("Impossibile salvare la scala dei colori"),
               QStringLiteral("%1: %2").arg(percorso, errore));
        return false;
    }
    return true;
}

bool DialogParametriColori::leggiParametriDefault()
{
    const QString percorso = FilePredefiniti::percorsoLetturaImpostazioni(FileImpostazioni::nomeColori);
    QString errore;
    const auto esito = FilePredefiniti::leggiImpostazioni(
        percorso, FileImpostazioni::byteColori,
        [this](const QByteArray& dati, QString& e) { return FileImpostazioni::applicaColori(dati, *mainWindow, e); },
        errore);
    if (esito == FilePredefiniti::Esito::Letto)
        return true;
    // Having no defaults file is not treated as an error, so no message appears.
    if (esito == FilePredefiniti::Esito::Assente)
        return false;
    avvisa(QStringLiteral("Impossibile leggere la scala dei colori"),
           QStringLiteral("%1: %2. La scala resta quella di prima.").arg(percorso, errore));
    return false;
}

void DialogParametriColori::avvisa(const QString& testo, const QString& dettaglio)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Parametri colori"), testo, QMessageBox::Ok, this);
    box.setInformativeText(dettaglio);
    Messaggi::esegui(box);
}

void DialogParametriColori::on_buttonBox_clicked(QAbstractButton* button)
{
    // A field still being edited finishes first and runs its own check;
    // Cancel closes without checking anything.
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::RejectRole)
        ui->buttonBox->setFocus(Qt::OtherFocusReason);
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        // A refusal keeps the dialog open on the threshold to correct.
        if (AccettaParametri())
            accept();
        break;
    case QDialogButtonBox::Save:
        qCDebug(registroDialoghi) << "QDialogButtonBox::Save";
        if (salvaParametriDefault())
            accept();
        break;
    case QDialogButtonBox::RestoreDefaults: {
        qCDebug(registroDialoghi) << "QDialogButtonBox::RestoreDefaults";
        // Loading writes straight into the document's scale, so the old state has to be saved
        // beforehand.
        const QByteArray prima = FileImpostazioni::datiColori(*mainWindow);
        if (leggiParametriDefault())
            ricolora(prima);
        // Runs even when nothing was loaded: the table then goes back to the document's scale,
        // dropping pending edits and any refusal.
        initTable();
        break;
    }
    default:
        qCDebug(registroDialoghi) << button;
        // Cancel ends here; table edits not yet accepted are dropped with the dialog, as they
        // never reached the scale.
        reject();
        break;
    }
}
