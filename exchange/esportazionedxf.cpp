#include "exchange/esportazionedxf.h"

#include <QCoreApplication>
#include <QSaveFile>

#include "app/mainwindow.h"
#include "app/myservices.h"
#include "exchange/dbfiller.h"
#include "exchange/scritturadxf.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/gridrect.h"
#include "ui_mainwindow.h"

QString EsportazioneDxf::filtro(int tipo)
{
    switch (tipo) {
    case 0: return QCoreApplication::translate("MainWindow", "Salva documento DWG (*.dwg)");
    case 1: return QCoreApplication::translate("MainWindow", "Salva documento DXF (*.dxf)");
    case 2: return QCoreApplication::translate("MainWindow", "Salva documento Dxb (*.dxb)");
    default: return QString();
    }
}

int EsportazioneDxf::codiceVersione(int indice)
{
    static const int codici[8] = {16, 19, 21, 23, 25, 27, 29, 31};
    return unsigned(indice) < 8u ? codici[indice] : 31;
}

QString EsportazioneDxf::esporta(MainWindow* w, int tipo, int versione, const QString& percorso,
                                 const QDateTime& data)
{
    if (tipo != 1 && tipo != 2)
        return QCoreApplication::translate("MainWindow", "Il formato DWG non è disponibile: scegliere Dxf o Dxb.");
    // The import reads back only what lies within the program's one range,
    // which the project reader and the plan keep too.
    bool entro = CSerialize::entroEstensione(w->foglio) && CSerialize::entroEstensione(w->pianoFondazioni);
    for (const CustomGraphicFloor* piano : qAsConst(w->piani))
        entro = entro && CSerialize::entroEstensione(piano);
    if (!entro)
        return QCoreApplication::translate("MainWindow", "Il modello si estende oltre %1 km dall'origine.")
            .arg(CSerialize::estensioneMassima / 100000.0);
    QByteArray dati;
    try {
        std::shared_ptr<OdDbDatabase> db = g_svcs.createDatabase();
        DbFiller().fillDatabase(db.get(), w);
        ScritturaDxf::Opzioni o;
        o.binario = tipo == 2;
        o.versione = OdDb::DwgVersion(codiceVersione(versione));
        o.data = data;
        dati = ScritturaDxf::scrivi(*db, o);
    } catch (const OdError& e) {
        return e.description();
    }
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const bool conBarra = w->ui != nullptr;
    if (conBarra)
        g_svcs.createProgressBar(w->ui->statusBar);
    // The meter advances one step per 64 KiB written.
    constexpr int passo = 64 * 1024;
    g_svcs.start();
    g_svcs.setLimit(int(dati.size() / passo + 1));
    bool ok = true;
    for (int da = 0; ok && da < dati.size(); da += passo) {
        ok = file.write(dati.constData() + da, qMin(passo, dati.size() - da)) >= 0;
        g_svcs.meterProgress();
    }
    g_svcs.stop();
    if (conBarra)
        g_svcs.destroyProgressBar();
    if (!ok || !file.commit())
        return file.errorString();
    return QString();
}
