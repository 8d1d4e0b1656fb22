/*
 * Measures pictures by the bytes they take once decoded and refuses those over the picture limit
 * or over what the caller says is left of the budget. A file passes through a format list, a
 * header read, the budget check and only then the decoder, whose frame is compared with the
 * announcement. Images already decoded meet the same check in ammessa. No running total is kept
 * here: the bytes left come in as an argument, and byteScena sums what a scene holds.
 */
#include "model/limitiimmagini.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImageReader>
#include <QPixmap>
#include <QSize>

#include <cstring>
#include <limits>
#include <utility>

namespace LimitiImmagini {

namespace {

// Formats whose reader announces the size of the frame it decodes. An icon
// file announces the size written in its directory, while the frame it
// decodes may be a PNG of any size: its frame is looked at apart.
const char* const formatiAmmessi[] = {"bmp", "gif", "jpeg", "jpg", "pbm", "pgm", "png", "ppm", "xbm", "xpm",
                                      "ico", "cur"};

bool formatoAmmesso(const QByteArray& formato)
{
    for (const char* f : formatiAmmessi)
        if (formato == f)
            return true;
    return false;
}

quint32 le32(const uchar* p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

quint32 be32(const uchar* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

struct Fotogramma {
    QSize dimensione;
    QImage::Format formato = QImage::Format_Invalid;
};

// The first icon of an icon file, when it is stored as a PNG: its size and
// depth from the PNG header. An icon stored as a bitmap is decoded only up
// to 256 pixels a side, which the directory's size already says; so is a
// file this cannot make sense of, which the decoder then refuses.
bool fotogrammaIcona(QIODevice* d, qint64 origine, Fotogramma& f)
{
    // The header is found by seeking; without that the announced size stands.
    if (d->isSequential())
        return false;
    const qint64 prima = d->pos();
    // The 6-byte directory header and its first 16-byte entry, whose last four bytes, at 6 + 12 =
    // 18, give the offset of the icon's data from `origine`.
    QByteArray testa, png;
    if (d->seek(origine))
        testa = d->read(6 + 16);
    if (testa.size() == 6 + 16) {
        const quint32 inizio = le32(reinterpret_cast<const uchar*>(testa.constData()) + 6 + 12);
        if (d->seek(origine + inizio))
            png = d->read(8 + 8 + 13);
    }
    // The reader decodes from this same device afterwards, so its position is put back whether or
    // not the header was found.
    d->seek(prima);
    static const uchar firma[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    // The 29 bytes are the signature (8), the chunk's length and type (8) and the IHDR data (13):
    // the type stands at 12, the width at 16, the height at 20 and the depth at 24, which is h[8].
    if (png.size() < 8 + 8 + 13 || std::memcmp(png.constData(), firma, 8) != 0
        || std::memcmp(png.constData() + 12, "IHDR", 4) != 0)
        return false;
    const uchar* h = reinterpret_cast<const uchar*>(png.constData()) + 16;
    const quint32 larghezza = be32(h);
    const quint32 altezza = be32(h + 4);
    const int profondita = h[8];
    // Beyond this the conversion to int would not keep the value.
    if (larghezza > 0x7fffffffu || altezza > 0x7fffffffu)
        return false;
    f.dimensione = QSize(int(larghezza), int(altezza));
    f.formato = profondita == 16 ? QImage::Format_RGBA64 : QImage::Format_ARGB32;
    return true;
}

QString megabyte(qint64 byte)
{
    // Rounds up, so a picture one byte over 512 MB is reported as 513 and not as a size equal to
    // the limit.
    return QString::number((byte + (qint64(1) << 20) - 1) >> 20);
}

bool entro(qint64 byte, qint64 disponibili, QString* errore)
{
    // Both limits are inclusive: a picture that takes exactly the bytes left still fits.
    if (byte >= 0 && byte <= massimoImmagine && byte <= disponibili)
        return true;
    if (errore)
        *errore = messaggioLimite(byte, disponibili);
    return false;
}

}  // namespace

qint64 byteDecodificati(const QSize& dimensione, QImage::Format formato)
{
    if (dimensione.width() <= 0 || dimensione.height() <= 0)
        return 0;
    // An unknown format counts as 32 bits; 24 bits give 3 bytes, raised to 4, and 64 bits give 8.
    const int bit = formato == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(formato).bitsPerPixel();
    const qint64 perPixel = qMax<qint64>(4, (bit + 7) / 8);
    // One side is widened before the product, which could overflow an int.
    const qint64 pixel = qint64(dimensione.width()) * dimensione.height();
    // Saturates instead of overflowing, and entro then refuses the result.
    return pixel > std::numeric_limits<qint64>::max() / perPixel ? std::numeric_limits<qint64>::max()
                                                                  : pixel * perPixel;
}

qint64 byteDecodificati(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return 0;
    return byteDecodificati(pixmap.size(), pixmap.depth() > 32 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
}

qint64 byteScena(const QGraphicsScene* scena)
{
    qint64 totale = 0;
    if (!scena)
        return totale;
    // Pixmaps are summed item by item, so one shown by two items counts twice.
    for (const QGraphicsItem* item : scena->items()) {
        if (item->type() == QGraphicsPixmapItem::Type)
            totale += byteDecodificati(static_cast<const QGraphicsPixmapItem*>(item)->pixmap());
    }
    return totale;
}

QString messaggioLimite(qint64 byte, qint64 disponibili)
{
    // What is left is rounded down while the picture's size is rounded up: 10.5 MB left reads as
    // 10.
    return QStringLiteral("L'immagine occupa %1 MB una volta letta: ogni immagine può occupare al massimo %2 MB "
                          "e tutte le immagini del progetto insieme %3 MB, di cui restano %4 MB.")
        .arg(megabyte(byte), megabyte(massimoImmagine), megabyte(massimoProgetto),
             QString::number(qMax<qint64>(0, disponibili) >> 20));
}

Lettura leggi(QIODevice* dispositivo, qint64 disponibili)
{
    Lettura esito;
    auto rifiuta = [&esito](const QString& motivo) {
        esito.rifiutata = true;
        esito.motivo = motivo;
        return esito;
    };
    // Taken before the reader touches the device, since the icon's offset counts from here.
    const qint64 origine = dispositivo->pos();
    QImageReader lettore(dispositivo);
    const QByteArray formato = lettore.format();
    // `rifiutata` stays false here and on decoder errors: it marks only the budget and a
    // mismatched size.
    if (!formatoAmmesso(formato)) {
        esito.motivo = QStringLiteral("Formato d'immagine non riconosciuto.");
        return esito;
    }
    Fotogramma annunciato{lettore.size(), lettore.imageFormat()};
    if (formato == "ico" || formato == "cur") {
        Fotogramma vero;
        if (fotogrammaIcona(dispositivo, origine, vero)) {
            if (vero.dimensione != annunciato.dimensione)
                return rifiuta(QStringLiteral("L'icona dichiara %1 × %2 pixel e ne contiene %3 × %4: non viene letta.")
                                   .arg(annunciato.dimensione.width())
                                   .arg(annunciato.dimensione.height())
                                   .arg(vero.dimensione.width())
                                   .arg(vero.dimensione.height()));
            // The real depth can double the estimate: a 16-bit PNG icon counts 8 bytes a pixel.
            annunciato.formato = vero.formato;
        }
    }
    if (!annunciato.dimensione.isValid() || annunciato.dimensione.isEmpty()) {
        esito.motivo = lettore.errorString();
        return esito;
    }
    const qint64 previsti = byteDecodificati(annunciato.dimensione, annunciato.formato);
    QString motivo;
    // Must come before read(), which allocates the whole frame.
    if (!entro(previsti, disponibili, &motivo))
        return rifiuta(motivo);
    QImage immagine = lettore.read();
    if (immagine.isNull()) {
        esito.motivo = lettore.errorString();
        return esito;
    }
    // A decoder that delivered a frame other than the one it announced is not
    // trusted with the budget either.
    if (immagine.size() != annunciato.dimensione || byteDecodificati(immagine.size(), immagine.format()) > previsti)
        return rifiuta(QStringLiteral("L'immagine letta non ha la dimensione che il file dichiara."));
    esito.immagine = std::move(immagine);
    return esito;
}

Lettura leggi(const QString& nomeFile, qint64 disponibili)
{
    QFile file(nomeFile);
    if (!file.open(QIODevice::ReadOnly)) {
        Lettura esito;
        esito.motivo = file.errorString();
        return esito;
    }
    return leggi(&file, disponibili);
}

bool ammessa(const QImage& immagine, qint64 disponibili, QString* errore)
{
    return entro(byteDecodificati(immagine.size(), immagine.format()), disponibili, errore);
}

}  // namespace LimitiImmagini
