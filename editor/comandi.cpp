/*
 * Gives the undo commands a word for the item they act on, the window behind a scene, and the
 * marking of that window after a change.
 */
#include "editor/comandi.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include "app/mainwindow.h"
#include "model/tipoelemento.h"

QString createCommandString(QGraphicsItem* item)
{
    const int t = item ? item->type() : 0;
    const char* parola = "elemento";
    if (t == tipoDi(TipoElemento::CustomLineItem))
        parola = "linea";
    else if (t == tipoDi(TipoElemento::CustomPolygonItem))
        parola = "poligono";
    else if (t == tipoDi(TipoElemento::CustomGraphicFloor))
        parola = "piano";
    else if (t == tipoDi(TipoElemento::Tsetto))
        parola = "setto";
    else if (t == tipoDi(TipoElemento::TPolCar))
        parola = "poligono di carico";
    // The word is looked up at run time, so its translations must stand in the QUndoCommand
    // context.
    return QCoreApplication::translate("QUndoCommand", parola);
}

MainWindow* finestraDi(QGraphicsScene* scena)
{
    // Relies on the window being the scene's QObject parent; with another parent the result is
    // null and segnaDocumento does nothing.
    return scena ? qobject_cast<MainWindow*>(scena->parent()) : nullptr;
}

void segnaDocumento(QGraphicsScene* scena)
{
    if (MainWindow* w = finestraDi(scena)) {
        w->setWindowModified(true);
        w->daRicalcolare = true;
    }
}
