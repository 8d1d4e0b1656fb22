// Creating, opening, saving and closing documents.
#include "app/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>

#include "app/dialoghifile.h"
#include "app/messaggi.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "listing/datiwindow.h"
#include "report/reportwindow.h"
#include "view3d/gl3dwindow.h"
#include "model/registro.h"

namespace {
// A floor holds its three markers M, R and F from the start; a fourth child
// of any kind, hidden or deleted, means the user has worked on it.
constexpr int figliPianoVuoto = 3;

bool haElementi(const QVector<CustomGraphicFloor*>& piani)
{
    for (const CustomGraphicFloor* p : piani)
        if (!p->cancellato && p->childItems().size() > figliPianoVuoto)
            return true;
    return false;
}
}  // namespace

bool MainWindow::fileExists(QString path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

void MainWindow::on_actionNuovo_Documento_triggered()
{
    auto* finestra = new MainWindow;
    finestra->show();
}

void MainWindow::on_actionApri_triggered()
{
    const QString path = DialoghiFile::apri(this, QStringLiteral("Open File"), windowFilePath(),
                                            QStringLiteral("File Pilastrix pltw (*.pltw)"));
    if (path.isEmpty())
        return;

    if (!haElementi(piani)) {
        openDocument(path);
        daRicalcolare = true;
        return;
    }

    // A window holding a project is never replaced: the file gets its own.
    auto* nuova = new MainWindow;
    nuova->show();
    if (!nuova->openDocument(path)) {
        // The reader has said why; an empty window left behind would only
        // look like the document opened blank.
        nuova->close();
        delete nuova;
        return;
    }
    nuova->daRicalcolare = true;
}

bool MainWindow::openDocument(QString path)
{
    if (!offriSalvataggio())
        return false;
    if (path.isEmpty())
        return false;
    return loadFile(path);
}

bool MainWindow::offriSalvataggio()
{
    if (!isWindowModified())
        return true;

    QMessageBox box;
    box.setText(QStringLiteral("Il documento ") + nomeFile + QStringLiteral(" è stato modificato."));
    box.setInformativeText(QStringLiteral("Vuoi salvarlo?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (Messaggi::esegui(box)) {
    case QMessageBox::Save:
        on_actionSave_triggered();
        // A cancelled name dialog or a file that could not be written leaves
        // the mark: the work is still only here.
        return !isWindowModified();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::on_actionSave_triggered()
{
    if (nomeFile.isEmpty()) {
        on_actionSalva_col_nome_triggered();
        return;
    }
    qCDebug(registroFinestra) << "piano corrente" << pianoCorrente;
    salvaIn(nomeFile);
}

void MainWindow::on_actionSalva_col_nome_triggered()
{
    nomeFile = DialoghiFile::salva(this, QStringLiteral("Salva il documento"), windowFilePath(),
                                   QStringLiteral("File Pilastrix (*.pltw)"));
    if (!nomeFile.isEmpty())
        salvaIn(nomeFile);
}

bool MainWindow::salvaIn(const QString& path)
{
    if (!CSerialize::saveGraphics(path, this)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pilastrix"),
                        QStringLiteral("Impossibile salvare il file %1: il documento non è stato salvato.").arg(path),
                        QMessageBox::Ok, this);
        Messaggi::esegui(box);
        return false;
    }
    setWindowFilePath(path);
    setWindowModified(false);
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!offriSalvataggio()) {
        event->ignore();
        return;
    }
    // Only once the document window is going: a cancelled close keeps its
    // report too.
    if (finestraRelazione)
        finestraRelazione->close();
    if (finestraDati)
        finestraDati->close();
    if (finestra3D && finestra3D->finestraVista)
        finestra3D->finestraVista->close();
    event->accept();
}

void MainWindow::on_actionEsci_triggered()
{
    // Every visible window is asked in turn, and the round stops at the first
    // one that stays open. Qt 5 ignores a close event sent to the application
    // object, so the round is asked for directly.
    QApplication::closeAllWindows();
}
