#pragma once

#include <QRectF>
#include <QSizeF>

// The drawing sheet that the printed page covers at the drawing scale:
// millimetres on paper become centimetres in the building, each side kept
// between 10 and 50 m. The rectangle starts at the origin.
QRectF rettangoloFoglioDaPagina(QSizeF paginaMm, double scalaDisegno);
