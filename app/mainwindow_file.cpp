// Opening a project file, the settings blocks shared by the project and
// settings files, and the code edition of the document window.
#include "app/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QGraphicsView>
#include <QMessageBox>
#include <QScopeGuard>

#include <cmath>

#include "app/inquadraturafoglio.h"
#include "app/messaggi.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/cserialize.h"
#include "model/gridrect.h"
#include "model/letturacontrollata.h"
#include "ui_mainwindow.h"

bool MainWindow::loadFile(const QString& path)
{
    CSerialize::Esito esito;
    {
        letturaInCorso = true;
        const auto finita = qScopeGuard([this] { letturaInCorso = false; });
        esito = CSerialize::leggiProgetto(path, scene);
    }
    if (esito != CSerialize::Esito::Letto) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pilastrix"),
                        QStringLiteral("Impossibile aprire il file %1: non è un progetto Pilastrix leggibile.").arg(path),
                        QMessageBox::Ok, this);
        Messaggi::esegui(box);
        return false;
    }

    aggiornaMenuPiani();
    scene->setMode(Scene::Selezione);
    ui->selectAction->setChecked(true);
    setWindowModified(false);
    AggiornaVisibilitaPiani();
    setWindowFilePath(path);
    nomeFile = path;
    // The items read grow the scene's extent in one pass over them, in no
    // order, before the framing asks for it.
    QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
    // Also when the window opening it has not yet taken its final size.
    inquadratura->inquadra(InquadraturaFoglio::Modo::Adatta);
    daRicalcolare = true;
    return true;
}

void MainWindow::saveParametriGrafico(QDataStream& out)
{
    out << scalaDisegno << vediGriglia << vediFondazioni << vediNumeriSetti << vediNumeriCarichi
        << vediNumeriFondazioni << vediRetiniSetti << vediRetiniCarichi << bloccoElementiGrafici << bloccoFondazioni
        << bloccoFoglio;
}

void MainWindow::loadParametriGrafico(QDataStream& in)
{
    double scala = 0.0;
    bool flag[10] = {};
    in >> scala;
    for (bool& f : flag)
        in >> f;
    if (in.status() != QDataStream::Ok)
        return;

    // A scale that no drawing can have (a settings file damaged before this
    // check existed) leaves the window's own; the flags are still good.
    if (std::isfinite(scala) && scala > 0.0)
        scalaDisegno = scala;
    bool* campi[10] = {&vediGriglia,       &vediFondazioni,        &vediNumeriSetti,  &vediNumeriCarichi,
                       &vediNumeriFondazioni, &vediRetiniSetti,   &vediRetiniCarichi, &bloccoElementiGrafici,
                       &bloccoFondazioni,  &bloccoFoglio};
    for (int i = 0; i < 10; ++i)
        *campi[i] = flag[i];

    if (foglio) {
        foglio->setAcceptedMouseButtons(bloccoFoglio ? Qt::NoButton : Qt::AllButtons);
        foglio->setEnabled(!bloccoFoglio);
    }
}

void MainWindow::saveColors(QDataStream& out)
{
    for (const PXcalcoli::VoceScalaColori& voce : calcoliOrdinaria->scalaColori)
        out << voce.colore << voce.soglia;
}

void MainWindow::loadColors(QDataStream& in)
{
    PXcalcoli::ScalaColori letta;
    for (PXcalcoli::VoceScalaColori& voce : letta) {
        if (!LetturaControllata::leggi(in, voce.colore))
            return;
        in >> voce.soglia;
        if (in.status() != QDataStream::Ok)
            return;
        // The thresholds classify every wall after a calculation.
        if (!std::isfinite(voce.soglia)) {
            LetturaControllata::rifiuta(in);
            return;
        }
    }
    calcoliOrdinaria->scalaColori = letta;
}

void MainWindow::setNormativa(int n)
{
    normativa = n;
    calcoliOrdinaria->limiteSpostamento = PXcalcoli::limiteSpostamentoNormativa(2, n);
    calcoliBlocchi->limiteSpostamento = PXcalcoli::limiteSpostamentoNormativa(0, n);
    calcoliArmata->limiteSpostamento = PXcalcoli::limiteSpostamentoNormativa(1, n);
    daRicalcolare = true;
    // While the results are out of date the plan paints every wall alike.
    ridisegnaSetti();
}

void MainWindow::on_actionNTC_2018_triggered()
{
    ui->actionNTC_2018->setChecked(true);
    ui->actionNTC_2008->setChecked(false);
    setNormativa(0);
    setWindowModified(true);
}

void MainWindow::on_actionNTC_2008_triggered()
{
    ui->actionNTC_2008->setChecked(true);
    ui->actionNTC_2018->setChecked(false);
    setNormativa(1);
    setWindowModified(true);
}

void MainWindow::aggiustaMenu()
{
    ui->actionMuratura_ordinaria->setChecked(tipoStruttura == 2);
    ui->actionMuratura_armata->setChecked(tipoStruttura == 1);
    ui->actionCA_debolmente_armato->setChecked(tipoStruttura == 0);
    ui->actionSisma_Bonus->setChecked(sismaBonus);
    ui->actionVerifica_ortogonale->setChecked(verificaOrtogonale);
    ui->actionVerifica_a_pressoflessione->setChecked(verificaPressoflessione);
    ui->actionVerifica_ribaltamento->setChecked(verificaRibaltamento);
    ui->actionVerifica_a_taglio->setChecked(verificaTaglio);
}
