/*
 * Computes a centred rectangle from the primary screen's available geometry and applies it to a
 * window, leaving the window untouched when no screen exists.
 */
#include "app/areadilettura.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
constexpr double quotaSchermo = 0.85;
}  // namespace

QRect areaDiLettura()
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return QRect();
    const QRect disponibile = schermo->availableGeometry();
    // An available area of 1000 by 800 gives 850 by 680.
    QRect area(QPoint(), disponibile.size() * quotaSchermo);
    area.moveCenter(disponibile.center());
    return area;
}

void apriInAreaDiLettura(QWidget* finestra)
{
    const QRect area = areaDiLettura();
    if (finestra && area.isValid())
        finestra->setGeometry(area);
}
