/*
 * Finds, reads and writes the user's default files. leggi tells a missing file from one that is
 * too long or cannot be read, and leggiImpostazioni builds on it, passing the bytes to a function
 * that checks and applies them. Writing goes to the application-data folder, while reading can
 * fall back to the copy beside the executable.
 */
#include "dialogs/project/filepredefiniti.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/mainwindow.h"

QString FilePredefiniti::percorsoScrittura(const QString& nome)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + nome;
}

QString FilePredefiniti::percorsoLetturaMateriali(const QString& nome)
{
    const QString dati = percorsoScrittura(nome);
    if (MainWindow::fileExists(dati))
        return dati;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + nome;
}

QString FilePredefiniti::percorsoLetturaImpostazioni(const QString& nome)
{
    if (!QStandardPaths::locate(QStandardPaths::AppDataLocation, nome).isEmpty())
        return percorsoScrittura(nome);
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + nome;
}

FilePredefiniti::Esito FilePredefiniti::leggi(const QString& percorso, qint64 massimo, QByteArray& dati,
                                              QString& errore)
{
    if (!MainWindow::fileExists(percorso))
        return Esito::Assente;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        errore = file.errorString();
        return Esito::Illeggibile;
    }
    if (file.size() > massimo)
        return Esito::TroppoGrande;
    // At most one byte past the limit, in pieces: asking for the limit at
    // once allocates it whole, megabytes for a file of a few hundred bytes.
    dati = file.read(qMin(file.size(), massimo) + 1);
    while (dati.size() <= massimo && !file.atEnd() && file.error() == QFileDevice::NoError) {
        // Needed when the file holds more than size() reported. A piece is at most 1 MiB, and the
        // total stops at massimo + 1.
        const QByteArray altro = file.read(qMin<qint64>(massimo + 1 - dati.size(), qint64(1) << 20));
        if (altro.isEmpty())
            break;
        dati += altro;
    }
    if (file.error() != QFileDevice::NoError) {
        errore = file.errorString();
        return Esito::Illeggibile;
    }
    return dati.size() > massimo ? Esito::TroppoGrande : Esito::Letto;
}

bool FilePredefiniti::scrivi(const QString& percorso, const QByteArray& dati, QString& errore)
{
    // Start-up makes the folder; a window built without it still saves.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QSaveFile file(percorso);
    // The bytes go to a temporary file that replaces the old one at commit; a short write counts
    // as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.commit()) {
        errore = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

FilePredefiniti::Esito FilePredefiniti::leggiImpostazioni(
    const QString& percorso, qint64 dimensione, const std::function<bool(const QByteArray&, QString&)>& applica,
    QString& errore)
{
    QByteArray dati;
    const Esito esito = leggi(percorso, dimensione, dati, errore);
    if (esito == Esito::TroppoGrande)
        errore = QStringLiteral("il file è più lungo di %1 byte").arg(dimensione);
    // applica runs just for Letto. A file shorter than dimensione gets this far, so applica itself
    // must refuse it.
    if (esito != Esito::Letto || applica(dati, errore))
        return esito;
    return Esito::Illeggibile;
}
