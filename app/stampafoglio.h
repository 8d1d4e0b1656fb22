#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

class QGraphicsScene;
class QPaintDevice;

// Where the print preview draws the sheet: the page less a margin of a
// twentieth of its width and height on each side.
QRect rettangoloAnteprima(const QRect& pagina);

// The paper of the PDF export in millimetres: the sheet at the drawing scale,
// each side truncated to whole millimetres. An empty size when the sheet or
// the scale cannot give a page (a scale of zero, a sheet under a millimetre
// on paper, a page too large to be real).
QSizeF paginaPdfMm(const QRectF& foglio, double scalaDisegno);

// Renders sorgente of the scene into destinazione of the device, keeping the
// aspect ratio. False when the device cannot be painted on (a file that
// cannot be written, a null image).
bool disegnaScena(QPaintDevice* dispositivo, QGraphicsScene* scena, const QRectF& destinazione,
                  const QRectF& sorgente);

// Pixel size of an image that holds dimensione at one pixel per scene
// centimetre (each side truncated); an empty size when the image would be
// empty or too large to allocate safely.
QSize dimensioneImmagine(const QSizeF& dimensione);
// Whether an image of that pixel size may be allocated.
bool immagineAmmessa(const QSize& pixel);

// "All files (*.*);" then ";f (*.f);" for each writable format f.
QString filtroEsportaImmagine(const QList<QByteArray>& formati);
// The "Images (...)" part of the import filter: "*.f " for each readable f.
QString filtroImmagini(const QList<QByteArray>& formati);
