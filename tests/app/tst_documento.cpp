/*
 * Drives main windows through the life of a document: opening, saving, saving under another name,
 * closing, creating and quitting, mostly by triggering the window's own actions. Catchers stand in
 * for the file dialogs and message boxes: they are created before the action, supply the answers
 * and record what was asked. The tests then compare the window's name, path, modified flag and
 * floors, and often the files on disk. initTestCase writes one project that later tests read, and
 * cleanup deletes the windows after every row, so a test can tell new windows by comparing against
 * a list taken beforehand.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QTemporaryDir>

#include "app/mainwindow.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// The tests share m_dir and the project in it. None may save over m_progetto, because the ones
// that follow expect to find its single wall. Files that a test writes into m_dir outlive it, so
// they need names of their own or must be removed first.
class TestDocumento : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void apriStessaONuova_data();
    void apriStessaONuova();
    void salvaERiapre();
    void salvaColNome();
    void chiusura_data();
    void chiusura();
    void salvataggioFallito_data();
    void salvataggioFallito();
    void fileNonProgetto_data();
    void fileNonProgetto();
    void apriOffreIlSalvataggio_data();
    void apriOffreIlSalvataggio();
    void nuovoDocumento();
    void esci();
    void fileExists_data();
    void fileExists();

private:
    QTemporaryDir m_dir;
    QString m_progetto;  // one floor with one wall from (0,0) to (300,0)
};

namespace {

// A closed window that has not been destroyed is still listed, so this counts existing windows,
// not visible ones.
QList<MainWindow*> finestre()
{
    QList<MainWindow*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MainWindow*>(w))
            l.append(m);
    return l;
}

// Compares by pointer against a list taken before the action under test. A window destroyed in the
// meantime does not show up here, so a test that cares about that must also compare the totals.
QList<MainWindow*> nuove(const QList<MainWindow*>& prima)
{
    QList<MainWindow*> l;
    for (MainWindow* m : finestre())
        if (!prima.contains(m))
            l.append(m);
    return l;
}

// The type check comes first because the static_cast does no checking of its own. Walls marked
// cancellato are returned too.
QList<Tsetto*> settiDi(const CustomGraphicFloor* p)
{
    QList<Tsetto*> l;
    for (QGraphicsItem* c : p->childItems())
        if (eDiTipo(c, TipoElemento::Tsetto))
            l.append(static_cast<Tsetto*>(c));
    return l;
}

// A floor has to be entered twice: in piani, where the document looks for it, and in the scene,
// which draws and owns its items.
CustomGraphicFloor* aggiungiPiano(MainWindow& w)
{
    auto* p = new CustomGraphicFloor;
    p->quota = 6.0;
    w.piani.append(p);
    w.scene->addItem(p);
    return p;
}

// A missing or unreadable file gives the same empty array as an empty one, so a caller comparing
// two results must know that at least one file exists.
QByteArray contenuto(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this helper only: on failure the test is marked as failed but its body goes
// on. The file is flushed and closed when f goes out of scope.
void scrivi(const QString& path, const QByteArray& dati)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// What the window's floors would stand for in the "Apri" decision.
enum class Preparazione { PianoVuoto, NessunPiano, Setto, SettoCancellato, TestoNascosto, PianoCancellatoConSetto };

// Puts a window that still has its first floor into one of the starting states. It sets no
// modified flag itself; callers set it afterwards to the value they need.
void prepara(MainWindow& w, Preparazione p)
{
    // Read before the switch, while the list still has a floor: NessunPiano empties it.
    CustomGraphicFloor* primo = w.piani.first();
    switch (p) {
    case Preparazione::PianoVuoto:
        break;
    case Preparazione::NessunPiano:
        w.piani.clear();
        break;
    case Preparazione::Setto:
        new Tsetto(QLineF(0, 0, 200, 0), primo);
        break;
    // The wall is only flagged and stays a child of its floor, so it still counts as content and
    // "Apri" goes to a new window.
    case Preparazione::SettoCancellato:
        (new Tsetto(QLineF(0, 0, 200, 0), primo))->cancellato = true;
        break;
    case Preparazione::TestoNascosto:
        (new QGraphicsSimpleTextItem(QStringLiteral("nota"), primo))->hide();
        break;
    // The opposite of a deleted wall: here the floor is flagged and the wall is not. What stands
    // on a deleted floor does not count, so the window is reused.
    case Preparazione::PianoCancellatoConSetto: {
        CustomGraphicFloor* sopra = aggiungiPiano(w);
        new Tsetto(QLineF(0, 0, 200, 0), sopra);
        sopra->cancellato = true;
        break;
    }
    }
}

}  // namespace

// Lets the enum travel in the QVariant behind addColumn and QFETCH. It must stand outside any
// namespace and before the first use as a column type.
Q_DECLARE_METATYPE(Preparazione)

void TestDocumento::initTestCase()
{
    // Tests close windows; the process must not take the last one as a quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(m_dir.isValid());
    m_progetto = m_dir.filePath(QStringLiteral("un setto.pltw"));
    // A local window, destroyed on return, so it never appears among the windows that the tests
    // count.
    MainWindow w;
    new Tsetto(QLineF(0, 0, 300, 0), w.piani.first());
    QVERIFY(CSerialize::saveGraphics(m_progetto, &w));
}

void TestDocumento::cleanup()
{
    // The tests create windows with new and leave them here, because a failed check returns early
    // and would skip a delete at the end of the test.
    qDeleteAll(finestre());
}

// The window is reused when its valid floors hold nothing drawn, and left alone otherwise. Hidden
// or deleted items still count as drawn: undoing or showing them again would need the window they
// are in.
void TestDocumento::apriStessaONuova_data()
{
    QTest::addColumn<Preparazione>("preparazione");
    QTest::addColumn<bool>("nuova");
    QTest::newRow("solo i marcatori") << Preparazione::PianoVuoto << false;
    QTest::newRow("nessun piano") << Preparazione::NessunPiano << false;
    QTest::newRow("un setto") << Preparazione::Setto << true;
    QTest::newRow("un setto cancellato") << Preparazione::SettoCancellato << true;
    QTest::newRow("un testo nascosto") << Preparazione::TestoNascosto << true;
    QTest::newRow("setto su un piano cancellato") << Preparazione::PianoCancellatoConSetto << false;
}

void TestDocumento::apriStessaONuova()
{
    QFETCH(Preparazione, preparazione);
    QFETCH(bool, nuova);

    auto* w = new MainWindow;
    prepara(*w, preparazione);
    // A modified window would ask about saving first, and this test expects no message at all.
    w->setWindowModified(false);
    const int figliPrima = w->scene->items().size();
    const QString cartella = w->windowFilePath();
    // Lowered so that finding it raised later proves that the opening did it, and finding it still
    // low proves that the asking window was not involved.
    w->daRicalcolare = false;
    const QList<MainWindow*> prima = finestre();

    CatturaDialoghiFile dialoghi({m_progetto});
    CatturaMessaggi messaggi;
    w->ui->actionApri->trigger();

    QCOMPARE(dialoghi.quante(), 1);
    const DialoghiFile::Richiesta& r = dialoghi.richieste().first();
    QVERIFY(!r.salvataggio);
    QCOMPARE(r.parent, w);
    QCOMPARE(r.titolo, QStringLiteral("Open File"));
    QCOMPARE(r.cartella, cartella);
    QCOMPARE(r.filtro, QStringLiteral("File Pilastrix pltw (*.pltw)"));
    QCOMPARE(messaggi.quanti(), 0);

    const QList<MainWindow*> aggiunte = nuove(prima);
    QCOMPARE(aggiunte.size(), nuova ? 1 : 0);
    // first() is reached only with one added window, since the comparison above leaves the test on
    // any other count.
    MainWindow* bersaglio = nuova ? aggiunte.first() : w;
    QVERIFY(bersaglio->isVisible());
    QCOMPARE(bersaglio->nomeFile, m_progetto);
    QCOMPARE(bersaglio->windowFilePath(), m_progetto);
    QVERIFY(bersaglio->daRicalcolare);
    QCOMPARE(bersaglio->numPianiValidi(), 1);
    const QList<Tsetto*> setti = settiDi(bersaglio->piani.first());
    QCOMPARE(setti.size(), 1);
    QCOMPARE(setti.first()->line(), QLineF(0, 0, 300, 0));

    if (nuova) {
        // The window that asked is left as it was.
        QVERIFY(w->nomeFile.isEmpty());
        QVERIFY(!w->daRicalcolare);
        QCOMPARE(w->scene->items().size(), figliPrima);
    }
}

void TestDocumento::salvaERiapre()
{
    const QString percorso = m_dir.filePath(QStringLiteral("salvato.pltw"));
    auto* w = new MainWindow;
    QVERIFY(w->openDocument(m_progetto));
    // With the name gone, "Salva" cannot write back to the shared project and has to ask for a
    // path.
    w->nomeFile.clear();
    aggiungiPiano(*w)->nome = QStringLiteral("Sottotetto");
    // As the floors manager leaves them: the display flags of a floor
    // travel in the file.
    w->aggiornaMenuPiani();
    w->AggiornaVisibilitaPiani();
    // Settings of the project and not of the drawing; both must come back from the file into
    // another window.
    w->tipoStruttura = 1;
    w->sismaBonus = true;
    w->setWindowModified(true);

    CatturaDialoghiFile dialoghi({percorso});
    CatturaMessaggi messaggi;
    // Without a name, "Salva" asks for one.
    w->ui->actionSave->trigger();
    QCOMPARE(dialoghi.quante(), 1);
    QVERIFY(dialoghi.richieste().first().salvataggio);
    QCOMPARE(w->nomeFile, percorso);
    QCOMPARE(w->windowFilePath(), percorso);
    QVERIFY(!w->isWindowModified());
    QCOMPARE(messaggi.quanti(), 0);

    auto* b = new MainWindow;
    QVERIFY(b->openDocument(percorso));
    QCOMPARE(b->tipoStruttura, 1);
    QVERIFY(b->sismaBonus);
    QCOMPARE(b->numPianiValidi(), 2);
    QCOMPARE(b->piani.at(1)->nome, QStringLiteral("Sottotetto"));
    QCOMPARE(settiDi(b->piani.first()).size(), 1);
    QCOMPARE(settiDi(b->piani.first()).first()->line(), QLineF(0, 0, 300, 0));

    // The reopened model writes the very same file.
    const QString copia = m_dir.filePath(QStringLiteral("copia.pltw"));
    QVERIFY(CSerialize::saveGraphics(copia, b));
    // Comparing the bytes also catches a loss in fields that the checks above do not name. Both
    // saves are known to have succeeded, so two empty results cannot pass as equal.
    QCOMPARE(contenuto(copia), contenuto(percorso));

    // With a name, "Salva" writes there without asking.
    w->tipoStruttura = 0;
    w->setWindowModified(true);
    w->ui->actionSave->trigger();
    // The catcher counts from its creation, so a total still at 1 means that this save opened no
    // dialog.
    QCOMPARE(dialoghi.quante(), 1);
    QVERIFY(!w->isWindowModified());
    // The same window b held 1 from the first file, so reading 0 now proves that the second save
    // reached the disk.
    QVERIFY(b->openDocument(percorso));
    QCOMPARE(b->tipoStruttura, 0);
}

void TestDocumento::salvaColNome()
{
    const QString a = m_dir.filePath(QStringLiteral("a.pltw"));
    const QString b = m_dir.filePath(QStringLiteral("b.pltw"));
    auto* w = new MainWindow;
    QVERIFY(w->openDocument(m_progetto));
    // Written from the same model before the change of name, to serve as the reference for the
    // bytes of b.
    QVERIFY(CSerialize::saveGraphics(a, w));
    w->nomeFile = a;
    w->setWindowFilePath(a);
    w->setWindowModified(true);

    // One answer for several dialogs: those after the first come back as cancelled, which the
    // second half of the test relies on.
    CatturaDialoghiFile dialoghi({b});
    CatturaMessaggi messaggi(QMessageBox::Cancel);
    w->ui->actionSalva_col_nome->trigger();
    QCOMPARE(dialoghi.quante(), 1);
    const DialoghiFile::Richiesta& r = dialoghi.richieste().first();
    QVERIFY(r.salvataggio);
    QCOMPARE(r.parent, w);
    QCOMPARE(r.titolo, QStringLiteral("Salva il documento"));
    QCOMPARE(r.cartella, a);
    QCOMPARE(r.filtro, QStringLiteral("File Pilastrix (*.pltw)"));
    QCOMPARE(w->nomeFile, b);
    QCOMPARE(w->windowFilePath(), b);
    QVERIFY(!w->isWindowModified());
    QCOMPARE(contenuto(b), contenuto(a));

    // A cancelled name dialog forgets the name but not the path shown, and
    // the work stays unsaved.
    w->setWindowModified(true);
    w->ui->actionSalva_col_nome->trigger();
    QCOMPARE(dialoghi.quante(), 2);
    QVERIFY(w->nomeFile.isEmpty());
    QCOMPARE(w->windowFilePath(), b);
    QVERIFY(w->isWindowModified());

    w->ui->actionSave->trigger();
    QCOMPARE(dialoghi.quante(), 3);
    // The dialog starts from the path shown in the window and not from the name, which is empty by
    // now.
    QCOMPARE(dialoghi.richieste().last().cartella, b);

    // The question then names no file.
    QVERIFY(!w->close());
    QCOMPARE(messaggi.quanti(), 1);
    // The two spaces are where the empty name falls between the fixed parts of the sentence.
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Il documento  è stato modificato."));
}

void TestDocumento::chiusura_data()
{
    QTest::addColumn<bool>("modificato");
    QTest::addColumn<QString>("nome");  // "buono", "cattivo" or empty
    QTest::addColumn<int>("risposta");
    QTest::addColumn<QString>("nomeDialogo");
    // chiusa is the result expected from close(); scritto says whether the good path must exist
    // afterwards.
    QTest::addColumn<bool>("chiusa");
    QTest::addColumn<bool>("scritto");

    // The prepared answer is Cancel on purpose: if the question were asked after all, the window
    // would stay open and the row would fail.
    QTest::newRow("non modificato") << false << "buono" << int(QMessageBox::Cancel) << "" << true << false;
    QTest::newRow("annulla") << true << "buono" << int(QMessageBox::Cancel) << "" << false << false;
    QTest::newRow("scarta") << true << "buono" << int(QMessageBox::Discard) << "" << true << false;
    QTest::newRow("salva") << true << "buono" << int(QMessageBox::Save) << "" << true << true;
    QTest::newRow("salva, nome scelto") << true << "" << int(QMessageBox::Save) << "buono" << true << true;
    // Cancelling the name dialog cancels the closing as well, so the work is not lost between the
    // two questions.
    QTest::newRow("salva, nome annullato") << true << "" << int(QMessageBox::Save) << "" << false << false;
    QTest::newRow("salva non riuscito") << true << "cattivo" << int(QMessageBox::Save) << "" << false << false;
}

void TestDocumento::chiusura()
{
    QFETCH(bool, modificato);
    QFETCH(QString, nome);
    QFETCH(int, risposta);
    QFETCH(QString, nomeDialogo);
    QFETCH(bool, chiusa);
    QFETCH(bool, scritto);

    // A new folder for each row, so a file found at the end was written by that row.
    QTemporaryDir dir;
    scrivi(dir.filePath(QStringLiteral("file.txt")), "testo");
    // Turns the words of the table into paths. "cattivo" lies beneath file.txt, a regular file, so
    // it cannot be created; any other word gives an empty path, which as a dialog answer means
    // cancelled.
    const auto percorso = [&](const QString& n) {
        if (n == QLatin1String("buono"))
            return dir.filePath(QStringLiteral("chiusura.pltw"));
        if (n == QLatin1String("cattivo"))
            return dir.filePath(QStringLiteral("file.txt/chiusura.pltw"));
        return QString();
    };

    auto* w = new MainWindow;
    new Tsetto(QLineF(0, 0, 200, 0), w->piani.first());
    w->nomeFile = percorso(nome);
    w->setWindowModified(modificato);

    CatturaDialoghiFile dialoghi({percorso(nomeDialogo)});
    CatturaMessaggi messaggi{QMessageBox::StandardButton(risposta)};
    QCOMPARE(w->close(), chiusa);
    QCOMPARE(w->isVisible(), !chiusa);
    // Only a successful save clears the flag. In the "scarta" row the window closes and remains
    // marked: true && !false is true.
    QCOMPARE(w->isWindowModified(), modificato && !scritto);
    QCOMPARE(QFileInfo::exists(percorso(QStringLiteral("buono"))), scritto);

    // Without a question there is no first box to look at, so the row ends here.
    if (!modificato) {
        QCOMPARE(messaggi.quanti(), 0);
        return;
    }
    QVERIFY(messaggi.quanti() >= 1);
    const CatturaMessaggi::Box& domanda = messaggi.boxes().first();
    QCOMPARE(domanda.testo, QStringLiteral("Il documento ") + percorso(nome) + QStringLiteral(" è stato modificato."));
    QCOMPARE(domanda.informativo, QStringLiteral("Vuoi salvarlo?"));
    QCOMPARE(domanda.pulsanti, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Only the failed save has more to say.
    QCOMPARE(messaggi.quanti(), nome == QLatin1String("cattivo") ? 2 : 1);
}

void TestDocumento::salvataggioFallito_data()
{
    QTest::addColumn<bool>("colNome");
    QTest::newRow("salva") << false;
    QTest::newRow("salva col nome") << true;
}

// First makes a good save to vecchio, then a failing one to cattivo, and checks that the window
// and the files on disk remain as the good save left them.
void TestDocumento::salvataggioFallito()
{
    QFETCH(bool, colNome);

    // Root writes into any folder: a path under a regular file fails for all.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file.txt"));
    scrivi(file, "non un progetto");
    const QString cattivo = file + QStringLiteral("/progetto.pltw");
    const QString vecchio = dir.filePath(QStringLiteral("vecchio.pltw"));

    auto* w = new MainWindow;
    w->nomeFile = vecchio;
    CatturaMessaggi messaggi;
    w->ui->actionSave->trigger();
    QCOMPARE(messaggi.quanti(), 0);
    const QByteArray primaVersione = contenuto(vecchio);
    // Needed for the comparison at the end: a missing file reads as empty and would match another
    // missing one.
    QVERIFY(!primaVersione.isEmpty());

    new Tsetto(QLineF(0, 0, 200, 0), w->piani.first());
    w->setWindowModified(true);
    CatturaDialoghiFile dialoghi({cattivo});
    // Two ways to the same bad path: the dialog supplies it, or it is already the document's name
    // and no dialog is needed.
    if (colNome) {
        w->ui->actionSalva_col_nome->trigger();
    } else {
        w->nomeFile = cattivo;
        w->ui->actionSave->trigger();
    }

    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY(messaggi.boxes().first().testo.contains(cattivo));
    QVERIFY(w->isWindowModified());
    // The path shown follows successful saves only, so it still names the old file.
    QCOMPARE(w->windowFilePath(), vecchio);
    QCOMPARE(contenuto(vecchio), primaVersione);
    QCOMPARE(contenuto(file), QByteArray("non un progetto"));
    QVERIFY(!QFileInfo::exists(cattivo));
}

void TestDocumento::fileNonProgetto_data()
{
    QTest::addColumn<Preparazione>("preparazione");
    QTest::addColumn<bool>("mancante");
    // The state picks the window that would receive the file: an empty floor means the same one, a
    // wall means a new one. In the second case the failure must leave no extra window behind.
    QTest::newRow("stessa finestra, testo") << Preparazione::PianoVuoto << false;
    QTest::newRow("stessa finestra, file mancante") << Preparazione::PianoVuoto << true;
    QTest::newRow("nuova finestra, testo") << Preparazione::Setto << false;
    QTest::newRow("nuova finestra, file mancante") << Preparazione::Setto << true;
}

void TestDocumento::fileNonProgetto()
{
    QFETCH(Preparazione, preparazione);
    QFETCH(bool, mancante);

    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("note.pltw"));
    if (!mancante)
        scrivi(percorso, "queste sono note, non un progetto");

    auto* w = new MainWindow;
    prepara(*w, preparazione);
    w->setWindowModified(false);
    // A name and path different from the file being opened, so that a failed opening that had
    // already changed them would be noticed.
    w->nomeFile = m_progetto;
    w->setWindowFilePath(m_progetto);
    w->daRicalcolare = false;
    // Keeps the item pointers and not just their number: contents cleared and rebuilt would give
    // the same count but a different list.
    const QList<QGraphicsItem*> elementi = w->scene->items();
    const QList<MainWindow*> prima = finestre();

    CatturaDialoghiFile dialoghi({percorso});
    CatturaMessaggi messaggi(QMessageBox::Ok);
    w->ui->actionApri->trigger();

    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY(messaggi.boxes().first().testo.contains(percorso));
    QVERIFY(nuove(prima).isEmpty());
    QCOMPARE(finestre().size(), prima.size());
    QCOMPARE(w->scene->items(), elementi);
    QCOMPARE(w->nomeFile, m_progetto);
    QCOMPARE(w->windowFilePath(), m_progetto);
    QVERIFY(!w->isWindowModified());
    QVERIFY(w->isVisible());
}

void TestDocumento::apriOffreIlSalvataggio_data()
{
    QTest::addColumn<int>("risposta");
    QTest::addColumn<bool>("nomeDato");
    QTest::addColumn<bool>("aperto");
    QTest::newRow("annulla") << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("salva, nome annullato") << int(QMessageBox::Save) << false << false;
    QTest::newRow("salva, nome scelto") << int(QMessageBox::Save) << true << true;
    QTest::newRow("scarta") << int(QMessageBox::Discard) << false << true;
}

void TestDocumento::apriOffreIlSalvataggio()
{
    QFETCH(int, risposta);
    QFETCH(bool, nomeDato);
    QFETCH(bool, aperto);

    const QString salvato = m_dir.filePath(QStringLiteral("prima di aprire.pltw"));
    // m_dir is shared by the rows. The "salva, nome scelto" row leaves this file behind, and the
    // "scarta" row after it expects not to find it.
    QFile::remove(salvato);
    auto* w = new MainWindow;
    w->setWindowModified(true);

    // openDocument is given its path directly, so the one dialog that can appear is the one asking
    // where to save the old work.
    CatturaDialoghiFile dialoghi({nomeDato ? salvato : QString()});
    CatturaMessaggi messaggi{QMessageBox::StandardButton(risposta)};
    QCOMPARE(w->openDocument(m_progetto), aperto);

    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Il documento  è stato modificato."));
    QCOMPARE(settiDi(w->piani.first()).size(), aperto ? 1 : 0);
    QCOMPARE(w->nomeFile, aperto ? m_progetto : QString());
    // Opening clears the flag; an opening called off at either question leaves the work marked as
    // unsaved.
    QCOMPARE(w->isWindowModified(), !aperto);
    QCOMPARE(QFileInfo::exists(salvato), risposta == QMessageBox::Save && nomeDato);
}

void TestDocumento::nuovoDocumento()
{
    auto* w = new MainWindow;
    new Tsetto(QLineF(0, 0, 200, 0), w->piani.first());
    w->nomeFile = m_progetto;
    w->setWindowModified(true);
    const QList<MainWindow*> prima = finestre();

    w->ui->actionNuovo_Documento->trigger();

    const QList<MainWindow*> aggiunte = nuove(prima);
    QCOMPARE(aggiunte.size(), 1);
    MainWindow* n = aggiunte.first();
    QVERIFY(n->isVisible());
    // With a parent it would be destroyed along with the window it was created from.
    QVERIFY(!n->parent());
    QVERIFY(n->nomeFile.isEmpty());
    QVERIFY(!n->isWindowModified());
    QCOMPARE(n->numPianiValidi(), 1);
    QVERIFY(settiDi(n->piani.first()).isEmpty());
    // Untitled, and saved by default in the documents folder under that name.
    QCOMPARE(QFileInfo(n->windowFilePath()).fileName(), QStringLiteral("Senza titolo.pltw"));
    // The [*] is Qt's placeholder for the modified mark; windowTitle() returns it unexpanded.
    QCOMPARE(n->windowTitle(), QStringLiteral("Senza titolo.pltw[*]"));
    {
        // The empty answer cancels the dialog, so nothing is written to the real documents folder.
        // The block ends the catcher's life with this one save.
        CatturaDialoghiFile dialoghi({QString()});
        n->ui->actionSave->trigger();
        QCOMPARE(dialoghi.quante(), 1);
        QCOMPARE(dialoghi.richieste().first().cartella, n->windowFilePath());
    }
    QCOMPARE(w->nomeFile, m_progetto);
    QVERIFY(w->isWindowModified());
    QCOMPARE(settiDi(w->piani.first()).size(), 1);
}

void TestDocumento::esci()
{
    auto* a = new MainWindow;
    auto* b = new MainWindow;
    CatturaMessaggi messaggi(QMessageBox::Cancel);

    // A window whose user cancels stays, and so does the program.
    a->setWindowModified(true);
    a->ui->actionEsci->trigger();
    QVERIFY(a->isVisible());
    QCOMPARE(messaggi.quanti(), 1);

    // Nothing is left to ask about now. The action is triggered from b this time, which shows that
    // it also closes windows other than its own.
    a->setWindowModified(false);
    b->ui->actionEsci->trigger();
    QVERIFY(!a->isVisible());
    QVERIFY(!b->isVisible());
}

void TestDocumento::fileExists_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<bool>("esiste");
    QTest::newRow("file") << QStringLiteral("un setto.pltw") << true;
    // The path is the temporary folder itself: it exists, but a folder does not count as a file.
    QTest::newRow("cartella") << QString() << false;
    QTest::newRow("mancante") << QStringLiteral("nessuno.pltw") << false;
}

void TestDocumento::fileExists()
{
    QFETCH(QString, percorso);
    QFETCH(bool, esiste);
    QCOMPARE(MainWindow::fileExists(m_dir.filePath(percorso)), esiste);
}

PILASTRIX_TEST_MAIN(TestDocumento)

#include "tst_documento.moc"
