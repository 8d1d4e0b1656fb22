// Imports each DXF file named on the command line as the program's import
// does (model space, drawing units), without a window on screen, and prints
// one line per file: "importato" with the items built, or "rifiutato" with
// the reason. Exits 1 when any file is refused. The boxes an import raises
// (what was not drawn) are printed, not shown.

#include <QApplication>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QMessageBox>

#include <cstdio>

#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "exchange/dbdumper.h"
#include "exchange/exprotocolextension.h"
#include "exchange/letturadxf.h"
#include "exchange/oddbentity.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "model/lineeimportate.h"
#include "model/tipoelemento.h"

namespace {

// Items and lines: a run of lines counts each of its lines.
int contaElementi(QGraphicsItem* g)
{
    int n = 0;
    for (QGraphicsItem* f : g->childItems()) {
        n += eDiTipo(f, TipoElemento::LineeImportate) ? static_cast<LineeImportate*>(f)->linee().size() : 1;
        n += contaElementi(f);
    }
    return n;
}

void scrivi(const QString& riga)
{
    const QByteArray b = riga.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString avviso;
    Messaggi::impostaRisponditore([&avviso](QMessageBox& box) {
        avviso = box.informativeText().replace(QLatin1Char('\n'), QLatin1String("; "));
        return int(QMessageBox::Ok);
    });
    MainWindow w;
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    int rifiutati = 0;
    const QStringList file = app.arguments().mid(1);
    for (const QString& percorso : file) {
        avviso.clear();
        ExProtocolExtension registro;
        try {
            const auto db = LetturaDxf::leggiFile(percorso);
            registro.initialize();
            {
                DbDumper d(w.scene, piano, nullptr, nullptr, percorso, 1.0, OdString("*Model_Space"));
                d.dump(db.get(), 0);
            }
            int elementi = 0;
            for (QGraphicsItem* x : piano->childItems())
                if (dynamic_cast<DXFGraphicsItem*>(x)) {
                    elementi += contaElementi(x);
                    delete x;
                }
            scrivi(QStringLiteral("importato\t%1\t%2 elementi\t%3").arg(percorso).arg(elementi).arg(avviso));
        } catch (const OdError& e) {
            ++rifiutati;
            scrivi(QStringLiteral("rifiutato\t%1\t%2").arg(percorso, e.description()));
        }
        registro.uninitialize();
    }
    scrivi(QStringLiteral("%1 importati, %2 rifiutati").arg(file.size() - rifiutati).arg(rifiutati));
    return rifiutati ? 1 : 0;
}
