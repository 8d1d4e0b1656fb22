#include "app/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QStatusBar>
#include <QListView>
#include <QSet>
#include <QStringListModel>

#include <cstdio>
#include <exception>
#include <memory>

#include "app/dialoghifile.h"
#include "app/dialoghimodali.h"
#include "app/messaggi.h"
#include "app/myservices.h"
#include "editor/scene.h"
#include "exchange/conversionikit.h"
#include "exchange/dbdumper.h"
#include "exchange/dialogdxfdwgoption.h"
#include "exchange/exprotocolextension.h"
#include "exchange/oddbentity.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "ui_mainwindow.h"

namespace {

// The handler registry and the import globals serve one import at a time.
bool g_importInCorso = false;

QString testoTipo(int tipo)
{
    switch (tipo) {
    case 0: return QStringLiteral("DWG");
    case 1: return QStringLiteral("DXF");
    case 2: return QStringLiteral("DXB");
    default: return QStringLiteral("???");
    }
}

double fattoreUnita(int indice)
{
    switch (indice) {
    case 0: return 0.1;
    case 1: return 1.0;
    case 2: return 100.0;
    default: return 1.0;
    }
}

void stampaErrore(const QString& descrizione)
{
    const QByteArray testo = QStringLiteral("\nTeigha Error: %1\n").arg(descrizione).toUtf8();
    std::fwrite(testo.constData(), 1, size_t(testo.size()), stdout);
    std::fflush(stdout);
}

// Keeps the window from taking input while a drawing is read or converted:
// the progress steps process events, and a second import or a cleared floor
// would leave the builder on deleted items.
class InputBloccato
{
public:
    explicit InputBloccato(QWidget* w) : m_w(w), m_eraAbilitato(w->isEnabled()) { m_w->setEnabled(false); }
    ~InputBloccato() { m_w->setEnabled(m_eraAbilitato); }

private:
    QWidget* m_w;
    bool m_eraAbilitato;
};

}  // namespace

bool MainWindow::importInCorso()
{
    return g_importInCorso;
}

void MainWindow::on_actionDWG_DXF_triggered()
{
    if (!g_importInCorso) {
        const QString nome = DialoghiFile::apri(nullptr, tr("Apri documento DXF-DWG"), QDir::homePath(),
                                                tr("DXF (*.dxf)"));
        if (!nome.isEmpty())
            importaDWGDXF(nome);
    }
    scene->setMode(Scene::Selezione);
    ui->selectAction->setChecked(true);
    setCursor(Qt::ArrowCursor);
}

void MainWindow::importaDWGDXF(QString fileName)
{
    if (g_importInCorso)
        return;
    g_importInCorso = true;
    contatoreImport = 0;
    ExProtocolExtension registro;
    std::shared_ptr<OdDbDatabase> db;
    bool costruito = false;
    CustomGraphicFloor* piano = nullptr;
    QSet<QGraphicsItem*> figliPrima;
    const int numeroPianoPrima = CustomGraphicFloor::numeroPiano;
    QString errore;
    try {
        registro.initialize();
        {
            InputBloccato blocco(this);
            g_svcs.createProgressBar(ui->statusBar);
            try {
                db = g_svcs.readFile(OdString::daQString(fileName));
            } catch (...) {
                g_svcs.destroyProgressBar();
                throw;
            }
            g_svcs.destroyProgressBar();
            ui->statusBar->clearMessage();
            QCoreApplication::processEvents();
        }

        DialogDxfDwgOption dialogo(this);
        dialogo.setPath(fileName);
        dialogo.setType(testoTipo(db->originalFileType()));
        dialogo.setVersion(QString::fromLatin1(OdDb::DwgVersionToStr(db->originalFileVersion(nullptr))));
        dialogo.setLibraryInfo(tr("Lettore DXF interno (R12 - R2018)"));
        QStringList nomiLayer;
        auto* layer = OdDbSymbolTable::cast(db->getLayerTableId().safeOpenObject());
        if (!layer)
            throw OdError(tr("Tabella dei layer non valida"));
        for (const OdDbObjectId& id : layer->record()) {
            if (auto* r = OdDbLayerTableRecord::cast(id.openObject()))
                nomiLayer << toQString(r->getName());
        }
        for (OdDbLayout* l : db->layouts()) {
            qDebug() << toQString(l->getLayoutName());
            dialogo.insertPaperSpace(l->getTabOrder(), toQString(l->getLayoutName()), l);
        }
        dialogo.setPaperSpaceIndex(0);
        QStringListModel modello(nomiLayer);
        dialogo.listLayer()->setModel(&modello);
        dialogo.setIndexUM(2);
        if (DialoghiModali::esegui(dialogo) == QDialog::Accepted) {
            OdDbLayout* layout = dialogo.getCurrentLayout();
            // A drawing without layouts offers nothing to choose: nothing is
            // imported.
            if (!layout)
                throw OdError(tr("Il disegno non ha layout"));
            auto* blocco = OdDbBlockTableRecord::cast(layout->getBlockTableRecordId().safeOpenObject());
            if (!blocco)
                throw OdError(tr("Il layout non ha un blocco"));
            const double fattore = fattoreUnita(dialogo.getIndexUM());
            piano = piani.at(pianoCorrente - 1);
            for (QGraphicsItem* figlio : piano->childItems())
                figliPrima.insert(figlio);
            InputBloccato bloccoInput(this);
            DbDumper costruttore(scene, piano, ui->statusBar, QCoreApplication::instance(), fileName, fattore,
                                 blocco->getName());
            costruito = true;
            costruttore.dump(db.get(), 0);
            for (QGraphicsItem* figlio : piano->childItems())
                if (!figliPrima.contains(figlio) && !CSerialize::entroEstensione(figlio))
                    throw OdError(tr("Il disegno, spostato all'origine, si estende oltre %1 km: "
                                     "scegliere un'unità più piccola o dividerlo.")
                                      .arg(CSerialize::estensioneMassima / 100000.0));
        }
    } catch (const OdError& e) {
        errore = e.description();
    } catch (const std::exception& e) {
        errore = QString::fromLocal8Bit(e.what());
    }
    registro.uninitialize();
    db.reset();
    qDebug() << "theProtocolExtensions deleted!!";
    g_importInCorso = false;
    if (costruito && !errore.isEmpty()) {
        // A refused import leaves the project as it was: what the builder
        // had made goes, with the running numbers it took.
        for (QGraphicsItem* figlio : piano->childItems())
            if (!figliPrima.contains(figlio))
                delete figlio;
        CustomGraphicFloor::numeroPiano = numeroPianoPrima;
        costruito = false;
    }
    // The imported layer is part of the project: closing asks to save it.
    if (costruito)
        setWindowModified(true);
    if (!errore.isEmpty()) {
        stampaErrore(errore);
        QMessageBox box(QMessageBox::Warning, tr("Importa DWG-DXF"),
                        tr("Impossibile importare il disegno %1").arg(QDir::toNativeSeparators(fileName)),
                        QMessageBox::Ok, this);
        box.setInformativeText(errore);
        Messaggi::esegui(box);
    }
}
