// The default-materials file, as the materials dialog restores it: a
// refused file leaves the window's list as it was.
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

#include "ambiente.h"
#include "dialogs/project/materialidialog.h"
#include "model/tmateriale.h"

namespace {

// Feeds the input to the materials dialog as materiali.pltmat and aborts when a refused file has
// altered the shared window. The helper flattens the window's materials to bytes through their
// stream operator, so that the state before and after the dialog's reading can be compared by
// content.
QByteArray lista(const MainWindow& w)
{
    QByteArray dati;
    QDataStream out(&dati, QIODevice::WriteOnly);
    for (const Tmateriale* m : w.materiali)
        out << *m;
    return dati;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    Ambiente& a = Ambiente::uno();
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(cartella);
    QFile f(cartella + QStringLiteral("/materiali.pltmat"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char*>(dati), qint64(n));
    f.close();

    MainWindow& w = *a.finestra;
    // The copied pointers reveal a list that was replaced or reordered, the bytes a material that
    // was changed in place.
    const QVector<Tmateriale*> prima = w.materiali;
    const QByteArray datiPrima = lista(w);
    materialiDialog dialogo(&w);
    if (!dialogo.leggiMaterialiDefault() && (w.materiali != prima || lista(w) != datiPrima)) {
        std::fprintf(stderr, "un file dei materiali rifiutato ha cambiato i materiali\n");
        std::abort();
    }
    return 0;
}
