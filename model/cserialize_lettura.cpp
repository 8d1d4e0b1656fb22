// Reading the project file into a staging area. Nothing of the window is
// touched here: a file is read whole and checked before it replaces the
// window's project (cserialize_applica.cpp).

#include "model/corniceestensione.h"
#include "model/cserialize.h"

#include <cmath>

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QtEndian>

#include <memory>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/cameraitem.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/custompolygonitem.h"
#include "model/documentosenzarisorse.h"
#include "model/dxfgraphicsitem.h"
#include "model/gridrect.h"
#include "model/letturacontrollata.h"
#include "model/lineeimportate.h"
#include "model/limitiimmagini.h"
#include "model/progettoletto.h"
#include "model/tfondrec.h"
#include "model/tgeneraliordntc_marm.h"
#include "model/tgeneraliordnte.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "model/registro.h"

using LetturaControllata::Campo;
using LetturaControllata::leggi;
using LetturaControllata::leggiConteggio;
using LetturaControllata::leggiRecord;
using LetturaControllata::rifiuta;

namespace {

// A file this large cannot be held in memory to be checked.
constexpr qint64 massimoFile = qint64(1) << 30;

// The smallest records that a count can announce.
constexpr qint64 minimoMateriale = 4 + 2 + 9 * 8 + 4;
// A record without payload and without children is its type number and its child count, 4 bytes
// each, so a count of 1000 children cannot be true with fewer than 8000 bytes left.
constexpr qint64 minimoElemento = 4 + 4;

// Snap grips the editor gives an imported path at most, and the points a
// path may flatten into before they are made (a curve flattens into 512 at
// most).
constexpr qint64 massimoManigliePercorso = 65536;
// 4194304 points. At 512 a curve, a move followed by 8191 curves counts 4193793 and passes, while
// one more curve goes over.
constexpr qint64 massimoPuntiPercorso = qint64(1) << 22;
constexpr qint64 puntiPerCurva = 512;

// Grips and label that the rebuild after reading gives each wall and strip,
// and the markers of each floor.
constexpr qint64 figliSetto = 6 + 1;
constexpr qint64 marcatoriPiano = 3;

// Upper estimate of the points the path flattens into, made without flattening it. A curve is
// stored as one CurveToElement and two CurveToDataElement, so the whole curve is counted on the
// first and the other two add nothing: a move, a line and one curve give 1 + 1 + 512 = 514.
qint64 stimaPunti(const QPainterPath& percorso)
{
    qint64 n = 0;
    for (int i = 0; i < percorso.elementCount(); ++i) {
        const QPainterPath::ElementType t = percorso.elementAt(i).type;
        n += t == QPainterPath::CurveToElement ? puntiPerCurva : t == QPainterPath::CurveToDataElement ? 0 : 1;
    }
    return n;
}

// Takes `elementi` from the budget of the whole file. A budget brought to exactly zero still
// passes; below zero the stream is marked bad, which is how the failure reaches SerializeTypeIn
// even through readers that just return null. Nothing is ever given back, not even for a record
// that is dropped later.
bool addebita(QDataStream& s, LetturaElementi& c, qint64 elementi)
{
    c.elementiRestanti -= elementi;
    return c.elementiRestanti >= 0 || rifiuta(s);
}

// An element that carries a name label, or a text, besides its items.
bool addebitaEtichettato(QDataStream& s, LetturaElementi& c)
{
    c.etichettatiRestanti -= 1;
    return c.etichettatiRestanti >= 0 || rifiuta(s);
}

// The sheet's record depends on the file version.
struct FoglioLetto {
    // A reference: the record is read straight into the sheet that the caller owns, which must
    // outlive this object.
    GridRect& foglio;
    int versione;
};

// Lets leggiRecord take the sheet and its version as one object, since it is handed only a field
// list and something to read into.
QDataStream& operator>>(QDataStream& s, FoglioLetto& f)
{
    return leggiFoglio(s, f.foglio, f.versione);
}

// Reads the floor record that CustomGraphicFloor and DXFGraphicsItem share. The version is put on
// the item before the read, because the read itself receives nothing but the fields and the item.
// The field list has to match what is stored for that version, field by field.
bool leggiPiano(QDataStream& s, CustomGraphicFloor& piano, int versione)
{
    piano.setData(chiaveVersioneFile, versione);
    if (versione >= 103)
        return leggiRecord(s, {Campo::Punto, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Stringa,
                               Campo::Reale, Campo::Bool},
                           piano);
    // Versions 100 to 102 end at the real number; the closing flag exists from 103 on.
    return leggiRecord(s, {Campo::Punto, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Stringa,
                           Campo::Reale},
                       piano);
}

// Serves walls and strips alike. The field list is the same for every version, but the item is
// told the version before its record is read, as with the floors.
bool leggiSetto(QDataStream& s, Tsetto& setto, int versione)
{
    setto.versioneFile = versione;
    return leggiRecord(s, {Campo::Linea, Campo::Punto, Campo::Int32, Campo::Reale, Campo::Reale, Campo::Reale,
                           Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale,
                           Campo::Reale, Campo::Reale, Campo::Int32, Campo::Bool, Campo::Stringa},
                       setto);
}

// Opacity of pictures, texts and imported drawings, stored from version 101.
bool leggiOpacita(QDataStream& s, QGraphicsItem* item, int versione)
{
    // A version 100 file has no such field: the stream must not move, and the item keeps Qt's
    // default opacity of 1. Callers place this right after the other fields of the payload, where
    // the value is stored.
    if (versione < 101)
        return true;
    double opacita = 1.0;
    if (!leggi(s, opacita))
        return false;
    item->setOpacity(opacita);
    return true;
}

// Reads all the fields first and builds the item only when they are good and the budget allows it,
// so no failure leaves an item behind.
QGraphicsItem* leggiPercorso(QDataStream& s, LetturaElementi& c)
{
    QPainterPath percorso;
    QPointF pos;
    QPen penna;
    QTransform trasformazione;
    if (!leggi(s, percorso) || !leggi(s, pos) || !leggi(s, penna) || !leggi(s, trasformazione))
        return nullptr;
    // Estimated before any grip exists: the refusal has to come ahead of the costly work, not
    // after it.
    const qint64 punti = stimaPunti(percorso);
    // Two separate limits. Over 4194304 estimated points the path is refused; below that it is
    // charged for its points, but for no more grips than it can get. A move and 100 curves are
    // charged 51201, a move and 200 curves 65536 instead of 102401.
    if (punti > massimoPuntiPercorso || !addebita(s, c, qMin(punti, massimoManigliePercorso))) {
        // The test on the points alone leaves the stream's status good, so it is set here for both
        // causes.
        rifiuta(s);
        return nullptr;
    }
    auto* item = new QGraphicsPathItem(percorso);
    item->setPos(pos);
    item->setPen(penna);
    item->setTransform(trasformazione);
    // Comes after position and transform, so that the grips are made for an item already in place.
    // Without a scene there are none, though the budget was charged all the same. Unlike lines, a
    // path gets its grips here inside a drawing too.
    if (c.scena)
        c.scena->dxfGraphicsPathAddHndles(item);
    return item;
}

// The item is created after the last field is read, so the early return has nothing to free. The
// rotation is a field of its own, apart from the transform, and both are restored.
QGraphicsItem* leggiRettangolo(QDataStream& s)
{
    QRectF r;
    QPointF pos;
    double rotazione = 0.0;
    QPen penna;
    QTransform trasformazione;
    if (!leggi(s, r) || !leggi(s, pos) || !leggi(s, rotazione) || !leggi(s, penna) || !leggi(s, trasformazione))
        return nullptr;
    // The one rectangle a project stores is an imported drawing's frame.
    auto* item = new CorniceEstensione(r);
    item->setPos(pos);
    item->setRotation(rotazione);
    item->setPen(penna);
    item->setTransform(trasformazione);
    return item;
}

// The same scheme as the rectangle, but this record has no rotation between position and pen.
QGraphicsItem* leggiEllisse(QDataStream& s)
{
    QRectF r;
    QPointF pos;
    QPen penna;
    QTransform trasformazione;
    if (!leggi(s, r) || !leggi(s, pos) || !leggi(s, penna) || !leggi(s, trasformazione))
        return nullptr;
    auto* item = new QGraphicsEllipseItem(r);
    item->setPos(pos);
    item->setPen(penna);
    item->setTransform(trasformazione);
    return item;
}

// Charges 3 beyond the 1 that deSerializeGraphics takes for every record, whether or not the grips
// are made here. At 4 a line, the budget of 2000000 ends after 500000 lines.
QGraphicsItem* leggiLinea(QDataStream& s, LetturaElementi& c)
{
    QLineF linea;
    QPointF pos;
    QPen penna;
    QTransform trasformazione;
    if (!leggi(s, linea) || !leggi(s, pos) || !leggi(s, penna) || !leggi(s, trasformazione) || !addebita(s, c, 3))
        return nullptr;
    auto* item = new QGraphicsLineItem(linea);
    item->setPos(pos);
    item->setPen(penna);
    item->setTransform(trasformazione);
    // A drawing's lines join runs, whose grips are made when first needed.
    if (c.scena && c.dentroDisegno == 0)
        c.scena->dxfLineAddHandles(item);
    return item;
}

// The same position and transform to the bit: QPointF's own comparison is
// fuzzy, and a line must keep the very placement its record holds.
bool stessaPosa(const QGraphicsItem& a, const QGraphicsItem& b)
{
    // All nine elements are compared, since any difference between the matrices would draw the
    // line elsewhere once it takes the run's transform.
    const QTransform& m = a.transform();
    const QTransform& n = b.transform();
    return a.pos().x() == b.pos().x() && a.pos().y() == b.pos().y() && m.m11() == n.m11() && m.m12() == n.m12()
           && m.m13() == n.m13() && m.m21() == n.m21() && m.m22() == n.m22() && m.m23() == n.m23()
           && m.m31() == n.m31() && m.m32() == n.m32() && m.m33() == n.m33();
}

// Consecutive line records of one group with the same placement and pen
// join one run, up to its size; any other child ends the run.
bool unisciLinee(LineeImportate*& corrente, QGraphicsItem* gruppo, QGraphicsItem* figlio)
{
    // A line with children of its own stays a separate item: a run keeps only the geometry, and
    // deleting the line would take its children with it.
    if (figlio->type() != QGraphicsLineItem::Type || !figlio->childItems().isEmpty())
        return false;
    const auto* linea = static_cast<const QGraphicsLineItem*>(figlio);
    // `corrente` is null at the start of a group and after a child that broke the run. A full run
    // is closed as well, and the next line opens another with the same placement and pen.
    const bool continua = corrente && !corrente->piena() && stessaPosa(*corrente, *linea)
                          && corrente->pen() == linea->pen();
    if (!continua) {
        corrente = new LineeImportate(linea->pen());
        corrente->setPos(linea->pos());
        corrente->setTransform(linea->transform());
        // The group owns the run from here on; `corrente` merely points at it and must not be
        // deleted by the caller.
        corrente->setParentItem(gruppo);
    }
    // The end points go in unchanged, in the line's own coordinates, which is right only because
    // the run has the same position and transform.
    corrente->aggiungi(linea->line());
    // The line has no parent yet, so nobody else would free it. After a true result the caller
    // must not touch it again.
    delete figlio;
    return true;
}

// The opacity is read when the item already exists, so a unique_ptr holds it until the last read
// has succeeded.
QGraphicsItem* leggiImmagine(QDataStream& s, LetturaElementi& c)
{
    QPointF offset, pos;
    QPixmap immagine;
    QTransform trasformazione;
    if (!leggi(s, offset) || !leggi(s, immagine) || !leggi(s, pos) || !leggi(s, trasformazione))
        return nullptr;
    auto item = std::make_unique<QGraphicsPixmapItem>(immagine);
    item->setOffset(offset);
    item->setPos(pos);
    item->setTransform(trasformazione);
    if (!leggiOpacita(s, item.get(), c.versione))
        return nullptr;
    return item.release();
}

// The context is const because the charge for the text was already made by SerializeTypeIn before
// this call; another caller would have to make it too.
QGraphicsItem* leggiTesto(QDataStream& s, const LetturaElementi& c)
{
    QString html;
    double rotazione = 0.0, scala = 1.0;
    QPointF pos;
    QFont font;
    QTransform trasformazione;
    if (!leggi(s, html) || !leggi(s, rotazione) || !leggi(s, scala) || !leggi(s, pos) || !leggi(s, font)
        || !leggi(s, trasformazione))
        return nullptr;
    std::unique_ptr<QGraphicsTextItem> item(DocumentoSenzaRisorse::nuovoTesto());
    DocumentoSenzaRisorse::impostaHtml(item.get(), html);
    item->setRotation(rotazione);
    item->setScale(scala);
    item->setPos(pos);
    item->setFont(font);
    item->setTransform(trasformazione);
    // Not part of the record: it has to be set at every reading, or the text could not be edited
    // in place.
    item->setTextInteractionFlags(Qt::TextEditorInteraction);
    if (!leggiOpacita(s, item.get(), c.versione))
        return nullptr;
    return item.release();
}

// This record has no opacity in any version, and the item is not charged as a labelled one. The
// origin of rotation is stored because the angle alone would not fix where the text lies.
QGraphicsItem* leggiTestoSemplice(QDataStream& s)
{
    QString testo;
    QPointF pos, origine;
    QPen penna;
    QFont font;
    double rotazione = 0.0;
    QBrush brush;
    QTransform trasformazione;
    if (!leggi(s, testo) || !leggi(s, pos) || !leggi(s, penna) || !leggi(s, font) || !leggi(s, origine)
        || !leggi(s, rotazione) || !leggi(s, brush) || !leggi(s, trasformazione))
        return nullptr;
    auto* item = new QGraphicsSimpleTextItem(testo);
    item->setPos(pos);
    item->setPen(penna);
    item->setFont(font);
    item->setTransformOriginPoint(origine);
    item->setRotation(rotazione);
    item->setBrush(brush);
    item->setTransform(trasformazione);
    return item;
}

// The model's own items, read through their record operators.
QGraphicsItem* leggiElementoModello(QDataStream& s, int tipo, LetturaElementi& c)
{
    // In every branch the record is read first and charged afterwards, and the unique_ptr frees
    // the item if either fails. This type is charged the 7 children of a wall but nothing on the
    // budget of labelled items.
    if (tipo == tipoDi(TipoElemento::CustomLineItem)) {
        auto item = std::make_unique<CustomLineItem>();
        if (!leggiRecord(s, {Campo::Linea, Campo::Punto, Campo::Reale}, *item) || !addebita(s, c, figliSetto))
            return nullptr;
        return item.release();
    }
    if (tipo == tipoDi(TipoElemento::CustomPolygonItem)) {
        auto item = std::make_unique<CustomPolygonItem>(nullptr);
        // The charge depends on the number of vertices, so it can be made only once the polygon
        // has been read.
        if (!leggiRecord(s, {Campo::Poligono, Campo::Punto, Campo::Reale, Campo::Reale, Campo::Poligono}, *item)
            || !addebita(s, c, item->polygon().size()))
            return nullptr;
        return item.release();
    }
    if (tipo == tipoDi(TipoElemento::CustomGraphicFloor)) {
        auto item = std::make_unique<CustomGraphicFloor>();
        if (!leggiPiano(s, *item, c.versione) || !addebita(s, c, marcatoriPiano))
            return nullptr;
        return item.release();
    }
    if (tipo == tipoDi(TipoElemento::Tsetto) || tipo == tipoDi(TipoElemento::Tfondrec)) {
        // A strip is handled as a Tsetto, with the same record and the same charges; only the
        // constructed class differs.
        std::unique_ptr<Tsetto> item;
        if (tipo == tipoDi(TipoElemento::Tsetto))
            item = std::make_unique<Tsetto>();
        else
            item = std::make_unique<Tfondrec>();
        // Each wall costs 1 for its record and 7 for its children, so 150000 walls take 1200000 of
        // the 2000000 items: in a file of walls alone the labelled budget is the one that runs out
        // first.
        if (!leggiSetto(s, *item, c.versione) || !addebita(s, c, figliSetto) || !addebitaEtichettato(s, c))
            return nullptr;
        return item.release();
    }
    if (tipo == tipoDi(TipoElemento::TPolCar)) {
        auto item = std::make_unique<TPolCar>(nullptr);
        // One item for each vertex and one for the label, which also counts as a labelled element.
        if (!leggiRecord(s, {Campo::Poligono, Campo::Punto, Campo::Reale, Campo::Reale, Campo::Poligono,
                             Campo::Colore, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Stringa,
                             Campo::Colore, Campo::Reale, Campo::Reale},
                         *item)
            || !addebita(s, c, item->polygon().size() + 1) || !addebitaEtichettato(s, c))
            return nullptr;
        return item.release();
    }
    if (tipo == tipoDi(TipoElemento::DXFGraphicsItem)) {
        auto item = std::make_unique<DXFGraphicsItem>();
        // A drawing is a floor record followed by its opacity; the order of the two calls is the
        // order in the file.
        if (!leggiPiano(s, *item, c.versione) || !leggiOpacita(s, item.get(), c.versione)
            || !addebita(s, c, marcatoriPiano))
            return nullptr;
        return item.release();
    }
    return nullptr;
}

// Must list the same types as the branches of leggiElementoModello. A type missing here would be
// passed over as having no payload, and its payload would then be taken for a child count; a type
// listed here without a branch gives null, and the file is refused.
bool tipoDelModello(int tipo)
{
    for (TipoElemento t : {TipoElemento::CustomLineItem, TipoElemento::CustomPolygonItem,
                           TipoElemento::CustomGraphicFloor, TipoElemento::Tsetto, TipoElemento::Tfondrec,
                           TipoElemento::TPolCar, TipoElemento::DXFGraphicsItem}) {
        if (tipo == tipoDi(t))
            return true;
    }
    return false;
}

// A floor record that yields anything but a floor cannot stand in the
// window's floor list.
bool ePiano(const QGraphicsItem* item)
{
    return eDiTipo(item, TipoElemento::CustomGraphicFloor);
}

// Closes the slice at the stream's present position, so it has to be called right after the record
// is read: a record begun at 200 that leaves the stream at 350 gives start 200 and length 150.
// applica later reads the same bytes again through the window's own operators.
bool leggiFetta(QDataStream& s, ProgettoLetto::Fetta& fetta, qint64 inizio)
{
    if (s.status() != QDataStream::Ok)
        return false;
    fetta.inizio = inizio;
    fetta.lunghezza = s.device()->pos() - inizio;
    return true;
}

// The two settings blocks are only measured here; the window reads them
// itself when the project is applied, and keeps what it has for a value it
// cannot use.
bool leggiColoriEParametri(QDataStream& s, ProgettoLetto& p)
{
    // Gives the length of the block in bytes, negative when it cannot be read. The position is
    // taken and the block skipped afterwards, so this relies on the stream still standing at the
    // block's start.
    const qint64 colori = LetturaControllata::misura(
        s, {Campo::Colore, Campo::Reale, Campo::Colore, Campo::Reale, Campo::Colore, Campo::Reale, Campo::Colore,
            Campo::Reale, Campo::Colore, Campo::Reale, Campo::Colore, Campo::Reale});
    if (colori < 0)
        return false;
    p.colori = {s.device()->pos(), colori};
    // Fewer bytes skipped than measured means the data ended. Without the skip the graphic
    // parameters would be measured on the colours.
    if (s.skipRawData(int(colori)) != colori)
        return rifiuta(s);

    const qint64 parametri = LetturaControllata::misura(
        s, {Campo::Reale, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Bool,
            Campo::Bool, Campo::Bool, Campo::Bool});
    if (parametri < 0)
        return false;
    // Start and length within the whole file, as for the other slices, because the stream runs
    // over all of `p.dati`.
    p.parametriGrafici = {s.device()->pos(), parametri};
    return s.skipRawData(int(parametri)) == parametri || rifiuta(s);
}

// The trailing block, when the file has one; bytes after the floors that do
// not begin with its marker are left alone.
bool leggiCoda(QDataStream& s, ProgettoLetto& p)
{
    QByteArray marca(4, '\0');
    // The marker as the bytes it has in the file, whatever the byte order of the machine, so that
    // a partial one can be compared too.
    qToBigEndian(CSerialize::marcaCoda, marca.data());
    // peek does not advance: when the bytes are not the marker, the stream stays at the end of the
    // floors.
    const QByteArray testa = s.device()->peek(4);
    // No bytes, or bytes that differ from the marker, mean no block: the result is true, `conCoda`
    // stays false and applica uses the defaults. One to three bytes that agree with the marker's
    // beginning go on to the next test.
    if (testa.isEmpty() || !marca.startsWith(testa))
        return true;
    // The marker cut short is a block cut short.
    if (testa.size() < 4)
        return rifiuta(s);
    s.skipRawData(4);

    qint32 versioneCoda = 0, lunghezza = 0;
    if (!leggi(s, versioneCoda) || !leggi(s, lunghezza))
        return false;
    // The bytes of a block with no floors: seven reals, one flag and the count, 56 + 1 + 4 = 61.
    constexpr qint32 minimo = 7 * 8 + 1 + 4;
    // A layout number above 1 is accepted, because later layouts only append. The length must
    // cover the fixed fields and must not reach beyond the data.
    if (versioneCoda < 1 || lunghezza < minimo || lunghezza > LetturaControllata::restanti(s))
        return rifiuta(s);
    // The length counts the bytes after the length field itself, so the end is computed here,
    // before any field is read.
    const qint64 fine = s.device()->pos() + lunghezza;

    // The order of the addresses is the order in the file; swapping two would exchange their
    // values without any error.
    for (double* v : {&p.C1, &p.C2, &p.Copriferro, &p.tensioneCalcolo, &p.moduloElastico, &p.gammaEOrd,
                      &p.Snellezza}) {
        if (!leggi(s, *v))
            return false;
    }
    qint32 quanti = 0;
    if (!leggi(s, p.primoPianoInterrato) || !leggi(s, quanti))
        return false;
    // The count must equal the floors already read, which is why this block is read after them:
    // applica takes the flags by floor index. With two floors the block must hold at least 61 + 2
    // = 63 bytes.
    if (quanti != p.piani.size() || qint64(minimo) + quanti > lunghezza)
        return rifiuta(s);
    p.interrati.resize(quanti);
    for (int i = 0; i < quanti; ++i) {
        bool interrato = false;
        if (!leggi(s, interrato))
            return false;
        p.interrati[i] = interrato;
    }
    // Fields a later layout appends are skipped.
    if (!s.device()->seek(fine))
        return rifiuta(s);
    // Set as the last step, so that a block read in part never counts as present.
    p.conCoda = true;
    return true;
}

}  // namespace

// Reads the type number and hands the payload to the reader for that type. There are three
// outcomes: true with an item, true with null for a type that is not kept, false with null for a
// damaged record. The caller owns the item.
bool CSerialize::SerializeTypeIn(QGraphicsItem*& item, QDataStream& s, LetturaElementi& c)
{
    item = nullptr;
    qint32 tipo = 0;
    if (!leggi(s, tipo))
        return false;

    switch (tipo) {
    case QGraphicsPathItem::Type:
        item = leggiPercorso(s, c);
        break;
    case QGraphicsRectItem::Type:
        item = leggiRettangolo(s);
        break;
    case QGraphicsEllipseItem::Type:
        item = leggiEllisse(s);
        break;
    case QGraphicsLineItem::Type:
        item = leggiLinea(s, c);
        break;
    case QGraphicsPixmapItem::Type:
        item = leggiImmagine(s, c);
        break;
    case QGraphicsTextItem::Type:
        // A text builds a document of its own, as dear as a name label.
        if (addebitaEtichettato(s, c))
            item = leggiTesto(s, c);
        break;
    case QGraphicsSimpleTextItem::Type:
        item = leggiTestoSemplice(s);
        break;
    default:
        if (!tipoDelModello(tipo)) {
            // Grips, labels, markers and the like carry no payload; their
            // owners make their own when they are read.
            qCDebug(registroFile) << "SORRY TYPE UNKNOW" << tipo;
            // The stream now stands at the child count, as it does after a known type, so the
            // caller can go on and pass over the children.
            return true;
        }
        item = leggiElementoModello(s, tipo, c);
        break;
    }
    // The status decides, not the pointer: an item built from a stream that turned bad is
    // discarded.
    if (s.status() != QDataStream::Ok) {
        delete item;
        item = nullptr;
        return false;
    }
    // Null with a good status is a failure that nobody reported, so the status is set here;
    // otherwise the caller would take it for a type that is not kept.
    return item != nullptr || rifiuta(s);
}

// Reads type, payload, child count and then the children by calling itself. Children are attached
// to their parent as they come, so one pointer frees all that was built when a later record is
// damaged.
bool CSerialize::deSerializeGraphics(QGraphicsItem*& item, QDataStream& s, LetturaElementi& c)
{
    item = nullptr;
    // The outermost record has depth 0 and depth 64 still passes, so 65 nested levels are read and
    // the next is refused before its type is looked at. Every record costs 1 here, including those
    // that are dropped.
    if (c.profondita > LetturaElementi::massimaProfondita || !addebita(s, c, 1))
        return rifiuta(s);

    QGraphicsItem* letto = nullptr;
    if (!SerializeTypeIn(letto, s, c))
        return false;
    // Null for a type that is not kept; the count and the children must be read all the same, to
    // bring the stream to the next record.
    std::unique_ptr<QGraphicsItem> questo(letto);

    qint32 figli = 0;
    if (!leggiConteggio(s, figli, minimoElemento))
        return false;
    // True for a drawing itself. Added to `dentroDisegno` as 0 or 1, it makes the counter positive
    // for the whole subtree, groups inside the drawing included.
    const bool livello = eDiTipo(questo.get(), TipoElemento::DXFGraphicsItem);
    ++c.profondita;
    c.dentroDisegno += livello;
    // Local to this call, so a run never joins lines of two different parents.
    LineeImportate* linee = nullptr;
    for (qint32 i = 0; i < figli; ++i) {
        QGraphicsItem* figlio = nullptr;
        if (!deSerializeGraphics(figlio, s, c)) {
            --c.profondita;
            c.dentroDisegno -= livello;
            return false;
        }
        // A dropped child does not end the run: it leaves no item between the lines before and
        // after it.
        if (!figlio)
            continue;
        // Children of a dropped record have no parent to join; they were read just to move the
        // stream past them.
        if (!questo) {
            delete figlio;
            continue;
        }
        // On true the line has been merged and deleted, so the loop must leave `figlio` alone from
        // here.
        if (c.dentroDisegno > 0 && unisciLinee(linee, questo.get(), figlio)) {
            if (livello)
                linee->setAcceptedMouseButtons(Qt::NoButton);
            continue;
        }
        // Ends the run, so that lines that follow this child are not drawn before it: siblings are
        // stacked in the order in which they joined the parent.
        linee = nullptr;
        // The parent owns the child from now on.
        figlio->setParentItem(questo.get());
        // The drawing under a layer is moved with the layer, never alone.
        if (livello)
            figlio->setAcceptedMouseButtons(Qt::NoButton);
        qCDebug(registroFile) << "Item:" << figlio->type() << "Parent:" << questo->type();
    }
    --c.profondita;
    c.dentroDisegno -= livello;
    item = questo.release();
    return true;
}

// Reads the file in its fixed order and fills `p`. Sheet, camera and materials are put in `p`
// before their records are read, the floors after their type is checked; on false `p` may be
// filled in part and must not be applied.
bool CSerialize::leggiTutto(const QByteArray& dati, Scene* scene, ProgettoLetto& p)
{
    // Every picture of the file, and every texture of its pens, draws on the
    // one budget that import, drop and paste draw on.
    LetturaControllata::BilancioImmagini bilancio(LimitiImmagini::massimoProgetto);
    // The slices recorded below are positions in these bytes, which `p` therefore keeps until
    // applica has read them again.
    p.dati = dati;
    QBuffer buffer(&p.dati);
    buffer.open(QIODevice::ReadOnly);
    QDataStream s(&buffer);

    quint32 magico = 0;
    qint32 versione = 0;
    s >> magico;
    if (s.status() != QDataStream::Ok || magico != numeroMagico) {
        qCDebug(registroFile) << "BAD_FILE_FORMAT!!!!";
        return false;
    }
    // Versions 100 to 103 pass. A newer file is refused, since its records may have fields that
    // the lists below do not know.
    s >> versione;
    if (s.status() != QDataStream::Ok || versione < versioneMinima || versione > versioneScritta) {
        qCDebug(registroFile) << "versione del file non letta:" << versione;
        return false;
    }
    version = versione;
    p.versione = versione;
    // Has to come before the first record: Qt's encoding of pens, fonts and other types depends on
    // it. The two header integers are the same in every stream version. rileggi sets the same
    // value for the slices.
    s.setVersion(versioneFlusso);

    p.foglio = new GridRect;
    FoglioLetto foglio{*p.foglio, versione};
    // Before version 102 the sheet is stored without its position.
    const bool foglioLetto = versione >= 102
                                 ? leggiRecord(s, {Campo::Rettangolo, Campo::Punto, Campo::Reale}, foglio)
                                 : leggiRecord(s, {Campo::Rettangolo, Campo::Reale}, foglio);
    if (!foglioLetto)
        return false;

    p.camera = new cameraItem(QLineF());
    if (!leggiRecord(s, {Campo::Linea, Campo::Punto, Campo::Reale, Campo::Reale, Campo::Punto, Campo::Reale,
                         Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Colore, Campo::Punto},
                     *p.camera))
        return false;

    // The general data are decoded here into an object that is thrown away, just to prove them
    // readable; what is kept is the slice, which starts at this position.
    qint64 inizio = s.device()->pos();
    TGeneraliOrdNTE generali;
    if (!leggiRecord(s, {Campo::Stringa, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale,
                         Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale,
                         Campo::Reale, Campo::Reale, Campo::Reale, Campo::Int32, Campo::Bool, Campo::Int32,
                         Campo::Int32, Campo::Int32, Campo::Stringa},
                     generali)
        || !leggiFetta(s, p.generali, inizio))
        return false;

    // The blocks stand in the order structure type, code, switches. The first and last came with
    // 101 and the middle one with 102, so the two tests on 101 cannot be joined. The flags tell
    // applica which values the file really had.
    if (versione >= 101) {
        p.conTipoStruttura = true;
        if (!leggi(s, p.tipoStruttura))
            return false;
    }
    if (versione >= 102) {
        p.conNormativa = true;
        if (!leggi(s, p.normativa))
            return false;
    }
    if (versione >= 101) {
        p.conInterruttori = true;
        for (bool& v : p.interruttori) {
            if (!leggi(s, v))
                return false;
        }
    }

    if (!leggiColoriEParametri(s, p))
        return false;

    inizio = s.device()->pos();
    TGeneraliOrdNTC_MArm armatura;
    if (!leggiRecord(s, {Campo::Stringa, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale,
                         Campo::Int32, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale},
                     armatura)
        || !leggiFetta(s, p.armatura, inizio))
        return false;

    qint32 materiali = 0;
    if (!leggiConteggio(s, materiali, minimoMateriale))
        return false;
    for (qint32 i = 0; i < materiali; ++i) {
        auto* m = new Tmateriale;
        // Appended before it is read, so a damaged record leaves the material in `p` and not in a
        // lost pointer.
        p.materiali.append(m);
        if (!leggiRecord(s, {Campo::Stringa, Campo::Int16, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale,
                             Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Reale, Campo::Int32},
                         *m))
            return false;
    }

    // One context for the foundations and all the floors: the budgets are for the file, not for
    // each tree.
    LetturaElementi contesto;
    contesto.versione = versione;
    contesto.scena = scene;

    QGraphicsItem* fondazioni = nullptr;
    if (!deSerializeGraphics(fondazioni, s, contesto))
        return false;
    // A root of a type that is not kept comes back as true with null, so this test is needed
    // besides the one above.
    if (!ePiano(fondazioni)) {
        qCDebug(registroFile) << "il file non contiene il piano delle fondazioni";
        delete fondazioni;
        return false;
    }
    // The cast is unchecked and rests on the test just made.
    p.fondazioni = static_cast<CustomGraphicFloor*>(fondazioni);

    qint32 piani = 0;
    if (!leggiConteggio(s, piani, minimoElemento))
        return false;
    for (qint32 i = 0; i < piani; ++i) {
        QGraphicsItem* piano = nullptr;
        if (!deSerializeGraphics(piano, s, contesto))
            return false;
        if (!ePiano(piano)) {
            qCDebug(registroFile) << "record di piano senza piano" << i;
            delete piano;
            return false;
        }
        p.piani.append(static_cast<CustomGraphicFloor*>(piano));
    }

    // The block comes last because it needs the number of floors.
    return leggiCoda(s, p) && s.status() == QDataStream::Ok;
}

namespace {

bool dentro(double v)
{
    return std::fabs(v) <= CSerialize::estensioneMassima;  // false for NaN
}

bool dentro(const QPointF& p)
{
    return dentro(p.x()) && dentro(p.y());
}

// Two opposite corners are enough: each side of the rectangle passes through one of them.
bool dentro(const QRectF& r)
{
    return dentro(r.topLeft()) && dentro(r.bottomRight());
}

// The box of the item and of each of its descendants, and the axes,
// half-widths and vertices that the scene turns into outlines only once the
// project is applied: a wall read far away has no outline yet, so its
// bounding box alone would not tell. One walk of the tree for both.
bool geometriaDentro(const QGraphicsItem* item)
{
    if (!dentro(item->sceneBoundingRect()))
        return false;
    // The end points are checked in scene coordinates, where positions of all the parents add up:
    // an axis small in itself can still lie out of range through its floor.
    if (const auto* linea = dynamic_cast<const CustomLineItem*>(item)) {
        if (!dentro(linea->mapToScene(linea->line().p1())) || !dentro(linea->mapToScene(linea->line().p2()))
            || !dentro(linea->semiLarghezza))
            return false;
    } else if (const auto* poligono = dynamic_cast<const QGraphicsPolygonItem*>(item)) {
        for (const QPointF& v : poligono->polygon())
            if (!dentro(poligono->mapToScene(v)))
                return false;
    }
    for (const QGraphicsItem* figlio : item->childItems())
        if (!geometriaDentro(figlio))
            return false;
    return true;
}

}  // namespace

bool CSerialize::entroEstensione(const QRectF& r)
{
    return dentro(r);
}

bool CSerialize::entroEstensione(const QGraphicsItem* item)
{
    // No item counts as within range.
    return !item || geometriaDentro(item);
}

namespace {

// Runs on the finished trees, still outside the scene; the scene coordinates of an item without a
// scene are those of its topmost parent's own placement.
bool estensioneAmmessa(const ProgettoLetto& p)
{
    if (!CSerialize::entroEstensione(p.foglio) || !CSerialize::entroEstensione(p.camera)
        || !CSerialize::entroEstensione(p.fondazioni))
        return false;
    for (const CustomGraphicFloor* piano : p.piani)
        if (!CSerialize::entroEstensione(piano))
            return false;
    return true;
}

}  // namespace

// The turning point between reading and replacing: up to applica everything goes into a local
// staging object, and applica runs only when both the reading and the range check have succeeded.
CSerialize::Esito CSerialize::leggiDati(const QByteArray& dati, Scene* scene)
{
    if (!scene || !scene->mainWindow)
        return Esito::NonValido;
    ProgettoLetto progetto;
    // Every floor read takes a running number; a refused file gives them back.
    const int numeroPiano = CustomGraphicFloor::numeroPiano;
    if (!leggiTutto(dati, scene, progetto) || !estensioneAmmessa(progetto)) {
        CustomGraphicFloor::numeroPiano = numeroPiano;
        return Esito::NonValido;
    }
    applica(progetto, scene);
    return Esito::Letto;
}

CSerialize::Esito CSerialize::leggiProgetto(const QString& fileName, Scene* scene)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(registroFile) << "NO:nome file" << fileName;
        return Esito::NonApribile;
    }
    qCDebug(registroFile) << "OK:nome file" << fileName;
    // Checked before the bytes are loaded; a file of exactly 1 GiB is still read.
    if (file.size() > massimoFile)
        return Esito::NonValido;
    const QByteArray dati = file.readAll();
    // A read error may leave the bytes short, and they would then look like a damaged project; it
    // is reported as a file that cannot be opened instead.
    if (file.error() != QFileDevice::NoError)
        return Esito::NonApribile;
    return leggiDati(dati, scene);
}

bool CSerialize::loadGraphics(QString fileName, Scene* scene)
{
    // Both kinds of failure become false; callers that must tell them apart use leggiProgetto.
    return leggiProgetto(fileName, scene) == Esito::Letto;
}
