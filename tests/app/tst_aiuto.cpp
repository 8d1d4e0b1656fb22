/*
 * Checks how the program opens its manual in Qt Assistant and what its about box shows. The
 * launcher runs against throwaway shell scripts that log their arguments and the commands read
 * from standard input, so a test learns what was sent by polling a log file until the expected
 * lines are there. The search for the viewer is tested under a replaced PATH, and the manual's
 * project files are compared with the address the launcher builds. Message boxes and modal dialogs
 * are caught by helpers that must exist before the action that raises them.
 */
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/assistant.h"
#include "app/dialogpilastrixabout.h"
#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// Qt Test runs the private slots in the order declared; a slot ending in _data fills the table for
// the slot of the same name and is not a test itself.
class TestAiuto : public QObject
{
    Q_OBJECT

private slots:
    void programmaDelViewer();
    void rigaDiComando();
    void comandoPagina_data();
    void comandoPagina();
    void manualeConcorda();
    void viewerAvviatoUnaVolta();
    void viewerPersoRiavviato();
    void viewerMancante();
    void informazioni_data();
    void informazioni();
};

namespace {

// An executable shell script standing in for the viewer.
QString scriptEseguibile(const QString& percorso, const QString& corpo)
{
    QFile f(percorso);
    // An empty path tells the caller that nothing was written; the comparisons that use the path
    // then fail.
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#!/bin/sh\n");
    f.write(corpo.toLocal8Bit());
    f.close();
    // A newly created file has no execute permission, so it is added here, after the close: Linux
    // refuses to run a file still open for writing.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return percorso;
}

// Lines of a log that may not exist yet: a missing file counts as no lines, which lets
// QTRY_COMPARE poll before the script has started. Empty parts are skipped, so the final line
// break adds no entry.
QStringList righe(const QString& nome)
{
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Replaces the whole PATH for the length of a scope and puts the old value back at its end. Nested
// instances undo each other in the right order, because locals are destroyed in reverse.
class PathTemporaneo
{
public:
    explicit PathTemporaneo(const QString& valore) : m_vecchio(qgetenv("PATH")) { qputenv("PATH", valore.toLocal8Bit()); }
    ~PathTemporaneo() { qputenv("PATH", m_vecchio); }

private:
    QByteArray m_vecchio;
};

}  // namespace

void TestAiuto::programmaDelViewer()
{
    QTemporaryDir binariQt;
    QTemporaryDir altrove;
    // Only a path so far: the file appears further down, first without execute permission and then
    // as a script.
    const QString nelQt = binariQt.filePath("assistant");
    const QString nelPath = scriptEseguibile(altrove.filePath("assistant"), "exit 0\n");

    PathTemporaneo path(altrove.path());
    // Not in Qt's folder: the one on PATH.
    QCOMPARE(Assistant::trovaProgramma(binariQt.path()), nelPath);
    // A file there that cannot run does not count.
    QFile nonEseguibile(nelQt);
    QVERIFY(nonEseguibile.open(QIODevice::WriteOnly));
    nonEseguibile.close();
    QCOMPARE(Assistant::trovaProgramma(binariQt.path()), nelPath);
    // Qt's own folder comes first.
    scriptEseguibile(nelQt, "exit 0\n");
    QCOMPARE(Assistant::trovaProgramma(binariQt.path()), nelQt);

    // Nowhere: the path in Qt's folder, so that the failure names it.
    QTemporaryDir vuota;
    // Hides the script still lying in the other folder, which the search would otherwise find
    // through the first replacement of PATH.
    PathTemporaneo nessuno(vuota.path());
    QCOMPARE(Assistant::trovaProgramma(vuota.path()), vuota.filePath("assistant"));

    Assistant a;
    // Both sides search under the same emptied PATH, so a viewer elsewhere on the machine cannot
    // make them differ.
    QCOMPARE(a.programma(), Assistant::trovaProgramma(QLibraryInfo::location(QLibraryInfo::BinariesPath)));
    a.impostaProgramma(nelQt);
    QCOMPARE(a.programma(), nelQt);
}

void TestAiuto::rigaDiComando()
{
    QCOMPARE(Assistant::fileCollezione(), QCoreApplication::applicationDirPath() + "/manuale/pilastrix.qhc");
    QCOMPARE(Assistant::argomenti("/opt/pilastrix/manuale/pilastrix.qhc"),
             QStringList({"-collectionFile", "/opt/pilastrix/manuale/pilastrix.qhc", "-enableRemoteControl"}));
}

void TestAiuto::comandoPagina_data()
{
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<QByteArray>("comando");
    QTest::newRow("index") << "index.html" << QByteArray("SetSource qthelp://com.valtorbanca.pilastrix.4/doc/index.html\n");
    QTest::newRow("other page") << "stampa.html"
                                << QByteArray("SetSource qthelp://com.valtorbanca.pilastrix.4/doc/stampa.html\n");
    // A line break would start a second remote-control command.
    QTest::newRow("line break") << "index.html\nhide contents"
                                << QByteArray("SetSource qthelp://com.valtorbanca.pilastrix.4/doc/index.htmlhide contents\n");
}

void TestAiuto::comandoPagina()
{
    QFETCH(QString, pagina);
    QFETCH(QByteArray, comando);
    QCOMPARE(Assistant::comandoPagina(pagina), comando);
}

void TestAiuto::manualeConcorda()
{
    // The address the program sends must name the manual's own namespace.
    const QString qhp = QFINDTESTDATA("../../resources/manuale/pilastrix.qhp");
    // Both files are looked up in the source tree, relative to this test; an empty result means
    // not found.
    const QString qhcp = QFINDTESTDATA("../../resources/manuale/pilastrix.qhcp");
    QVERIFY(!qhp.isEmpty() && !qhcp.isEmpty());
    QFile progetto(qhp);
    QVERIFY(progetto.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(progetto.readAll());
    QVERIFY(testo.contains(QStringLiteral("<namespace>%1</namespace>").arg(Assistant::spazioNomi)));
    QVERIFY(testo.contains(QStringLiteral("<virtualFolder>doc</virtualFolder>")));
    QVERIFY(testo.contains(QStringLiteral("<file>index.html</file>")));
    QVERIFY(QFile::exists(QFileInfo(qhp).dir().filePath("index.html")));
    QFile collezione(qhcp);
    QVERIFY(collezione.open(QIODevice::ReadOnly));
    // The collection must name the same page address, or the viewer would open on a page that the
    // manual does not contain.
    QVERIFY(QString::fromUtf8(collezione.readAll())
                .contains(QStringLiteral("qthelp://%1/doc/index.html").arg(Assistant::spazioNomi)));
}

void TestAiuto::viewerAvviatoUnaVolta()
{
    QTemporaryDir cartella;
    const QString registro = cartella.filePath("registro.txt");
    // The script logs its arguments once, then every line it receives, until its input is closed.
    // Both %1 markers are filled by the single arg() call.
    const QString viewer = scriptEseguibile(cartella.filePath("viewer.sh"),
        QStringLiteral("echo \"avvio $*\" >> '%1'\nwhile read riga; do echo \"$riga\" >> '%1'; done\n").arg(registro));

    CatturaMessaggi messaggi;
    {
        Assistant a;
        // No process exists before the first request: the viewer is started on demand.
        QVERIFY(!a.processo());
        a.impostaProgramma(viewer);
        a.showDocumentation("index.html");
        a.showDocumentation("stampa.html");
        // One start line and two commands make three. A viewer started for the second page would
        // log its arguments again.
        QTRY_COMPARE(righe(registro).size(), 3);
        const QStringList r = righe(registro);
        QCOMPARE(r.at(0), QStringLiteral("avvio -collectionFile %1 -enableRemoteControl").arg(Assistant::fileCollezione()));
        // The command ends in a line break, which the log reader has already removed, hence
        // trimmed().
        QCOMPARE(r.at(1), QString::fromLatin1(Assistant::comandoPagina("index.html")).trimmed());
        QCOMPARE(r.at(2), QString::fromLatin1(Assistant::comandoPagina("stampa.html")).trimmed());
        QCOMPARE(a.processo()->state(), QProcess::Running);
    }
    // Destroying the launcher ends its viewer.
    QCOMPARE(messaggi.quanti(), 0);
}

void TestAiuto::viewerPersoRiavviato()
{
    QTemporaryDir cartella;
    const QString registro = cartella.filePath("registro.txt");
    // This viewer quits after one command, as a user closing it would.
    const QString viewer = scriptEseguibile(cartella.filePath("viewer.sh"),
        QStringLiteral("echo avvio >> '%1'\nread riga\necho \"$riga\" >> '%1'\n").arg(registro));

    Assistant a;
    a.impostaProgramma(viewer);
    a.showDocumentation("index.html");
    QTRY_COMPARE(righe(registro).size(), 2);
    // The second request must come after QProcess has noticed the exit; sent earlier, it could go
    // to the viewer that is just ending.
    QTRY_COMPARE(a.processo()->state(), QProcess::NotRunning);
    a.showDocumentation("index.html");
    QTRY_COMPARE(righe(registro).size(), 4);
    QCOMPARE(righe(registro).count(QStringLiteral("avvio")), 2);
}

void TestAiuto::viewerMancante()
{
    QTemporaryDir cartella;
    // Nothing is created at this path, so the start is bound to fail.
    const QString mancante = cartella.filePath("assistant");
    CatturaMessaggi messaggi;

    Assistant a;
    a.impostaProgramma(mancante);
    QVERIFY(!a.startAssistant());
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Unable to launch Qt Assistant (%1)").arg(mancante));
    QCOMPARE(messaggi.boxes().first().pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));

    // Through the window's help action: the request is dropped after the box.
    MainWindow w;
    QVERIFY(w.assistant);
    w.assistant->impostaProgramma(mancante);
    // Drops the box of the direct attempt, so that the count below is the menu action's alone.
    messaggi.svuota();
    w.ui->actionGuida_Pilastrix->trigger();
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Unable to launch Qt Assistant (%1)").arg(mancante));
    // The process object remains after a failed start, so its state can still be asked.
    QVERIFY(w.assistant->processo());
    QCOMPARE(w.assistant->processo()->state(), QProcess::NotRunning);
}

void TestAiuto::informazioni_data()
{
    QTest::addColumn<int>("codice");
    QTest::addColumn<QString>("versione");
    QTest::addColumn<QString>("testo");
    // A code of -1 leaves the window's built-in values alone; the other row overwrites them, which
    // shows that the dialog reads the window instead of repeating fixed text.
    QTest::newRow("the window's own") << -1 << QString() << "Codice:3110 Versione:4FC";
    QTest::newRow("read from the window") << 42 << "7AB" << "Codice:42 Versione:7AB";
}

void TestAiuto::informazioni()
{
    QFETCH(int, codice);
    QFETCH(QString, versione);
    QFETCH(QString, testo);

    MainWindow w;
    QCOMPARE(w.getCurrentVersion(), 3110);
    QCOMPARE(w.getCurrentStringVersion(), QStringLiteral("4FC"));
    if (codice >= 0) {
        w.currentVersion = codice;
        w.currentStringVersion = versione;
    }

    DialogPilastrixAbout d(&w);
    QCOMPARE(d.windowTitle(), QStringLiteral("Pilastrix"));
    QCOMPARE(d.size(), QSize(400, 350));
    QCOMPARE(d.findChild<QLabel*>("versione")->text(), testo);
    QStringList testi;
    for (const QLabel* l : d.findChildren<QLabel*>())
        testi << l->text();
    QVERIFY(testi.contains("Analisi strutturale di edifici in muratura ordinaria, armata e con blocchi cassero."));
    QVERIFY(testi.contains("Pilastrix 4"));
    // QStringList::contains compares whole strings, so this rules out a label holding just the
    // bare prefix, not one that has it within a longer text.
    QVERIFY(!testi.contains("Vers: "));

    QVERIFY(QFile::exists(":/icons/valtorbanca.png"));
    QVERIFY(QFile::exists(":/icons/Pilastrix.png"));
    // An icon whose image could not be loaded gives a null pixmap, so this checks the picture
    // itself and not merely the button.
    QVERIFY(!d.findChild<QPushButton*>("logoProdotto")->icon().pixmap(128, 128).isNull());

    d.show();
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());

    // From the help menu: a modal dialog whose parent is the window.
    QString mostrato;
    QWidget* genitore = nullptr;
    // Installed before the trigger, because the modal dialog has to be answered while it is open.
    // Parent and text are read here too, while the dialog still exists.
    CatturaDialoghi dialoghi([&](QDialog& dialogo) {
        genitore = dialogo.parentWidget();
        if (auto* l = dialogo.findChild<QLabel*>("versione"))
            mostrato = l->text();
        return CatturaDialoghi::premiOk(dialogo);
    });
    w.ui->actionPilastrix->trigger();
    QCOMPARE(dialoghi.classi(), QStringList{"DialogPilastrixAbout"});
    QCOMPARE(genitore, &w);
    QCOMPARE(mostrato, testo);
}

// The class is declared in a source file, so the moc output has to be included below for its
// meta-object to be built.
PILASTRIX_TEST_MAIN(TestAiuto)
#include "tst_aiuto.moc"
