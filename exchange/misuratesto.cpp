#include "exchange/misuratesto.h"

#include <cmath>

QFont carattereTesto(const QString& famiglia, bool grassetto, bool corsivo)
{
    // A style that names no font of the system's (a shape font, or none)
    // takes the program's own, as the plan's labels do: an empty family
    // would take whichever face the system lists first.
    QFont font;
    if (!famiglia.isEmpty())
        font.setFamily(famiglia);
    if (grassetto)
        font.setWeight(QFont::Bold);
    if (corsivo)
        font.setItalic(true);
    font.setPointSizeF(puntiRiferimento);
    return font;
}

double altezzaMaiuscole(const QFontMetricsF& m)
{
    const double h = m.capHeight();
    return h > 0.0 ? h : 0.7 * m.ascent();
}

double MisuraTesto::larghezza(const QString& testo, const QString& famiglia, bool grassetto, bool corsivo,
                              double altezza, double fattore)
{
    if (testo.isEmpty() || !(altezza > 0.0) || !std::isfinite(altezza))
        return 0.0;
    if (!(fattore > 0.0) || !std::isfinite(fattore))
        fattore = 1.0;
    const QString chiave = famiglia + QLatin1Char(grassetto ? 'b' : '-') + QLatin1Char(corsivo ? 'i' : '-');
    auto& m = m_metriche[chiave];
    if (!m) {
        const QFontMetricsF metriche(carattereTesto(famiglia, grassetto, corsivo));
        m = std::make_shared<const Metriche>(Metriche{metriche, altezzaMaiuscole(metriche)});
    }
    return m->metriche.horizontalAdvance(testo) * altezza / m->maiuscole * fattore;
}
