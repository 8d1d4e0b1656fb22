#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Where the user's default files live, and their bounded reading and atomic
// writing. Each file is written into the application-data folder.
namespace FilePredefiniti {

// The application-data folder followed by "/" and the name.
QString percorsoScrittura(const QString& nome);

// The default-materials rule: the application-data copy when it is a regular
// file, otherwise the one beside the executable.
QString percorsoLetturaMateriali(const QString& nome);

// The settings rule: when any application-data location holds the name, the
// copy in the writable folder (not the one found); otherwise the one beside
// the executable.
QString percorsoLetturaImpostazioni(const QString& nome);

enum class Esito {
    Letto,
    Assente,     // no file to open: nothing to say
    TroppoGrande,
    Illeggibile,
};

// The whole file, when it opens and holds at most `massimo` bytes.
Esito leggi(const QString& percorso, qint64 massimo, QByteArray& dati, QString& errore);

// A settings file of exactly the bytes `applica` takes: Letto once applied,
// Assente when there is none; otherwise nothing was applied and `errore`
// says why.
Esito leggiImpostazioni(const QString& percorso, qint64 dimensione,
                        const std::function<bool(const QByteArray&, QString&)>& applica, QString& errore);

// Replaces the file whole, or leaves the old one; false with the reason.
bool scrivi(const QString& percorso, const QByteArray& dati, QString& errore);

}  // namespace FilePredefiniti
