#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

class QGraphicsScene;
class QIODevice;
class QPixmap;
class QSize;

// The one budget of the pictures of a project, counted in decoded bytes.
// Import, drop, paste and the project reader all apply it, so a project the
// program lets the user build is one it can save and open again.
namespace LimitiImmagini {

// One picture, decoded.
constexpr qint64 massimoImmagine = qint64(512) << 20;
// All the pictures of a project together, decoded.
constexpr qint64 massimoProgetto = qint64(1) << 30;

// Bytes a picture of that size and format takes once decoded. A picture
// held by the plan is at least 32 bits a pixel whatever it was read from,
// so no pixel counts for less than 4 bytes; a 16-bit RGBA pixel counts 8.
qint64 byteDecodificati(const QSize& dimensione, QImage::Format formato);
qint64 byteDecodificati(const QPixmap& pixmap);

// The pictures the scene holds, hidden ones included (an undo shows them
// again, and a save writes them).
qint64 byteScena(const QGraphicsScene* scena);

// The message that refuses a picture of `byte` bytes when `disponibili` are
// left, naming the limits.
QString messaggioLimite(qint64 byte, qint64 disponibili);

// What reading an image file gave.
struct Lettura {
    QImage immagine;
    // Set when the file holds an image that the budget refuses, or one whose
    // header lies about its size; `motivo` then says why, for the user.
    bool rifiutata = false;
    QString motivo;
};

// The first frame of an image file, decoded only when its size, read from
// the header of that very frame, fits `disponibili` bytes and the picture
// limit. A decoder that delivers more than its header announced is refused
// too. A null image when the file is no image the program reads.
Lettura leggi(QIODevice* dispositivo, qint64 disponibili);
Lettura leggi(const QString& nomeFile, qint64 disponibili);

// Whether an image already decoded (dropped or pasted image data) fits.
bool ammessa(const QImage& immagine, qint64 disponibili, QString* errore);

}  // namespace LimitiImmagini
