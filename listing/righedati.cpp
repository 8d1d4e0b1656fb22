/*
 * Formats a label and two numeric codes as listing text without keeping any state; a code outside
 * its range gives a null QString.
 */
#include "listing/righedati.h"

namespace RigheDati {

QString etichetta(const QString& testo)
{
    return testo.leftJustified(44) + QStringLiteral(": ");
}

QString zona(int zona)
{
    if (zona >= 1 && zona <= 4)
        return QStringLiteral("Zona %1").arg(zona);
    return zona == 5 ? QStringLiteral("Zona non sismica") : QString();
}

QString suolo(int categoria)
{
    if (categoria < 1 || categoria > 5)
        return QString();
    // Category 3 gives 'A' + 3 - 1, that is C.
    return QString(QChar(QLatin1Char('A').unicode() + categoria - 1));
}

}  // namespace RigheDati
