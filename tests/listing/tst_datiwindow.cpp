// The input-data listing window: "Vedi i dati" on a document window, the
// window it keeps, and the listing saved, reopened and exported.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "app/mainwindow.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "editor/scene.h"
#include "engine/pxcalcoliordinaria.h"
#include "listing/datiwindow.h"
#include "model/customgraphicfloor.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// The action is found by its object name and triggered, as a click in the menu would do. A failed
// QVERIFY leaves only this helper and not the calling test, so tests check finestraDati before
// they use it.
void vediIDati(MainWindow& w)
{
    QAction* a = w.findChild<QAction*>(QStringLiteral("actionVedi_i_dati"));
    QVERIFY(a);
    a->trigger();
}

void premi(DatiWindow& d, const QString& azione)
{
    QAction* a = d.findChild<QAction*>(azione);
    QVERIFY2(a, qPrintable(azione));
    a->trigger();
}

// A null window gives a null view, and so does a window without a child named textBrowser. Check
// the window before using the result.
QTextBrowser* vistaDi(DatiWindow* d)
{
    return d ? d->findChild<QTextBrowser*>(QStringLiteral("textBrowser")) : nullptr;
}

// An unreadable file and an empty one both give an empty array; the checks on the contents fail on
// it in either case.
QByteArray leggi(const QString& nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A room with a load polygon and a strip, listed in a window of its own.
struct Banco {
    // Declared before the listing window and so destroyed after it: the listing never outlives the
    // document it was built from.
    MainWindow w;
    DatiWindow d;

    Banco()
    {
        w.setWindowFilePath(QStringLiteral("/tmp/casa.pltw"));
        Edificio e(w);
        e.stanza().carico(Edificio::rettangolo(0, 0, 400, 400), 0.5, 0.2, 0.3);
        e.ultimoCarico()->Descrizione = QStringLiteral("Civile abitazione");
        e.fondazione({0, 0}, {400, 0});
        // The scene has to be set before nuovoReport(), which builds the text from it.
        d.scene = w.scene;
        d.nuovoReport();
    }

    // Reads the view as it stands, without building the listing again, so text typed into it after
    // construction is included.
    QString testo() { return vistaDi(&d)->toPlainText(); }
};

}  // namespace

class TestDatiWindow : public QObject
{
    Q_OBJECT

private slots:
    void forma();
    void vediIDatiSenzaRicalcolo();
    void apertaAllaPrimaRigaNelloSchermo();
    void secondaRichiestaStessaFinestra();
    void chiusaColDocumento();
    void distruttaColDocumento();
    void salvaERiapre();
    void esportazioni_data();
    void esportazioni();
    void scritturaImpossibile_data();
    void scritturaImpossibile();
};

void TestDatiWindow::forma()
{
    DatiWindow d;
    QCOMPARE(d.objectName(), QStringLiteral("DatiWindow"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Dati"));
    QCOMPARE(d.size(), QSize(640, 480));
    QStringList voci;
    // The menus are flattened into one list of strings: a menu as its title with a colon, an
    // action as its object name, a separator as "-". One comparison thus covers names, grouping
    // and order, and moving actionPrint above the separator would fail.
    for (QAction* menu : d.menuBar()->actions()) {
        voci << menu->text() + QLatin1Char(':');
        for (QAction* a : menu->menu()->actions())
            voci << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    }
    QCOMPARE(voci, (QStringList{"Archivio:", "actionOpen", "actionSave", "actionEsporta_PDF",
                                "actionEsporta_ODF", "actionEsporta_TXT", "-", "actionPrint",
                                "actionPrint_Setup", "actionPrint_Preview", "Modifica:", "actionUndo",
                                "actionRedo", "-", "actionCopy", "actionCut", "actionPaste",
                                "actionDelete"}));
    QTextBrowser* vista = vistaDi(&d);
    QVERIFY(vista && !vista->isReadOnly());
    // A reopened file may carry links and name resources: none is followed.
    QVERIFY(!vista->openLinks());
    QVERIFY(!vista->openExternalLinks());
}

void TestDatiWindow::vediIDatiSenzaRicalcolo()
{
    MainWindow w;
    w.setWindowFilePath(QStringLiteral("/tmp/casa.pltw"));
    Edificio(w).stanza();
    // Drawing the room must leave the document waiting for a calculation; without this, the later
    // check that the flag is still set would prove nothing.
    QVERIFY(w.daRicalcolare);

    vediIDati(w);
    DatiWindow* d = w.finestraDati;
    QVERIFY(d);
    // With no parent the listing is a top-level window, and Qt's deletion of children does not
    // cover it. distruttaColDocumento checks that it goes with the document all the same.
    QVERIFY(!d->parent());
    QVERIFY(d->isVisible());
    QCOMPARE(d->windowTitle(), QStringLiteral("Dati: ") + w.windowTitle());
    QVERIFY(w.daRicalcolare);  // never recalculated
    QVERIFY(w.esecuzioniCalcolo.isEmpty());
    const QString testo = vistaDi(d)->toPlainText();
    QVERIFY2(testo.startsWith(QStringLiteral("RELAZIONE\n\nEDIFICIO IN MURATURA ORDINARIA\n\nDocumento: casa.pltw\n")),
             qPrintable(testo));
    // The listing is no edit of the user's: there is nothing to undo yet.
    QVERIFY(!vistaDi(d)->document()->isUndoAvailable());
}

// A listing longer than the window opens where the reader starts: its first
// line, in a window that lies within the screen and uses most of it; a
// second request, after the user has scrolled, starts again at the top.
void TestDatiWindow::apertaAllaPrimaRigaNelloSchermo()
{
    MainWindow w;
    Edificio e(w);
    for (int i = 0; i < 6; ++i)
        e.stanza(3.0 * (i + 1));
    vediIDati(w);
    DatiWindow* d = w.finestraDati;
    QVERIFY(d);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    // The second alternative is the looser one: it accepts a window whose contents fit the
    // available area while its frame sticks out.
    QVERIFY2(schermo.contains(d->frameGeometry()) || schermo.contains(d->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(d->x()).arg(d->y()).arg(d->width()).arg(d->height())));
    QVERIFY(d->width() > schermo.width() / 2 && d->height() > schermo.height() / 2);
    QVERIFY(qAbs(d->geometry().center().x() - schermo.center().x()) <= 1);

    QTextBrowser* vista = vistaDi(d);
    // Pending layout and scroll events have to be handled first, or the scroll bar could be read
    // before it has its final range.
    QCoreApplication::processEvents();
    QVERIFY(vista->verticalScrollBar()->maximum() > 0);  // longer than the window
    QCOMPARE(vista->verticalScrollBar()->value(), 0);
    QCOMPARE(vista->textCursor().position(), 0);

    vista->moveCursor(QTextCursor::End);
    QVERIFY(vista->verticalScrollBar()->value() > 0);
    vediIDati(w);
    QCoreApplication::processEvents();
    QCOMPARE(vista->verticalScrollBar()->value(), 0);
    QCOMPARE(vista->textCursor().position(), 0);
}

void TestDatiWindow::secondaRichiestaStessaFinestra()
{
    MainWindow w;
    Edificio(w).stanza();
    vediIDati(w);
    // A QPointer turns null when its window is destroyed. A raw pointer could match a new window
    // created at the same address and hide a replacement.
    QPointer<DatiWindow> d = w.finestraDati.data();
    QVERIFY(d);
    vistaDi(d)->moveCursor(QTextCursor::End);
    vistaDi(d)->insertPlainText(QStringLiteral("Nota aggiunta a mano"));
    d->hide();  // closed by hand

    w.tipoStruttura = 1;
    vediIDati(w);
    QCOMPARE(w.finestraDati.data(), d.data());
    QVERIFY(d->isVisible());
    const QString testo = vistaDi(d)->toPlainText();
    QVERIFY(testo.startsWith(QStringLiteral("RELAZIONE\n\nEDIFICIO IN MURATURA ARMATA\n")));
    // A count of 1 rules out a new listing appended to the old one.
    QCOMPARE(testo.count(QStringLiteral("RELAZIONE")), 1);
    QVERIFY(!testo.contains(QStringLiteral("Nota aggiunta a mano")));
    QVERIFY(!testo.contains(QStringLiteral("MURATURA ORDINARIA")));
}

void TestDatiWindow::chiusaColDocumento()
{
    // Must exist before close(), with Discard as the ready answer, so that a question about the
    // unsaved room does not keep the window open.
    CatturaMessaggi messaggi(QMessageBox::Discard);
    MainWindow w;
    Edificio(w).stanza();
    w.show();
    vediIDati(w);
    QPointer<DatiWindow> d = w.finestraDati.data();
    QVERIFY(d && d->isVisible());
    QVERIFY(w.close());
    QVERIFY(d);
    QVERIFY(!d->isVisible());
}

void TestDatiWindow::distruttaColDocumento()
{
    auto* w = new MainWindow;
    vediIDati(*w);
    QPointer<DatiWindow> d = w->finestraDati.data();
    QVERIFY(d);
    delete w;
    // No events are processed after the delete, so the listing must be destroyed at once; a
    // deleteLater() would leave the pointer set here.
    QVERIFY(d.isNull());
}

// Saved as HTML and opened again: the same text in the same fonts, and the
// window keeps its title.
void TestDatiWindow::salvaERiapre()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString nome = cartella.filePath(QStringLiteral("dati.html"));
    CatturaMessaggi messaggi;

    Banco b;
    CatturaDialoghiFile dialoghi({nome});
    premi(b.d, QStringLiteral("actionSave"));
    QCOMPARE(dialoghi.richieste().first().filtro, QStringLiteral("File HTML (*.html)"));
    QCOMPARE(b.d.statusBar()->currentMessage(), QStringLiteral("File saved"));

    // This window is given no scene, so the text it shows afterwards can come only from the file.
    DatiWindow altra;
    altra.setWindowTitle(QStringLiteral("Dati: altro"));
    dialoghi.rispondi(nome);
    premi(altra, QStringLiteral("actionOpen"));
    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(altra.statusBar()->currentMessage(), QStringLiteral("File loaded"));
    QCOMPARE(altra.windowTitle(), QStringLiteral("Dati: altro"));
    QCOMPARE(vistaDi(&altra)->toPlainText(), b.testo());

    QTextDocument* doc = vistaDi(&altra)->document();
    // find() ignores case and selects the first match, here the title on the first line.
    // charFormat() then gives the format of the last character selected.
    const QTextCharFormat titolo = doc->find(QStringLiteral("RELAZIONE")).charFormat();
    QCOMPARE(titolo.fontFamily(), QStringLiteral("Courier"));
    QCOMPARE(titolo.fontPointSize(), 16.0);
    QCOMPARE(titolo.fontWeight(), int(QFont::Bold));
    const QTextCharFormat piano = doc->find(QStringLiteral("Piano..............:")).charFormat();
    QCOMPARE(piano.fontPointSize(), 9.0);
    QCOMPARE(piano.fontWeight(), int(QFont::Bold));
    const QTextCharFormat corpo = doc->find(QStringLiteral("Quota.............m:")).charFormat();
    QCOMPARE(corpo.fontWeight(), int(QFont::Normal));
}

void TestDatiWindow::esportazioni_data()
{
    QTest::addColumn<QString>("azione");
    // The name given in the dialog, followed by the name expected on disk. A name without a suffix
    // gets that of the format, so dati becomes dati.pdf, while dati.lista keeps its own.
    QTest::addColumn<QString>("scelto");
    QTest::addColumn<QString>("scritto");
    QTest::newRow("pdf") << "actionEsporta_PDF" << "dati" << "dati.pdf";
    QTest::newRow("odt") << "actionEsporta_ODF" << "dati" << "dati.odt";
    QTest::newRow("txt") << "actionEsporta_TXT" << "dati" << "dati.txt";
    QTest::newRow("txt col suo suffisso") << "actionEsporta_TXT" << "dati.lista" << "dati.lista";
}

void TestDatiWindow::esportazioni()
{
    QFETCH(QString, azione);
    QFETCH(QString, scelto);
    QFETCH(QString, scritto);

    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    Banco b;
    // Text typed into the view is part of what is written.
    vistaDi(&b.d)->moveCursor(QTextCursor::End);
    // The accented letter checks the encoding: it takes two bytes in UTF-8, and text written in
    // Latin-1 would not read back the same.
    vistaDi(&b.d)->insertPlainText(QStringLiteral("\nNota à mano"));
    CatturaMessaggi messaggi;
    CatturaDialoghiFile dialoghi({cartella.filePath(scelto)});
    premi(b.d, azione);

    QCOMPARE(dialoghi.quante(), 1);
    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{scritto});
    const QByteArray dati = leggi(cartella.filePath(scritto));
    if (azione == QLatin1String("actionEsporta_PDF")) {
        QVERIFY(dati.startsWith("%PDF"));
        const QRegularExpression mediaBox(
            QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
        // Latin-1 turns each byte into one character, so binary data with zeros in it can still be
        // searched as text.
        const QRegularExpressionMatch m = mediaBox.match(QString::fromLatin1(dati.constData(), dati.size()));
        QVERIFY(m.hasMatch());
        // 210 by 297 mm, at 72 points to the inch, is about 595.3 by 841.9 points.
        QVERIFY(qAbs(m.captured(1).toDouble() - 595.0) <= 1.0);  // A4
        QVERIFY(qAbs(m.captured(2).toDouble() - 842.0) <= 1.0);
    } else if (azione == QLatin1String("actionEsporta_ODF")) {
        // An ODF document is a ZIP archive: it begins with PK, its entry names are stored in plain
        // form, and its mimetype entry is not compressed. All three can therefore be looked for in
        // the raw bytes.
        QVERIFY(dati.startsWith("PK"));
        QVERIFY(dati.contains("content.xml"));
        QVERIFY(dati.contains("application/vnd.oasis.opendocument.text"));
    } else {
        const QString testo = QString::fromUtf8(dati);
        QCOMPARE(testo, b.testo());
        QVERIFY(testo.endsWith(QStringLiteral("Nota à mano")));
        QVERIFY(testo.contains(QStringLiteral("CARATTERISTICHE DEI POLIGONI DI CARICO")));
    }
}

void TestDatiWindow::scritturaImpossibile_data()
{
    QTest::addColumn<QString>("azione");
    QTest::newRow("salva") << "actionSave";
    QTest::newRow("pdf") << "actionEsporta_PDF";
    QTest::newRow("odt") << "actionEsporta_ODF";
    QTest::newRow("txt") << "actionEsporta_TXT";
}

// A file that cannot be written says so and is not left behind.
void TestDatiWindow::scritturaImpossibile()
{
    QFETCH(QString, azione);

    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // The folder manca is never created, so opening the file fails whatever rights the user has.
    // The name already has a suffix, so the message must quote exactly this path.
    const QString percorso = cartella.filePath(QStringLiteral("manca/dati.out"));
    Banco b;
    CatturaMessaggi messaggi;
    CatturaDialoghiFile dialoghi({percorso});
    premi(b.d, azione);

    QCOMPARE(messaggi.quanti(), 1);
    const QString testo = messaggi.boxes().first().testo;
    // The opening words, the path and the final full stop are fixed; the reason given between them
    // is not compared.
    QVERIFY2(testo.startsWith(QStringLiteral("Cannot write file %1:\n").arg(QDir::toNativeSeparators(percorso))),
             qPrintable(testo));
    QVERIFY(testo.endsWith(QLatin1Char('.')));
    QVERIFY(!QFileInfo::exists(percorso));
}

PILASTRIX_TEST_MAIN(TestDatiWindow)
#include "tst_datiwindow.moc"
