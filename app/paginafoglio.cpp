/*
 * Converts a page to a sheet and clamps it: at scale 50 a 210 mm side gives 1050 cm, at scale 20
 * its 420 cm is raised to 1000.
 */
#include "app/paginafoglio.h"

#include <QtGlobal>

QRectF rettangoloFoglioDaPagina(QSizeF paginaMm, double scalaDisegno)
{
    const double w = qBound(1000.0, paginaMm.width() * scalaDisegno / 10.0, 5000.0);
    const double h = qBound(1000.0, paginaMm.height() * scalaDisegno / 10.0, 5000.0);
    return QRectF(0, 0, w, h);
}
