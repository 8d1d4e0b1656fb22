// The two settings files, "colori.pltcfg" for an input of its length and
// "grafico.pltcfg" for any other, the input being the file: a refused file
// leaves the settings as they were; an accepted one paints and exports a
// drawing that the import reads back.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include <cstdio>

#include "ambiente.h"
#include "dialogs/project/dialogparametricolori.h"
#include "dialogs/project/dialogparametrigrafico.h"
#include "dialogs/project/fileimpostazioni.h"
#include "editor/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    Ambiente& a = Ambiente::uno();
    MainWindow& w = *a.finestra;
    const bool grafico = qint64(n) != FileImpostazioni::byteColori;
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(cartella);
    QFile::remove(cartella + QStringLiteral("/grafico.pltcfg"));
    QFile::remove(cartella + QStringLiteral("/colori.pltcfg"));
    QFile f(cartella + (grafico ? QStringLiteral("/grafico.pltcfg") : QStringLiteral("/colori.pltcfg")));
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    f.write(reinterpret_cast<const char*>(dati), qint64(n));
    f.close();

    const QByteArray primaGrafico = FileImpostazioni::datiGrafico(w);
    const QByteArray primaColori = FileImpostazioni::datiColori(w);
    bool letto = false;
    if (grafico) {
        DialogParametriGrafico d(&w);
        letto = d.leggiParametriDefault();
    } else {
        DialogParametriColori d(&w);
        letto = d.leggiParametriDefault();
    }
    if (!letto) {
        if (FileImpostazioni::datiGrafico(w) != primaGrafico || FileImpostazioni::datiColori(w) != primaColori) {
            std::fprintf(stderr, "un file di impostazioni rifiutato ha cambiato le impostazioni\n");
            std::abort();
        }
        return 0;
    }

    QImage immagine(64, 64, QImage::Format_ARGB32);
    {
        QPainter p(&immagine);
        w.scene->render(&p);
    }
    a.esportaERileggi(1);
    return 0;
}
