#pragma once

#include <QStringList>

class MainWindow;

// The result fields of the floors and walls of the window that hold NaN or
// an infinity, deleted items included, each as "item name.field".
QStringList risultatiNonFiniti(const MainWindow& w);
