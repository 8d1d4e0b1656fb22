#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QTableWidgetItem;

// Shows stored values in the user's unit as fixed-width text and reads typed
// arithmetic back into stored values, with a range check reported in a box.
// A plain value: the window hands out copies of its formatters.
class Formatter
{
public:
    Formatter();
    Formatter(double factor, int decimals, int width);

    // Negative widths align left; a width shorter than the text never cuts it.
    QString formatReal(double value) const;
    QString formatReal(double value, int width, int decimals) const;
    QString formatInt(int value) const;
    QString formatInt(int value, int width) const;

    // value is written only when true is returned.
    bool stringToReal(QString text, double& value) const;
    bool lineEditToReal(QLineEdit* edit, double min, double max, double& value) const;
    bool lineEditToReal(QTableWidgetItem* item, double min, double max, double& value) const;
    bool lineEditToReal(QLineEdit* edit, double& value) const;

    double factor = 1.0;   // shown = stored * factor
    int decimals = 2;
    int width = 0;
    double maxValue = 1e99;
    double minValue = -1e99;

private:
    // Reads text and checks it against [min, max]; a failed range check always
    // shows its box, a text that is no number only when segnalaNonNumero. The
    // box names the field `campo` gives (its label), when it has one.
    bool leggiEntro(const QString& text, double min, double max, bool segnalaNonNumero,
                    double& value, const std::function<QString()>& campo) const;
};
