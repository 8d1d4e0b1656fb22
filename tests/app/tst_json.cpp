/*
 * Runs the window's JSON import through its menu action. Apart from the cancelled case, the tests
 * write a project to a temporary folder, queue its path in the dialog catcher, trigger the action
 * and inspect floors, undo stack, materials and menus. The catchers must exist before the trigger,
 * because the action asks for its file while it runs. The expected rule is that imported floors
 * are appended to the list, while the old floors and the imported ones without walls are deleted
 * by undoable steps.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "ui_mainwindow.h"

class TestJson : public QObject
{
    Q_OBJECT

private slots:
    void annullato();
    void azioneDelTipo_data();
    void azioneDelTipo();
    void rifiutatoDallAzione();
    void duePianiPiuTre();
    void pianiGiaCancellati();
    void fondazioniDueVolte();
};

namespace {

// Builds a project with two foundation strips and three floors, of which the middle one has no
// walls. The text of inTesta goes in before the first key, so unless it is empty it must end with
// a comma.
QByteArray progetto(const QByteArray& inTesta = QByteArray())
{
    return "{" + inTesta + R"(
        "GenOrdNTE": {"Descriz": 3, "catSuolo": 2, "tipoCalcolo": 1},
        "ParametriGrafico": {"Scaladis": 100, "LargFoglio": 42, "AltFoglio": 30, "Intgriglia": 1},
        "ArrayMateriali": [{"nome": "Tufo"}],
        "ArrayFondazioni": [{"Lx": 4, "Ly": 0.8, "Xg": 2}, {"Lx": 3, "Ly": 0.8, "Xg": 0, "angolo": 1.5708}],
        "ArrayPiani": [
            {"descriz": "Terra", "quota": 3, "ArraySetti": [{"Lx": 4, "Ly": 0.3, "Xg": 2},
                                                            {"Lx": 3, "Ly": 0.3, "angolo": 1.5708}]},
            {"descriz": "Vuoto", "quota": 6},
            {"descriz": "Primo", "quota": 9, "ArraySetti": [{"Lx": 4, "Ly": 0.3, "Xg": 2}]}
        ]})";
}

// Returns the path after f has gone out of scope and closed the file, so the bytes are on disk
// before the caller uses it. The folder must outlive the import, since QTemporaryDir removes its
// contents when destroyed.
QString scrivi(const QTemporaryDir& cartella, const QByteArray& dati)
{
    const QString nome = cartella.filePath(QStringLiteral("progetto.json"));
    QFile f(nome);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(dati);
    return nome;
}

QStringList voci(const QComboBox* combo)
{
    QStringList v;
    for (int i = 0; i < combo->count(); ++i)
        v << combo->itemText(i);
    return v;
}

// Gives one flag per entry of the floor list, true for a floor that is not deleted. Deleted floors
// keep their place in the list, so positions hold through delete, undo and redo and whole vectors
// can be compared.
QVector<bool> vivi(const MainWindow& w)
{
    QVector<bool> v;
    for (const CustomGraphicFloor* p : w.piani)
        v << !p->cancellato;
    return v;
}

QStringList nomiFondazioni(const MainWindow& w)
{
    QStringList nomi;
    for (const QGraphicsItem* f : w.pianoFondazioni->childItems()) {
        if (eDiTipo(f, TipoElemento::Tfondrec))
            nomi << static_cast<const Tfondrec*>(f)->nome;
    }
    return nomi;
}

}  // namespace

void TestJson::annullato()
{
    MainWindow w;
    w.setWindowModified(false);
    w.daRicalcolare = false;
    // The two actions are set to contradict the structure type field, so the checks at the end can
    // tell whether the menu was brought back in line with it.
    w.ui->actionMuratura_ordinaria->setChecked(false);
    w.ui->actionMuratura_armata->setChecked(true);
    const auto piani = w.piani;
    const int passi = w.undoStack->count();

    CatturaDialoghiFile dialoghi;
    CatturaMessaggi messaggi;
    w.ui->actionJSON->trigger();

    // A wrong count ends the test here, so first() below is not called on an empty list.
    QCOMPARE(dialoghi.quante(), 1);
    const DialoghiFile::Richiesta& r = dialoghi.richieste().first();
    QVERIFY(!r.salvataggio);
    QVERIFY(!r.parent);
    QCOMPARE(r.titolo, QStringLiteral("Apri JSON File"));
    QCOMPARE(r.cartella, QDir::homePath());
    QCOMPARE(r.filtro, QStringLiteral("JSON (*.json)"));

    // Nothing imported, yet the results are out of date and the kind's
    // action is checked again from the unchanged field.
    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(w.piani, piani);
    QCOMPARE(w.undoStack->count(), passi);
    QVERIFY(w.daRicalcolare);
    QVERIFY(!w.isWindowModified());
    QVERIFY(w.ui->actionMuratura_ordinaria->isChecked());
    QVERIFY(!w.ui->actionMuratura_armata->isChecked());
    QVERIFY(!w.ui->actionCA_debolmente_armato->isChecked());
}

void TestJson::azioneDelTipo_data()
{
    QTest::addColumn<QByteArray>("chiavi");
    QTest::addColumn<int>("tipo");
    // With neither key in the file the import must settle on type 2, and the other rows add one
    // key each. The value is the string true, not a JSON boolean.
    QTest::newRow("ordinaria") << QByteArray() << 2;
    QTest::newRow("armata") << QByteArray(R"("MurArm": "true",)") << 1;
    QTest::newRow("blocchi") << QByteArray(R"("MurDebArm": "true",)") << 0;
}

void TestJson::azioneDelTipo()
{
    QFETCH(QByteArray, chiavi);
    QFETCH(int, tipo);
    QTemporaryDir cartella;
    MainWindow w;
    w.daRicalcolare = false;
    // Start from a type other than the expected one, 1 for the row with 2 and 2 for the others, so
    // the import has to change it.
    w.tipoStruttura = tipo == 2 ? 1 : 2;
    w.aggiustaMenu();

    CatturaDialoghiFile dialoghi({scrivi(cartella, progetto(chiavi))});
    CatturaMessaggi messaggi;
    w.ui->actionJSON->trigger();

    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(w.tipoStruttura, tipo);
    QCOMPARE(w.ui->actionCA_debolmente_armato->isChecked(), tipo == 0);
    QCOMPARE(w.ui->actionMuratura_armata->isChecked(), tipo == 1);
    QCOMPARE(w.ui->actionMuratura_ordinaria->isChecked(), tipo == 2);
    QVERIFY(w.daRicalcolare);
    QVERIFY(w.isWindowModified());
}

void TestJson::rifiutatoDallAzione()
{
    QTemporaryDir cartella;
    MainWindow w;
    Edificio(w).piano(3.0).setto({0, 0}, {400, 0});
    w.setWindowModified(false);
    const auto piani = w.piani;
    const int materiali = w.materiali.size();
    // The brackets turn the project into an array holding one object. That is still valid JSON,
    // but the root is not an object, so the import must refuse it and leave floors, materials and
    // undo stack alone.
    const QString nome = scrivi(cartella, "[" + progetto() + "]");

    CatturaDialoghiFile dialoghi({nome});
    CatturaMessaggi messaggi;
    w.ui->actionJSON->trigger();

    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo,
             QStringLiteral("Impossibile importare il file %1: non è una descrizione JSON di un progetto.").arg(nome));
    QCOMPARE(w.piani, piani);
    QCOMPARE(vivi(w), QVector<bool>({true}));
    QCOMPARE(w.materiali.size(), materiali);
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(!w.isWindowModified());
    QVERIFY(w.ui->actionMuratura_ordinaria->isChecked());
}

void TestJson::duePianiPiuTre()
{
    QTemporaryDir cartella;
    MainWindow w;
    Edificio(w).piano(3.0).setto({0, 0}, {400, 0}).piano(6.0).setto({0, 0}, {400, 0});
    w.piani[0]->nome = QStringLiteral("A");
    w.piani[1]->nome = QStringLiteral("B");
    w.aggiornaMenuPiani();
    w.setWindowModified(false);

    CatturaDialoghiFile dialoghi({scrivi(cartella, progetto())});
    CatturaMessaggi messaggi;
    w.ui->actionJSON->trigger();

    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(w.piani.size(), 5);
    // Places 0 and 1 are the window's own floors, 2 to 4 the imported Terra, Vuoto and Primo. The
    // three steps delete both own floors and Vuoto, which has no walls.
    QCOMPARE(vivi(w), QVector<bool>({false, false, true, false, true}));
    QCOMPARE(w.undoStack->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w.undoStack->text(i), QStringLiteral("Cancella piano"));
    QCOMPARE(voci(w.comboPiani), QStringList({"Terra", "Primo"}));
    // The current floor is counted from 1 over the whole list, deleted floors included: Terra is
    // at index 2, hence 3.
    QCOMPARE(w.pianoCorrente, 3);
    QVERIFY(w.isWindowModified());
    // Walls and load polygons are named over the live floors.
    const auto setti = w.piani[4]->childItems();
    QStringList nomi;
    for (const QGraphicsItem* f : setti) {
        if (eDiTipo(f, TipoElemento::Tsetto))
            nomi << static_cast<const Tsetto*>(f)->nome;
    }
    // Primo is fifth in the list but second among the live floors, so its wall is 2-1 and not 5-1.
    QCOMPARE(nomi, QStringList({"2-1"}));

    // Each deletion is one step: the empty imported floor comes back first,
    // then the window's own floors in reverse order.
    w.undoStack->undo();
    QCOMPARE(vivi(w), QVector<bool>({false, false, true, true, true}));
    w.undoStack->undo();
    QCOMPARE(vivi(w), QVector<bool>({false, true, true, true, true}));
    w.undoStack->undo();
    QCOMPARE(vivi(w), QVector<bool>({true, true, true, true, true}));
    QCOMPARE(voci(w.comboPiani), QStringList({"A", "B", "Terra", "Vuoto", "Primo"}));
    QVERIFY(!w.undoStack->canUndo());
    // Everything else stays as imported.
    QCOMPARE(w.materiali.size(), 1);
    QCOMPARE(w.materiali.first()->nome, QStringLiteral("Tufo"));

    w.undoStack->redo();
    w.undoStack->redo();
    w.undoStack->redo();
    QCOMPARE(vivi(w), QVector<bool>({false, false, true, false, true}));
}

void TestJson::pianiGiaCancellati()
{
    QTemporaryDir cartella;
    const QString nome = scrivi(cartella, progetto());

    // A floor the user deleted before the import stays deleted through
    // every undo of the import's steps.
    {
        MainWindow w;
        Edificio(w).piano(3.0).setto({0, 0}, {400, 0}).piano(6.0).setto({0, 0}, {400, 0});
        w.cancellaPiano(1);
        QCOMPARE(w.undoStack->count(), 1);

        CatturaDialoghiFile dialoghi({nome});
        CatturaMessaggi messaggi;
        w.ui->actionJSON->trigger();
        // One step from the user and two from the import, for the first floor and Vuoto. The floor
        // deleted earlier gets no second step, and its own step is the oldest, so two undos do not
        // reach it.
        QCOMPARE(w.undoStack->count(), 3);
        w.undoStack->undo();
        w.undoStack->undo();
        QCOMPARE(vivi(w), QVector<bool>({true, false, true, true, true}));
    }
    // A new window's first floor has no walls: it is deleted once, not
    // again with the empty imported floors.
    {
        MainWindow w;
        CatturaDialoghiFile dialoghi({nome});
        CatturaMessaggi messaggi;
        w.ui->actionJSON->trigger();
        QCOMPARE(w.undoStack->count(), 2);
        QCOMPARE(vivi(w), QVector<bool>({false, true, false, true}));
        w.undoStack->undo();
        w.undoStack->undo();
        QCOMPARE(vivi(w), QVector<bool>({true, true, true, true}));
    }
}

void TestJson::fondazioniDueVolte()
{
    QTemporaryDir cartella;
    MainWindow w;
    Edificio(w).fondazione({0, 0}, {400, 0});
    w.scene->NumeraFondazioni();
    QCOMPARE(nomiFondazioni(w), QStringList({"f-1"}));

    const QString nome = scrivi(cartella, progetto());
    CatturaDialoghiFile dialoghi({nome, nome});
    CatturaMessaggi messaggi;
    w.ui->actionJSON->trigger();
    w.ui->actionJSON->trigger();

    QCOMPARE(messaggi.quanti(), 0);
    QStringList nomi = nomiFondazioni(w);
    // Sorting puts the empty names first and frees the check from the stacking order of the items.
    nomi.sort();
    // Two imports of two strips each give four without a name, next to the strip numbered
    // beforehand.
    QCOMPARE(nomi, QStringList({"", "", "", "", "f-1"}));
    // The imported strips are not on the undo stack: undoing every floor
    // deletion leaves them.
    while (w.undoStack->canUndo())
        w.undoStack->undo();
    QCOMPARE(nomiFondazioni(w).size(), 5);
}

PILASTRIX_TEST_MAIN(TestJson)
#include "tst_json.moc"
