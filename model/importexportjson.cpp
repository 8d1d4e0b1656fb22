#include "model/importexportjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "app/dialoghifile.h"
#include "app/mainwindow.h"
#include "app/messaggi.h"

ImportExportJSON::ImportExportJSON(QObject* parent)
    : QObject(parent)
{
}

ImportExportJSON::~ImportExportJSON() = default;

MainWindow* ImportExportJSON::finestra() const
{
    return qobject_cast<MainWindow*>(parent());
}

void ImportExportJSON::readJson()
{
    if (!finestra())
        return;
    const QString nome = DialoghiFile::apri(nullptr, tr("Apri JSON File"), QDir::homePath(), tr("JSON (*.json)"));
    if (nome.isEmpty())
        return;
    importa(nome);
}

bool ImportExportJSON::importa(const QString& nomeFile)
{
    MainWindow* w = finestra();
    if (!w || !w->scene || !w->pianoFondazioni)
        return false;

    // A device or a pipe has no size to check and could block the reading.
    QFile file(nomeFile);
    if (!QFileInfo(nomeFile).isFile() || !file.open(QIODevice::ReadOnly)) {
        rifiuta(nomeFile, tr("Il file non si può aprire."));
        return false;
    }
    // Checked before reading: the size of a file is all that bounds the
    // text, the document and the items built from it.
    if (file.size() > massimoFile) {
        rifiuta(nomeFile, tr("Il file supera i %1 MB.").arg(massimoFile >> 20));
        return false;
    }
    // One byte more than the size, so that a file grown meanwhile is seen.
    const QByteArray dati = file.read(file.size() + 1);
    if (file.error() != QFileDevice::NoError) {
        rifiuta(nomeFile, tr("Il file non si può leggere."));
        return false;
    }
    file.close();

    ProgettoJson::StatoFinestra stato;
    stato.materiali = w->materiali.size();
    stato.scalaDisegno = w->scalaDisegno;
    ProgettoJson progetto;
    QString motivo;
    if (!interpreta(dati, stato, progetto, motivo)) {
        rifiuta(nomeFile, motivo);
        return false;
    }

    applica(progetto);

    if (!progetto.correzioni.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Pilastrix"),
                        tr("Il file %1 è stato importato correggendo alcuni valori.").arg(nomeFile), QMessageBox::Ok,
                        w);
        box.setInformativeText(progetto.correzioni.join(QLatin1Char('\n')));
        Messaggi::esegui(box);
    }
    return true;
}

void ImportExportJSON::rifiuta(const QString& nomeFile, const QString& motivo)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pilastrix"),
                    tr("Impossibile importare il file %1: non è una descrizione JSON di un progetto.").arg(nomeFile),
                    QMessageBox::Ok, finestra());
    box.setInformativeText(motivo);
    Messaggi::esegui(box);
}
