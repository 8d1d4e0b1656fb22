/*
 * Fills number cells with a value, its displayed text and a copy of that text, then reads them
 * back so that an untouched cell returns the stored double.
 */
#include "dialogs/project/numerigenerali.h"

#include <QTableWidgetItem>

#include "model/formatter.h"

namespace {
constexpr int ruoloValore = Qt::UserRole;
constexpr int ruoloTestoMostrato = Qt::UserRole + 1;
}  // namespace

QString formatoGenerale(double valore)
{
    return QStringLiteral("%1").arg(valore);
}

QTableWidgetItem* cellaNumero(double valore)
{
    const QString testo = formatoGenerale(valore);
    auto* cella = new QTableWidgetItem(testo);
    cella->setData(ruoloValore, valore);
    cella->setData(ruoloTestoMostrato, testo);
    return cella;
}

bool leggiCellaNumero(QTableWidgetItem* cella, const Formatter& formato, double minimo, double massimo,
                      double& valore)
{
    double letto = 0.0;
    if (!formato.lineEditToReal(cella, minimo, massimo, letto))
        return false;
    // Editing changes the cell's text but not the remembered copy: 1234567, shown as 1.23457e+06,
    // comes back whole only while the two still match.
    const QVariant mostrato = cella->data(ruoloTestoMostrato);
    if (mostrato.isValid() && mostrato.toString() == cella->text())
        letto = cella->data(ruoloValore).toDouble();
    valore = letto;
    return true;
}
