/*
 * Imports a DWG, DXF or DXB drawing into the current floor. The menu action picks the file and
 * hands it to the import, which reads it into a database, lets the user choose layout and unit in
 * a dialog, then has a DbDumper build items on the floor. Failures and cancellation are thrown and
 * caught in one place, after which the handlers and the database are released and a half-built
 * floor is rolled back. A file-wide flag admits one import at a time, and window input is blocked
 * during reading and building, but not while the dialog is open.
 */
#include "app/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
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
#include "model/customgraphicfloor.h"
#include "ui_mainwindow.h"
#include "model/registro.h"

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

// The index is the unit chosen in the options dialog. The factors equal the centimetres in a
// millimetre, centimetre, metre, inch and foot, so index 4 gives 30.48; an index outside 0-4
// leaves the scale at 1.0.
double fattoreUnita(int indice)
{
    switch (indice) {
    case 0: return 0.1;
    case 1: return 1.0;
    case 2: return 100.0;
    case 3: return 2.54;
    case 4: return 30.48;
    default: return 1.0;
    }
}

// The byte count is passed explicitly and the text is never used as a format string, so a percent
// sign in the description is printed as it is.
void stampaErrore(const QString& descrizione)
{
    const QByteArray testo = QStringLiteral("\nTeigha Error: %1\n").arg(descrizione).toUtf8();
    std::fwrite(testo.constData(), 1, size_t(testo.size()), stdout);
    std::fflush(stdout);
}

// Keeps the window from taking input while a drawing is read or converted:
// the progress steps process events, and a second import or a cleared floor
// would leave the builder on deleted items. Everything but the status bar is
// disabled, so that its "Annulla" stays at hand, and the window does not
// close under the builder.
class InputBloccato : public QObject
{
public:
    explicit InputBloccato(QMainWindow* w) : m_w(w)
    {
        // Only direct children are switched off, since Qt disables their descendants with them.
        // Widgets already disabled are skipped and not recorded, otherwise the destructor would
        // enable something that was off before.
        for (QObject* o : w->children()) {
            auto* figlio = qobject_cast<QWidget*>(o);
            if (!figlio || figlio == w->statusBar() || !figlio->isEnabled() || figlio->isWindow())
                continue;
            figlio->setEnabled(false);
            m_disabilitati << figlio;
        }
        w->installEventFilter(this);
    }
    ~InputBloccato() override
    {
        m_w->removeEventFilter(this);
        // Events run while the block is in force, so a recorded widget may have been deleted
        // meanwhile; its QPointer is then null.
        for (const QPointer<QWidget>& figlio : qAsConst(m_disabilitati))
            if (figlio)
                figlio->setEnabled(true);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Returning true stops the event before the window's closeEvent, so no offer to save
        // appears in the middle of an import.
        if (o == m_w && e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        return false;
    }

private:
    QMainWindow* m_w;
    QList<QPointer<QWidget>> m_disabilitati;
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
                                                tr("DXF (*.dxf *.dxb)"));
        if (!nome.isEmpty())
            importaDWGDXF(nome);
    }
    // Reached on every path, even when the file dialog is cancelled or an import is already
    // running: the editor goes back to the selection tool.
    scene->setMode(Scene::Selezione);
    ui->selectAction->setChecked(true);
    setCursor(Qt::ArrowCursor);
}

void MainWindow::importaDWGDXF(QString fileName)
{
    if (g_importInCorso)
        return;
    g_importInCorso = true;
    ExProtocolExtension registro;
    std::shared_ptr<OdDbDatabase> db;
    bool costruito = false;
    bool annullato = false;
    // Stays null until a floor is chosen, which tells the cleanup below whether there is anything
    // to roll back.
    CustomGraphicFloor* piano = nullptr;
    QSet<QGraphicsItem*> figliPrima;
    const int numeroPianoPrima = CustomGraphicFloor::numeroPiano;
    QString errore;
    try {
        // A file past the budget is refused before it is read.
        const QString oltre = BudgetImportazione::superatoByte(QFileInfo(fileName).size());
        if (!oltre.isEmpty())
            throw OdError(oltre);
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
            // Input queued during the reading is delivered here, while the widgets are still
            // disabled; after the closing brace it would act on the live window.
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
            qCDebug(registroDxf) << toQString(l->getLayoutName());
            // The dialog receives raw layout pointers owned by the drawing, so db must stay alive
            // until the dialog is gone.
            dialogo.insertPaperSpace(l->getTabOrder(), toQString(l->getLayoutName()), l);
        }
        dialogo.setPaperSpaceIndex(0);
        QStringListModel modello(nomiLayer);
        dialogo.listLayer()->setModel(&modello);
        // The unit declared by the drawing is only a preselection; the factor is taken from the
        // index the dialog holds once accepted.
        dialogo.setIndexUM(DialogDxfDwgOption::indiceDaInsunits(db->getINSUNITS()));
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
            // pianoCorrente counts from 1: floor 3 is piani.at(2).
            piano = piani.at(pianoCorrente - 1);
            for (QGraphicsItem* figlio : piano->childItems())
                figliPrima.insert(figlio);
            InputBloccato bloccoInput(this);
            DbDumper costruttore(scene, piano, ui->statusBar, QCoreApplication::instance(), fileName, fattore,
                                 blocco->getName());
            costruttore.dump(db.get(), 0);
            // Set only once dump() has returned, so an exception from the builder leaves it false.
            costruito = true;
        }
    } catch (const ImportazioneAnnullata&) {
        // errore stays empty here, so a cancelled import is rolled back without a warning box.
        annullato = true;
    } catch (const OdError& e) {
        errore = e.description();
    } catch (const std::exception& e) {
        errore = QString::fromLocal8Bit(e.what());
    }
    registro.uninitialize();
    db.reset();
    qCDebug(registroDxf) << "theProtocolExtensions deleted!!";
    g_importInCorso = false;
    // childItems() returns a list of its own, so deleting items inside the loop does not disturb
    // it. Children present before the import are recognised by pointer and kept.
    if (piano && (annullato || !errore.isEmpty())) {
        // A refused or cancelled import leaves the project as it was: what
        // the builder had made goes, with the running numbers it took.
        for (QGraphicsItem* figlio : piano->childItems())
            if (!figliPrima.contains(figlio))
                delete figlio;
        CustomGraphicFloor::numeroPiano = numeroPianoPrima;
        costruito = false;
    }
    // The imported layer is part of the project: closing asks to save it.
    if (costruito)
        setWindowModified(true);
    // The box comes last because it runs an event loop: by now the flag is down and the floor is
    // restored, so a new import can start from a consistent state.
    if (!errore.isEmpty()) {
        stampaErrore(errore);
        QMessageBox box(QMessageBox::Warning, tr("Importa DWG-DXF"),
                        tr("Impossibile importare il disegno %1").arg(QDir::toNativeSeparators(fileName)),
                        QMessageBox::Ok, this);
        box.setInformativeText(errore);
        Messaggi::esegui(box);
    }
}
