#pragma once

#include <QtGlobal>

class CustomGraphicFloor;
class DXFGraphicsItem;
class MainWindow;
class OdDbDatabase;

// Runs the DXF builder as the window's import does, on the current floor, at
// the scale given (drawing units per centimetre) and on the layout block
// given; a budget of 0 keeps the default. Gives the drawing it added.
DXFGraphicsItem* costruisciDisegno(MainWindow& w, OdDbDatabase* db, double scala = 1.0,
                                   const char* blocco = "*Model_Space", qint64 massimoEntita = 0);

// The floor's last imported drawing, or null.
DXFGraphicsItem* ultimoLivello(CustomGraphicFloor* piano);
