/*
 * Exercises the materials table dialog together with the file of default materials that a
 * MainWindow reads while it is being built. Tests edit cells, add or remove rows and press a
 * button, then compare the window's list of materials, its flags and the messages shown. Other
 * tests write the default file byte by byte, valid or damaged, and check what a new window or the
 * restore button makes of it. Walls and foundations refer to materials by position, so many cases
 * are about refusing a list that would change the meaning of an index in use. The file on disk is
 * the one state shared between tests, and it is removed before each run.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "dialogs/project/filepredefiniti.h"
#include "dialogs/project/materialidialog.h"
#include "model/customgraphicfloor.h"
#include "model/tfondrec.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "ui_mainwindow.h"

class TestMaterialiDialog : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this slot before each test, and before each data row as well.
    void init();
    void tabellaEOk();
    void numeri_data();
    void numeri();
    void righe_data();
    void righe();
    void retinoSenzaVoce();
    void salvaERileggiInUnaNuovaFinestra();
    void ripristinaPoiAnnulla();
    void fileDanneggiato_data();
    void fileDanneggiato();
    void valoreFuoriIntervallo_data();
    void valoreFuoriIntervallo();
    void fileTroppoCortoPerIMaterialiInUso();
    void salvataggioFallito();
};

namespace {

// Column numbers of the table, from 0 to 11. Retino and Irregolare are reached as cell widgets, a
// combo box and a check box; the tests read and write the others as text items.
enum { Descrizione, Retino, G, E, Fbk, Fvk, Fvk0, Fk, Densita, Duttilita, GammaM, Irregolare };

// Takes the path from the same helper and file name that belong to the dialog, so the tests and
// the program work on one file.
QString percorsoFile()
{
    return FilePredefiniti::percorsoScrittura(materialiDialog::nomeFile);
}

// Opening with WriteOnly discards earlier content. The file is closed when the function returns,
// so the bytes are on disk before a window reads them.
void scriviFile(const QByteArray& dati)
{
    QDir().mkpath(QFileInfo(percorsoFile()).absolutePath());
    QFile f(percorsoFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// One material in the file format, made with the type's own stream operator. Apart from the name
// and G it holds the values of a default-constructed material.
QByteArray record(const QString& nome, double G)
{
    Tmateriale m;
    m.nome = nome;
    m.G = G;
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s << m;
    return b;
}

// The file starts with the number of records as a 32-bit integer, which QDataStream writes in
// big-endian order by default. A negative or oversized count can be given to build a damaged file.
QByteArray conteggio(qint32 n)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s << n;
    return b;
}

QTableWidget* tabella(QDialog& d)
{
    return d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

void premi(QDialog& d, QDialogButtonBox::StandardButton b)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(b)->click();
}

// The names in list order. Since elements refer to materials by position, comparing this list
// checks the order as well as the content.
QStringList nomi(const MainWindow& w)
{
    QStringList n;
    for (const Tmateriale* m : w.materiali)
        n << m->nome;
    return n;
}

// A clean window whose default records use material 0, so that only the
// elements a test adds hold materials in use.
struct Finestra {
    MainWindow w;
    Finestra()
    {
        w.defaultSetto.materiale = 0;
        w.defaultFondazione.materiale = 0;
        w.setWindowModified(false);
        w.daRicalcolare = false;
    }
    // The wall is given to a floor of the window, and that is how the dialog finds it later. The
    // name matters, because the refusal message quotes it.
    Tsetto* setto(int materiale, const QString& nome)
    {
        auto* s = new Tsetto(QLineF(0, 0, 300, 0), w.piano(0));
        s->NumMat = materiale;
        s->nome = nome;
        return s;
    }
    // Like setto(), but on the foundation floor, so that the material counts as used by a
    // foundation.
    Tfondrec* fondazione(int materiale, const QString& nome)
    {
        auto* f = new Tfondrec(QLineF(0, 0, 300, 0), w.pianoFondazioni);
        f->NumMat = materiale;
        f->nome = nome;
        return f;
    }
    // To be called after the elements and records are prepared, so that a flag found raised at the
    // end comes from the dialog and not from the preparation.
    void pulisci()
    {
        w.setWindowModified(false);
        w.daRicalcolare = false;
    }
};

}  // namespace

// Without the file a new window starts from its three built-in materials, which the tests rely on.
// QFile::remove does not delete a folder, so a test that puts one at this path has to remove it
// itself.
void TestMaterialiDialog::init()
{
    QFile::remove(percorsoFile());
}

// Follows the values from the records to the table and back through OK, with edits in row 0 only,
// so that rows 1 and 2 show what happens to untouched cells.
void TestMaterialiDialog::tabellaEOk()
{
    Finestra f;
    QCOMPARE(nomi(f.w), QStringList({"Materiale 1", "Materiale 2", "Materiale 3"}));
    f.w.materiali[1]->E = 1234567;
    f.w.materiali[2]->tipoMuratura = 1;
    materialiDialog d(&f.w);
    // The rows are filled here from the window's list, so changes to the materials have to be made
    // before this call.
    d.initTable();
    QTableWidget* t = tabella(d);
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->item(0, G)->text(), QStringLiteral("40000"));
    QCOMPARE(t->item(1, E)->text(), QStringLiteral("1.23457e+06"));
    QCOMPARE(t->item(0, Densita)->text(), QStringLiteral("1.8"));
    QCOMPARE(qobject_cast<QComboBox*>(t->cellWidget(1, Retino))->currentIndex(), 4);
    QVERIFY(qobject_cast<QCheckBox*>(t->cellWidget(2, Irregolare))->isChecked());

    t->item(0, Descrizione)->setText(QStringLiteral("Tufo"));
    // Numeric cells accept an expression; OK evaluates this one to 215.
    t->item(0, Fk)->setText(QStringLiteral("200+15"));
    qobject_cast<QComboBox*>(t->cellWidget(0, Retino))->setCurrentIndex(7);
    qobject_cast<QCheckBox*>(t->cellWidget(0, Irregolare))->setChecked(true);
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.w.materiali.size(), 3);
    QCOMPARE(f.w.materiali[0]->nome, QStringLiteral("Tufo"));
    QCOMPARE(f.w.materiali[0]->fk, 215.0);
    QCOMPARE(f.w.materiali[0]->retino, qint16(7));
    QCOMPARE(f.w.materiali[0]->tipoMuratura, 1);
    // An unedited cell keeps its value, not the six digits it showed.
    QCOMPARE(f.w.materiali[1]->E, 1234567.0);
    QVERIFY(f.w.isWindowModified());
    QVERIFY(f.w.daRicalcolare);
    // The template of new rows is still alive and unchanged.
    QCOMPARE(f.w.materialeDefault->nome, QStringLiteral("Materiale 1"));
}

// The expected message is the end of the full text, which starts with the name of the field. The
// first row is accepted and therefore has none.
void TestMaterialiDialog::numeri_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("accettato");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("virgola decimale") << "6,5" << true << "";
    QTest::newRow("parola") << "sei" << false << "errore espressione algebrica";
    QTest::newRow("nan") << "nan" << false << "errore espressione algebrica";
    // The expression can be parsed, but its result is not finite, and that is reported like a text
    // that cannot be read.
    QTest::newRow("infinito") << "1/0" << false << "errore espressione algebrica";
    QTest::newRow("negativo") << "-1" << false << "Valore troppo piccolo";
}

// A refused number leaves the whole list as it was, record by record.
void TestMaterialiDialog::numeri()
{
    QFETCH(QString, testo);
    QFETCH(bool, accettato);
    QFETCH(QString, messaggio);
    Finestra f;
    // Copies the pointers, not the materials. The comparison after the refusal thus proves that
    // the same objects are still in the list, not equal replacements.
    const QVector<Tmateriale*> prima = f.w.materiali;
    materialiDialog d(&f.w);
    d.initTable();
    CatturaMessaggi messaggi;
    // A valid edit in the first row, ahead of the bad number in the last. If OK wrote row by row
    // while reading, this name would already be in the list when the number is refused.
    tabella(d)->item(0, Descrizione)->setText(QStringLiteral("Cambiato"));
    tabella(d)->item(2, Fvk)->setText(testo);
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(d.result() == QDialog::Accepted, accettato);
    if (accettato) {
        QCOMPARE(messaggi.quanti(), 0);
        QCOMPARE(f.w.materiali[2]->fvk, 6.5);
        return;
    }
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY2(messaggi.boxes().first().testo.endsWith(messaggio), qPrintable(messaggi.boxes().first().testo));  // named after its field
    QCOMPARE(f.w.materiali, prima);
    QCOMPARE(f.w.materiali[0]->nome, QStringLiteral("Materiale 1"));
    QCOMPARE(f.w.materiali[2]->fvk, 6.0);
    QVERIFY(!f.w.isWindowModified());
}

// Each row describes the rows to remove, the number to add, who uses which material, and either
// the resulting names or a piece of the refusal text.
void TestMaterialiDialog::righe_data()
{
    QTest::addColumn<QList<int>>("tolte");       // rows removed
    QTest::addColumn<int>("aggiunte");           // rows added with "+"
    QTest::addColumn<int>("materialeSetto");     // -1: no wall
    QTest::addColumn<int>("materialeFondazione");
    QTest::addColumn<int>("predefinitoSetti");
    QTest::addColumn<QStringList>("attesi");     // empty: refused
    QTest::addColumn<QString>("citati");         // in the refusal

    const QStringList tre = {"Materiale 1", "Materiale 2", "Materiale 3"};
    // The wall uses index 1 and only index 2 goes away, so no index in use changes its meaning and
    // the removal is allowed.
    QTest::newRow("riga sopra gli indici in uso") << QList<int>{2} << 0 << 1 << 0 << 0
                                                  << QStringList{"Materiale 1", "Materiale 2"} << "";
    // A new row takes the first "Materiale N" not in the table yet.
    QTest::newRow("aggiunta") << QList<int>{} << 1 << 2 << 0 << 0
                              << (tre + QStringList{"Materiale 4"}) << "";
    // With Materiale 2 removed, the first new row takes the free name Materiale 2; the second
    // finds 1, 2 and 3 taken and becomes Materiale 4.
    QTest::newRow("due aggiunte dopo una riga tolta") << QList<int>{1} << 2 << 0 << 0 << 0
                                                     << QStringList{"Materiale 1", "Materiale 3", "Materiale 2",
                                                                    "Materiale 4"}
                                                     << "";
    QTest::newRow("in uso da un setto") << QList<int>{1} << 0 << 1 << 0 << 0 << QStringList{} << "setti 1-7";
    // The wall's material itself is not removed, but losing row 0 would move it from index 2 to
    // index 1, so the wall would point past the end. The refusal names the material and the wall.
    QTest::newRow("spostato da una riga tolta sotto") << QList<int>{0} << 0 << 2 << -1 << 0 << QStringList{}
                                                      << "Materiale 3 (Materiale 3): setti 1-7";
    QTest::newRow("in uso da una fondazione") << QList<int>{2} << 0 << -1 << 2 << 0 << QStringList{}
                                              << "fondazioni f-4";
    // No element uses material 1 here. The defaults for new walls do, and they count as a use too.
    QTest::newRow("in uso dai nuovi setti") << QList<int>{2, 1} << 0 << -1 << -1 << 1 << QStringList{}
                                            << "valori predefiniti di nuovi setti";
    // With every row gone, even the defaults that use material 0 would have nothing to refer to.
    QTest::newRow("lista vuota") << QList<int>{2, 1, 0} << 0 << -1 << -1 << 0 << QStringList{}
                                 << "Setti e fondazioni fanno riferimento ai materiali per posizione.";
}

// Elements keep their material index: a change that would take away or
// shift a material in use is refused, naming who uses it.
void TestMaterialiDialog::righe()
{
    QFETCH(QList<int>, tolte);
    QFETCH(int, aggiunte);
    QFETCH(int, materialeSetto);
    QFETCH(int, materialeFondazione);
    QFETCH(int, predefinitoSetti);
    QFETCH(QStringList, attesi);
    QFETCH(QString, citati);
    Finestra f;
    if (materialeSetto >= 0)
        f.setto(materialeSetto, QStringLiteral("1-7"));
    if (materialeFondazione >= 0)
        f.fondazione(materialeFondazione, QStringLiteral("f-4"));
    // Finestra set this default to 0; most rows leave it there, and one moves it to 1 to make the
    // default itself the user of a material.
    f.w.defaultSetto.materiale = predefinitoSetti;
    f.pulisci();

    materialiDialog d(&f.w);
    d.initTable();
    QTableWidget* t = tabella(d);
    // All the rows are selected first and removed with a single click, so the indices in tolte
    // refer to the table before any removal and their order does not matter.
    for (int r : tolte)
        t->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, 11), true);
    if (!tolte.isEmpty())
        d.findChild<QPushButton*>(QStringLiteral("cancellMateriale"))->click();
    // Rows are added after the removal, so that a name just freed can be taken again.
    for (int i = 0; i < aggiunte; ++i)
        d.findChild<QPushButton*>(QStringLiteral("nuovoMateriale"))->click();
    CatturaMessaggi messaggi;
    premi(d, QDialogButtonBox::Ok);

    // An empty list of expected names stands for a refusal, in which case the materials and both
    // flags must be as they were before.
    if (attesi.isEmpty()) {
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(messaggi.quanti(), 1);
        QVERIFY2(messaggi.boxes().first().informativo.contains(citati),
                 qPrintable(messaggi.boxes().first().informativo));
        QCOMPARE(nomi(f.w), QStringList({"Materiale 1", "Materiale 2", "Materiale 3"}));
        QVERIFY(!f.w.isWindowModified());
        QVERIFY(!f.w.daRicalcolare);
    } else {
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(messaggi.quanti(), 0);
        QCOMPARE(nomi(f.w), attesi);
        QVERIFY(f.w.isWindowModified());
    }
}

// A stored pattern with no matching combo item is shown as no selection, and OK keeps the number
// instead of writing -1.
void TestMaterialiDialog::retinoSenzaVoce()
{
    Finestra f;
    f.w.materiali[0]->retino = 200;
    materialiDialog d(&f.w);
    d.initTable();
    QCOMPARE(qobject_cast<QComboBox*>(tabella(d)->cellWidget(0, Retino))->currentIndex(), -1);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(f.w.materiali[0]->retino, qint16(200));
}

// The first window is destroyed at the end of the inner block, so the second can learn about the
// new material only from the file.
void TestMaterialiDialog::salvaERileggiInUnaNuovaFinestra()
{
    {
        Finestra f;
        materialiDialog d(&f.w);
        d.initTable();
        QTableWidget* t = tabella(d);
        d.findChild<QPushButton*>(QStringLiteral("nuovoMateriale"))->click();
        // The new row is appended after the three existing ones, so its index is 3.
        t->item(3, Descrizione)->setText(QStringLiteral("Pietra"));
        t->item(3, G)->setText(QStringLiteral("0.1234567"));
        qobject_cast<QCheckBox*>(t->cellWidget(3, Irregolare))->setChecked(true);
        // Save does what OK does and also writes the default file: the dialog is accepted and the
        // window's own list grows to 4.
        premi(d, QDialogButtonBox::Save);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.w.materiali.size(), 4);
    }
    QFile file(percorsoFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray dati = file.readAll();
    // The count, then 82 bytes and two per character of each description.
    QCOMPARE(dati.left(4), conteggio(4));
    // The three built-in names have 11 characters and Pietra has 6, so the expected size is 4 + 3
    // * 104 + 94 = 410 bytes.
    QCOMPARE(dati.size(), 4 + 3 * (82 + 2 * 11) + (82 + 2 * 6));

    MainWindow nuova;
    QCOMPARE(nomi(nuova), QStringList({"Materiale 1", "Materiale 2", "Materiale 3", "Pietra"}));
    // All seven digits survive, so the file holds the number itself and not a text with six
    // digits.
    QCOMPARE(nuova.materiali[3]->G, 0.1234567);
    QCOMPARE(nuova.materiali[3]->tipoMuratura, 1);
    QCOMPARE(nuova.materiali[1]->retino, qint16(4));
    QVERIFY(!nuova.isWindowModified());
}

// Restoring the defaults replaces the window's list at once. Cancel afterwards does not bring the
// changed name back, and the window stays marked as modified.
void TestMaterialiDialog::ripristinaPoiAnnulla()
{
    scriviFile(conteggio(2) + record(QStringLiteral("A"), 1) + record(QStringLiteral("B"), 2));
    Finestra f;
    QCOMPARE(nomi(f.w), QStringList({"A", "B"}));
    // Changes the list only in memory, so that the A seen after the restore must have come from
    // the file.
    f.w.materiali[0]->nome = QStringLiteral("cambiato");
    f.pulisci();

    materialiDialog d(&f.w);
    d.initTable();
    premi(d, QDialogButtonBox::RestoreDefaults);
    QCOMPARE(tabella(d)->item(0, Descrizione)->text(), QStringLiteral("A"));
    premi(d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(nomi(f.w), QStringList({"A", "B"}));
    QVERIFY(f.w.isWindowModified());
    // The template of new rows survived both replacements.
    QCOMPARE(f.w.materialeDefault->nome, QStringLiteral("Materiale 1"));
}

void TestMaterialiDialog::fileDanneggiato_data()
{
    QTest::addColumn<QByteArray>("dati");
    const QByteArray uno = record(QStringLiteral("Uno"), 1);
    QTest::newRow("vuoto") << QByteArray();
    QTest::newRow("conteggio zero") << conteggio(0);
    QTest::newRow("conteggio negativo") << conteggio(-1) + uno;
    QTest::newRow("conteggio enorme") << conteggio(0x7fffffff) + uno;
    // The count promises two records, but the second one stops after 40 of its 88 bytes.
    QTest::newRow("troncato") << conteggio(2) + uno + uno.left(40);
    // The record is complete, but five bytes follow it. A file longer than its count accounts for
    // is refused as well.
    QTest::newRow("dati in coda") << conteggio(1) + uno + QByteArray(5, '\1');
    QByteArray nan = uno;
    // Skips the 4 bytes of the string length, the 6 bytes of the three UTF-16 characters and 2
    // more bytes, then overwrites the 8 bytes of a double with a big-endian NaN.
    nan.replace(4 + 6 + 2, 8, QByteArray::fromHex("7ff8000000000000"));
    QTest::newRow("valore non finito") << conteggio(1) + nan;
}

// A damaged default file changes nothing and says so once.
void TestMaterialiDialog::fileDanneggiato()
{
    QFETCH(QByteArray, dati);
    scriviFile(dati);
    CatturaMessaggi messaggi;
    // The file is read while the window is being built, so the capture above has to exist already.
    MainWindow w;
    QCOMPARE(nomi(w), QStringList({"Materiale 1", "Materiale 2", "Materiale 3"}));
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Impossibile leggere i materiali predefiniti"));
    QVERIFY(!w.isWindowModified());
}

void TestMaterialiDialog::valoreFuoriIntervallo_data()
{
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<QString>("campo");
    // Builds a file with two records, of which only the second is altered. The first shows that
    // one good record does not save the file, and the message can be checked for the right
    // position.
    const auto file = [](const std::function<void(Tmateriale&)>& cambia) {
        Tmateriale buono, cattivo;
        cambia(cattivo);
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        s << qint32(2) << buono << cattivo;
        return b;
    };
    QTest::newRow("G negativo") << file([](Tmateriale& m) { m.G = -40000; }) << "G";
    QTest::newRow("E enorme") << file([](Tmateriale& m) { m.E = 1e300; }) << "E";
    QTest::newRow("fbk negativo") << file([](Tmateriale& m) { m.fbk = -1; }) << "fbk";
    QTest::newRow("fk enorme") << file([](Tmateriale& m) { m.fk = 1e9; }) << "fk";
    QTest::newRow("densità nulla") << file([](Tmateriale& m) { m.Pesospec = 0; }) << "Densità";
    // The lower bound for this field is above zero, so a positive value can be refused too.
    QTest::newRow("duttilità sotto 1") << file([](Tmateriale& m) { m.duttil = 0.5; }) << "Duttilità";
    QTest::newRow("gamma m enorme") << file([](Tmateriale& m) { m.gammaEmme = 1e6; }) << "Gamma m";
    QTest::newRow("irregolare 58") << file([](Tmateriale& m) { m.tipoMuratura = 58; }) << "Irregolare";
    QTest::newRow("retino negativo") << file([](Tmateriale& m) { m.retino = -3; }) << "Retino";
}

// A value outside its physical range refuses the whole file, naming the
// material and the field.
void TestMaterialiDialog::valoreFuoriIntervallo()
{
    QFETCH(QByteArray, dati);
    QFETCH(QString, campo);
    scriviFile(dati);
    CatturaMessaggi messaggi;
    MainWindow w;
    QCOMPARE(nomi(w), QStringList({"Materiale 1", "Materiale 2", "Materiale 3"}));
    QCOMPARE(messaggi.quanti(), 1);
    const QString dettaglio = messaggi.boxes().first().informativo;
    // Materials are counted from 1 in the message, so the altered second record is reported as
    // materiale 2, followed by the field's label and its value.
    QVERIFY2(dettaglio.contains(QStringLiteral("materiale 2 ") + campo + QStringLiteral(" = ")), qPrintable(dettaglio));
    QVERIFY(!w.isWindowModified());
}

// The restore button obeys the same rule as OK: the file is valid but has only indices 0 and 1,
// while a wall uses index 2, so the list is left alone.
void TestMaterialiDialog::fileTroppoCortoPerIMaterialiInUso()
{
    Finestra f;
    f.setto(2, QStringLiteral("1-1"));
    f.pulisci();
    // Written after the window was built, so the window starts with the three built-in materials
    // and meets this file only through the restore button.
    scriviFile(conteggio(2) + record(QStringLiteral("A"), 1) + record(QStringLiteral("B"), 2));
    materialiDialog d(&f.w);
    d.initTable();
    CatturaMessaggi messaggi;
    premi(d, QDialogButtonBox::RestoreDefaults);
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY(messaggi.boxes().first().informativo.contains(QStringLiteral("setti 1-1")));
    QCOMPARE(nomi(f.w), QStringList({"Materiale 1", "Materiale 2", "Materiale 3"}));
    QVERIFY(!f.w.isWindowModified());
}

void TestMaterialiDialog::salvataggioFallito()
{
    // A folder where the file should be: it cannot be replaced.
    QVERIFY(QDir().mkpath(percorsoFile()));
    Finestra f;
    materialiDialog d(&f.w);
    d.initTable();
    CatturaMessaggi messaggi;
    // Called directly instead of through the Save button, to check the return value.
    QVERIFY(!d.salvaMaterialiDefault());
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Impossibile salvare i materiali predefiniti"));
    // The failed save must not have removed or replaced what stood at the path.
    QVERIFY(QFileInfo(percorsoFile()).isDir());
    // init() cannot remove a folder, and one left behind would be in the way of the next run.
    QVERIFY(QDir().rmdir(percorsoFile()));
}

PILASTRIX_TEST_MAIN(TestMaterialiDialog)
#include "tst_materialidialog.moc"
