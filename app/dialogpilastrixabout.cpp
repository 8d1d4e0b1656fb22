/*
 * Fills the about box from its form and, when the parent is a MainWindow, writes that window's
 * version into it.
 */
#include "app/dialogpilastrixabout.h"

#include "app/mainwindow.h"
#include "ui_dialogpilastrixabout.h"

static void inizializzaLoghi()
{
    // The logos live in the static library: naming them keeps them linked.
    Q_INIT_RESOURCE(aiuto);
}

DialogPilastrixAbout::DialogPilastrixAbout(QWidget* parent)
    : QDialog(parent), ui(new Ui_DialogPilastrixAbout)
{
    // Resources must be registered before setupUi() builds widgets that may load them.
    inizializzaLoghi();
    ui->setupUi(this);
    // The window's defaults give "Codice:3110 Versione:4FC".
    if (const auto* finestra = qobject_cast<const MainWindow*>(parent))
        ui->versione->setText(QStringLiteral("Codice:%1 Versione:%2")
                                  .arg(finestra->getCurrentVersion())
                                  .arg(finestra->getCurrentStringVersion()));
}

DialogPilastrixAbout::~DialogPilastrixAbout()
{
    delete ui;
}
