/*
 * Drives a ReportWindow through its named actions and its public calls, then checks the text view,
 * the status bar, the captured message boxes and the files left on disk. Tests that need content
 * first fill the view with one small sample report, so later checks can look for known words and
 * formats in it. File dialogs and message boxes are caught by local objects, which must exist
 * before the action is triggered because the request is made inside the trigger. Files go to a
 * temporary directory that lives as long as the test function, and no window is shared between
 * tests.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "app/mainwindow.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "model/formatter.h"
#include "report/impaginazione.h"
#include "report/reportwindow.h"
#include "testmain.h"

namespace {

// Finds the view by its object name, so renaming the widget breaks the tests here. The result is
// null when there is no such child; forma() checks for that, while the other tests use the pointer
// directly.
QTextBrowser* vistaDi(ReportWindow& w)
{
    return w.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
}

// Looks the action up by object name and triggers it synchronously. A failed QVERIFY2 returns from
// this helper only: the test is marked as failed, but its caller carries on with the next
// statement. A disabled action would be triggered without effect, so callers have to check the
// outcome.
void premi(ReportWindow& w, const char* azione)
{
    QAction* a = w.findChild<QAction*>(QLatin1String(azione));
    QVERIFY2(a, azione);
    a->trigger();
}

// A short report in every font role, with a failed check and accented text.
void scriviRelazione(ReportWindow& w)
{
    // Writes straight into the view of the window, in call order, so the title is the first text
    // in the document and searches for it hit that line.
    Impaginazione testo(vistaDi(w));
    testo.titolo(Impaginazione::Ruolo::Titolo, QStringLiteral("RELAZIONE\n\n"));
    testo.scrivi(Impaginazione::rigaNormativa(0));
    testo.titolo(Impaginazione::Ruolo::Sezione, QStringLiteral("VERIFICA A TAGLIO DEI SETTI\n"));
    testo.titolo(Impaginazione::Ruolo::Intestazione, QStringLiteral("PRESSIONI\n"));
    testo.rigaValore(QStringLiteral("Eccentricità EX..................m: "),
                     Formatter().formatReal(-1.5, 8, 2));
    // The red line is followed by a plain one on purpose: salvaERiapre() checks that the dashes
    // after it are black again, so the colour must not run on into later text.
    testo.scriviRosso(QStringLiteral("NON VERIFICATO\n"));
    testo.scrivi(QStringLiteral("   1  ------    2.00\n"));
}

// Returns the whole file as bytes. A file that cannot be opened gives the same empty array as an
// empty file, so a check that something is absent needs a second check that expected content is
// present.
QByteArray leggi(const QString& nome)
{
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Takes the format of the first match. The found cursor stands at the end of the match, so the
// format is that of its last character. When nothing is found the default format comes back: its
// foreground reads as black but its point size is 0, so a colour check alone would not notice the
// missing text.
QTextCharFormat formatoDi(QTextDocument* documento, const QString& pezzo)
{
    const QTextCursor trovato = documento->find(pezzo);
    return trovato.isNull() ? QTextCharFormat() : trovato.charFormat();
}

// Stands in for the desktop's handler of a URL scheme.
class GestoreUrl : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> aperti;
public slots:
    // Called by name through the string given to setUrlHandler(), so it has to stay a slot called
    // "apri" that takes a QUrl.
    void apri(const QUrl& url) { aperti.append(url); }
};

}  // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// slot with the same name without the suffix, which then runs once per row. The class holds no
// fields, so tests pass nothing to one another through it.
class TestReportWindow : public QObject
{
    Q_OBJECT

private slots:
    void forma();
    void collegamentiNonAperti_data();
    void collegamentiNonAperti();
    void salvaERiapre();
    void nessunaRisorsaCaricata();
    void salvaComeUsaIlNomeScelto();
    void apriDalDialogo();
    void letturaRifiutata_data();
    void letturaRifiutata();
    void esportazioni_data();
    void esportazioni();
    void dialogoAnnullato_data();
    void dialogoAnnullato();
    void scritturaInCartellaMancante_data();
    void scritturaInCartellaMancante();
    void salvaSopraUnFileEsistente();
    void comandiDiModifica();
    void stampaSullaStampanteData();
    void impostaPaginaNonBlocca();
    void sopravviveAllaFinestraPrincipale();
};

void TestReportWindow::forma()
{
    ReportWindow w;
    QCOMPARE(w.objectName(), QStringLiteral("ReportWindow"));
    QCOMPARE(w.windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(w.size(), QSize(640, 480));
    QVERIFY(w.acceptDrops());

    const QList<QAction*> menu = w.menuBar()->actions();
    // The count is checked first because a failed QCOMPARE leaves the function, which keeps the
    // two at() calls below within range.
    QCOMPARE(menu.size(), 2);
    QCOMPARE(menu.at(0)->text(), QStringLiteral("Archivio"));
    QCOMPARE(menu.at(1)->text(), QStringLiteral("Modifica"));

    // Text and shortcut of each entry, in menu order; "-" a separator.
    auto voci = [](QMenu* m) {
        QStringList righe;
        for (QAction* a : m->actions())
            righe << (a->isSeparator() ? QStringLiteral("-")
                                       : a->text() + QLatin1Char('|')
                                             + a->shortcut().toString(QKeySequence::PortableText));
        return righe;
    };
    // Nothing after the bar means the entry has no shortcut, as in "Esporta PDF|". The lists fix
    // the order and the separators as well as the texts.
    QCOMPARE(voci(menu.at(0)->menu()),
             (QStringList{"Apri|Ctrl+O", "Salva come|Ctrl+S", "Esporta PDF|", "Esporta ODF|",
                          "Esporta TXT|", "-", "Stampa|Ctrl+P", "Formato di stampa|",
                          "Anteprima di stampa|"}));
    QCOMPARE(voci(menu.at(1)->menu()),
             (QStringList{"Annulla|Ctrl+Z", "Ripeti|Ctrl+Shift+Z", "-", "Copia|Ctrl+C",
                          "Taglia|Ctrl+X", "Incolla|Ctrl+V", "Cancella|Backspace"}));

    QTextBrowser* vista = vistaDi(w);
    QVERIFY(vista);
    // A QTextBrowser starts out read-only and without undo history, so the window has to switch
    // both. Cut, paste, delete and undo in the "Modifica" menu depend on it.
    QVERIFY(!vista->isReadOnly());
    QVERIFY(vista->isUndoRedoEnabled());
    QVERIFY(w.statusBar());

    // Each entry pairs a font of the window with its expected point size and whether it is bold.
    const QList<QPair<QFont, QPair<int, bool>>> font = {
        {w.fontTitolo, {14, true}},
        {w.fontSezione, {12, true}},
        {w.fontIntestazione, {9, true}},
        {w.fontTesto, {9, false}},
    };
    for (const auto& f : font) {
        QCOMPARE(f.first.family(), QStringLiteral("Courier"));
        QCOMPARE(f.first.pointSize(), f.second.first);
        QCOMPARE(f.first.bold(), f.second.second);
        QVERIFY(!f.first.italic());
    }
    QVERIFY(vista->toPlainText().isEmpty());
}

// The two rows cover the two ways a click could leave the report: a web link would go to the
// desktop, while a local file could be loaded by the browser widget itself.
void TestReportWindow::collegamentiNonAperti_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<bool>("interno");
    QTest::newRow("esterno") << "https" << false;
    QTest::newRow("file locale") << "file" << true;
}

// A reopened HTML file may carry links: clicking one must neither hand it to
// the desktop nor load it in place of the report.
void TestReportWindow::collegamentiNonAperti()
{
    QFETCH(QString, schema);
    QFETCH(bool, interno);

    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // The target really exists and has different text, so following the link would visibly change
    // the view instead of failing unnoticed.
    const QString altro = cartella.filePath(QStringLiteral("altro.html"));
    {
        QFile f(altro);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p>ALTRO DOCUMENTO</p>");
    }
    const QUrl destinazione = interno ? QUrl::fromLocalFile(altro)
                                      : QUrl(QStringLiteral("https://example.invalid/x"));
    GestoreUrl gestore;
    // Registered for the scheme of the current row, so a link handed to the desktop ends up in
    // gestore and no real application is started.
    QDesktopServices::setUrlHandler(schema, &gestore, "apri");

    ReportWindow w;
    QTextBrowser* vista = vistaDi(w);
    vista->setHtml(QStringLiteral("<p>RELAZIONE <a href=\"%1\">COLLEGAMENTO</a> fine</p>")
                       .arg(destinazione.toString()));
    const QString prima = vista->toPlainText();
    w.show();
    // The window must be on screen before the click, since the position of the link is taken from
    // the laid-out view.
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QSignalSpy cliccati(vista, &QTextBrowser::anchorClicked);
    const QTextCursor link = vista->document()->find(QStringLiteral("COLLEGAMENTO"));
    QTextCursor dentro(vista->document());
    // Aims inside the word rather than at its edge. In "RELAZIONE COLLEGAMENTO fine" the link
    // starts at position 10, so the cursor goes to 13. cursorRect() answers in viewport
    // coordinates, which is why the click is sent to the viewport and not to the view.
    dentro.setPosition(link.selectionStart() + 3);
    const QPoint punto = vista->cursorRect(dentro).center();
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    QCoreApplication::processEvents();

    // Removed ahead of the checks below, because a failing one returns at once and destroys
    // gestore, and the handler is registered for the whole process.
    QDesktopServices::unsetUrlHandler(schema);
    QVERIFY(gestore.aperti.isEmpty());
    QCOMPARE(cliccati.count(), 1);  // the click did reach the link
    QCOMPARE(vista->toPlainText(), prima);
}

void TestReportWindow::nessunaRisorsaCaricata()
{
    // A reopened file may name any file as an image: nothing is loaded, so a
    // device that never ends cannot hang the window.
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    QFile immagine(cartella.filePath(QStringLiteral("immagine.png")));
    QVERIFY(immagine.open(QIODevice::WriteOnly));
    // The 8 by 8 size serves as a mark: if the document later offers an image of that size, it was
    // read from this file.
    QImage(8, 8, QImage::Format_RGB32).save(&immagine, "PNG");
    immagine.close();
    const QString nome = cartella.filePath(QStringLiteral("con_immagini.html"));
    QFile f(nome);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<html><body><p>Testo</p><img src=\"/dev/zero\"><img src=\"%1\"></body></html>")
                .arg(immagine.fileName()).toUtf8());
    f.close();

    ReportWindow w;
    CatturaMessaggi messaggi;
    QElapsedTimer tempo;
    tempo.start();
    w.loadFile(nome);
    vistaDi(w)->document()->size();  // lays the document out, images included
    QVERIFY(tempo.elapsed() < 5000);
    QVERIFY(vistaDi(w)->toPlainText().startsWith(QStringLiteral("Testo")));
    // What the document offers for the image is its empty point, never the
    // file's picture (Qt opens the file itself when it is offered nothing).
    const QVariant risorsa =
        vistaDi(w)->document()->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(immagine.fileName()));
    QVERIFY(risorsa.isNull() || qvariant_cast<QImage>(risorsa).size() != QSize(8, 8));
}

// Saves from one window and reads into a second, so what is compared can only have come through
// the file. The message count is taken after both steps and covers the save as well as the load.
void TestReportWindow::salvaERiapre()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString nome = cartella.filePath(QStringLiteral("relazione.html"));

    ReportWindow w;
    scriviRelazione(w);
    const QString testo = vistaDi(w)->toPlainText();
    CatturaMessaggi messaggi;

    QVERIFY(w.saveFile(nome));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("File saved"));

    ReportWindow altra;
    altra.loadFile(nome);
    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(altra.statusBar()->currentMessage(), QStringLiteral("File loaded"));
    QTextBrowser* vista = vistaDi(altra);
    QCOMPARE(vista->toPlainText(), testo);

    const QTextCharFormat rosso = formatoDi(vista->document(), QStringLiteral("NON VERIFICATO"));
    QCOMPARE(rosso.foreground().color(), QColor(255, 0, 0));
    const QTextCharFormat titolo = formatoDi(vista->document(), QStringLiteral("RELAZIONE"));
    QCOMPARE(titolo.fontFamily(), QStringLiteral("Courier"));
    QCOMPARE(titolo.fontPointSize(), 14.0);
    QCOMPARE(titolo.fontWeight(), int(QFont::Bold));
    const QTextCharFormat dopo = formatoDi(vista->document(), QStringLiteral("------"));
    // Black is also what a format without a foreground reports, so text saved with no explicit
    // colour passes too. The size check after it proves that the dashes were found.
    QCOMPARE(dopo.foreground().color(), QColor(0, 0, 0));
    QCOMPARE(dopo.fontPointSize(), 9.0);
}

void TestReportWindow::salvaComeUsaIlNomeScelto()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // Chosen without a suffix, to show that saving keeps the name as typed, whereas the exports
    // add one.
    const QString nome = cartella.filePath(QStringLiteral("relazione"));

    ReportWindow w;
    scriviRelazione(w);
    CatturaDialoghiFile dialoghi({nome});
    premi(w, "actionSave");

    // Checked before first() is called, which is not valid on an empty list.
    QCOMPARE(dialoghi.quante(), 1);
    const DialoghiFile::Richiesta& r = dialoghi.richieste().first();
    QVERIFY(r.salvataggio);
    QCOMPARE(r.parent, static_cast<QWidget*>(&w));
    QCOMPARE(r.filtro, QStringLiteral("Formato HTML (*.html)"));
    // No suffix of its own: exactly the chosen name.
    QVERIFY(QFile::exists(nome));
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{"relazione"});
    QVERIFY(leggi(nome).contains("NON VERIFICATO"));
}

void TestReportWindow::apriDalDialogo()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString nome = cartella.filePath(QStringLiteral("note.txt"));
    {
        QFile f(nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("riga uno\nriga due");
    }

    ReportWindow w;
    // The window already holds a report, so the final comparison also shows that opening replaces
    // the content instead of adding to it.
    scriviRelazione(w);
    CatturaDialoghiFile dialoghi({nome});
    premi(w, "actionOpen");

    QCOMPARE(dialoghi.quante(), 1);
    const DialoghiFile::Richiesta& r = dialoghi.richieste().first();
    QVERIFY(!r.salvataggio);
    QCOMPARE(r.parent, static_cast<QWidget*>(&w));
    QVERIFY(r.filtro.isEmpty());
    // Read as HTML markup: the line break is white space.
    QCOMPARE(vistaDi(w)->toPlainText(), QStringLiteral("riga uno riga due"));
}

void TestReportWindow::letturaRifiutata_data()
{
    QTest::addColumn<qint64>("dimensione");  // -1: no file at all
    QTest::newRow("file mancante") << qint64(-1);
    // One byte over the limit: 64 * 1024 * 1024 + 1 = 67108865. The qint64 cast comes first so
    // that the product is computed in 64 bits.
    QTest::newRow("oltre 64 MB") << qint64(64) * 1024 * 1024 + 1;
}

void TestReportWindow::letturaRifiutata()
{
    QFETCH(qint64, dimensione);

    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString nome = cartella.filePath(QStringLiteral("grande.html"));
    // The row with -1 skips this block, so the name points to a file that does not exist.
    if (dimensione >= 0) {
        QFile f(nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(dimensione));  // sparse: costs no disk
    }

    ReportWindow w;
    scriviRelazione(w);
    const QString prima = vistaDi(w)->toPlainText();
    CatturaMessaggi messaggi;
    w.loadFile(nome);

    QCOMPARE(messaggi.quanti(), 1);
    const QString testo = messaggi.boxes().first().testo;
    // The message has a fixed first line with the path in native separators, then a reason whose
    // wording is left open; only its closing full stop is checked.
    QVERIFY2(testo.startsWith(QStringLiteral("Cannot read file %1:\n")
                                  .arg(QDir::toNativeSeparators(nome))),
             qPrintable(testo));
    QVERIFY(testo.endsWith(QLatin1Char('.')));
    QCOMPARE(messaggi.boxes().first().pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A refused file must leave the report as it was, and the status bar must not announce a load.
    QCOMPARE(vistaDi(w)->toPlainText(), prima);
    QVERIFY(w.statusBar()->currentMessage().isEmpty());
}

// "scelto" is the name given in the dialog and "scritto" the one expected on disk. A suffix is
// added only when the name has none: "relazione" becomes "relazione.pdf", but "relazione.txt"
// stays as it is even for a PDF export.
void TestReportWindow::esportazioni_data()
{
    QTest::addColumn<QString>("azione");
    QTest::addColumn<QString>("scelto");
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("filtro");

    QTest::newRow("pdf senza suffisso") << "actionEsporta_PDF" << "relazione" << "relazione.pdf"
                                        << "Esporta PDF" << "*.pdf";
    QTest::newRow("pdf con altro suffisso") << "actionEsporta_PDF" << "relazione.txt"
                                            << "relazione.txt" << "Esporta PDF" << "*.pdf";
    QTest::newRow("odt senza suffisso") << "actionEsporta_ODF" << "relazione" << "relazione.odt"
                                        << "Esporta Open Office" << "*.odt";
    QTest::newRow("odt con suffisso odf") << "actionEsporta_ODF" << "relazione.odf"
                                          << "relazione.odf" << "Esporta Open Office" << "*.odt";
    QTest::newRow("txt senza suffisso") << "actionEsporta_TXT" << "relazione" << "relazione.txt"
                                        << "Esporta formato testo" << "*.txt";
}

void TestReportWindow::esportazioni()
{
    QFETCH(QString, azione);
    QFETCH(QString, scelto);
    QFETCH(QString, scritto);
    QFETCH(QString, titolo);
    QFETCH(QString, filtro);

    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    ReportWindow w;
    scriviRelazione(w);
    CatturaMessaggi messaggi;
    CatturaDialoghiFile dialoghi({cartella.filePath(scelto)});
    premi(w, azione.toLatin1().constData());

    QCOMPARE(dialoghi.quante(), 1);
    const DialoghiFile::Richiesta& r = dialoghi.richieste().first();
    QVERIFY(r.salvataggio);
    // The export dialogs are asked for without a parent, unlike those for opening and saving,
    // which have the window as parent.
    QCOMPARE(r.parent, static_cast<QWidget*>(nullptr));
    QCOMPARE(r.titolo, titolo);
    QCOMPARE(r.filtro, filtro);
    QCOMPARE(messaggi.quanti(), 0);
    // Comparing the whole directory listing shows that the file has the expected name and that no
    // second one was written beside it.
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{scritto});

    const QByteArray dati = leggi(cartella.filePath(scritto));
    if (azione == QLatin1String("actionEsporta_PDF")) {
        QVERIFY(dati.startsWith("%PDF"));
        // Reads the page size from the PDF itself, in points of 1/72 inch. A4 is 210 x 297 mm,
        // which gives 210 / 25.4 * 72 = 595.3 and 297 / 25.4 * 72 = 841.9, both within the
        // tolerance of 1.
        const QRegularExpression mediaBox(
            QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
        // Latin-1 turns each byte into one character, and the explicit size carries the conversion
        // past zero bytes in the binary parts.
        const QRegularExpressionMatch m = mediaBox.match(QString::fromLatin1(dati.constData(), dati.size()));
        QVERIFY(m.hasMatch());
        QVERIFY(qAbs(m.captured(1).toDouble() - 595.0) <= 1.0);
        QVERIFY(qAbs(m.captured(2).toDouble() - 842.0) <= 1.0);
    } else if (azione == QLatin1String("actionEsporta_ODF")) {
        // An ODT file is a ZIP archive, hence the "PK" signature. Entry names are stored
        // uncompressed in it, so a plain byte search finds "content.xml".
        QVERIFY(dati.startsWith("PK"));
        QVERIFY(dati.contains("content.xml"));
        // Text, not the formula type that ".odf" names.
        QVERIFY(dati.contains("application/vnd.oasis.opendocument.text"));
    } else {
        // The text export has to be exactly the plain text of the view in UTF-8; the accented word
        // in the next check would not survive a wrong encoding.
        QCOMPARE(QString::fromUtf8(dati), vistaDi(w)->toPlainText());
        QVERIFY(QString::fromUtf8(dati).contains(QStringLiteral("Eccentricità EX")));
    }
}

void TestReportWindow::dialogoAnnullato_data()
{
    QTest::addColumn<QString>("azione");
    QTest::newRow("apri") << "actionOpen";
    QTest::newRow("salva") << "actionSave";
    QTest::newRow("pdf") << "actionEsporta_PDF";
    QTest::newRow("odf") << "actionEsporta_ODF";
    QTest::newRow("txt") << "actionEsporta_TXT";
}

void TestReportWindow::dialogoAnnullato()
{
    QFETCH(QString, azione);

    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString prima = QDir::currentPath();
    // Makes the empty directory the current one, so a file written under a relative name despite
    // the cancel would land there and show up in the listing below.
    QVERIFY(QDir::setCurrent(cartella.path()));

    ReportWindow w;
    scriviRelazione(w);
    const QString testo = vistaDi(w)->toPlainText();
    CatturaMessaggi messaggi;
    CatturaDialoghiFile dialoghi;  // every dialog cancelled
    premi(w, azione.toLatin1().constData());
    // Restored before the checks, because a failing one returns early and would leave the process
    // in a directory that is about to be deleted.
    QDir::setCurrent(prima);

    QCOMPARE(dialoghi.quante(), 1);
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(QDir(cartella.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QCOMPARE(vistaDi(w)->toPlainText(), testo);
}

void TestReportWindow::scritturaInCartellaMancante_data()
{
    QTest::addColumn<QString>("azione");
    QTest::addColumn<QString>("nome");
    QTest::newRow("salva") << "actionSave" << "relazione.html";
    QTest::newRow("pdf") << "actionEsporta_PDF" << "relazione.pdf";
    QTest::newRow("odf") << "actionEsporta_ODF" << "relazione.odt";
    QTest::newRow("txt") << "actionEsporta_TXT" << "relazione.txt";
}

// No write may pass for done: every failed one says so, and leaves nothing.
void TestReportWindow::scritturaInCartellaMancante()
{
    QFETCH(QString, azione);
    QFETCH(QString, nome);

    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // The "manca" directory is never created, so opening the target for writing must fail whatever
    // the format.
    const QString percorso = cartella.filePath(QStringLiteral("manca/") + nome);

    ReportWindow w;
    scriviRelazione(w);
    CatturaMessaggi messaggi;
    CatturaDialoghiFile dialoghi({percorso});
    premi(w, azione.toLatin1().constData());

    QCOMPARE(messaggi.quanti(), 1);
    const QString testo = messaggi.boxes().first().testo;
    QVERIFY2(testo.startsWith(QStringLiteral("Cannot write file %1:\n")
                                  .arg(QDir::toNativeSeparators(percorso))),
             qPrintable(testo));
    QVERIFY(testo.endsWith(QLatin1Char('.')));
    QVERIFY(!QFile::exists(percorso));
    // The failed write must not create the missing directory either.
    QVERIFY(!QFileInfo::exists(cartella.filePath(QStringLiteral("manca"))));
    QVERIFY(w.statusBar()->currentMessage().isEmpty());
}

void TestReportWindow::salvaSopraUnFileEsistente()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString nome = cartella.filePath(QStringLiteral("relazione.html"));
    {
        QFile f(nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Far longer than the sample report, so a save that overwrote the start without truncating
        // would leave a long run of "x" at the end.
        f.write(QByteArray(100000, 'x'));
    }
    ReportWindow w;
    scriviRelazione(w);
    QVERIFY(w.saveFile(nome));
    const QByteArray dati = leggi(nome);
    // Looks for 101 "x" in a row, which only the old content has. An empty result would pass this
    // too, so the next line checks that the report is there.
    QVERIFY(!dati.contains('x' + QByteArray(100, 'x')));
    QVERIFY(dati.contains("NON VERIFICATO"));
    // Also shows that no backup or temporary file is left next to the saved one.
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{"relazione.html"});
}

void TestReportWindow::comandiDiModifica()
{
    ReportWindow w;
    QTextBrowser* vista = vistaDi(w);
    vista->setPlainText(QStringLiteral("alfa beta gamma"));
    // Selects from da up to, but not including, a: the first setPosition() sets the anchor and the
    // second moves only the cursor.
    auto seleziona = [vista](int da, int a) {
        QTextCursor c(vista->document());
        c.setPosition(da);
        c.setPosition(a, QTextCursor::KeepAnchor);
        vista->setTextCursor(c);
    };

    seleziona(5, 10);  // "beta "
    premi(w, "actionCopy");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("beta "));
    premi(w, "actionCut");
    QCOMPARE(vista->toPlainText(), QStringLiteral("alfa gamma"));
    // Moves to the end without a selection, so the paste inserts there: "alfa gamma" plus "beta "
    // gives "alfa gammabeta ".
    vista->moveCursor(QTextCursor::End);
    premi(w, "actionPaste");
    QCOMPARE(vista->toPlainText(), QStringLiteral("alfa gammabeta "));
    premi(w, "actionUndo");
    QCOMPARE(vista->toPlainText(), QStringLiteral("alfa gamma"));
    premi(w, "actionRedo");
    QCOMPARE(vista->toPlainText(), QStringLiteral("alfa gammabeta "));

    // "Cancella" deletes the selection, as one step that can be undone.
    seleziona(0, 5);
    premi(w, "actionDelete");
    QCOMPARE(vista->toPlainText(), QStringLiteral("gammabeta "));
    vista->moveCursor(QTextCursor::End);
    premi(w, "actionDelete");  // nothing selected: nothing happens
    QCOMPARE(vista->toPlainText(), QStringLiteral("gammabeta "));
    // One undo has to bring back all five characters of "alfa ". It also shows that the delete
    // without a selection left no undo step of its own.
    premi(w, "actionUndo");
    QCOMPARE(vista->toPlainText(), QStringLiteral("alfa gammabeta "));
}

void TestReportWindow::stampaSullaStampanteData()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString nome = cartella.filePath(QStringLiteral("stampa.pdf"));
    ReportWindow w;
    scriviRelazione(w);

    // Printing to a PDF file lets the test run without a real printer. The printer is a local of
    // the test and is passed by address, so it outlives the call.
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(nome);
    w.printDocument(&stampante);
    QVERIFY(leggi(nome).startsWith("%PDF"));
}

void TestReportWindow::impostaPaginaNonBlocca()
{
    ReportWindow w;
    // Reaching the second trigger already shows that the first one returned without waiting for
    // the dialog to be closed.
    premi(w, "actionPrint_Setup");
    premi(w, "actionPrint_Setup");  // shown again, not a second one

    QList<QPageSetupDialog*> aperti;
    // Goes through all top-level widgets, hidden ones included, so a second dialog would be
    // counted even if it were not visible.
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPageSetupDialog*>(finestra))
            aperti << d;
    QCOMPARE(aperti.size(), 1);
    QVERIFY(aperti.first()->isVisible());
    QVERIFY(!aperti.first()->isModal());
    QVERIFY(aperti.first()->printer());
    aperti.first()->close();
}

// The report window has no parent: once the document window is gone, its
// commands must find no scene rather than a dangling one.
void TestReportWindow::sopravviveAllaFinestraPrincipale()
{
    ReportWindow w;
    auto* principale = new MainWindow;
    w.scene = principale->scene;
    QVERIFY(w.scene);
    // The scene is a child of the main window, so deleting that window destroys the scene as well.
    // The pointer held by the report window must then turn null by itself, which is what isNull()
    // checks after the delete.
    QCOMPARE(w.scene->parent(), static_cast<QObject*>(principale));
    delete principale;
    QVERIFY(w.scene.isNull());
    premi(w, "actionPrint");  // no printer to reach: nothing happens
    premi(w, "actionPrint_Preview");
}

// The moc include that follows is needed because classes with Q_OBJECT are defined in this source
// file and not in a header.
PILASTRIX_TEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
