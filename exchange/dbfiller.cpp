/*
 * Turns the plan's model into records and entities of a drawing database. fillDatabase drives the
 * work: it sets the extents and the unit, makes the line type and the text style, then fills model
 * space with the grid, the foundation strips and the floors. Tables come before the entities that
 * use them, because an entity copies the name or the id of its layer and style. Objects are handed
 * to the database, which returns the id that is then listed in the owning table or block. Outlines
 * and texts have their y negated, since the scene's y grows downward and the drawing's upward.
 */
#include "exchange/dbfiller.h"

#include <QDebug>
#include <QGraphicsTextItem>
#include <QSet>
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/mainwindow.h"
#include "exchange/misuratesto.h"
#include "exchange/scritturadxf.h"
#include "model/cancellabile.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/gridrect.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "model/registro.h"

namespace {

// The callers use the result without a null check, so the id must be that of a symbol table.
OdDbSymbolTable* tabella(const OdDbObjectId& id)
{
    return OdDbSymbolTable::cast(id.safeOpenObject());
}

// The plain pointer is taken before the move, because the database takes over the object while
// callers such as addTextEnt still fill it in. The block lists the ids in the order of the calls.
template <class E>
E* aggiungiEntita(OdDbDatabase* db, OdDbBlockTableRecord* blocco, std::unique_ptr<E> e)
{
    E* x = e.get();
    x->m_proprietario = blocco->objectId();
    blocco->m_entita.push_back(db->aggiungi(std::move(e)));
    return x;
}

// Sets name and id together so that the two cannot disagree. An id that opens to no layer record
// leaves the entity's layer as it was.
void suLayer(OdDbEntity& e, const OdDbObjectId& layer)
{
    if (const auto* l = OdDbLayerTableRecord::cast(layer.openObject())) {
        e.m_layer = l->getName();
        e.m_layerId = layer;
    }
}

OdCmColor rgb(quint8 r, quint8 g, quint8 b)
{
    OdCmColor c;
    c.setRGB(r, g, b);
    return c;
}

// The scene outline as drawing points: y turned upward.
std::vector<OdGePoint3d> punti(const QPolygonF& scena)
{
    std::vector<OdGePoint3d> r;
    r.reserve(size_t(scena.size()));
    for (const QPointF& p : scena)
        r.push_back({p.x(), -p.y(), 0.0});
    return r;
}

// The centre of the bounding box, not of the area: for an L-shaped outline it can lie outside the
// shape.
OdGePoint3d centro(const QPolygonF& scena)
{
    const QPointF c = scena.boundingRect().center();
    return {c.x(), -c.y(), 0.0};
}

// The layer names of the floors: valid, unique (without regard to case, as
// drawings compare them) and none of the names the drawing keeps for itself.
QString nomeLibero(const QString& nome, QSet<QString>& usati)
{
    const QString base = ScritturaDxf::nomeValido(nome);
    QString r = base;
    // The number is added to the base each time, not to the last attempt: with "Piano" taken,
    // "PIANO" becomes "PIANO_2" and the next one "PIANO_3", if the names are valid as they stand.
    for (int n = 2; usati.contains(r.toUpper()); ++n)
        r = QStringLiteral("%1_%2").arg(base).arg(n);
    usati.insert(r.toUpper());
    return r;
}

}  // namespace

// Makes the record with its name and description only; a dash pattern is for the caller to add
// through the returned id, as addLinetypes does. No earlier record of the same name is looked for.
OdDbObjectId DbFiller::addLinetype(OdDbDatabase* db, const OdString& nome, const OdString& commenti)
{
    OdDbSymbolTable* t = tabella(db->getLinetypeTableId());
    auto r = std::make_unique<OdDbLinetypeTableRecord>();
    r->m_nome = nome;
    r->m_proprietario = t->objectId();
    OdDbLinetypeTableRecord* x = r.get();
    const OdDbObjectId id = db->aggiungi(std::move(r));
    t->m_record.push_back(id);
    x->m_descrizione = commenti;
    return id;
}

OdDbObjectId DbFiller::addLinetypes(OdDbDatabase* db)
{
    const OdDbObjectId id = addLinetype(db, OdString("DASHED"),
                                        OdString("__ __ __ __ __ __ __ __ __ __ __ __ __  "));
    auto* x = OdDbLinetypeTableRecord::cast(id.safeOpenObject());
    // One repeat of the pattern is a dash of 20 and a gap of 20, the negative entry being the gap.
    // The pattern length is the sum of both without sign, 40, and has to follow any change of the
    // dashes.
    x->m_lunghezzaSchema = 40.0;
    x->m_trattini = {20.0, -20.0};
    return id;
}

OdDbObjectId DbFiller::addLayer(OdDbDatabase* db, const OdString& nome, short colore, const OdString& tipoLinea)
{
    OdDbSymbolTable* t = tabella(db->getLayerTableId());
    auto r = std::make_unique<OdDbLayerTableRecord>();
    r->m_nome = nome;
    r->m_colore.setColorIndex(colore);
    // The line type is looked up by name, so it must be in its table before the layer is made.
    r->m_tipoLinea = tabella(db->getLinetypeTableId())->getAt(tipoLinea);
    r->m_proprietario = t->objectId();
    const OdDbObjectId id = db->aggiungi(std::move(r));
    t->m_record.push_back(id);
    return id;
}

OdDbObjectId DbFiller::addStyle(OdDbDatabase* db, const OdString& nome, double altezza, double larghezza,
                                double altezzaPrecedente, double /*obliquo*/, const OdString& font, bool forma,
                                const OdString& carattere, bool, bool, int, int)
{
    OdDbSymbolTable* t = tabella(db->getTextStyleTableId());
    auto r = std::make_unique<OdDbTextStyleTableRecord>();
    r->m_nome = nome;
    r->m_proprietario = t->objectId();
    OdDbTextStyleTableRecord* x = r.get();
    const OdDbObjectId id = db->aggiungi(std::move(r));
    t->m_record.push_back(id);
    // A height of 0 means that the style fixes none, so each text brings its own, as the names and
    // the free texts do.
    x->m_altezza = altezza;
    x->m_larghezza = larghezza;
    x->m_altezzaPrecedente = forma ? 22.45 : altezzaPrecedente;
    x->m_font = font;
    x->m_carattere = carattere;
    return id;
}

// Adds a single-line text to the block. It enters the database first and is completed through the
// pointer that aggiungiEntita returns.
OdDbObjectId DbFiller::addTextEnt(OdDbBlockTableRecord* blocco, const OdGePoint3d& posizione,
                                  const OdGePoint3d& allineamento, const OdString& testo, double altezza,
                                  int orizzontale, int verticale, const OdDbObjectId& layer,
                                  const OdDbObjectId& stile, const OdCmColor* colore)
{
    // The database is reached through the block's id, so the block must already belong to one.
    auto* db = const_cast<OdDbDatabase*>(blocco->objectId().database());
    auto* x = aggiungiEntita(db, blocco, std::make_unique<OdDbText>());
    x->m_posizione = posizione;
    x->m_allineamento = allineamento;
    x->m_altezza = altezza;
    x->m_larghezza = 1.0;
    x->m_testo = testo;
    x->m_modoOrizzontale = orizzontale;
    x->m_modoVerticale = verticale;
    // With a null colour the text keeps the one a new entity starts with.
    if (colore)
        x->m_colore = *colore;
    if (const auto* s = OdDbTextStyleTableRecord::cast(stile.openObject())) {
        x->m_stile = s->getName();
        x->m_stileId = stile;
    }
    suLayer(*x, layer);
    return x->objectId();
}

QString DbFiller::contenutoMText(const QString& testo)
{
    QString r;
    // Room for a few escapes; the string still grows if there are more.
    r.reserve(testo.size() + 8);
    for (int k = 0; k < testo.size(); ++k) {
        const QChar c = testo.at(k);
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            r += QLatin1Char('\\');
            r += c;
        } else if (c == QLatin1Char('\r')) {
            // A carriage return with its line feed is one break: "a\r\nb" gives "a\Pb". Without
            // the skip the line feed would add a second, empty paragraph.
            r += QLatin1String("\\P");
            if (k + 1 < testo.size() && testo.at(k + 1) == QLatin1Char('\n'))
                ++k;
        } else if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            // Qt documents mark their breaks with these two separators internally, so they count
            // like a line feed.
            r += QLatin1String("\\P");
        } else {
            r += c;
        }
    }
    return r;
}

// Lays out a two-line probe with the item's font, margin and width and reads the baselines from
// it. The item's own text would not do, as it may have a single line and so no spacing to measure.
DbFiller::PrimaRiga DbFiller::primaRiga(const QGraphicsTextItem& item)
{
    QTextDocument d;
    d.setDefaultFont(item.font());
    // The margin shifts the first line right and down, so the probe needs the same one for its
    // coordinates to hold in the item.
    d.setDocumentMargin(item.document()->documentMargin());
    d.setTextWidth(item.textWidth());
    d.setPlainText(QStringLiteral("X\nX"));
    d.documentLayout()->documentSize();  // lays out every block now
    PrimaRiga r;
    // The capital's outline, not the font's hinted metric: the plan scales
    // the outlines, and the metric rounds to whole pixels at the font's size.
    const QFontMetricsF metriche(item.font());
    QPainterPath maiuscola;
    maiuscola.addText(0.0, 0.0, item.font(), QStringLiteral("H"));
    r.maiuscole = maiuscola.boundingRect().height();
    // A font that yields no outline for the letter leaves an empty path of height 0; the metrics
    // then stand in. Written as a negation, the test catches NaN as well.
    if (!(r.maiuscole > 0.0))
        r.maiuscole = altezzaMaiuscole(metriche);
    const QTextBlock blocco = d.begin();
    const QTextLayout* layout = blocco.layout();
    if (!layout || layout->lineCount() < 1) {
        // Without a laid-out line the baseline is worked out from margin and ascent, and the
        // spacing factor keeps its default of 1.
        r.origine = QPointF(d.documentMargin(), d.documentMargin() + metriche.ascent());
        return r;
    }
    const QTextLine linea = layout->lineAt(0);
    // A line's position is relative to its block, so the block's corner is added; the ascent then
    // leads from the top of the line down to its baseline.
    const QPointF inizio = d.documentLayout()->blockBoundingRect(blocco).topLeft() + linea.position();
    r.origine = QPointF(inizio.x(), inizio.y() + linea.ascent());
    // The drawing spaces lines 5/3 of the capitals' height apart, times its
    // factor: the factor that gives back the plan's own spacing.
    const QTextBlock seconda = blocco.next();
    if (seconda.isValid() && seconda.layout() && seconda.layout()->lineCount() > 0 && r.maiuscole > 0.0) {
        const double y = d.documentLayout()->blockBoundingRect(seconda).top() + seconda.layout()->lineAt(0).y()
                         + seconda.layout()->lineAt(0).ascent();
        // With capitals 9 high and baselines 18 apart the factor is 18 / (5/3 * 9) = 1.2.
        const double fattore = (y - r.origine.y()) / (5.0 / 3.0 * r.maiuscole);
        // A multi-line text accepts spacing factors from 0.25 to 4 only.
        if (std::isfinite(fattore))
            r.fattoreInterlinea = std::clamp(fattore, 0.25, 4.0);
    }
    return r;
}

// Expects a new drawing: line type, style and layers are added without a search for earlier ones.
// A window without a sheet gives zero extents and no grid, and one without a foundation plane
// simply has no strips.
void DbFiller::fillDatabase(OdDbDatabase* db, MainWindow* w)
{
    qCDebug(registroDxf) << "Populating the database...";
    std::fflush(stdout);

    const QRectF foglio = w->foglio ? w->foglio->rect() : QRectF();
    const double x = foglio.x(), y = foglio.y(), larghezza = foglio.width(), altezza = foglio.height();
    // Negating y swaps the sheet's lower and upper edge: a sheet from y = -100 with height 300
    // reaches from -200 to 100 in the drawing.
    db->m_extMin = {x, -(y + altezza), 0.0};
    db->m_extMax = {x + larghezza, -y, 0.0};
    // Scene units are centimetres: a drawing that says so re-imports at its size.
    db->m_insUnits = 5;

    const OdDbObjectId tratteggiata = addLinetypes(db);
    const OdDbObjectId stile = addStyle(db, OdString("OdaTtfStyle"), 0.0, 1.0, 0.2, 0.0, OdString("VERDANA.TTF"),
                                        false, OdString("Verdana"), false, false, 0, 34);
    auto* ms = OdDbBlockTableRecord::cast(tabella(db->getBlockTableId())->getAt(OdString("*Model_Space")).safeOpenObject());

    const OdCmColor rosso = rgb(200, 0, 0), blu = rgb(0, 0, 200), verde = rgb(0, 200, 0);
    // Colour index 0 is "by block": the entity takes the colour of the block reference that shows
    // it.
    OdCmColor perBlocco;
    perBlocco.setColorIndex(0);

    // Grid. A step under 1 cm, a sheet beyond the plan's range or a grid
    // denser than the plan draws writes none here, as the plan shows none;
    // every value is then within the range of the integers it is cut to.
    const double s = w->foglio ? w->foglio->intervallo : 0.0;
    const double m = CSerialize::estensioneMassima;
    const auto entro = [m](double v) { return std::fabs(v) <= m; };  // false for NaN
    // The conditions run from left to right, so the divisions are reached only with a step of at
    // least 1. A sheet of 5000 by 3000 with step 50 counts 100 + 60 = 160 against the limit.
    const bool grigliaDisegnabile = s >= 1.0 && entro(s) && entro(x) && entro(y + altezza) && entro(larghezza)
                                    && entro(altezza)
                                    && std::fabs(larghezza / s) + std::fabs(altezza / s) <= massimoLineeGriglia;
    // The whole-number step serves the two remainders only; the lines themselves are spaced by s.
    const long long passo = grigliaDisegnabile ? (long long)(s) : 0;
    if (passo >= 1) {
        const long long r1 = (long long)(x) % passo;
        const long long r2 = (long long)(y + altezza) % passo;
        const OdString nomeTipo = OdDbSymbolTableRecord::cast(tratteggiata.safeOpenObject())->getName();
        auto linea = [&](OdGePoint3d a, OdGePoint3d b) {
            auto l = std::make_unique<OdDbLine>();
            l->m_inizio = a;
            l->m_fine = b;
            l->m_tipoLinea = nomeTipo;
            l->m_colore = rosso;
            // Line weights are in hundredths of a millimetre: 5 is 0.05 mm, and the 13, 18 and 20
            // used further down are 0.13, 0.18 and 0.20 mm.
            l->m_spessore = OdDb::LineWeight(5);
            aggiungiEntita(db, ms, std::move(l));
        };
        // The loop includes n, so a width of 5000 with step 50 gives 101 lines.
        const long long n = (long long)(larghezza / s);
        for (long long i = 0; i <= n; ++i)
            linea({double(i) * s - double(r1), 0.0, 0.0}, {double(i) * s - double(r1), altezza, 0.0});
        // This m is a count of steps and hides the range limit of the same name until the block
        // ends.
        const long long m = (long long)(altezza / s);
        for (long long j = 0; j <= m; ++j)
            linea({0.0, double(j) * s + double(r2), 0.0}, {larghezza, double(j) * s + double(r2), 0.0});
    }

    // The closed flag joins the last vertex to the first, and no closing point is added here. The
    // layer is set before the hand-over, since p is empty after the move.
    auto polilinea = [&](const std::vector<OdGePoint3d>& vertici, const OdCmColor& colore, int spessore,
                         const OdDbObjectId& layer) {
        auto p = std::make_unique<OdDbPolyline>();
        p->m_chiusa = true;
        p->m_spessore = OdDb::LineWeight(spessore);
        p->m_colore = colore;
        for (const OdGePoint3d& v : vertici)
            p->m_vertici.push_back({v, 0.0});
        suLayer(*p, layer);
        aggiungiEntita(db, ms, std::move(p));
    };
    // The hatch gets its own copy of the vertices as its single ring and names a predefined
    // pattern, so no pattern lines are built here.
    auto tratteggio = [&](const std::vector<OdGePoint3d>& vertici, const OdCmColor& colore, const char* schema,
                          double scala, double angolo, const OdDbObjectId& layer) {
        auto h = std::make_unique<OdDbHatch>();
        h->m_colore = colore;
        h->m_schema = OdString(schema);
        h->m_tipoSchema = OdDbHatch::kPreDefined;
        h->m_scala = scala;
        h->m_angolo = angolo;
        h->m_associativo = true;
        h->m_anelli.push_back(vertici);
        suLayer(*h, layer);
        aggiungiEntita(db, ms, std::move(h));
    };
    // An unnamed element gets no text: an empty one only clutters the drawing.
    auto nome = [&](const QPolygonF& contorno, const QString& testo, const OdDbObjectId& layer) {
        if (testo.trimmed().isEmpty())
            return;
        const OdGePoint3d c = centro(contorno);
        // Horizontal mode 0 is left and vertical mode 3 is top, so the text starts at the centre
        // and hangs below it. With a vertical mode other than 0 the alignment point places the
        // text, hence the same point is passed twice. The height of 30 is 30 cm.
        addTextEnt(ms, c, c, OdString::daQString(testo), 30.0, 0, 3, layer, stile, &rosso);
    };

    // Reserved in capitals, as nomeLibero compares them: a floor called "fondazioni" becomes
    // "fondazioni_2" instead of sharing the foundations' layer.
    QSet<QString> usati{QStringLiteral("0"), QStringLiteral("FONDAZIONI")};
    const OdDbObjectId fondazioni = addLayer(db, OdString("Fondazioni"), 7, OdString("CONTINUOUS"));
    if (w->pianoFondazioni)
        for (QGraphicsItem* figlio : w->pianoFondazioni->childItems()) {
            // The type test must come before the static_cast below, which checks nothing by
            // itself.
            if (figlio->type() != tipoDi(TipoElemento::Tfondrec) || eCancellato(figlio))
                continue;
            auto* f = static_cast<Tsetto*>(figlio);
            const QPolygonF contorno = f->mapToScene(f->selectionPolygon);
            polilinea(punti(contorno), perBlocco, 20, fondazioni);
            nome(contorno, f->nome, fondazioni);
        }

    for (CustomGraphicFloor* piano : w->piani) {
        // Floors are skipped before their layer is made, so a deleted or empty one leaves no layer
        // behind and takes up no name.
        if (!piano || piano->cancellato || piano->NumOfElements() <= 0)
            continue;
        qCDebug(registroDxf).noquote() << piano->nome;
        const OdDbObjectId layer = addLayer(db, OdString::daQString(nomeLibero(piano->nome, usati)), 5,
                                            OdString("CONTINUOUS"));
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (figlio->type() == tipoDi(TipoElemento::Tsetto) && !eCancellato(figlio)) {
                auto* setto = static_cast<Tsetto*>(figlio);
                const QPolygonF contorno = setto->mapToScene(setto->selectionPolygon);
                const std::vector<OdGePoint3d> vertici = punti(contorno);
                polilinea(vertici, blu, 18, layer);
                tratteggio(vertici, blu, "ANGLE", 10.0, 0.5, layer);
                nome(contorno, setto->nome, layer);
                // Load polygons are children of their wall, so those of a deleted wall are left
                // out with it.
                for (QGraphicsItem* sotto : setto->childItems()) {
                    if (sotto->type() != tipoDi(TipoElemento::TPolCar) || eCancellato(sotto))
                        continue;
                    auto* carico = static_cast<TPolCar*>(sotto);
                    const QPolygonF poligono = carico->mapToScene(carico->polygon());
                    const std::vector<OdGePoint3d> vc = punti(poligono);
                    polilinea(vc, verde, 13, layer);
                    tratteggio(vc, verde, "ANSI31", 100.0, 0.0, layer);
                    nome(poligono, carico->nome, layer);
                }
            } else if (figlio->type() == QGraphicsTextItem::Type) {
                auto* testo = static_cast<QGraphicsTextItem*>(figlio);
                // A free text the user deleted is only hidden: its own flag
                // tells, whatever the floor's display.
                if (!testo->isVisibleTo(piano) || testo->toPlainText().isEmpty())
                    continue;
                auto m = std::make_unique<OdDbMText>();
                // The drawing's text height is a capital's, and the text
                // hangs its first line's capitals from its top-left point:
                // the line box's height would come back larger by its
                // ascent, descent and margins.
                const PrimaRiga riga = primaRiga(*testo);
                const QTransform t = testo->transform();
                // From the baseline up by one capital, which is a subtraction because the item's y
                // grows downward. Mapping after the shift lets a turned or scaled text move along
                // its own axes.
                const QPointF alto = testo->mapToParent(riga.origine - QPointF(0.0, riga.maiuscole));
                m->m_posizione = {alto.x(), -alto.y(), 0.0};
                // Attachment 1 is the top left corner, which is the point just computed.
                m->m_attacco = 1;
                m->m_testo = OdString::daQString(contenutoMText(testo->toPlainText()));
                // The length of the matrix's first row is the scale: a turn of 30 degrees with
                // factor 2 has the row (1.732, 1), whose length is 2.
                m->m_altezza = riga.maiuscole * std::hypot(t.m11(), t.m12());
                m->m_fattoreInterlinea = riga.fattoreInterlinea;
                // The two factors turn radians into degrees and back with the sign reversed,
                // because the flipped y reverses the sense of rotation: a scene turn of 30 degrees
                // becomes -0.5236 radians.
                m->m_rotazione = std::atan2(t.m12(), t.m11()) * 57.29577951308232 * -0.017453292519943295;
                if (const auto* st = OdDbTextStyleTableRecord::cast(stile.openObject())) {
                    m->m_stile = st->getName();
                    m->m_stileId = stile;
                }
                m->m_colore = perBlocco;
                suLayer(*m, layer);
                aggiungiEntita(db, ms, std::move(m));
            }
        }
    }

    qCDebug(registroDxf) << "End Populating";
    std::fflush(stdout);
}
