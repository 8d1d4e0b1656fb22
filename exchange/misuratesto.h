#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <memory>

// Texts of an imported drawing are laid out at this size and brought to the
// drawing's height by the item's transform: a text of any height keeps the
// shapes of its glyphs and none rounds to whole pixels.
constexpr double puntiRiferimento = 100.0;

// The font a text item of an imported drawing paints with; an empty family
// leaves the framework's default.
QFont carattereTesto(const QString& famiglia, bool grassetto, bool corsivo);

// The height of a capital of the font: the drawing's text height.
double altezzaMaiuscole(const QFontMetricsF& m);

// How long a run of text is drawn, in drawing units: the advance of the font
// its item paints with, scaled so that its capitals stand `altezza` high and
// stretched by the width factor. Each font is looked up once.
class MisuraTesto
{
public:
    double larghezza(const QString& testo, const QString& famiglia, bool grassetto, bool corsivo, double altezza,
                     double fattore);

private:
    struct Metriche {
        QFontMetricsF metriche;
        double maiuscole;
    };
    QHash<QString, std::shared_ptr<const Metriche>> m_metriche;
};
