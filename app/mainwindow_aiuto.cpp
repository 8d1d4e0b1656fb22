// The "Aiuto" menu of the document window: manual, about box, Qt's about box.
#include "app/mainwindow.h"

#include <QMessageBox>

#include "app/assistant.h"
#include "app/dialoghimodali.h"
#include "app/dialogpilastrixabout.h"

void MainWindow::on_actionGuida_Pilastrix_triggered()
{
    assistant->showDocumentation(QStringLiteral("index.html"));
}

void MainWindow::on_actionPilastrix_triggered()
{
    DialogPilastrixAbout dialogo(this);
    DialoghiModali::esegui(dialogo);
}

void MainWindow::on_actionQt_triggered()
{
    QMessageBox::aboutQt(this);
}
