/*
 * Runs the help viewer as a child process and writes page requests to its standard input.
 * showDocumentation() first goes through startAssistant(), which creates the process object on
 * first use and starts the program found by programma(). A request is written only once the viewer
 * is running or has just been started.
 */
#include "app/assistant.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include "app/messaggi.h"
#include "model/registro.h"

const char* const Assistant::spazioNomi = "com.valtorbanca.pilastrix.4";

namespace {
const char* const nomeViewer = "assistant";
}

Assistant::Assistant() = default;

Assistant::~Assistant()
{
    // terminate() only asks the viewer to close, so it gets up to three seconds; the QProcess
    // destructor then kills a process still running.
    if (proc && proc->state() == QProcess::Running) {
        proc->terminate();
        proc->waitForFinished(3000);
    }
    delete proc;
}

QString Assistant::trovaProgramma(const QString& cartellaBinari)
{
    const QString nelQt = QDir(cartellaBinari).filePath(QLatin1String(nomeViewer));
    const QFileInfo info(nelQt);
    if (info.isFile() && info.isExecutable())
        return nelQt;
    const QString nelPath = QStandardPaths::findExecutable(QLatin1String(nomeViewer));
    return nelPath.isEmpty() ? nelQt : nelPath;
}

QString Assistant::fileCollezione()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/manuale/pilastrix.qhc");
}

QStringList Assistant::argomenti(const QString& collezione)
{
    return {QStringLiteral("-collectionFile"), collezione, QStringLiteral("-enableRemoteControl")};
}

QByteArray Assistant::comandoPagina(const QString& page)
{
    // A line break inside the name would end the command early and let the
    // rest be read as a second command.
    QByteArray nome = page.toLocal8Bit();
    // A page named "a", line break, "b" is sent as "ab"; the one newline appended below ends the
    // command.
    nome.replace('\n', QByteArray()).replace('\r', QByteArray());
    return QByteArray("SetSource qthelp://") + spazioNomi + "/doc/" + nome + '\n';
}

QString Assistant::programma() const
{
    // A path set through impostaProgramma() wins over the search.
    if (!m_programma.isEmpty())
        return m_programma;
    return trovaProgramma(QLibraryInfo::location(QLibraryInfo::BinariesPath));
}

bool Assistant::startAssistant()
{
    if (!proc)
        proc = new QProcess;
    // A running viewer is reused; one the user has closed is started again on the same QProcess
    // object.
    if (proc->state() == QProcess::Running)
        return true;

    const QString app = programma();
    const QStringList args = argomenti(fileCollezione());
    proc->start(app, args, QIODevice::ReadWrite);
    qCDebug(registroAvvio) << "assistant" << app << args;
    // This blocks the caller until the process starts, fails or 30 seconds pass; on false,
    // showDocumentation() writes nothing.
    if (!proc->waitForStarted(30000)) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Simple Text Viewer"),
                        QStringLiteral("Unable to launch Qt Assistant (%1)").arg(app), QMessageBox::Ok);
        Messaggi::esegui(box);
        return false;
    }
    return true;
}

void Assistant::showDocumentation(const QString& page)
{
    if (!startAssistant())
        return;
    proc->write(comandoPagina(page));
}
