/*
 * Lists the live floors in a table and writes the edited rows back into the window's floors.
 * `righe` ties each row to a floor index, so it has to grow and shrink together with the table's
 * rows. Confirming runs in passes: read the elevations, take a snapshot of the floors, write the
 * rows, then compare with the snapshot to decide whether the document is modified and the results
 * are stale.
 */
#include "dialogs/project/pianidialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSet>
#include <QTableWidgetItem>

#include <algorithm>
#include <cmath>

#include "app/mainwindow.h"
#include "dialogs/project/numerigenerali.h"
#include "editor/scene.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "ui_pianidialog.h"

namespace {

// The order matters: the check box columns run without a gap from Visibile to Interrato, and
// riempiRiga indexes its flags by the distance from Visibile. NumeroColonne must stay last to
// equal the column count.
enum Colonna { Nome, Quota, Visibile, Attenuato, Bloccato, Rigido, Interrato, NumeroColonne };

// Far beyond any building, near enough to keep every later sum finite.
constexpr double quotaMassima = 1e5;  // m
constexpr double altezzaInterpianoPredefinita = 3.0;  // m

// A floor added on top stands one storey above the last live floor, the
// storey repeating the one below it (or the first floor's own level); an
// elevation of 0 would put it under the building.
double quotaPianoSopra(const QVector<CustomGraphicFloor*>& piani)
{
    QVector<double> quote;
    for (const CustomGraphicFloor* p : piani)
        if (!p->cancellato)
            quote << p->quota;
    if (quote.isEmpty())
        return altezzaInterpianoPredefinita;
    const double ultima = quote.last();
    // Live floors at 0, 3 and 6.5 give a storey of 3.5 and a new floor at 10; a single floor at 4
    // gives 4 and 8.
    double interpiano = quote.size() > 1 ? ultima - quote.at(quote.size() - 2) : ultima;
    // Catches a single floor at 0 or a last floor not above the one before it. The negated test
    // also lets a NaN fall back to the default storey.
    if (!(interpiano > 0.0) || !std::isfinite(interpiano))
        interpiano = altezzaInterpianoPredefinita;
    const double quota = ultima + interpiano;
    // Past the limit the last floor's own elevation is repeated: 99999 + 3 exceeds 100000, so the
    // new floor gets 99999.
    return std::isfinite(quota) && quota <= quotaMassima ? quota : ultima;
}

QCheckBox* casella(QTableWidget* t, int riga, int colonna)
{
    // Null when the cell holds no check box; the accept slot relies on riempiRiga having put one
    // in each flag column.
    return qobject_cast<QCheckBox*>(t->cellWidget(riga, colonna));
}

// What the manager may change on a floor.
struct StatoPiano {
    QString nome;
    double quota;
    bool visibile, attenuato, bloccato, rigido, interrato;

    explicit StatoPiano(const CustomGraphicFloor* p)
        : nome(p->nome), quota(p->quota), visibile(p->visibile), attenuato(p->attenuato),
          bloccato(p->bloccato), rigido(p->rigido), interrato(p->interrato)
    {
    }
    // The calculation reads elevations, rigid floors and the below-ground flag.
    bool perCalcoloUguale(const StatoPiano& o) const
    {
        // Exact comparison of doubles works here because an unedited cell gives back the stored
        // elevation, not its rounded text.
        return quota == o.quota && rigido == o.rigido && interrato == o.interrato;
    }
    bool uguale(const StatoPiano& o) const
    {
        return perCalcoloUguale(o) && nome == o.nome && visibile == o.visibile && attenuato == o.attenuato
               && bloccato == o.bloccato;
    }
};

}  // namespace

pianiDialog::pianiDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui_pianiDialog), finestra(qobject_cast<MainWindow*>(parent))
{
    Q_ASSERT(finestra);
    ui->setupUi(this);
}

pianiDialog::~pianiDialog()
{
    // The widgets are children of the dialog and go with it; only the structure that points to
    // them is freed here.
    delete ui;
}

void pianiDialog::initTable()
{
    QTableWidget* t = ui->tableWidget;
    t->setColumnCount(NumeroColonne);
    t->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Quota"), QStringLiteral("Visibile"),
                                  QStringLiteral("Attenuato"), QStringLiteral("Bloccato"), QStringLiteral("Rigido"),
                                  QStringLiteral("Interrato")});
    // Rows and indices are both emptied first, so a repeated call rebuilds the table instead of
    // adding to it.
    righe.clear();
    t->setRowCount(0);
    for (int i = 0; i < finestra->piani.size(); ++i) {
        if (finestra->piani[i]->cancellato)
            continue;
        // Skipping deleted floors makes rows and indices differ: with floors 0, 1 and 2 and floor
        // 1 deleted, `righe` holds 0 and 2.
        righe.append(i);
        t->setRowCount(righe.size());
        riempiRiga(righe.size() - 1, i);
    }
    ui->altriPianiAttenuati->setChecked(finestra->pianiAttenuati);
    ui->altriPianiBloccati->setChecked(finestra->pianiBloccati);
    ui->visibileSoloAttivo->setChecked(finestra->pianiSoloAttivo);
}

void pianiDialog::riempiRiga(int riga, int indicePiano)
{
    const CustomGraphicFloor* p = finestra->piani.at(indicePiano);
    QTableWidget* t = ui->tableWidget;
    t->setItem(riga, Nome, new QTableWidgetItem(p->nome));
    t->setItem(riga, Quota, cellaNumero(p->quota));
    // Must list the flags in the order of the columns from Visibile to Interrato.
    const bool flag[] = {p->visibile, p->attenuato, p->bloccato, p->rigido, p->interrato};
    for (int c = Visibile; c <= Interrato; ++c) {
        auto* box = new QCheckBox;
        box->setChecked(flag[c - Visibile]);
        t->setCellWidget(riga, c, box);
    }
}

void pianiDialog::on_nuovoPiano_clicked()
{
    auto* p = new CustomGraphicFloor;
    p->quota = quotaPianoSopra(finestra->piani);
    // Taken before the append, when the list's size is still the index the new floor is about to
    // get.
    righe.append(finestra->piani.size());
    finestra->piani.append(p);
    finestra->scene->addItem(p);
    ui->tableWidget->setRowCount(righe.size());
    riempiRiga(righe.size() - 1, righe.last());
    finestra->setWindowModified(true);
    finestra->daRicalcolare = true;
}

void pianiDialog::on_cancellPiano_clicked()
{
    QTableWidget* t = ui->tableWidget;
    // A set, so that a row covered by more than one selected range is removed once.
    QSet<int> scelte;
    for (const QTableWidgetSelectionRange& r : t->selectedRanges())
        for (int riga = r.topRow(); riga <= r.bottomRow(); ++riga)
            scelte.insert(riga);
    QList<int> ordinate = scelte.values();
    // Highest row first, so a removal never shifts a row still to be handled: taking out row 1
    // before row 3 would turn row 3 into row 2.
    std::sort(ordinate.begin(), ordinate.end(), std::greater<int>());
    for (int riga : qAsConst(ordinate)) {
        const int indice = righe.at(riga);
        // A floor that is already deleted or no longer in the list just loses its row, without a
        // second deletion.
        if (indice >= 0 && indice < finestra->piani.size() && !finestra->piani[indice]->cancellato)
            finestra->cancellaPiano(indice);
        t->removeRow(riga);
        righe.removeAt(riga);
    }
}

void pianiDialog::on_buttonBox_accepted()
{
    QTableWidget* t = ui->tableWidget;
    // Rows whose floor went away meanwhile (an undo of the window) are left out.
    auto pianoDellaRiga = [this](int riga) -> CustomGraphicFloor* {
        const int i = righe.at(riga);
        if (i < 0 || i >= finestra->piani.size() || finestra->piani[i]->cancellato)
            return nullptr;
        return finestra->piani[i];
    };

    // Every elevation is read before anything is written: a refused one
    // leaves the floors as they are and the dialog open on its cell.
    const Formatter lunghezze = finestra->FormatLunghezza();
    // The zeros of rows without a live floor are never written, since the writing loop skips those
    // rows by the same test.
    QVector<double> quote(t->rowCount(), 0.0);
    for (int r = 0; r < t->rowCount(); ++r) {
        if (!pianoDellaRiga(r))
            continue;
        if (!leggiCellaNumero(t->item(r, Quota), lunghezze, -quotaMassima, quotaMassima, quote[r])) {
            t->setCurrentCell(r, Quota);
            return;
        }
    }

    // Deleted floors are included, so that position i here matches index i in `piani` when the two
    // are compared below.
    QVector<StatoPiano> prima;
    for (const CustomGraphicFloor* p : qAsConst(finestra->piani))
        prima.append(StatoPiano(p));
    const bool interratoPrima = finestra->calcoliOrdinaria->primoPianoInterrato;
    const bool opzioniPrima[] = {finestra->pianiAttenuati, finestra->pianiBloccati, finestra->pianiSoloAttivo};

    for (int r = 0; r < t->rowCount(); ++r) {
        CustomGraphicFloor* p = pianoDellaRiga(r);
        if (!p)
            continue;
        p->nome = t->item(r, Nome)->text();
        p->quota = quote[r];
        p->visibile = casella(t, r, Visibile)->isChecked();
        p->setVisible(p->visibile);
        p->setAttenuato(casella(t, r, Attenuato)->isChecked());
        p->bloccato = casella(t, r, Bloccato)->isChecked();
        // Qt sends no mouse events to a disabled item and disables its children with it, so the
        // lock covers what lies under the floor.
        p->setEnabled(!p->bloccato);
        p->cancellato = false;
        p->rigido = casella(t, r, Rigido)->isChecked();
        p->interrato = casella(t, r, Interrato)->isChecked();
        // The calculation keeps its own copy of this flag, taken from the floor in the first row;
        // without a live floor there the copy stays as it was.
        if (r == 0)
            finestra->calcoliOrdinaria->primoPianoInterrato = p->interrato;
    }
    finestra->pianiAttenuati = ui->altriPianiAttenuati->isChecked();
    finestra->pianiBloccati = ui->altriPianiBloccati->isChecked();
    finestra->pianiSoloAttivo = ui->visibileSoloAttivo->isChecked();
    finestra->aggiornaMenuPiani();

    bool modificato = finestra->pianiAttenuati != opzioniPrima[0] || finestra->pianiBloccati != opzioniPrima[1]
                      || finestra->pianiSoloAttivo != opzioniPrima[2];
    // Compared separately because the copy can change while no floor does, for instance when
    // another floor has become the first row after a deletion.
    bool perCalcolo = finestra->calcoliOrdinaria->primoPianoInterrato != interratoPrima;
    for (int i = 0; i < prima.size(); ++i) {
        const StatoPiano dopo(finestra->piani[i]);
        modificato = modificato || !dopo.uguale(prima[i]);
        perCalcolo = perCalcolo || !dopo.perCalcoloUguale(prima[i]);
    }
    if (modificato || perCalcolo)
        finestra->setWindowModified(true);
    if (perCalcolo) {
        finestra->daRicalcolare = true;
        finestra->scene->update();
    }
    accept();
}

void pianiDialog::on_buttonBox_rejected()
{
    reject();
}
