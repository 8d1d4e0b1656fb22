/*
 * Edits the window's materials in a table and replaces the whole list only after every value and
 * every index in use has been checked. Rows and the default-materials file both become a list of
 * new records, which usiMaterialiPersi checks against the elements and sostituisci then installs,
 * taking ownership. Each row remembers the index it came from, which is how a removed or shifted
 * material is noticed. The document is marked as modified only when the installed list differs
 * from the old one.
 */
#include "dialogs/project/materialidialog.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDebug>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTableWidgetItem>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "dialogs/project/filepredefiniti.h"
#include "dialogs/project/materialiinuso.h"
#include "dialogs/project/numerigenerali.h"
#include "editor/brushcombobox.h"
#include "editor/scene.h"
#include "model/letturacontrollata.h"
#include "model/tmateriale.h"
#include "ui_materialidialog.h"
#include "model/registro.h"

using LetturaControllata::Campo;

const QString materialiDialog::nomeFile = QStringLiteral("materiali.pltmat");

namespace {

// The columns from G to GammaM must stay contiguous and in the order of valori, intervalli and
// nomiValori, which are indexed by column minus G. Densita is column 8, so it uses entry 8 - 2 =
// 6, Pesospec. NumeroColonne stays last, where it equals the number of columns, 12.
enum Colonna { Descrizione, Retino, G, E, Fbk, Fvk, Fvk0, Fk, Densita, Duttilita, GammaM, Irregolare, NumeroColonne };

// The column of each value of the record, in stream order.
double Tmateriale::*const valori[] = {&Tmateriale::G,  &Tmateriale::E,        &Tmateriale::fbk,
                                      &Tmateriale::fvk, &Tmateriale::fvk0,    &Tmateriale::fk,
                                      &Tmateriale::Pesospec, &Tmateriale::duttil, &Tmateriale::gammaEmme};

// The physical range of each value, in the record's units (t/m2, t/m3),
// in stream order: moduli above zero and up to those of steel, strengths up
// to ten times the strongest masonry unit, a density up to that of the
// heaviest metals, a ductility and a material factor from 1 (NTC 4.5.6.1)
// to a tenfold margin. The table and the default-materials file take
// nothing else, so a file the table saved always reads back.
struct Intervallo {
    double minimo, massimo;
    // When true the minimum itself is refused, as for a modulus of 0.
    bool minimoEscluso;
};
constexpr Intervallo intervalli[] = {
    {0.0, 1e7, true},   // G
    {0.0, 3e7, true},   // E
    {0.0, 1e5, false},  // fbk
    {0.0, 1e5, false},  // fvk
    {0.0, 1e5, false},  // fvk0
    {0.0, 1e5, false},  // fk
    {0.0, 25.0, true},  // density
    {1.0, 10.0, false}, // ductility
    {1.0, 10.0, false}, // gamma m
};
const char* const nomiValori[] = {"G", "E", "fbk", "fvk", "fvk0", "fk", "Densità", "Duttilità", "Gamma m"};

// NaN fails these comparisons and infinity exceeds the maximum, so neither gets through.
bool entroIntervallo(double v, const Intervallo& i)
{
    return (i.minimoEscluso ? v > i.minimo : v >= i.minimo) && v <= i.massimo;
}

// The first value of the record outside its range, by its column's name;
// empty when every value is sound.
QString valoreFuoriIntervallo(const Tmateriale& m)
{
    // Stops at the first bad value; a ductility of 0.5 is reported as not lying between 1 and 10.
    for (int k = 0; k < int(std::size(intervalli)); ++k) {
        const Intervallo& i = intervalli[k];
        const double v = m.*valori[k];
        if (!entroIntervallo(v, i))
            return QStringLiteral("%1 = %2 non è compreso fra %3 e %4%5")
                .arg(QString::fromUtf8(nomiValori[k]))
                .arg(v)
                .arg(i.minimo)
                .arg(i.massimo)
                .arg(i.minimoEscluso ? QStringLiteral(" (escluso %1)").arg(i.minimo) : QString());
    }
    // The table shows this value as a check box, which has no place for a third state.
    if (m.tipoMuratura != 0 && m.tipoMuratura != 1)
        return QStringLiteral("Irregolare = %1 non è 0 né 1").arg(m.tipoMuratura);
    // There is no upper limit here: an index beyond the combo's items is kept by riempiRiga as a
    // property of the combo.
    if (m.retino < 0)
        return QStringLiteral("Retino = %1 non è un retino").arg(m.retino);
    return QString();
}

// Where a row came from: its index in the list the table was filled from,
// -1 for a row added by "+".
constexpr int ruoloOrigine = Qt::UserRole;
// The hatch a row had, kept when its combo shows none.
constexpr char proprietaRetino[] = "retinoOriginale";

// A record takes 82 bytes with an empty description; a file holds at least one.
constexpr qint64 minimoRecord = 4 + 2 + 9 * 8 + 4;
// 64 * 1,048,576 = 67,108,864 bytes, room for over 800,000 records of the minimum size.
constexpr qint64 massimoFile = qint64(64) << 20;

// Numbers are compared exactly, so the smallest change to one counts as a difference.
bool uguali(const Tmateriale& a, const Tmateriale& b)
{
    if (a.nome != b.nome || a.retino != b.retino || a.tipoMuratura != b.tipoMuratura)
        return false;
    for (double Tmateriale::*v : valori)
        if (a.*v != b.*v)
            return false;
    return true;
}

// Position matters: the same materials in another order make a different list, because elements
// refer to them by index.
bool listeUguali(const QVector<Tmateriale*>& a, const QVector<Tmateriale*>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!uguali(*a[i], *b[i]))
            return false;
    return true;
}

// The records of a default-materials file, or an empty list and the reason.
QVector<Tmateriale*> leggiRecord(const QByteArray& dati, QString& errore)
{
    // The caller owns the returned records and must delete them or pass them to sostituisci. An
    // empty result always comes with a reason in errore, since a file with no materials is refused
    // too.
    QDataStream s(dati);
    QVector<Tmateriale*> letti;
    qint32 n = 0;
    // The count is checked against the length of the data, at 82 bytes or more a record, before
    // the loop relies on it.
    if (!LetturaControllata::leggiConteggio(s, n, minimoRecord)) {
        errore = QStringLiteral("il numero dei materiali non corrisponde alla lunghezza del file");
        return {};
    }
    if (n == 0) {
        errore = QStringLiteral("il file non contiene materiali");
        return {};
    }
    for (qint32 i = 0; i < n; ++i) {
        // Until it is released into the list the record belongs to the unique_ptr, so an early
        // return frees it; those already in the list need qDeleteAll.
        auto m = std::make_unique<Tmateriale>();
        // One string, one 16-bit integer, nine reals and one 32-bit integer: the fields must
        // follow the order in which salvaMaterialiDefault streams a record.
        if (!LetturaControllata::leggiRecord(s, {Campo::Stringa, Campo::Int16, Campo::Reale, Campo::Reale,
                                                  Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale,
                                                  Campo::Reale, Campo::Reale, Campo::Reale, Campo::Int32},
                                              *m)) {
            errore = QStringLiteral("il materiale %1 è incompleto o danneggiato").arg(i + 1);
            qDeleteAll(letti);
            return {};
        }
        const QString fuori = valoreFuoriIntervallo(*m);
        if (!fuori.isEmpty()) {
            errore = QStringLiteral("nel materiale %1 %2").arg(i + 1).arg(fuori);
            qDeleteAll(letti);
            return {};
        }
        letti.append(m.release());
    }
    // Bytes left over mean that the count and the contents disagree, so the whole file is refused.
    if (!s.atEnd()) {
        errore = QStringLiteral("dopo l'ultimo materiale il file contiene altri dati");
        qDeleteAll(letti);
        return {};
    }
    return letti;
}

}  // namespace

materialiDialog::materialiDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui_materialiDialog), finestra(qobject_cast<MainWindow*>(parent))
{
    // The cast gives null for a parent that is not a MainWindow, and the other methods use
    // finestra without testing it.
    Q_ASSERT(finestra);
    ui->setupUi(this);
}

materialiDialog::~materialiDialog()
{
    delete ui;
}

void materialiDialog::initTable()
{
    QTableWidget* t = ui->tableWidget;
    // The columns must exist before the header labels are set, as labels go only to existing
    // columns.
    t->setColumnCount(NumeroColonne);
    t->setHorizontalHeaderLabels({QStringLiteral("Descrizione"), QStringLiteral("Retino"), QStringLiteral("G"),
                                  QStringLiteral("E"), QStringLiteral("fbk"), QStringLiteral("fvk"),
                                  QStringLiteral("fvk0"), QStringLiteral("fk"), QStringLiteral("Densità"),
                                  QStringLiteral("Duttilità"), QStringLiteral("Gamma m"),
                                  QStringLiteral("Irregolare")});
    // Going through zero rows drops the old items and cell widgets along with any edits not yet
    // accepted.
    t->setRowCount(0);
    t->setRowCount(finestra->materiali.size());
    for (int i = 0; i < finestra->materiali.size(); ++i)
        riempiRiga(i, *finestra->materiali[i], i);
}

// Fills a row that already exists. The origin is the material's index in the window's list, or -1
// for a new row, and travels with the description item; the table takes ownership of the items and
// widgets set here.
void materialiDialog::riempiRiga(int riga, const Tmateriale& m, int origine)
{
    QTableWidget* t = ui->tableWidget;
    const struct { int colonna, larghezza; } larghezze[] = {
        {Descrizione, 200}, {E, 80}, {Fbk, 80}, {Fvk, 50}, {Fvk0, 50}, {Fk, 50},
        {Densita, 50}, {Duttilita, 50}, {GammaM, 80}, {Irregolare, 80}};
    // At least as wide as its header's text ("Densità", "Duttilità").
    for (const auto& l : larghezze)
        t->setColumnWidth(l.colonna, std::max(l.larghezza, t->horizontalHeader()->sectionSizeHint(l.colonna)));

    auto* descrizione = new QTableWidgetItem(m.nome);
    descrizione->setData(ruoloOrigine, origine);
    t->setItem(riga, Descrizione, descrizione);

    auto* retino = new brushComboBox;
    finestra->comboRetini->copy(retino);
    // A hatch the combo has no item for selects none; the property below keeps its number for
    // accettaMateriali.
    retino->setCurrentIndex(m.retino >= 0 && m.retino < retino->count() ? m.retino : -1);
    retino->setProperty(proprietaRetino, int(m.retino));
    t->setCellWidget(riga, Retino, retino);

    for (int c = G; c <= GammaM; ++c)
        t->setItem(riga, c, cellaNumero(m.*valori[c - G]));

    auto* irregolare = new QCheckBox;
    irregolare->setChecked(m.tipoMuratura == 1);
    t->setCellWidget(riga, Irregolare, irregolare);
}

// Builds new records from the rows, checks them, and hands them to sostituisci. Until that call
// the window's list is untouched, and each refusal frees the new records through scarta.
bool materialiDialog::accettaMateriali()
{
    QTableWidget* t = ui->tableWidget;
    const Formatter formato = finestra->FormatCoefficienti();
    QVector<Tmateriale*> nuovi;
    QVector<int> origini;
    // Returns false so that a failed check can free the records and leave in one statement.
    auto scarta = [&nuovi] {
        qDeleteAll(nuovi);
        return false;
    };

    // The whole new list is built and checked before the old one is touched.
    for (int r = 0; r < t->rowCount(); ++r) {
        auto* m = new Tmateriale;
        // Appended before it is filled, so that scarta also frees a record whose reading fails.
        nuovi.append(m);
        m->nome = t->item(r, Descrizione)->text();
        const auto* retino = qobject_cast<const QComboBox*>(t->cellWidget(r, Retino));
        m->retino = qint16(retino->currentIndex() >= 0 ? retino->currentIndex()
                                                       : retino->property(proprietaRetino).toInt());
        for (int c = G; c <= GammaM; ++c) {
            const Intervallo& i = intervalli[c - G];
            // The reader takes inclusive bounds, so an excluded minimum moves up to the next
            // double: for G, from 0 to the smallest positive number.
            const double minimo = i.minimoEscluso ? std::nextafter(i.minimo, i.massimo) : i.minimo;
            if (!leggiCellaNumero(t->item(r, c), formato, minimo, i.massimo, m->*valori[c - G])) {
                // Puts the current cell on the refused value, so the user sees where it is.
                t->setCurrentCell(r, c);
                return scarta();
            }
        }
        m->tipoMuratura = qobject_cast<const QCheckBox*>(t->cellWidget(r, Irregolare))->isChecked() ? 1 : 0;
        // Entry r belongs to record r of nuovi; the check on shifted materials relies on the two
        // lists staying parallel.
        origini.append(t->item(r, Descrizione)->data(ruoloOrigine).toInt());
    }

    if (nuovi.isEmpty()) {
        avvisa(QStringLiteral("La lista dei materiali non può essere vuota"),
               QStringLiteral("Setti e fondazioni fanno riferimento ai materiali per posizione."));
        return scarta();
    }
    // A removed row shifts every row after it: an index in use must find its
    // own material at its own place.
    const QString persi = usiMaterialiPersi(
        *finestra, [&origini](int k) { return k < origini.size() && origini[k] == k; });
    if (!persi.isEmpty()) {
        avvisa(QStringLiteral("Impossibile togliere o spostare materiali in uso"), persi);
        return scarta();
    }
    if (sostituisci(nuovi))
        segnaModifica();
    // The rows must take their origins from the new list, because the dialog stays open when
    // salvaMaterialiDefault accepts the rows but cannot write the file.
    initTable();
    return true;
}

// Takes ownership of nuovi whatever it returns: an equal list is deleted here and the current
// records stay. Otherwise the old records are deleted, so a pointer to one of them must not be
// used after this call.
bool materialiDialog::sostituisci(QVector<Tmateriale*> nuovi)
{
    if (listeUguali(nuovi, finestra->materiali)) {
        qDeleteAll(nuovi);
        return false;
    }
    // The template of new rows outlives every list it was in.
    for (Tmateriale* m : qAsConst(finestra->materiali))
        if (m != finestra->materialeDefault)
            delete m;
    finestra->materiali = nuovi;
    return true;
}

void materialiDialog::segnaModifica()
{
    // Materials feed the calculation; the plan repaints walls as out of date.
    finestra->setWindowModified(true);
    finestra->daRicalcolare = true;
    finestra->scene->update();
}

bool materialiDialog::salvaMaterialiDefault()
{
    // The window's list is replaced before the file is written, and a failed write does not undo
    // that.
    if (!accettaMateriali())
        return false;
    QByteArray dati;
    {
        QDataStream out(&dati, QIODevice::WriteOnly);
        // The count comes first as a qint32, then the records, the layout leggiRecord expects.
        out << qint32(finestra->materiali.size());
        for (const Tmateriale* m : qAsConst(finestra->materiali))
            out << *m;
    }
    QString errore;
    const QString percorso = FilePredefiniti::percorsoScrittura(nomeFile);
    if (!FilePredefiniti::scrivi(percorso, dati, errore)) {
        avvisa(QStringLiteral("Impossibile salvare i materiali predefiniti"),
               QStringLiteral("%1: %2").arg(percorso, errore));
        return false;
    }
    return true;
}

bool materialiDialog::leggiMaterialiDefault()
{
    return leggiFile(false);
}

// Loads the default materials into the window, not just into the table. daModifica tells a restore
// requested by the user, which marks the document, from a plain read, which does not.
bool materialiDialog::leggiFile(bool daModifica)
{
    const QString percorso = FilePredefiniti::percorsoLetturaMateriali(nomeFile);
    QByteArray dati;
    QString errore;
    switch (FilePredefiniti::leggi(percorso, massimoFile, dati, errore)) {
    // A missing file is no error, so no box appears.
    case FilePredefiniti::Esito::Assente:
        return false;
    case FilePredefiniti::Esito::TroppoGrande:
        errore = QStringLiteral("il file è troppo grande");
        break;
    // An unreadable file relies on the reason that leggi left in errore; after a successful read
    // the records are parsed below.
    case FilePredefiniti::Esito::Illeggibile:
    case FilePredefiniti::Esito::Letto:
        break;
    }
    QVector<Tmateriale*> letti;
    if (errore.isEmpty())
        letti = leggiRecord(dati, errore);
    // leggiRecord never succeeds with an empty list, so emptiness alone signals failure.
    if (letti.isEmpty()) {
        avvisa(QStringLiteral("Impossibile leggere i materiali predefiniti"),
               QStringLiteral("%1: %2. I materiali restano quelli di prima.").arg(percorso, errore));
        return false;
    }
    const int n = letti.size();
    // Only the length counts here: with three materials in the file, an element using index 2
    // takes the file's third one, whatever it was before, while index 3 would be lost.
    const QString persi = usiMaterialiPersi(*finestra, [n](int k) { return k < n; });
    if (!persi.isEmpty()) {
        // sostituisci has not been called yet, so the records still belong to this method.
        qDeleteAll(letti);
        avvisa(QStringLiteral("I materiali predefiniti sono meno di quelli in uso"), persi);
        return false;
    }
    // The window's own start-up read leaves a new document unmodified.
    if (sostituisci(letti) && daModifica)
        segnaModifica();
    return true;
}

void materialiDialog::avvisa(const QString& testo, const QString& dettaglio)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Materiali"), testo, QMessageBox::Ok, this);
    box.setInformativeText(dettaglio);
    Messaggi::esegui(box);
}

void materialiDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        // After a refusal the dialog stays open with the user's edits in the table.
        if (accettaMateriali())
            accept();
        break;
    case QDialogButtonBox::Save:
        qCDebug(registroDialoghi) << "QDialogButtonBox::Save";
        if (salvaMaterialiDefault())
            accept();
        break;
    case QDialogButtonBox::Reset:
        qCDebug(registroDialoghi) << "QDialogButtonBox::Reset";
        // Back to the window's list, which still holds what was last accepted or restored.
        initTable();
        break;
    case QDialogButtonBox::RestoreDefaults:
        qCDebug(registroDialoghi) << "QDialogButtonBox::RestoreDefaults";
        // The window's list changes at once, so Cancel afterwards does not bring the old one back.
        // The table is refilled even when the file is refused, which drops pending edits.
        leggiFile(true);
        initTable();
        break;
    default:
        qCDebug(registroDialoghi) << button;
        reject();
        break;
    }
}

void materialiDialog::on_nuovoMateriale_clicked()
{
    QTableWidget* t = ui->tableWidget;
    t->setRowCount(t->rowCount() + 1);
    // Copies the template's values into the row; nothing joins the window's list until the rows
    // are accepted.
    riempiRiga(t->rowCount() - 1, *finestra->materialeDefault, -1);
    // Walls choose materials by name: a second "Materiale 1" could not be
    // told from the first.
    QSet<QString> presenti;
    // The new row is left out, as it already carries the template's name and would clash with
    // itself.
    for (int r = 0; r < t->rowCount() - 1; ++r)
        if (const QTableWidgetItem* d = t->item(r, Descrizione))
            presenti.insert(d->text());
    QString nome = finestra->materialeDefault->nome;
    // Numbers are tried from 1 until one is free: with the template's name and "Materiale 1" both
    // taken, the row becomes "Materiale 2".
    for (int n = 1; presenti.contains(nome); ++n)
        nome = QStringLiteral("Materiale %1").arg(n);
    t->item(t->rowCount() - 1, Descrizione)->setText(nome);
    qCDebug(registroDialoghi) << "materiale().size() " << finestra->materiali.size();
}

// Removes rows from the table only; whether their materials are in use is checked by
// accettaMateriali.
void materialiDialog::on_cancellMateriale_clicked()
{
    QTableWidget* t = ui->tableWidget;
    // A set, because separate selected ranges can cover the same row.
    QSet<int> scelte;
    for (const QTableWidgetSelectionRange& r : t->selectedRanges())
        for (int riga = r.topRow(); riga <= r.bottomRow(); ++riga)
            scelte.insert(riga);
    QList<int> ordinate = scelte.values();
    // From the bottom up: removing row 1 first would turn row 3 into row 2, and the wrong row
    // would go next.
    std::sort(ordinate.begin(), ordinate.end(), std::greater<int>());
    for (int riga : qAsConst(ordinate))
        t->removeRow(riga);
}
