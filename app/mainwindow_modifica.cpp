// Editing actions and tool modes of the document window: the window only
// switches the editor's tool and forwards the editing commands to it.
#include "app/mainwindow.h"

#include <QAction>
#include <QFontDialog>
#include <QUndoStack>

#include "app/dialoghimodali.h"
#include "editor/brushcombobox.h"
#include "editor/scene.h"
#include "ui_mainwindow.h"

namespace {

// The stack reports its texts once more while the window is torn down,
// after the form has gone: the actions are found among the window's own
// children, which live until the very end.
void scriviTesto(MainWindow* w, const char* azione, const QString& testo)
{
    if (auto* a = w->findChild<QAction*>(QLatin1String(azione), Qt::FindDirectChildrenOnly))
        a->setText(testo);
}

}  // namespace

void MainWindow::on_selectAction_triggered()
{
    scene->setMode(Scene::Selezione);
    setCursor(Qt::ArrowCursor);
}

void MainWindow::on_actionIntroduzione_setti_triggered()
{
    scene->setMode(Scene::Setti);
    setCursor(Qt::CrossCursor);
}

void MainWindow::on_actionIntroduzione_fondazioni_triggered()
{
    scene->setMode(Scene::Fondazioni);
    setCursor(Qt::CrossCursor);
}

void MainWindow::on_actionIntroduzione_rettangoli_di_carico_triggered()
{
    scene->setMode(Scene::RettangoliCarico);
    setCursor(Qt::CrossCursor);
}

void MainWindow::on_actionPoligoni_di_carico_triggered()
{
    scene->setMode(Scene::PoligoniCarico);
    setCursor(Qt::CrossCursor);
}

void MainWindow::on_lineAction_triggered()
{
    scene->setMode(Scene::Linea);
    setCursor(Qt::CrossCursor);
}

void MainWindow::on_actiontext_triggered()
{
    scene->setMode(Scene::Testo);
    setCursor(Qt::IBeamCursor);
}

void MainWindow::on_actionUndo_triggered()
{
    undoStack->undo();
}

void MainWindow::on_actionRedo_triggered()
{
    undoStack->redo();
}

void MainWindow::updateUndoMenu(const QString& text)
{
    scriviTesto(this, "actionUndo", QStringLiteral("Annulla ") + text);
}

void MainWindow::updateRedoMenu(const QString& text)
{
    scriviTesto(this, "actionRedo", QStringLiteral("Ripeti ") + text);
}

void MainWindow::on_actionDelete_triggered()
{
    scene->deleteSelectedElements();
}

void MainWindow::on_actionCancella_tutti_i_setti_triggered()
{
    scene->cancellaSetti();
}

void MainWindow::on_actionCancella_le_fondazioni_triggered()
{
    scene->cancellaFondazioni();
}

void MainWindow::on_actionCancella_tutti_i_poligoni_triggered()
{
    scene->cancellaCarichi();
}

void MainWindow::on_actionPorta_avanti_triggered()
{
    scene->PortaAvanti();
}

void MainWindow::on_actionPorta_dietro_triggered()
{
    scene->PortaIndietro();
}

void MainWindow::on_actioninterniEsterni_triggered()
{
    scene->invertiEsternoInterno();
}

void MainWindow::on_actionunisciSetti_triggered()
{
    scene->UnisciSettiSelezionati();
}

void MainWindow::on_actionSinistra_triggered()
{
    ui->actionSinistra->setChecked(true);
    ui->actionDestra->setChecked(false);
    ui->actionCentro->setChecked(false);
    tracciamento = 0;
}

void MainWindow::on_actionCentro_triggered()
{
    ui->actionSinistra->setChecked(false);
    ui->actionDestra->setChecked(false);
    ui->actionCentro->setChecked(true);
    tracciamento = 1;
}

void MainWindow::on_actionDestra_triggered()
{
    ui->actionSinistra->setChecked(false);
    ui->actionDestra->setChecked(true);
    ui->actionCentro->setChecked(false);
    tracciamento = 2;
}

void MainWindow::on_actionFont_triggered()
{
    QFontDialog dialogo(scene->font(), this);
    if (DialoghiModali::esegui(dialogo) != QDialog::Accepted)
        return;
    const QFont font = dialogo.currentFont();
    // With no text selected the font is the one of the texts placed next.
    if (!scene->UpdateFontText(font))
        scene->setFont(font);
}

void MainWindow::changePattern(int entry)
{
    QBrush b = comboRetini->itemData(entry, Qt::DecorationRole).value<QBrush>();
    b.setTransform(QTransform::fromScale(3, 3));
    *brushCorrente = b;
}
