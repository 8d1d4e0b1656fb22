#pragma once

#include <QString>
#include <functional>

class MainWindow;

// Walls and foundation strips keep their material index when the material
// list changes, and the rest of the program reads `materiali`[index] without
// a check: a new list may stand only if every index still in use keeps its
// material.
//
// Describes every use of an index of the current list for which `resta` is
// false: the walls and strips (deleted ones too, which an undo brings back)
// and the defaults of new walls and strips. Empty when no use is lost.
// Indices already outside the current list are not this change's doing.
QString usiMaterialiPersi(const MainWindow& finestra, const std::function<bool(int indice)>& resta);
