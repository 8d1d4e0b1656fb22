#pragma once

#include <QRect>

class QWidget;

// Where a window that is read at length (the report, the data listing)
// opens: most of the available area of the primary screen, centred on it.
// Null when there is no screen.
QRect areaDiLettura();

// Gives the window that area the first time it is shown; later requests
// keep whatever size and place the user has given it.
void apriInAreaDiLettura(QWidget* finestra);
