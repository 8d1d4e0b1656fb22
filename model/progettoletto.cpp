/*
 * Frees what a staged project still owns when it is destroyed, and copies single records out of
 * the file's bytes.
 */
#include "model/progettoletto.h"

#include "model/cameraitem.h"
#include "model/customgraphicfloor.h"
#include "model/gridrect.h"
#include "model/tmateriale.h"

ProgettoLetto::~ProgettoLetto()
{
    delete foglio;
    delete camera;
    qDeleteAll(materiali);
    delete fondazioni;
    qDeleteAll(piani);
}

QByteArray ProgettoLetto::byteDi(Fetta f) const
{
    return dati.mid(int(f.inizio), int(f.lunghezza));
}
