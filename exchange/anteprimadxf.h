#pragma once

#include <QByteArray>
#include <QImage>

class OdDbDatabase;

// The preview a drawing file carries: a small picture of the model space,
// stored as a device-independent bitmap (a BMP file without its 14-byte
// file header), which is what the THUMBNAILIMAGE section of a DXF holds.
namespace AnteprimaDxf {

constexpr int larghezza = 160;
constexpr int altezza = 120;

// The model space on white, its extents framed whole with a margin: lines
// and curves in their colours (in a light tint when their linetype is not
// continuous) over hatched areas filled with a half tint. Texts are too
// small to read at this size and are left out, as are invisible entities
// and those of layers that are off or frozen. Drawn without antialiasing,
// so the picture holds the entities' colours only.
QImage disegna(const OdDbDatabase& db);

// The picture as an 8-bit palette bitmap, bottom row first.
QByteArray bitmap(const QImage& immagine);

// The preview of the drawing as the file stores it.
inline QByteArray anteprima(const OdDbDatabase& db) { return bitmap(disegna(db)); }

}  // namespace AnteprimaDxf
