#pragma once

#include <QString>

class Formatter;
class QTableWidgetItem;

// The general number format of the project dialogs that show a value without
// a formatter: at most six significant digits, trailing zeros dropped, the
// exponent form for very large or very small values (3.0 shows as 3,
// 1234567 as 1.23457e+06).
QString formatoGenerale(double valore);

// A table cell showing `valore` in the general format. The cell remembers the
// value and the text it was filled with, so that reading it back unedited
// gives the value itself and not its six-digit rounding.
QTableWidgetItem* cellaNumero(double valore);

// Reads a number cell through `formato` (expression, decimal comma, finite,
// within [minimo, massimo], a box on failure); an unedited cell made by
// cellaNumero gives back the value it was filled with.
bool leggiCellaNumero(QTableWidgetItem* cella, const Formatter& formato, double minimo, double massimo,
                      double& valore);
