/*
 * Edits many walls or strips at once in a table, one row per element, and applies the result as a
 * single undo step. The first rowCount() entries of listaElementi match the rows in order, with
 * null for a row whose element is not created yet; after them come the removed elements, hidden
 * but still in the scene. collegaTabella must run before initTable, which fills both sides. OK
 * validates every cell first, then creates, modifies and deletes inside one macro; other ways of
 * closing show the removed elements again.
 */
#include "dialogs/elements/tabellaelementidialog.h"

#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>
#include <QtMath>

#include <algorithm>

#include "app/mainwindow.h"
#include "dialogs/elements/assesetto.h"
#include "dialogs/elements/sceltamateriale.h"
#include "dialogs/elements/tablecombobox.h"
#include "editor/addcommand.h"
#include "editor/brushcombobox.h"
#include "editor/deletecommand.h"
#include "editor/listaretini.h"
#include "editor/modifycommand.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "model/registro.h"

namespace {
constexpr double illimitato = 1e99;
// Entry 3 of colonne must be the angle: it is shown in degrees and stored in radians, so
// riempiRiga and scriviElemento treat it apart.
constexpr int colonnaAngolo = 3;

// The hatch lives in the background role. Leaving out the editable flag keeps the user from typing
// into the cell.
QTableWidgetItem* nuovoRetino(const QBrush& brush)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::BackgroundRole, brush);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}
}  // namespace

// Recomputes the outline as if the editor were in select mode, by switching the scene's mode for
// the length of one call. An element outside a Scene has no mode to switch and is updated
// directly.
void contornoCentrato(Tsetto* elemento)
{
    // The outline follows the editor's mode; outside select mode it would
    // lie on one side, and a reversed strip would jump by its width.
    auto* s = dynamic_cast<Scene*>(elemento->scene());
    if (!s) {
        elemento->updateSelectionPolygon();
        return;
    }
    const Scene::Mode modo = s->mode;
    s->mode = Scene::Selezione;
    elemento->updateSelectionPolygon();
    // No path may leave between the switch and this line, or the editor would stay in select mode.
    s->mode = modo;
}

TabellaElementiDialog::TabellaElementiDialog(QWidget* parent)
    : QDialog(parent), mainWindow(qobject_cast<MainWindow*>(parent))
{
    Q_ASSERT(mainWindow);
    scene = mainWindow->scene;
}

// applicata keeps this from showing again the elements that OK has deleted.
TabellaElementiDialog::~TabellaElementiDialog()
{
    // A dialog ended without OK or Cancel (its caller simply returned)
    // still leaves nothing of a removal behind.
    if (!applicata)
        ripristinaRimossi();
}

// Call once, before any other method that uses the table, as nearly all of them use tabella
// without a check. aggiungi may be null.
void TabellaElementiDialog::collegaTabella(QTableWidget* t, QPushButton* aggiungi)
{
    tabella = t;
    pulsanteAggiungi = aggiungi;
    installEventFilter(this);
    connect(tabella, &QTableWidget::itemChanged, this, &TabellaElementiDialog::myItemChanged);
    connect(tabella, &QTableWidget::currentCellChanged, this, &TabellaElementiDialog::myCurrentCellChanged);
    connect(tabella, &QTableWidget::itemPressed, this, &TabellaElementiDialog::myItemPressed);
    rigaErrata = colonnaErrata = -1;
    valido = true;
}

// The numeric columns come first, then the element's own, then material and hatch: with 8 numeric
// and 2 own columns the material is column 10 and the hatch 11.
int TabellaElementiDialog::colonnaMateriale() const
{
    return colonne.size() + intestazioniProprie().size();
}

// Null when the cell holds no such combo; callers must test for it.
TableComboBox* TabellaElementiDialog::comboMateriale(int riga) const
{
    return qobject_cast<TableComboBox*>(tabella->cellWidget(riga, colonnaMateriale()));
}

void TabellaElementiDialog::initTable()
{
    QStringList intestazioni;
    for (const ColonnaNumero& c : qAsConst(colonne))
        intestazioni << c.intestazione;
    intestazioni << intestazioniProprie() << tr("Materiale") << tr("Retino");
    tabella->setColumnCount(intestazioni.size());
    tabella->setHorizontalHeaderLabels(intestazioni);
    tabella->setRowCount(0);
    impostaLarghezze();
    listaElementi.clear();
    valido = true;

    // Each pass adds one row and one list entry together, which sets up the match between row and
    // index that all later steps rely on.
    for (Tsetto* e : elementiVivi()) {
        const int riga = tabella->rowCount();
        tabella->insertRow(riga);
        listaElementi.append(e);

        // The stored size and centre are not kept in step with the axis by
        // every edit; the table shows, and so writes back, the axis's own.
        const QLineF asse = e->line();
        // These refreshed values stay in the element even if the dialog is cancelled. A half-width
        // of 20 scene units gives Ly = 0.40 m.
        e->Ly = 2 * e->semiLarghezza / 100;
        e->Lx = asse.length() / 100;
        // The ends are mapped to the scene so that the item's own position counts. Ends at (0, 0)
        // and (400, -200) give a centre of (200, -100), hence Xg = 2 and Yg = 1.
        const QPointF centro = (e->mapToScene(asse.p1()) + e->mapToScene(asse.p2())) / 2;
        e->Xg = centro.x() / 100;
        e->Yg = -centro.y() / 100;

        riempiRiga(riga, *e, angoloAsseInGradi(asse, true));
        // Elements selected in the plan start as selected rows, so Cancella acts on them at once.
        if (e->isSelected()) {
            tabella->setRangeSelected(QTableWidgetSelectionRange(riga, 0, riga, colonnaMateriale()), true);
        }
    }
    // Without a live floor a new row would have nowhere to go.
    if (pulsanteAggiungi)
        pulsanteAggiungi->setEnabled(padreNuovi() != nullptr);
}

// Reads each number through the column's member pointer, except the angle, which the caller
// supplies in degrees.
void TabellaElementiDialog::riempiRiga(int riga, const Tsetto& e, double gradi)
{
    for (int c = 0; c < colonne.size(); ++c) {
        const ColonnaNumero& col = colonne.at(c);
        const double valore = c == colonnaAngolo ? gradi : e.*(col.campo);
        tabella->setItem(riga, c, new QTableWidgetItem(col.formato.formatReal(valore)));
    }
    riempiColonneProprie(riga, e);
    mettiMateriale(riga, e.NumMat);
}

void TabellaElementiDialog::mettiMateriale(int riga, int indice)
{
    const bool esiste = indice >= 0 && indice < mainWindow->materiali.size();
    QTableWidgetItem* retino =
        nuovoRetino(brushMateriale(mainWindow->comboRetini, esiste ? mainWindow->materiali.at(indice) : nullptr));
    tabella->setItem(riga, colonnaRetino(), retino);
    // The table takes ownership of the hatch item through setItem and of the combo through
    // setCellWidget, so neither is deleted here.
    auto* combo = new TableComboBox(retino, mainWindow);
    // Adding the first entry makes the combo select index 0 by itself, before the wanted index or
    // -1 is set.
    riempiComboMateriali(combo, mainWindow->materiali, indice);
    // A material that no longer exists shows the plan's fallback hatch and
    // no current entry, rather than the first material's.
    if (!esiste)
        retino->setData(Qt::BackgroundRole, brushMateriale(mainWindow->comboRetini, nullptr));
    tabella->setCellWidget(riga, colonnaMateriale(), combo);
}

// Leaves the cell as the only selected one and opens its editor. If the cell has no item, the
// selection is cleared and nothing more happens.
void TabellaElementiDialog::SelectCell(int row, int column)
{
    tabella->clearSelection();
    QTableWidgetItem* item = tabella->item(row, column);
    if (!item)
        return;
    tabella->selectionModel()->select(tabella->model()->index(row, column), QItemSelectionModel::Select);
    tabella->editItem(item);
}

void TabellaElementiDialog::tornaACellaErrata()
{
    // The remembered row is -1 when there is none, and may lie past the end after rows were
    // removed.
    if (rigaErrata < 0 || rigaErrata >= tabella->rowCount())
        return;
    QTableWidgetItem* item = tabella->item(rigaErrata, colonnaErrata);
    if (!item)
        return;
    tabella->selectionModel()->select(tabella->model()->index(rigaErrata, colonnaErrata),
                                      QItemSelectionModel::SelectCurrent);
    tabella->editItem(item);
}

// Checks the cell just left, in the numeric columns only. The length format and open bounds serve
// for every column here; each column's own format and limits are applied by leggiTabella at OK.
void TabellaElementiDialog::myCurrentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (previousRow < 0 || previousColumn < 0 || previousColumn >= colonne.size())
        return;
    QTableWidgetItem* item = tabella->item(previousRow, previousColumn);
    if (!item)
        return;
    double valore = 0;
    valido = mainWindow->FormatLunghezza().lineEditToReal(item, -illimitato, illimitato, valore);
    if (valido)
        return;
    if (rigaErrata == -1) {
        rigaErrata = previousRow;
        colonnaErrata = previousColumn;
    }
    tornaACellaErrata();
}

void TabellaElementiDialog::myItemPressed(QTableWidgetItem*)
{
    qCDebug(registroDialoghi) << "pressed";
    // While the last check stands as failed, pressing any item leads back to the remembered cell.
    if (!valido)
        tornaACellaErrata();
}

void TabellaElementiDialog::myItemChanged(QTableWidgetItem*)
{
}

// Only logs mouse presses and releases; the base class's answer is returned, so no event is
// swallowed here.
bool TabellaElementiDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        qCDebug(registroDialoghi) << "Press";
    else if (event->type() == QEvent::MouseButtonRelease)
        qCDebug(registroDialoghi) << "Release";
    return QDialog::eventFilter(watched, event);
}

void TabellaElementiDialog::on_Aggiungi_clicked()
{
    if (!padreNuovi())
        return;
    const int riga = tabella->rowCount();
    // Inserted at the row's index, not appended, because removed elements sit at the end: with 3
    // rows and 2 removed, null goes to index 3 and the removed ones move to 4 and 5.
    listaElementi.insert(riga, nullptr);
    tabella->insertRow(riga);
    if (riga == 0) {
        // Nothing to copy: the window's defaults for a new element.
        Tsetto modello;
        // The model is a local that only supplies the cell contents; the real element is created
        // at OK.
        modelloPredefinito(modello);
        riempiRiga(riga, modello, 0.0);
        return;
    }
    // The last row is the one copied, whatever is selected. Its text is taken as it stands and
    // checked only at OK.
    const int sopra = riga - 1;
    for (int c = 0; c < colonne.size(); ++c) {
        const QTableWidgetItem* da = tabella->item(sopra, c);
        tabella->setItem(riga, c, new QTableWidgetItem(da ? da->text() : QString()));
    }
    copiaColonneProprie(sopra, riga);
    const TableComboBox* combo = comboMateriale(sopra);
    mettiMateriale(riga, combo ? combo->currentIndex() : -1);
}

void TabellaElementiDialog::on_Cancella_clicked()
{
    QList<int> righe;
    for (const QTableWidgetSelectionRange& r : tabella->selectedRanges()) {
        for (int riga = r.topRow(); riga <= r.bottomRow(); ++riga) {
            // Selected ranges can overlap, and a row must be removed only once.
            if (!righe.contains(riga))
                righe.append(riga);
        }
    }
    // From the bottom up, so that removing a row does not shift the ones still to go.
    std::sort(righe.begin(), righe.end(), std::greater<int>());
    for (int riga : qAsConst(righe)) {
        tabella->removeRow(riga);
        // Moving the element to the tail keeps rows and list aligned. With A B C D and rows 1 and
        // 3 selected, the list ends as A C D B, with two rows left.
        Tsetto* e = listaElementi.takeAt(riga);
        // A row added in this session has no element yet, so dropping its entry is enough.
        if (!e)
            continue;
        e->setVisible(false);
        e->cancellato = true;
        listaElementi.append(e);
    }
    // The remembered bad cell may have gone with its row.
    if (rigaErrata >= tabella->rowCount()) {
        rigaErrata = colonnaErrata = -1;
        valido = true;
    }
}

// Collects one vector of numbers per row. At the first refused cell it opens that cell for editing
// and returns false, with valori only partly filled.
bool TabellaElementiDialog::leggiTabella(QVector<QVector<double>>& valori)
{
    valori.clear();
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        QVector<double> valoriRiga(colonne.size());
        for (int c = 0; c < colonne.size(); ++c) {
            const ColonnaNumero& col = colonne.at(c);
            QTableWidgetItem* item = tabella->item(riga, c);
            // A cell without an item gets an empty one, so that there is something to check and to
            // select.
            if (!item)
                tabella->setItem(riga, c, item = new QTableWidgetItem);
            valido = col.formato.lineEditToReal(item, col.minimo, col.massimo, valoriRiga[c]);
            if (!valido) {
                SelectCell(riga, c);
                return false;
            }
        }
        valori.append(valoriRiga);
    }
    return true;
}

void TabellaElementiDialog::scriviElemento(Tsetto* e, int riga, const QVector<double>& valori)
{
    for (int c = 0; c < colonne.size(); ++c)
        e->*(colonne.at(c).campo) = valori.at(c);
    // Must follow the loop, which writes plain degrees into the field named by the angle column:
    // 90 becomes about 1.5708 here.
    e->angolo = qDegreesToRadians(valori.at(colonnaAngolo));
    e->semiLarghezza = e->Ly * 0.5 * 100;
    scriviColonneProprie(riga, e);
    if (const TableComboBox* combo = comboMateriale(riga))
        e->NumMat = materialeScelto(combo, mainWindow->materiali.size(), e->NumMat);

    const QPointF centro(100 * e->Xg, -100 * e->Yg);
    // Comes last because it is built from the centre, length and angle just stored; Lx = 4 gives a
    // half-length of 200 scene units.
    e->setLine(asseDaCentro(e, centro, e->Lx * 0.5 * 100, e->angolo, asseInvertito()));
}

void TabellaElementiDialog::on_buttonBox_accepted()
{
    if (!valido)
        return;
    // Every row is read before anything is written: a refused cell leaves
    // the model, and the undo stack, as they were.
    QVector<QVector<double>> valori;
    if (!leggiTabella(valori))
        return;
    CustomGraphicFloor* padre = padreNuovi();
    const int righe = tabella->rowCount();

    // Everything pushed until endMacro is undone and redone as one step.
    mainWindow->undoStack->beginMacro(testoMacro());
    QList<Tsetto*> creati;
    QList<QGraphicsItem*> daCancellare;
    for (int i = 0; i < listaElementi.size(); ++i) {
        Tsetto* e = listaElementi.at(i);
        if (!e) {
            if (!padre || i >= righe)
                continue;
            e = creaElemento(padre);
            listaElementi[i] = e;
            // push() runs the command at once, so the addition is carried out before e->scene() is
            // asked for below.
            mainWindow->undoStack->push(new AddCommand(e, scene, padre));
            creati.append(e);
        }
        e->setSelected(false);
        // Entries past the last row are the removed elements; they are gathered for one
        // DeleteCommand after the loop.
        if (i >= righe) {
            daCancellare.append(e);
            continue;
        }
        // Pushed before scriviElemento, so the command receives the element with its old values.
        mainWindow->undoStack->push(new ModifyCommand(e, e->scene()));
        scriviElemento(e, i, valori.at(i));
        // The outline depends on the axis and width just written, so it is recomputed after them.
        contornoCentrato(e);
    }
    if (!creati.isEmpty()) {
        // Numbering waits until all the new elements exist, and comes before their labels are
        // added.
        numera();
        for (Tsetto* e : qAsConst(creati))
            e->aggiungiEtichetta();
    }
    if (!daCancellare.isEmpty())
        mainWindow->undoStack->push(new DeleteCommand(scene, daCancellare));
    mainWindow->undoStack->endMacro();
    applicata = true;

    // The loop above deselected every element, so the table's selected rows now become the
    // selection in the plan.
    const QList<QTableWidgetSelectionRange> selezione = tabella->selectedRanges();
    for (const QTableWidgetSelectionRange& r : selezione) {
        for (int riga = r.bottomRow(); riga >= r.topRow(); --riga) {
            if (riga < righe && listaElementi.at(riga))
                listaElementi.at(riga)->setSelected(true);
        }
    }
    done(QDialog::Accepted);
}

void TabellaElementiDialog::on_buttonBox_rejected()
{
    done(QDialog::Rejected);
}

// Escape and the window's close button also end here through QDialog::reject(), so they restore
// removed elements just as Cancel does.
void TabellaElementiDialog::done(int r)
{
    if (r != QDialog::Accepted)
        ripristinaRimossi();
    QDialog::done(r);
}

// Shows the elements in the list's tail again and clears their mark. tabella is still null if
// collegaTabella never ran.
void TabellaElementiDialog::ripristinaRimossi()
{
    if (!tabella)
        return;
    for (int i = tabella->rowCount(); i < listaElementi.size(); ++i) {
        Tsetto* e = listaElementi.at(i);
        if (!e || !e->cancellato)
            continue;
        e->cancellato = false;
        e->setVisible(true);
    }
    // Cutting the tail makes a second call harmless: after Cancel, the destructor calls this again
    // and finds nothing to restore.
    listaElementi.resize(qMin(listaElementi.size(), tabella->rowCount()));
}
