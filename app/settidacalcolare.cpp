/*
 * Searches the window's floors and stops at the first one that is not cancelled and counts at
 * least one element; when none qualifies, or the list is empty, it shows the box before returning
 * false.
 */
#include "app/settidacalcolare.h"

#include <QMessageBox>

#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "model/customgraphicfloor.h"

bool settiDaCalcolare(MainWindow& finestra)
{
    for (const CustomGraphicFloor* p : finestra.piani) {
        if (!p->cancellato && p->NumOfElements() > 0)
            return true;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Pilastrix"),
                    QStringLiteral("Non ci sono setti da calcolare."), QMessageBox::Ok, &finestra);
    Messaggi::esegui(box);
    return false;
}
