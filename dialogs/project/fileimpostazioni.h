#pragma once

#include <QByteArray>
#include <QString>

class MainWindow;

// The two settings files: "grafico.pltcfg" (the graphic-parameters block,
// then the sheet's position, rectangle, grid interval and item scale, 82
// bytes) and "colori.pltcfg" (the colour-scale block, 114 bytes), Qt data
// streams without header. A reader takes a file whole or not at all: it is
// measured and checked before the window's own block readers apply it.
namespace FileImpostazioni {

extern const QString nomeGrafico;
extern const QString nomeColori;

constexpr qint64 byteGrafico = 82;
constexpr qint64 byteColori = 114;

// Drawing scale and grid interval accepted from a file: those of the graphic
// parameters dialog.
constexpr double scalaMinima = 0.1;
constexpr double scalaMassima = 10000;
constexpr double intervalloMinimo = 1;  // cm: the sheet draws no finer grid
constexpr double intervalloMassimo = 10000;
// Colour-scale thresholds: those of the colour scale dialog.
constexpr double sogliaMinima = 0.01;
constexpr double sogliaMassima = 10;

QByteArray datiGrafico(MainWindow& w);
QByteArray datiColori(MainWindow& w);

// Apply the bytes of a file to the window; false, with the reason and the
// window untouched, for bytes that do not make a whole, sensible file.
bool applicaGrafico(const QByteArray& dati, MainWindow& w, QString& errore);
bool applicaColori(const QByteArray& dati, MainWindow& w, QString& errore);

// The sheet, the foundation floor, the locked graphic elements and the name
// labels follow the window's graphic flags.
void applicaFlagGrafici(MainWindow& w);

}  // namespace FileImpostazioni
