/*
 * Translates a drawing entity's linetype, colour and lineweight into Qt pen settings, and drawing
 * strings into QString. Each entity-based setter looks at the entity's own value first, goes to
 * its layer when that value says by-layer, and to the inherited argument when it says by-block. An
 * inherited by-layer value leads back to the entity's own layer. The functions keep no state
 * between calls, and the pen setters change only the attributes they handle, so a caller combines
 * them on one pen.
 */
#include "exchange/conversionikit.h"

#include <QPen>

#include "exchange/oddbentity.h"

// Text ends at the first zero character or at the string's size, whichever comes first, so
// anything after an embedded zero is dropped.
QString toQString(const OdString& s)
{
    size_t n = 0;
    while (n < s.size() && s[n] != 0)
        ++n;
    return QString::fromUcs4(s.data(), int(n));
}

// Matches whole names, not prefixes: "DASHED" gives dashes, while "DASHED2" is in no table and
// gives a solid line.
void setPenLine(QPen* pen, OdString nome)
{
    static const char* const tratteggio[] = {"HIDDEN", "NASCOSTA", "PHANTOM", "FANTASMA", "FANTASMA2",
                                             "FANTASMAX2", "DASHED", "DASH1", "DASH2", "DASH3",
                                             "TRATTEGGIATA", "TRATTEGGIATA2", "TRATTEGGIATAX2"};
    static const char* const punti[] = {"DASHDOT", "DOTTED", "PUNTOLINEA", "TRATTOPUNTO", "TRATTOPUNTO2",
                                        "TRATTOPUNTOX2", "PUNTO", "PUNTO2", "PUNTOX2"};
    static const char* const trattoPunto[] = {"DIVIDI", "DIVIDI2", "DIVIDIX2", "DIVIDE", "DIVIDE2", "DIVIDEX2"};
    for (const char* n : tratteggio)
        if (nome.compare(n) == 0)
            return pen->setStyle(Qt::DashLine);
    for (const char* n : punti)
        if (nome.compare(n) == 0)
            return pen->setStyle(Qt::DotLine);
    for (const char* n : trattoPunto)
        if (nome.compare(n) == 0)
            return pen->setStyle(Qt::DashDotLine);
    // Reached by unlisted and empty names alike; setting the style explicitly also clears one left
    // on a reused pen.
    pen->setStyle(Qt::SolidLine);
}

namespace {

// The layer of an entity, or null when the drawing's layer table lacks it:
// such an entity then takes black, a solid line and the default width.
OdDbLayerTableRecord* layerDi(OdDbEntity* entity)
{
    return OdDbLayerTableRecord::cast(entity->layerId().openObject());
}

// An empty result, for a missing layer or linetype record, makes setPenLine choose a solid line.
OdString tipoLineaDelLayer(OdDbEntity* entity)
{
    OdDbLayerTableRecord* layer = layerDi(entity);
    if (!layer)
        return OdString();
    auto* record = OdDbSymbolTableRecord::cast(layer->linetypeObjectId().openObject(true));
    return record ? record->getName() : OdString();
}

// By-layer and by-block colours come out black here, so they must be resolved beforehand, as
// risolvi does.
QColor rgb(const OdCmColor& c)
{
    if (c.isByACI()) {
        const int i = c.colorIndex();
        // An index outside the palette draws black.
        if (i < 0 || i > 255)
            return QColor(0, 0, 0);
        return QColor(OdCmEntityColor::mLUT[i][0], OdCmEntityColor::mLUT[i][1], OdCmEntityColor::mLUT[i][2]);
    }
    if (c.isByColor())
        return QColor(c.red(), c.green(), c.blue());
    return QColor(0, 0, 0);
}

QColor coloreDelLayer(OdDbEntity* entity)
{
    OdDbLayerTableRecord* layer = layerDi(entity);
    return layer ? rgb(layer->color()) : QColor(0, 0, 0);
}

QColor risolvi(OdDbEntity* entity, const OdCmEntityColor& colore, const OdCmColor& ereditato)
{
    QColor r;
    if (colore.isByLayer()) {
        r = coloreDelLayer(entity);
    } else if (colore.isByBlock()) {
        // No further insert level is available to ask, so by-block inherited from by-block settles
        // on black.
        if (ereditato.isByBlock())
            r = QColor(0, 0, 0);
        else if (ereditato.isByLayer())
            r = coloreDelLayer(entity);
        else
            r = rgb(ereditato);
    } else if (colore.isByColor() || colore.isByACI()) {
        r = rgb(colore);
    } else {
        r = QColor(0, 0, 0);
    }
    // White would vanish on the white sheet.
    if (r == QColor(255, 255, 255))
        r = QColor(0, 0, 0);
    return r;
}

void larghezzaDelLayer(OdDbEntity* entity, QPen* pen)
{
    OdDbLayerTableRecord* layer = layerDi(entity);
    const int w = layer ? layer->lineWeight() : OdDb::kLnWtByLwDefault;
    // Negative weights are markers rather than widths, so they must not reach the division below.
    if (w == OdDb::kLnWtByLwDefault || w < 0)
        pen->setWidthF(1.0);
    else
        pen->setWidthF(w / 10.0);
}

}  // namespace

// Names are uppercased before comparison: a "ByBlock" entity inheriting "dashed" looks up "DASHED"
// and gets Qt::DashLine.
void setPenFromLinetype(OdDbEntity* entity, QPen* pen, OdString ereditato)
{
    OdString nome = entity->linetype();
    nome.makeUpper();
    if (nome.compare("BYLAYER") == 0)
        return setPenLine(pen, tipoLineaDelLayer(entity));
    if (nome.compare("BYBLOCK") == 0) {
        ereditato.makeUpper();
        if (ereditato.compare("BYBLOCK") == 0)
            return pen->setStyle(Qt::SolidLine);
        if (ereditato.compare("BYLAYER") == 0)
            return setPenLine(pen, tipoLineaDelLayer(entity));
        return setPenLine(pen, ereditato);
    }
    setPenLine(pen, nome);
}

// Unlike setPenFromColor, this leaves white as white and consults no layer.
void setPenColor(QPen* pen, OdCmColor colore)
{
    pen->setColor(rgb(colore));
}

void setQColor(QColor& risultato, OdCmColor colore)
{
    risultato = rgb(colore);
}

void setPenFromColor(OdDbEntity* entity, QPen* pen, OdCmColor ereditato)
{
    pen->setColor(risolvi(entity, entity->entityColor(), ereditato));
    pen->setCapStyle(Qt::RoundCap);
    // A cosmetic pen keeps its width on screen at every zoom.
    pen->setCosmetic(true);
}

// The entity serves only to find the layer; the colour resolved is the one passed in, which may
// differ from the entity's own.
void setQColorFromColor(OdDbEntity* entity, OdCmEntityColor colore, QColor& risultato, OdCmColor ereditato)
{
    risultato = risolvi(entity, colore, ereditato);
}

// Explicit weights are divided by ten: 50 gives a width of 5.0, and a by-block entity inheriting
// 25 gets 2.5.
void setPenFromLineWeight(OdDbEntity* entity, QPen* pen, OdDb::LineWeight ereditato)
{
    const int w = entity->lineWeight();
    if (w == OdDb::kLnWtByLwDefault)
        return pen->setWidthF(1.0);
    if (w == OdDb::kLnWtByLayer)
        return larghezzaDelLayer(entity, pen);
    if (w == OdDb::kLnWtByBlock) {
        if (ereditato == OdDb::kLnWtByLwDefault)
            return pen->setWidthF(1.0);
        if (ereditato == OdDb::kLnWtByLayer)
            return larghezzaDelLayer(entity, pen);
        if (ereditato == OdDb::kLnWtByBlock)
            return pen->setWidth(1);
        return pen->setWidthF(ereditato / 10.0);
    }
    pen->setWidthF(w / 10.0);
}
