// The whole DXF import into a window, from its entry point: a refused
// drawing leaves the project as it was, byte for byte as saved; an accepted
// one saves and reopens.
#include <QDialog>
#include <QFile>
#include <QMessageBox>

#include <cstdio>

#include "ambiente.h"
#include "app/dialoghimodali.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"

namespace {

QByteArray progetto(Ambiente& a)
{
    const QString nome = a.cartella.filePath(QStringLiteral("progetto.pltw"));
    if (!CSerialize::saveGraphics(nome, a.finestra))
        std::abort();
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return f.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n)
{
    Ambiente& a = Ambiente::uno();
    static MainWindow* riaperta = new MainWindow;
    static QByteArray vuoto = progetto(a);
    bool rifiutato = false;
    Messaggi::impostaRisponditore([&rifiutato](QMessageBox& box) {
        rifiutato = rifiutato || box.text().startsWith(QLatin1String("Impossibile importare"));
        return int(QMessageBox::Ok);
    });
    DialoghiModali::impostaRisponditore([](QDialog&) { return int(QDialog::Accepted); });

    MainWindow& w = *a.finestra;
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    const int numeroPiano = CustomGraphicFloor::numeroPiano;
    const QList<QGraphicsItem*> figli = piano->childItems();
    w.importaDWGDXF(a.scrivi(dati, n, ".dxf"));

    if (rifiutato) {
        if (progetto(a) != vuoto || CustomGraphicFloor::numeroPiano != numeroPiano || w.isWindowModified()) {
            std::fprintf(stderr, "un'importazione rifiutata ha cambiato il progetto\n");
            std::abort();
        }
        return 0;
    }
    if (piano->childItems() != figli) {
        const QString nome = a.cartella.filePath(QStringLiteral("importato.pltw"));
        if (!CSerialize::saveGraphics(nome, &w) || !riaperta->loadFile(nome)) {
            std::fprintf(stderr, "un disegno importato non si riapre\n");
            std::abort();
        }
    }
    // Back to the empty project for the next input.
    for (QGraphicsItem* figlio : piano->childItems())
        if (!figli.contains(figlio))
            delete figlio;
    w.setWindowModified(false);
    return 0;
}
