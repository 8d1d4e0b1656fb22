/*
 * Runs DbDumper on the current floor between setting up and taking down the protocol extensions,
 * then finds the drawing by looking through the floor's children.
 */
#include "costruzionedxf.h"

#include <QCoreApplication>
#include <QStatusBar>

#include "app/mainwindow.h"
#include "exchange/dbdumper.h"
#include "exchange/exprotocolextension.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"

DXFGraphicsItem* costruisciDisegno(MainWindow& w, OdDbDatabase* db, double scala, const char* blocco,
                                   qint64 massimoEntita)
{
    // pianoCorrente counts from 1 and piani from 0: current floor 1 is piani.at(0).
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    ExProtocolExtension registro;
    registro.initialize();
    // The registry goes whatever the builder throws.
    struct Fine {
        ExProtocolExtension& r;
        ~Fine() { r.uninitialize(); }
    } fine{registro};
    // Declared after `fine`, so it is destroyed first, while the registry is still initialised.
    DbDumper d(w.scene, piano, w.statusBar(), QCoreApplication::instance(), QStringLiteral("/disegni/pianta.dxf"),
               scala, OdString(blocco));
    if (massimoEntita > 0)
        d.impostaMassimoEntita(massimoEntita);
    d.dump(db, 0);
    return ultimoLivello(piano);
}

DXFGraphicsItem* ultimoLivello(CustomGraphicFloor* piano)
{
    DXFGraphicsItem* l = nullptr;
    // No early exit: a later match replaces an earlier one.
    for (QGraphicsItem* f : piano->childItems())
        if (auto* d = dynamic_cast<DXFGraphicsItem*>(f))
            l = d;
    return l;
}
