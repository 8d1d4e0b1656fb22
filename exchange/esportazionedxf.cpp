/*
 * Exports the window's model to a DXF file, as text or binary. esporta checks the type and the
 * model's extent, has DbFiller fill a new database, turns that into bytes with ScritturaDxf and
 * only then opens the target file. The other methods translate the dialog's list indexes into
 * filters, titles and writer options. Errors come back as text to show.
 */
#include "exchange/esportazionedxf.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include "app/mainwindow.h"
#include "app/myservices.h"
#include "exchange/anteprimadxf.h"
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
    case 2: return QCoreApplication::translate("MainWindow", "Salva documento DXF binario (*.dxf)");
    default: return QString();
    }
}

QString EsportazioneDxf::titolo(int tipo)
{
    switch (tipo) {
    case 0: return QCoreApplication::translate("MainWindow", "Salva documento DWG");
    case 1: return QCoreApplication::translate("MainWindow", "Salva documento DXF");
    case 2: return QCoreApplication::translate("MainWindow", "Salva documento DXF binario");
    default: return QString();
    }
}

QString EsportazioneDxf::conEstensione(const QString& nome)
{
    // An empty name stays empty instead of becoming a bare ".dxf". Whatever follows the last dot
    // counts as an extension: "pianta" becomes "pianta.dxf", while "pianta.v2" stays as it is.
    if (nome.isEmpty() || !QFileInfo(nome).suffix().isEmpty())
        return nome;
    return nome + QLatin1String(".dxf");
}

int EsportazioneDxf::codiceVersione(int indice)
{
    static const int codici[8] = {16, 19, 21, 23, 25, 27, 29, 31};
    // The unsigned cast makes a negative index very large, so one comparison covers both ends: -1
    // and 8 both give 31.
    return unsigned(indice) < 8u ? codici[indice] : 31;
}

ScritturaDxf::Opzioni EsportazioneDxf::opzioni(const OdDbDatabase& db, int tipo, int versione, const QDateTime& data)
{
    ScritturaDxf::Opzioni o;
    o.binario = tipo == 2;
    o.versione = OdDb::DwgVersion(codiceVersione(versione));
    o.data = data;
    o.commento = QStringLiteral("File was created by Pilastrix");
    if (ScritturaDxf::versioneScritta(int(o.versione)) > OdDb::kDHL_1009)  // R12 files hold no preview
        o.anteprima = AnteprimaDxf::anteprima(db);
    return o;
}

// Returns an empty string on success and the message otherwise.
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
    // The whole drawing is built in memory first, so a failure here happens before the target is
    // touched.
    try {
        std::shared_ptr<OdDbDatabase> db = g_svcs.createDatabase();
        DbFiller().fillDatabase(db.get(), w);
        dati = ScritturaDxf::scrivi(*db, opzioni(*db, tipo, versione, data));
    } catch (const OdError& e) {
        return e.description();
    }
    // QSaveFile writes to a temporary file and replaces the target on commit; leaving early keeps
    // an existing file as it was.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const bool conBarra = w->ui != nullptr;
    if (conBarra)
        g_svcs.createProgressBar(w->ui->statusBar);
    // The meter advances one step per 64 KiB written.
    constexpr int passo = 64 * 1024;
    g_svcs.start();
    // 200000 bytes give 3 + 1 = 4 steps, as many as the loop makes; an exact multiple of the step
    // leaves one unused.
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
