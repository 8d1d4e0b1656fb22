#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

// Starts Qt's help viewer on the program's manual and drives it through its
// remote-control channel (the viewer's standard input). Each document window
// owns one, and with it a viewer process of its own.
class Assistant
{
public:
    Assistant();
    ~Assistant();
    Assistant(const Assistant&) = delete;
    Assistant& operator=(const Assistant&) = delete;

    void showDocumentation(const QString& page);
    bool startAssistant();

    // The viewer program: "assistant" in Qt's binaries folder, else the one
    // found on PATH; when neither exists, the binaries-folder path, so that
    // the failure names the place where it was looked for.
    static QString trovaProgramma(const QString& cartellaBinari);
    // The manual's collection, in the "manuale" folder beside the program.
    static QString fileCollezione();
    static QStringList argomenti(const QString& collezione);
    // The remote-control line that shows a page of the manual.
    static QByteArray comandoPagina(const QString& page);

    // The program that startAssistant() runs; tests point it at a stand-in.
    QString programma() const;
    void impostaProgramma(const QString& percorso) { m_programma = percorso; }
    // The viewer process, null before the first request.
    const QProcess* processo() const { return proc; }

    // Documentation namespace of the manual's help project.
    static const char* const spazioNomi;

private:
    QProcess* proc = nullptr;
    QString m_programma;
};
