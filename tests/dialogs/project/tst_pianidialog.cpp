/*
 * Drives the floor table dialog against a real MainWindow and compares the window's floors,
 * options and dirty flags before and after a button press. The dialog's initTable turns the live
 * floors into rows, the helpers below find its widgets by object name, and a click runs the
 * dialog's code at once, with no modal loop. Two paths are kept apart: edits in cells and check
 * boxes reach the floors on Ok, while adding or deleting a floor acts on the window immediately
 * and survives Cancel. Since a deleted floor stays in the window's list, row numbers and list
 * indexes differ.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "dialogs/project/pianidialog.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot it is named after, so the two names must change together.
class TestPianiDialog : public QObject
{
    Q_OBJECT

private slots:
    void righeDeiPianiVivi();
    void okScriveRigheEOpzioni();
    void quota_data();
    void quota();
    void quotaNonModificataResta();
    void nuovoPianoRestaDopoAnnulla();
    void nuovoPianoSopraLUltimo_data();
    void nuovoPianoSopraLUltimo();
    void cancellaRigheScelte();
    void tutteLeRigheCancellate();
    void interratoSoloPrimaRiga();
    void azioneApreUnaNuovaIstanza();
};

namespace {

// Column numbers of the table, in display order. Nome and Quota are text items; the columns
// checked below from Visibile on hold check boxes. A column inserted in the dialog shifts these
// values.
enum { Nome, Quota, Visibile, Attenuato, Bloccato, Rigido, Interrato };

// A window with three live floors and a deleted one between them, clean.
struct Finestra {
    MainWindow w;
    // The window brings its own first floor, at 3 m, so the appended ones become piani[1],
    // piani[2] and piani[3]. With piani[2] deleted, table rows 0, 1 and 2 stand for piani[0],
    // piani[1] and piani[3].
    Finestra()
    {
        for (double quota : {6.0, 9.0, 12.0}) {
            auto* p = new CustomGraphicFloor;
            p->quota = quota;
            // The floor goes both into the list and into the scene; the scene takes ownership, so
            // nothing here deletes it.
            w.piani.append(p);
            w.scene->addItem(p);
        }
        w.piani[2]->cancellato = true;
        w.piani[2]->hide();
        // Runs after the deletion flag is set, so the floor combo box is rebuilt from the live
        // floors.
        w.aggiornaMenuPiani();
        // Both flags are lowered last, so that a true value found later comes from what the dialog
        // did and not from this setup.
        w.setWindowModified(false);
        w.daRicalcolare = false;
    }
};

// The object name must match the one in the dialog's form: with another name findChild gives null,
// and the callers use the pointer unchecked.
QTableWidget* tabella(QDialog& d)
{
    return d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// Gives null for a cell without a check box widget, such as those of Nome and Quota.
QCheckBox* casella(QDialog& d, int riga, int colonna)
{
    return qobject_cast<QCheckBox*>(tabella(d)->cellWidget(riga, colonna));
}

// The click is synchronous, so the dialog's result and the floors can be read on the next line.
void premi(QDialog& d, QDialogButtonBox::StandardButton b)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(b)->click();
}

void clicca(QDialog& d, const char* nome)
{
    d.findChild<QPushButton*>(QLatin1String(nome))->click();
}

}  // namespace

void TestPianiDialog::righeDeiPianiVivi()
{
    Finestra f;
    // Floor fields are set before initTable, which reads them into the rows.
    f.w.piani[1]->rigido = false;
    f.w.piani[3]->interrato = true;
    pianiDialog d(&f.w);
    d.initTable();

    QTableWidget* t = tabella(d);
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->columnCount(), 7);
    QCOMPARE(t->horizontalHeaderItem(6)->text(), QStringLiteral("Interrato"));
    QCOMPARE(t->item(0, Quota)->text(), QStringLiteral("3"));
    // Row 2 shows 12 and not 9: the deleted floor takes no row.
    QCOMPARE(t->item(2, Quota)->text(), QStringLiteral("12"));
    QCOMPARE(t->item(1, Nome)->text(), f.w.piani[1]->nome);
    QVERIFY(!casella(d, 1, Rigido)->isChecked());
    QVERIFY(casella(d, 2, Interrato)->isChecked());
    QVERIFY(casella(d, 0, Visibile)->isChecked());
    QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("altriPianiAttenuati"))->isChecked());
    QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("visibileSoloAttivo"))->isChecked());
}

void TestPianiDialog::okScriveRigheEOpzioni()
{
    Finestra f;
    CustomGraphicFloor* cancellato = f.w.piani[2];
    const QString nomeCancellato = cancellato->nome;
    f.w.comboPiani->setCurrentIndex(1);  // the second floor is current
    pianiDialog d(&f.w);
    d.initTable();

    QTableWidget* t = tabella(d);
    t->item(1, Nome)->setText(QStringLiteral("Primo"));
    // A decimal comma is accepted in an elevation, so this cell must give 6.5.
    t->item(1, Quota)->setText(QStringLiteral("6,5"));
    casella(d, 1, Rigido)->setChecked(false);
    // Row 2 is piani[3]. Marking it must not raise primoPianoInterrato, which follows the first
    // row.
    casella(d, 2, Interrato)->setChecked(true);
    d.findChild<QCheckBox*>(QStringLiteral("altriPianiAttenuati"))->setChecked(false);
    d.findChild<QCheckBox*>(QStringLiteral("visibileSoloAttivo"))->setChecked(true);
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.w.piani[1]->nome, QStringLiteral("Primo"));
    QCOMPARE(f.w.piani[1]->quota, 6.5);
    QVERIFY(!f.w.piani[1]->rigido);
    QVERIFY(f.w.piani[3]->interrato);
    QVERIFY(!f.w.calcoliOrdinaria->primoPianoInterrato);
    QVERIFY(!f.w.pianiAttenuati);
    QVERIFY(f.w.pianiSoloAttivo);
    // The refresh makes the first live floor current and hides the others.
    QCOMPARE(f.w.pianoCorrente, 1);
    // pianoCorrente counts from 1, so the value 1 goes with piani[0], although the second floor
    // was current before Ok.
    QVERIFY(f.w.piani[0]->isVisible());
    QVERIFY(!f.w.piani[1]->isVisible());
    QCOMPARE(f.w.comboPiani->itemText(1), QStringLiteral("Primo"));
    // The deleted floor is not touched.
    QVERIFY(cancellato->cancellato);
    QCOMPARE(cancellato->nome, nomeCancellato);
    QCOMPARE(cancellato->quota, 9.0);
    QVERIFY(f.w.isWindowModified());
    QVERIFY(f.w.daRicalcolare);
}

// The expected quota is read when accettata is true; the refused rows carry 0.0 just to fill the
// column.
void TestPianiDialog::quota_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("accettata");
    QTest::addColumn<double>("quota");
    QTest::newRow("virgola decimale") << "3,5" << true << 3.5;
    QTest::newRow("espressione") << "2*3" << true << 6.0;
    QTest::newRow("parola") << "terra" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("infinito") << "inf" << false << 0.0;
    QTest::newRow("vuota") << "" << false << 0.0;
}

// An elevation that is not a number is refused before anything is written:
// the name edited on the row above stays as it was and the dialog stays open.
void TestPianiDialog::quota()
{
    QFETCH(QString, testo);
    QFETCH(bool, accettata);
    QFETCH(double, quota);
    Finestra f;
    const QString nome = f.w.piani[0]->nome;
    pianiDialog d(&f.w);
    d.initTable();
    // Created before Ok is pressed, so that the box shown by a refusal is counted.
    CatturaMessaggi messaggi;
    tabella(d)->item(0, Nome)->setText(QStringLiteral("Terra"));
    tabella(d)->item(1, Quota)->setText(testo);
    premi(d, QDialogButtonBox::Ok);

    // A dialog that was not accepted still has its initial result, Rejected, so one comparison
    // covers both outcomes.
    QCOMPARE(d.result() == QDialog::Accepted, accettata);
    QCOMPARE(messaggi.quanti(), accettata ? 0 : 1);
    if (accettata) {
        QCOMPARE(f.w.piani[1]->quota, quota);
        QCOMPARE(f.w.piani[0]->nome, QStringLiteral("Terra"));
    } else {
        QVERIFY2(messaggi.boxes().first().testo.endsWith(QStringLiteral("errore espressione algebrica")), qPrintable(messaggi.boxes().first().testo));  // named after its field
        QCOMPARE(f.w.piani[1]->quota, 6.0);
        QCOMPARE(f.w.piani[0]->nome, nome);
        // The refusal also moves the current cell to the offending row, here 1, so the user lands
        // on the wrong value.
        QCOMPARE(tabella(d)->currentRow(), 1);
        QVERIFY(!f.w.isWindowModified());
        QVERIFY(!f.w.daRicalcolare);
    }
}

// The cell shows six significant digits, so 3.1234567 appears as 3.12346. Reading that text back
// on Ok would move the floor slightly and mark the document as changed; an unedited cell must
// leave the stored value alone.
void TestPianiDialog::quotaNonModificataResta()
{
    Finestra f;
    f.w.piani[0]->quota = 3.1234567;
    pianiDialog d(&f.w);
    d.initTable();
    QCOMPARE(tabella(d)->item(0, Quota)->text(), QStringLiteral("3.12346"));
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(f.w.piani[0]->quota, 3.1234567);
    // Nothing changed: the document stays clean.
    QVERIFY(!f.w.isWindowModified());
    QVERIFY(!f.w.daRicalcolare);
}

void TestPianiDialog::nuovoPianoRestaDopoAnnulla()
{
    Finestra f;
    // Read before the click, because the new floor is named with the number the counter holds at
    // this point.
    const int numero = CustomGraphicFloor::numeroPiano;
    pianiDialog d(&f.w);
    d.initTable();
    clicca(d, "nuovoPiano");
    QCOMPARE(tabella(d)->rowCount(), 4);
    // One storey above the last live floor (12 m), as high as the storey
    // below it (6 m to 12 m, the deleted floor between them not counted).
    QCOMPARE(tabella(d)->item(3, Quota)->text(), QStringLiteral("18"));
    premi(d, QDialogButtonBox::Cancel);

    // One floor from the window, three from the fixture and the new one make five: Cancel did not
    // take it back.
    QCOMPARE(f.w.piani.size(), 5);
    CustomGraphicFloor* p = f.w.piani.last();
    QCOMPARE(p->nome, QStringLiteral("Piano%1").arg(numero));
    QCOMPARE(p->quota, 18.0);
    QCOMPARE(p->scene(), static_cast<QGraphicsScene*>(f.w.scene));
    QVERIFY(p->rigido && p->visibile && !p->attenuato && !p->bloccato && !p->interrato && !p->cancellato);
    QVERIFY(f.w.isWindowModified());
    QVERIFY(f.w.daRicalcolare);
}

// The new floor repeats the last storey height: 3.0 and 6.5 differ by 3.5, so 6.5 + 3.5 = 10.0. A
// single floor at 0.0 has no height to repeat and gets 3.0. With 6.0 then 3.0 the difference is
// negative, and the result is 3.0 + 3.0 = 6.0 instead of a floor lower still.
void TestPianiDialog::nuovoPianoSopraLUltimo_data()
{
    QTest::addColumn<QVector<double>>("quote");
    QTest::addColumn<double>("nuova");
    QTest::newRow("solo il primo piano") << QVector<double>{3.0} << 6.0;
    QTest::newRow("interpiano di 3,5 m") << QVector<double>{3.0, 6.5} << 10.0;
    QTest::newRow("primo piano a terra") << QVector<double>{0.0} << 3.0;
    QTest::newRow("quote non crescenti") << QVector<double>{6.0, 3.0} << 6.0;
}

void TestPianiDialog::nuovoPianoSopraLUltimo()
{
    QFETCH(QVector<double>, quote);
    QFETCH(double, nuova);
    MainWindow w;
    // The window's own floor takes the first elevation, so a data row needs at least one value;
    // the loop adds floors from the second on.
    w.piani[0]->quota = quote.at(0);
    for (int i = 1; i < quote.size(); ++i) {
        auto* p = new CustomGraphicFloor;
        p->quota = quote.at(i);
        w.piani.append(p);
        w.scene->addItem(p);
    }
    pianiDialog d(&w);
    d.initTable();
    clicca(d, "nuovoPiano");
    QCOMPARE(w.piani.last()->quota, nuova);
    premi(d, QDialogButtonBox::Cancel);
}

// Rows picked one by one go, each through the window's undoable deletion.
void TestPianiDialog::cancellaRigheScelte()
{
    Finestra f;
    // This floor is piani[4] and shows as row 3.
    auto* p = new CustomGraphicFloor;
    f.w.piani.append(p);
    f.w.scene->addItem(p);
    pianiDialog d(&f.w);
    d.initTable();
    QTableWidget* t = tabella(d);
    QCOMPARE(t->rowCount(), 4);
    // The two ranges add up to a selection with a gap. Removing row 1 moves the old row 3 up to 2,
    // so this checks that the floors are matched to the rows as they were when picked: piani[1]
    // and piani[4].
    t->setRangeSelected(QTableWidgetSelectionRange(1, 0, 1, 6), true);
    t->setRangeSelected(QTableWidgetSelectionRange(3, 0, 3, 6), true);
    clicca(d, "cancellPiano");

    QCOMPARE(t->rowCount(), 2);
    QVERIFY(f.w.piani[1]->cancellato);
    QVERIFY(f.w.piani[4]->cancellato);
    QVERIFY(!f.w.piani[0]->cancellato && !f.w.piani[3]->cancellato);
    QCOMPARE(f.w.comboPiani->count(), 2);
    premi(d, QDialogButtonBox::Cancel);

    // Cancel keeps the deletions; the window's undo brings them back.
    QVERIFY(f.w.piani[1]->cancellato);
    // Two undo calls are needed, because two rows were deleted and each has its own step.
    f.w.undoStack->undo();
    f.w.undoStack->undo();
    QVERIFY(!f.w.piani[1]->cancellato && !f.w.piani[4]->cancellato);
    QCOMPARE(f.w.comboPiani->count(), 4);
}

// With no rows left there is no first row to read, so Ok must still write the options but leave
// primoPianoInterrato at the value it had.
void TestPianiDialog::tutteLeRigheCancellate()
{
    Finestra f;
    f.w.calcoliOrdinaria->primoPianoInterrato = true;
    pianiDialog d(&f.w);
    d.initTable();
    tabella(d)->selectAll();
    clicca(d, "cancellPiano");
    QCOMPARE(tabella(d)->rowCount(), 0);
    d.findChild<QCheckBox*>(QStringLiteral("altriPianiBloccati"))->setChecked(false);
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!f.w.pianiBloccati);
    QVERIFY(f.w.calcoliOrdinaria->primoPianoInterrato);
    QCOMPARE(f.w.comboPiani->count(), 0);
}

void TestPianiDialog::interratoSoloPrimaRiga()
{
    Finestra f;
    {
        // The inner scope destroys the first dialog before the second one fills its table from the
        // changed floors.
        pianiDialog d(&f.w);
        d.initTable();
        casella(d, 1, Interrato)->setChecked(true);
        premi(d, QDialogButtonBox::Ok);
    }
    QVERIFY(f.w.piani[1]->interrato);
    QVERIFY(!f.w.calcoliOrdinaria->primoPianoInterrato);
    QVERIFY(f.w.daRicalcolare);

    pianiDialog d(&f.w);
    d.initTable();
    // Row 0 sets both the floor's own flag and the one of the ordinary calculation; the
    // calcoliArmata flag stays as it was.
    casella(d, 0, Interrato)->setChecked(true);
    premi(d, QDialogButtonBox::Ok);
    QVERIFY(f.w.piani[0]->interrato);
    QVERIFY(f.w.calcoliOrdinaria->primoPianoInterrato);
    QVERIFY(!f.w.calcoliArmata->primoPianoInterrato);
}

void TestPianiDialog::azioneApreUnaNuovaIstanza()
{
    Finestra f;
    f.w.ui->actionGestione_Piani->trigger();
    // The second trigger is reached with the first dialog still open, so the action does not wait
    // for the dialog to close.
    f.w.ui->actionGestione_Piani->trigger();
    const QList<pianiDialog*> aperti = f.w.findChildren<pianiDialog*>();
    QCOMPARE(aperti.size(), 2);
    QVERIFY(aperti.last()->isVisible());
    QCOMPARE(tabella(*aperti.last())->rowCount(), 3);
    premi(*aperti.first(), QDialogButtonBox::Cancel);
    QVERIFY(!aperti.first()->isVisible());
    // Cancel hides the dialog without deleting it, so it is still found among the window's
    // children and the pointers in the list stay valid.
    QCOMPARE(f.w.findChildren<pianiDialog*>().size(), 2);
    premi(*aperti.last(), QDialogButtonBox::Cancel);
}

PILASTRIX_TEST_MAIN(TestPianiDialog)
#include "tst_pianidialog.moc"
