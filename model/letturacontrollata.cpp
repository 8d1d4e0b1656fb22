/*
 * Checks the raw bytes of a serialized Qt value before Qt builds anything from them. misura takes
 * a Vista of the unread bytes, walks a Cursore over them with one function per kind of field, and
 * turns the cursor's final state into a size or a stream error. The leggi overloads for types with
 * counts, enumerations or pictures start from that size; those for plain numbers and points read
 * first and test the result. Picture sizes add up in the cursor and are charged to the thread's
 * chain of BilancioImmagini only when the whole record has passed. A leggi overload assigns the
 * caller's variable last, so a failed read leaves it as it was.
 */
#include "model/letturacontrollata.h"

#include "model/limitiimmagini.h"

#include <QBrush>
#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstring>

namespace LetturaControllata {

namespace {

// The bytes still to be read, seen in place: a buffer is looked at
// directly, any other device through a copy of what it has available.
class Vista
{
public:
    explicit Vista(QDataStream& s)
    {
        QIODevice* d = s.device();
        if (!d)
            return;
        if (auto* b = qobject_cast<QBuffer*>(d)) {
            const QByteArray& tutto = b->data();
            // The clamp keeps dati inside the array and n at zero or more, whatever position the
            // buffer reports.
            const qint64 pos = qBound<qint64>(0, b->pos(), tutto.size());
            dati = reinterpret_cast<const uchar*>(tutto.constData()) + pos;
            n = tutto.size() - pos;
        } else {
            // peek leaves the device's position alone, so measuring consumes nothing; the bytes
            // are held in copia because dati points into them.
            copia = d->peek(d->bytesAvailable());
            dati = reinterpret_cast<const uchar*>(copia.constData());
            n = copia.size();
        }
    }

    // Points into the buffer's own array or into copia, so it holds only while this Vista lives
    // and the buffer is not changed. Without a device it stays null with n at 0, and the first
    // field that needs a byte comes out as Corto.
    const uchar* dati = nullptr;
    qint64 n = 0;

private:
    QByteArray copia;
};

quint32 leggiBE32(const uchar* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// Walks a value's bytes as Qt lays them out, without building anything.
class Cursore
{
public:
    // The first failure sticks: once the state has left Buono, neither salta nor invalida changes
    // it and the position stops moving. The measuring functions can therefore read several fields
    // in a row and test once.
    enum Stato { Buono, Corto, Invalido };

    Cursore(const uchar* d, qint64 n, QDataStream::ByteOrder ordine)
        : m_dati(d), m_n(n), m_grande(ordine == QDataStream::BigEndian)
    {
    }

    Stato stato() const { return m_stato; }
    bool ok() const { return m_stato == Buono; }
    qint64 pos() const { return m_pos; }
    qint64 restanti() const { return m_n - m_pos; }
    const uchar* qui() const { return m_dati + m_pos; }

    void invalida()
    {
        if (m_stato == Buono)
            m_stato = Invalido;
    }

    bool salta(qint64 k)
    {
        if (!ok())
            return false;
        // Compared with what is left rather than by adding to m_pos, so a huge k cannot overflow.
        // A refused step leaves the position where it was.
        if (k < 0 || k > restanti()) {
            m_stato = Corto;
            return false;
        }
        m_pos += k;
        return true;
    }

    // Returns 0 when the bytes are not there, so a value from here means something only while ok()
    // holds. Bytes 01 02 give 0x0102 in a big-endian stream and 0x0201 in a little-endian one,
    // where k runs backwards.
    quint64 intero(int byte)
    {
        const uchar* p = qui();
        if (!salta(byte))
            return 0;
        quint64 v = 0;
        for (int i = 0; i < byte; ++i) {
            const int k = m_grande ? i : byte - 1 - i;
            v = (v << 8) | p[k];
        }
        return v;
    }

    // A 32-bit value anywhere in the bytes already walked.
    quint32 u32In(qint64 posizione) const
    {
        // No bounds are tested here: the caller must pass the offset of four bytes that salta has
        // already accepted.
        const uchar* p = m_dati + posizione;
        return m_grande ? leggiBE32(p) : (quint32(p[3]) << 24) | (quint32(p[2]) << 16) | (quint32(p[1]) << 8) | p[0];
    }

    // Decoded bytes of the pictures met so far.
    qint64 byteImmagini = 0;

    quint8 u8() { return quint8(intero(1)); }
    quint16 u16() { return quint16(intero(2)); }
    quint32 u32() { return quint32(intero(4)); }
    qint32 i32() { return qint32(u32()); }

    // Takes eight bytes, so the stream must be writing its reals in double precision. The bits are
    // copied with memcpy because a cast between the two types would break the aliasing rules.
    double reale()
    {
        const quint64 bit = intero(8);
        double v;
        std::memcpy(&v, &bit, sizeof v);
        return v;
    }

    // A double that must be finite.
    double finito()
    {
        // A read that ran short yields 0.0, which is finite, so the state stays Corto and is not
        // turned into Invalido.
        const double v = reale();
        if (!std::isfinite(v))
            invalida();
        return v;
    }

private:
    const uchar* m_dati;
    qint64 m_n;
    qint64 m_pos = 0;
    bool m_grande;
    Stato m_stato = Buono;
};

void misuraStringa(Cursore& c)
{
    const quint32 byte = c.u32();
    // A length of all ones marks a null string with no bytes after it. It is odd, so it has to be
    // recognised before the parity test below, which refuses lengths that cannot be whole UTF-16
    // units.
    if (!c.ok() || byte == 0xffffffffu)
        return;
    if (byte & 1u) {
        c.invalida();
        return;
    }
    c.salta(byte);
}

void misuraColore(Cursore& c)
{
    // Spec Invalid (0) to ExtendedRgb (5); other values are no colour.
    const qint8 spec = qint8(c.u8());
    if (spec < 0 || spec > 5)
        c.invalida();
    // Five 16-bit components follow the spec byte, which makes every colour 11 bytes long.
    c.salta(10);
}

void misuraPunti(Cursore& c, qint64 quanti)
{
    for (qint64 i = 0; i < 2 * quanti && c.ok(); ++i)
        c.finito();
}

void misuraPoligono(Cursore& c)
{
    const quint32 n = c.u32();
    // A point is two doubles, so a count of 3 needs 48 bytes and is refused at once when 40 are
    // left. The product is taken in 64 bits because a forged count would overflow 32. Asking for
    // one byte more than remains is how Corto is set here and in the functions below.
    if (c.ok() && qint64(n) * 16 > c.restanti()) {
        c.salta(c.restanti() + 1);
        return;
    }
    misuraPunti(c, n);
}

void misuraTrasformazione(Cursore& c)
{
    for (int i = 0; i < 9 && c.ok(); ++i)
        c.finito();
}

// A picture as QImage writes it: a non-zero marker and a whole PNG, chunk by
// chunk up to IEND, whose header names a picture within the limit of one
// picture once decoded (16-bit channels decode to 8 bytes a pixel).
void misuraImmagine(Cursore& c)
{
    const qint32 presente = c.i32();
    // A zero marker stands for a null picture, and its four bytes are the whole field.
    if (!c.ok() || presente == 0)
        return;
    static const uchar firma[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    const uchar* inizio = c.qui();
    if (!c.salta(8))
        return;
    if (std::memcmp(inizio, firma, 8) != 0) {
        c.invalida();
        return;
    }
    bool primo = true;
    while (c.ok()) {
        if (c.restanti() < 8) {
            c.salta(8);
            return;
        }
        const uchar* testa = c.qui();
        // PNG stores its numbers big-endian whatever the stream's byte order, so they are read
        // with leggiBE32 and not through the cursor.
        const quint32 lunghezza = leggiBE32(testa);
        const QByteArray tipo(reinterpret_cast<const char*>(testa + 4), 4);
        if (lunghezza > 0x7fffffffu) {
            c.invalida();
            return;
        }
        // Data and its four-byte CRC must both be present before the header fields are looked at
        // through qui(), which tests nothing itself.
        if (!c.salta(8) || c.restanti() < qint64(lunghezza) + 4) {
            c.salta(c.restanti() + 1);
            return;
        }
        if (primo) {
            if (tipo != "IHDR" || lunghezza < 13) {
                c.invalida();
                return;
            }
            const qint64 larghezza = leggiBE32(c.qui());
            const qint64 altezza = leggiBE32(c.qui() + 4);
            const int profondita = c.qui()[8];
            // The sides are tested as 64-bit values before they are narrowed to int for QSize.
            if (larghezza <= 0 || altezza <= 0 || larghezza > LimitiImmagini::massimoImmagine
                || altezza > LimitiImmagini::massimoImmagine) {
                c.invalida();
                return;
            }
            const qint64 byte = LimitiImmagini::byteDecodificati(
                QSize(int(larghezza), int(altezza)), profondita == 16 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
            if (byte > LimitiImmagini::massimoImmagine) {
                c.invalida();
                return;
            }
            // Only added up here; misura charges the budget later, so a record that fails further
            // on costs nothing.
            c.byteImmagini += byte;
            primo = false;
        }
        // Stopping right after IEND makes the measured size end with the picture, leaving what
        // follows to the next field.
        c.salta(qint64(lunghezza) + 4);
        if (tipo == "IEND")
            return;
    }
}

void misuraBrush(Cursore& c)
{
    const quint8 stile = c.u8();
    misuraColore(c);
    // After a failed read stile may be a meaningless 0, so the branches are not entered.
    if (!c.ok())
        return;
    if (stile == Qt::TexturePattern) {
        misuraImmagine(c);
    } else if (stile == Qt::LinearGradientPattern || stile == Qt::RadialGradientPattern
               || stile == Qt::ConicalGradientPattern) {
        const qint32 tipo = c.i32();
        const qint32 diffusione = c.i32();
        const qint32 coordinate = c.i32();
        const qint32 interpolazione = c.i32();
        // No return is needed after invalida: the stop count then reads as 0 and both loops below
        // end on ok().
        if (tipo < 0 || tipo > 2 || diffusione < 0 || diffusione > 2 || coordinate < 0 || coordinate > 3
            || interpolazione < 0 || interpolazione > 1)
            c.invalida();
        const quint32 fermate = c.u32();
        // A stop is an 8-byte position and an 11-byte colour, hence 19.
        if (c.ok() && qint64(fermate) * 19 > c.restanti()) {
            c.salta(c.restanti() + 1);
            return;
        }
        for (quint32 i = 0; i < fermate && c.ok(); ++i) {
            const double posizione = c.finito();
            if (posizione < 0.0 || posizione > 1.0)
                c.invalida();
            misuraColore(c);
        }
        // Linear: start and final stop; radial: centre, focal point and
        // radius; conical: centre and angle.
        const int reali = tipo == 0 ? 4 : tipo == 1 ? 5 : 3;
        for (int i = 0; i < reali && c.ok(); ++i)
            c.finito();
    } else if (stile > Qt::DiagCrossPattern) {
        // Gradients and textures have numbers above DiagCrossPattern too, so this test works only
        // after their branches.
        c.invalida();
    }
    misuraTrasformazione(c);
}

void misuraPenna(Cursore& c)
{
    const quint16 stile = c.u16();
    const int tratto = stile & Qt::MPenStyle;
    const int estremi = stile & Qt::MPenCapStyle;
    const int giunti = stile & Qt::MPenJoinStyle;
    // Line style, cap and join share one 16-bit word. Each part must be a known value, and a bit
    // outside the three masks is refused as well.
    if (tratto > Qt::CustomDashLine || (estremi != Qt::FlatCap && estremi != Qt::SquareCap && estremi != Qt::RoundCap)
        || (giunti != Qt::MiterJoin && giunti != Qt::BevelJoin && giunti != Qt::RoundJoin
            && giunti != Qt::SvgMiterJoin)
        || (stile & ~(Qt::MPenStyle | Qt::MPenCapStyle | Qt::MPenJoinStyle)))
        c.invalida();
    c.u8();  // cosmetic
    if (c.finito() < 0.0)
        c.invalida();
    misuraBrush(c);
    c.finito();  // miter limit
    const quint32 trattini = c.u32();
    if (c.ok() && qint64(trattini) * 8 > c.restanti()) {
        c.salta(c.restanti() + 1);
        return;
    }
    for (quint32 i = 0; i < trattini && c.ok(); ++i) {
        if (c.finito() < 0.0)
            c.invalida();
    }
    c.finito();  // dash offset
    c.u8();      // default width
}

void misuraPercorso(Cursore& c)
{
    const qint32 n = c.i32();
    if (!c.ok() || n == 0)
        return;
    if (n < 0) {
        c.invalida();
        return;
    }
    // An element is a 4-byte type and two doubles, and two 32-bit integers close the path: 2
    // elements need 48 bytes.
    if (qint64(n) * 20 + 8 > c.restanti()) {
        c.salta(c.restanti() + 1);
        return;
    }
    // A curve element is followed by its two control-data elements, which
    // appear nowhere else; a path begins with a move.
    const qint64 elementi = c.pos();
    int datiAttesi = 0;
    for (qint32 i = 0; i < n && c.ok(); ++i) {
        const qint32 tipo = c.i32();
        c.finito();
        c.finito();
        const bool dati = tipo == QPainterPath::CurveToDataElement;
        // datiAttesi is the number of control-data elements still owed. For move, curve, data,
        // data it goes 0, 2, 1, 0; a data element when none is owed, or another kind while some
        // are, makes the path invalid.
        if (tipo < 0 || tipo > 3 || (i == 0 && tipo != QPainterPath::MoveToElement) || (dati != (datiAttesi > 0)))
            c.invalida();
        datiAttesi = tipo == QPainterPath::CurveToElement ? 2 : qMax(0, datiAttesi - 1);
    }
    // The path ended in the middle of a curve.
    if (datiAttesi > 0)
        c.invalida();
    const qint32 inizioSottopercorso = c.i32();
    const qint32 riempimento = c.i32();
    if (!c.ok())
        return;
    // The index is checked first because u32In trusts its offset. It then looks back at that
    // element's type, 20 bytes per element from the first, which must be a move.
    if (inizioSottopercorso < 0 || inizioSottopercorso >= n
        || qint32(c.u32In(elementi + qint64(inizioSottopercorso) * 20)) != QPainterPath::MoveToElement
        || (riempimento != Qt::OddEvenFill && riempimento != Qt::WindingFill))
        c.invalida();
}

void misuraFont(Cursore& c)
{
    misuraStringa(c);  // family
    misuraStringa(c);  // style name
    c.finito();        // point size
    // A fixed tail of 23 bytes, stepped over without looking at its values. With both names null a
    // font measures 4 + 4 + 8 + 23 = 39 bytes.
    c.salta(4 + 1 + 2 + 1 + 1 + 1 + 2 + 1 + 4 + 4 + 1 + 1);
}

void misuraCampo(Cursore& c, Campo campo)
{
    // The kinds from Bool to Rettangolo are judged by length alone. A new Campo needs its own
    // case, or it would measure as zero bytes.
    switch (campo) {
    case Campo::Bool:
        c.salta(1);
        break;
    case Campo::Int16:
        c.salta(2);
        break;
    case Campo::Int32:
        c.salta(4);
        break;
    case Campo::Reale:
        c.salta(8);
        break;
    case Campo::Punto:
        c.salta(16);
        break;
    case Campo::Linea:
    case Campo::Rettangolo:
        c.salta(32);
        break;
    case Campo::Trasformazione:
        misuraTrasformazione(c);
        break;
    case Campo::Colore:
        misuraColore(c);
        break;
    case Campo::Stringa:
        misuraStringa(c);
        break;
    case Campo::Poligono:
        misuraPoligono(c);
        break;
    case Campo::Penna:
        misuraPenna(c);
        break;
    case Campo::Brush:
        misuraBrush(c);
        break;
    case Campo::Percorso:
        misuraPercorso(c);
        break;
    case Campo::Font:
        misuraFont(c);
        break;
    case Campo::Immagine:
        misuraImmagine(c);
        break;
    }
}

bool finito(double v)
{
    return std::isfinite(v);
}

bool finito(const QPointF& p)
{
    return finito(p.x()) && finito(p.y());
}

// Measures one field and reads it with Qt's own operator.
template <class T>
bool leggiMisurato(QDataStream& s, Campo campo, T& v)
{
    // misura has moved nothing, so Qt's operator starts at the same byte.
    const qint64 n = misura(s, {campo});
    if (n < 0)
        return false;
    const qint64 prima = dettaglio::posizione(s);
    T letto;
    s >> letto;
    if (s.status() != QDataStream::Ok)
        return false;
    // Qt must have taken exactly the bytes that were measured; a difference means the two disagree
    // on the layout, and the fields after it would be read from the wrong place. This relies on a
    // device whose pos() advances as it is read.
    if (dettaglio::posizione(s) - prima != n)
        return rifiuta(s);
    v = letto;
    return true;
}

template <class T>
bool leggiSemplice(QDataStream& s, T& v)
{
    if (s.status() != QDataStream::Ok)
        return false;
    T letto;
    s >> letto;
    if (s.status() != QDataStream::Ok)
        return false;
    v = letto;
    return true;
}

}  // namespace

namespace {
// The innermost budget of this thread; the others are reached from it through m_esterno.
thread_local BilancioImmagini* bilancioAttivo = nullptr;
}

BilancioImmagini::BilancioImmagini(qint64 byte)
    : m_restanti(byte), m_esterno(bilancioAttivo)
{
    bilancioAttivo = this;
}

BilancioImmagini::~BilancioImmagini()
{
    // Puts back the budget that was active at construction, so budgets must end in the reverse
    // order of their creation and on the same thread, as local variables do.
    bilancioAttivo = m_esterno;
}

bool BilancioImmagini::addebita(qint64 byte)
{
    // All budgets are asked before any is charged. With 100 left here and 60 in the one around it,
    // a request for 80 is refused and both keep their amounts.
    for (const BilancioImmagini* b = this; b; b = b->m_esterno)
        if (byte > b->m_restanti)
            return false;
    for (BilancioImmagini* b = this; b; b = b->m_esterno)
        b->m_restanti -= byte;
    return true;
}

BilancioImmagini* BilancioImmagini::attivo()
{
    return bilancioAttivo;
}

qint64 dettaglio::posizione(QDataStream& s)
{
    return s.device() ? s.device()->pos() : 0;
}

bool rifiuta(QDataStream& s)
{
    // An error already set is kept, so a ReadPastEnd is not overwritten by a later refusal.
    if (s.status() == QDataStream::Ok)
        s.setStatus(QDataStream::ReadCorruptData);
    return false;
}

qint64 restanti(QDataStream& s)
{
    // For a device other than a QBuffer, each call copies everything available just to count it.
    return Vista(s).n;
}

qint64 misura(QDataStream& s, std::initializer_list<Campo> campi)
{
    if (s.status() != QDataStream::Ok)
        return -1;
    const Vista vista(s);
    Cursore c(vista.dati, vista.n, s.byteOrder());
    for (Campo campo : campi) {
        misuraCampo(c, campo);
        if (!c.ok())
            break;
    }
    switch (c.stato()) {
    case Cursore::Buono:
        // The charge belongs to the measuring, not to the reading: measuring the same picture
        // twice charges it twice, and a later decoding failure gives nothing back. A refused
        // charge leaves the switch and ends as ReadCorruptData.
        if (c.byteImmagini > 0 && BilancioImmagini::attivo() && !BilancioImmagini::attivo()->addebita(c.byteImmagini))
            break;
        return c.pos();
    case Cursore::Corto:
        s.setStatus(QDataStream::ReadPastEnd);
        return -1;
    case Cursore::Invalido:
        break;
    }
    s.setStatus(QDataStream::ReadCorruptData);
    return -1;
}

bool leggiConteggio(QDataStream& s, qint32& n, qint64 minimoByte)
{
    qint32 letto = 0;
    if (!leggiSemplice(s, letto))
        return false;
    // The count's own four bytes are already consumed, so restanti covers the items alone. With
    // minimoByte 16 and 100 bytes left, 6 is accepted and 7 refused. A minimum below 1 counts as
    // 1, so that the count stays bounded by the bytes.
    if (letto < 0 || qint64(letto) * qMax<qint64>(1, minimoByte) > restanti(s))
        return rifiuta(s);
    n = letto;
    return true;
}

bool leggi(QDataStream& s, bool& v)
{
    return leggiSemplice(s, v);
}

bool leggi(QDataStream& s, qint32& v)
{
    return leggiSemplice(s, v);
}

bool leggi(QDataStream& s, quint32& v)
{
    return leggiSemplice(s, v);
}

bool leggi(QDataStream& s, double& v)
{
    double letto = 0.0;
    if (!leggiSemplice(s, letto))
        return false;
    if (!finito(letto))
        return rifiuta(s);
    v = letto;
    return true;
}

bool leggi(QDataStream& s, QPointF& v)
{
    QPointF letto;
    if (!leggiSemplice(s, letto))
        return false;
    if (!finito(letto))
        return rifiuta(s);
    v = letto;
    return true;
}

bool leggi(QDataStream& s, QLineF& v)
{
    QLineF letto;
    if (!leggiSemplice(s, letto))
        return false;
    if (!finito(letto.p1()) || !finito(letto.p2()))
        return rifiuta(s);
    v = letto;
    return true;
}

bool leggi(QDataStream& s, QRectF& v)
{
    QRectF letto;
    if (!leggiSemplice(s, letto))
        return false;
    // These are the four numbers a QRectF stores; its right and bottom edges are derived from
    // them.
    if (!finito(letto.topLeft()) || !finito(letto.width()) || !finito(letto.height()))
        return rifiuta(s);
    v = letto;
    return true;
}

bool leggi(QDataStream& s, QTransform& v)
{
    return leggiMisurato(s, Campo::Trasformazione, v);
}

bool leggi(QDataStream& s, QColor& v)
{
    return leggiMisurato(s, Campo::Colore, v);
}

bool leggi(QDataStream& s, QString& v)
{
    return leggiMisurato(s, Campo::Stringa, v);
}

bool leggi(QDataStream& s, QPolygonF& v)
{
    return leggiMisurato(s, Campo::Poligono, v);
}

bool leggi(QDataStream& s, QPen& v)
{
    return leggiMisurato(s, Campo::Penna, v);
}

bool leggi(QDataStream& s, QBrush& v)
{
    return leggiMisurato(s, Campo::Brush, v);
}

bool leggi(QDataStream& s, QPainterPath& v)
{
    return leggiMisurato(s, Campo::Percorso, v);
}

bool leggi(QDataStream& s, QFont& v)
{
    return leggiMisurato(s, Campo::Font, v);
}

bool leggi(QDataStream& s, QPixmap& v)
{
    // Decoded here from the measured bytes, not through the stream, so the
    // decoder can never read past the picture.
    const qint64 n = misura(s, {Campo::Immagine});
    if (n < 0)
        return false;
    QPixmap letto;
    // Four bytes are the marker alone, which leaves letto a null pixmap and still counts as
    // success. Beyond that, the PNG starts after the marker, at vista.dati + 4.
    if (n > 4) {
        const Vista vista(s);
        const QImage immagine = QImage::fromData(vista.dati + 4, int(n - 4), "PNG");
        if (immagine.isNull())
            return rifiuta(s);
        letto = QPixmap::fromImage(immagine);
    }
    // Neither misura nor the decoding moved the stream, so the whole field is stepped over here,
    // marker included.
    if (s.skipRawData(int(n)) != n)
        return rifiuta(s);
    v = letto;
    return true;
}

}  // namespace LetturaControllata
