#pragma once

#include <QDataStream>
#include <QtGlobal>

#include <initializer_list>

class QBrush;
class QColor;
class QFont;
class QLineF;
class QPainterPath;
class QPen;
class QPixmap;
class QPointF;
class QPolygonF;
class QRectF;
class QString;
class QTransform;

// Reading Qt values from a project or settings file that may be damaged or
// forged. Qt's own stream readers trust the counts they find: a polygon,
// dash pattern or gradient with a forged count allocates whatever it says,
// and a path loops over it. Each value here is first measured on the bytes
// still in the stream (a count never exceeds what those bytes can hold,
// enumerations hold known values, an image is a whole PNG within the
// picture budget of model/limitiimmagini.h),
// and only then read, by Qt or by the record's own operator.
//
// Every function reads nothing once the stream's status is not Ok. A value
// that cannot be read sets the status (ReadPastEnd for a stream that ends
// early, ReadCorruptData for anything else) and returns false, so a caller
// can read several values and test the status once.
namespace LetturaControllata {

// The kinds of field a record is made of, as Qt writes them at stream
// version 17.
enum class Campo {
    Bool,
    Int16,
    Int32,
    Reale,
    Punto,
    Linea,
    Rettangolo,
    Trasformazione,
    Colore,
    Stringa,
    Poligono,
    Penna,
    Brush,
    Percorso,
    Font,
    Immagine,
};

// The decoded bytes that the pictures read while it lives may take
// together (the textures of pens and brushes included). Every picture
// measured charges each one alive on its thread, and is refused when one of
// them cannot hold it; with none, a picture is held to the limit of one
// picture alone.
class BilancioImmagini
{
public:
    explicit BilancioImmagini(qint64 byte);
    ~BilancioImmagini();
    BilancioImmagini(const BilancioImmagini&) = delete;
    BilancioImmagini& operator=(const BilancioImmagini&) = delete;

    qint64 restanti() const { return m_restanti; }
    // False, charging nothing, when `byte` do not fit here or in a budget
    // around this one.
    bool addebita(qint64 byte);

    static BilancioImmagini* attivo();

private:
    qint64 m_restanti;
    BilancioImmagini* m_esterno;
};

// Bytes left in the stream's device.
qint64 restanti(QDataStream& s);

// Size of the record made of `campi` at the stream's position, or -1 when
// it does not fit in the bytes left or holds a value that must not be
// handed to Qt's readers. Consumes nothing.
qint64 misura(QDataStream& s, std::initializer_list<Campo> campi);

// Reads a record through its own stream operator, after measuring it: the
// operator must take exactly the measured bytes and leave the status Ok.
template <class Record>
bool leggiRecord(QDataStream& s, std::initializer_list<Campo> campi, Record& record);

// A count of the items that follow, each at least `minimoByte` long: it must
// lie between 0 and what the bytes left can hold.
bool leggiConteggio(QDataStream& s, qint32& n, qint64 minimoByte);

bool leggi(QDataStream& s, bool& v);
bool leggi(QDataStream& s, qint32& v);
bool leggi(QDataStream& s, quint32& v);
// The readers of geometry refuse values that are not finite.
bool leggi(QDataStream& s, double& v);
bool leggi(QDataStream& s, QPointF& v);
bool leggi(QDataStream& s, QLineF& v);
bool leggi(QDataStream& s, QRectF& v);
bool leggi(QDataStream& s, QTransform& v);
bool leggi(QDataStream& s, QColor& v);
bool leggi(QDataStream& s, QString& v);
bool leggi(QDataStream& s, QPolygonF& v);
bool leggi(QDataStream& s, QPen& v);
bool leggi(QDataStream& s, QBrush& v);
bool leggi(QDataStream& s, QPainterPath& v);
bool leggi(QDataStream& s, QFont& v);
bool leggi(QDataStream& s, QPixmap& v);

// Marks the stream as holding data that cannot be read; returns false.
bool rifiuta(QDataStream& s);

namespace dettaglio {
qint64 posizione(QDataStream& s);
}

template <class Record>
bool leggiRecord(QDataStream& s, std::initializer_list<Campo> campi, Record& record)
{
    const qint64 n = misura(s, campi);
    if (n < 0)
        return false;
    const qint64 prima = dettaglio::posizione(s);
    s >> record;
    if (s.status() != QDataStream::Ok)
        return false;
    if (dettaglio::posizione(s) - prima != n)
        return rifiuta(s);
    return true;
}

}  // namespace LetturaControllata
