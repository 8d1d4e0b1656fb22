#pragma once

#include <QColor>
#include <QString>

// The values given to the next new load polygon.
struct DatiCaricoDefault {
    double G1 = 0.0;  // t/m2
    double G2 = 0.0;
    double Q = 0.0;
    QString tipo = QStringLiteral("Senza Nome");
    QColor colore = Qt::green;
    double psiSisma = 1.0;
    double psiVento = 1.0;
};
