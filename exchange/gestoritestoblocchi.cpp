#include <QFont>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "exchange/conversionikit.h"
#include "exchange/dbdumper.h"
#include "exchange/estensionedisegnabile.h"
#include "exchange/misuratesto.h"
#include "exchange/oddbentity.h"
#include "exchange/oddbentity_dumper.h"
#include "model/customgraphicfloor.h"

// Texts become plain simple-text items: they lay out their characters and
// nothing else, so no text of a drawing can ask for an image, a style sheet
// or any other resource, and a project file stores them as plain items.

namespace {

// Kit angles (radians, counter-clockwise) become item rotations in degrees,
// clockwise on screen.
constexpr double radiantiInGradi = -57.29577951308232;

// The drawing codes of a single-line text that stand for a character.
QString sostituisciCodici(QString t)
{
    static const struct {
        const char* codice;
        const char16_t* carattere;
    } tabella[] = {
        {"\\U+2205", u"\u00D8"}, {"%%c", u"\u00D8"}, {"%%C", u"\u00D8"},
        {"\\U+00B1", u"\u00B1"}, {"%%p", u"\u00B1"}, {"%%P", u"\u00B1"},
        {"\\U+00B0", u"\u00B0"}, {"%%d", u"\u00B0"}, {"%%D", u"\u00B0"},
    };
    for (const auto& r : tabella)
        t.replace(QLatin1String(r.codice), QString::fromUtf16(r.carattere), Qt::CaseSensitive);
    // The empty-set sign that a \U+2205 of the drawing names is drawn as
    // the diameter sign the drawings mean by it.
    t.replace(QChar(0x2205), QChar(0x00D8));
    return t;
}

// The underline and overline switches (%%u, %%o) and the percent sign
// (%%%) of a single-line text: a switch met anywhere underlines or
// overlines the whole text, which a plain text item draws in one format.
QString sostituisciInterruttori(QString t, QFont& font)
{
    t.replace(QLatin1String("%%%"), QLatin1String("\x01"));
    for (const char* c : {"%%u", "%%U"})
        if (t.contains(QLatin1String(c))) {
            font.setUnderline(true);
            t.remove(QLatin1String(c));
        }
    for (const char* c : {"%%o", "%%O"})
        if (t.contains(QLatin1String(c))) {
            font.setOverline(true);
            t.remove(QLatin1String(c));
        }
    t.replace(QChar(0x01), QLatin1Char('%'));
    return t;
}

// The transform from a simple text item's own coordinates (y down, the
// baseline at the font's ascent) to its parent's: the point `ox` along the
// baseline and `riferimento` above it lands on `ancora` (drawing units),
// the glyphs scaled by kx along the text's own axis and ky across it (ky < 0
// mirrors them across the baseline), the whole turned by `rotazione`
// (radians, counter-clockwise in the drawing).
QTransform posaTesto(double ox, double ascent, double riferimento, double kx, double ky, double rotazione,
                     const OdGePoint3d& ancora)
{
    const double c = std::cos(rotazione), s = std::sin(rotazione);
    return QTransform(1, 0, 0, -1, ox, ascent - riferimento) * QTransform(kx, 0, 0, ky, 0, 0)
           * QTransform(c, s, -s, c, 0, 0)
           * QTransform(gScale, 0, 0, -gScale, gScale * ancora.x, -gScale * ancora.y);
}

// The text an attribute definition shows: inside a block its value when it
// is constant, nothing when it is not (each insert draws its own attributes);
// outside any block, in a layout, its tag.
QString testoDefinizione(const OdDbAttributeDefinition* definizione)
{
    auto* blocco = OdDbBlockTableRecord::cast(definizione->blockId().openObject());
    if (!blocco || blocco->isLayout())
        return toQString(definizione->tag());
    if (!definizione->isConstant())
        return QString();
    return toQString(definizione->textString());
}

struct ContestoFrammenti {
    OdDbEntity* entita;
    CustomGraphicFloor* genitore;
};

// What the by-block entities of an insert's block inherit from it.
void ereditaProprieta(OdDbBlockReference* inserto)
{
    const OdCmColor colore = inserto->color();
    if (colore.isByLayer()) {
        if (auto* layer = OdDbLayerTableRecord::cast(inserto->layerId().safeOpenObject()))
            g_currentColor = layer->color();
    } else if (!colore.isByBlock()) {
        g_currentColor = colore;
    }

    OdString tipo = inserto->linetype();
    tipo.makeUpper();
    if (tipo.compare("BYLAYER") == 0) {
        auto* layer = OdDbLayerTableRecord::cast(inserto->layerId().safeOpenObject());
        auto* record = layer ? OdDbSymbolTableRecord::cast(layer->linetypeObjectId().openObject(true)) : nullptr;
        g_currentLineType = record ? record->getName() : OdString();
    } else if (tipo.compare("BYBLOCK") != 0) {
        g_currentLineType = inserto->linetype();
    }

    const OdDb::LineWeight spessore = inserto->lineWeight();
    if (spessore == OdDb::kLnWtByLayer) {
        if (auto* layer = OdDbLayerTableRecord::cast(inserto->layerId().safeOpenObject()))
            g_currentWeight = layer->lineWeight();
    } else if (spessore != OdDb::kLnWtByBlock) {
        g_currentWeight = spessore;
    }
}

class LayerDelBlocco
{
public:
    LayerDelBlocco(OdDbEntity* e, const OdDbEntity* inserto) : m_e(e), m_nome(e->m_layer), m_id(e->m_layerId)
    {
        m_attivo = e->m_layer.compare("0") == 0;
        if (m_attivo) {
            e->m_layer = inserto->m_layer;
            e->m_layerId = inserto->m_layerId;
        }
    }
    ~LayerDelBlocco()
    {
        if (m_attivo) {
            m_e->m_layer = m_nome;
            m_e->m_layerId = m_id;
        }
    }
    LayerDelBlocco(const LayerDelBlocco&) = delete;
    LayerDelBlocco& operator=(const LayerDelBlocco&) = delete;

private:
    OdDbEntity* m_e;
    OdString m_nome;
    OdDbObjectId m_id;
    bool m_attivo = false;
};

// The project file keeps each drawn item's own transform but not a group's:
// once the outermost insert is drawn, the placement of every insert above
// an item goes into the item, and the groups stay where their parents are.
// Each item is set once, whatever the depth of the inserts.
void incorpora(QGraphicsItem* gruppo)
{
    std::vector<std::pair<QGraphicsItem*, QTransform>> elementi;
    std::vector<QGraphicsItem*> gruppi{gruppo};
    for (size_t i = 0; i < gruppi.size(); ++i) {
        for (QGraphicsItem* f : gruppi[i]->childItems()) {
            if (dynamic_cast<CustomGraphicFloor*>(f))
                gruppi.push_back(f);
            else
                elementi.emplace_back(f, f->itemTransform(gruppo) * gruppo->transform());
        }
    }
    for (QGraphicsItem* g : gruppi)
        g->setTransform(QTransform());
    for (auto& [f, completa] : elementi) {
        f->setPos(0, 0);
        f->setRotation(0);
        f->setScale(1);
        f->setTransformOriginPoint(0, 0);
        f->setTransform(completa);
    }
}

}  // namespace

void OdDbText_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor* parent) const
{
    auto* testo = OdDbText::cast(entity);
    if (!testo)
        return;
    if (!testo->isVisible())
        return;
    QString t;
    if (auto* definizione = OdDbAttributeDefinition::cast(testo)) {
        if (definizione->isInvisible())
            return;
        t = testoDefinizione(definizione);
        if (t.isEmpty())
            return;
    } else {
        t = toQString(testo->textString());
    }
    t = sostituisciCodici(t);

    QString famiglia;
    bool grassetto = false, corsivo = false;
    double altezza = testo->height();
    auto* stile = OdDbTextStyleTableRecord::cast(testo->textStyle().openObject());
    if (stile) {
        famiglia = toQString(stile->m_carattere);
        grassetto = stile->m_grassetto;
        corsivo = stile->m_corsivo;
        // A text of height 0 takes its style's fixed height.
        if (!(altezza > 0.0))
            altezza = stile->m_altezza;
    }
    if (!(altezza > 0.0) || !std::isfinite(altezza))
        return;
    QFont font = carattereTesto(famiglia, grassetto, corsivo);
    t = sostituisciInterruttori(t, font);
    const QFontMetricsF metriche(font);
    const double maiuscole = altezzaMaiuscole(metriche);
    const double avanzamento = metriche.horizontalAdvance(t);
    double k = altezza / maiuscole;
    double larghezza = testo->widthFactor();
    if (!(larghezza > 0.0) || !std::isfinite(larghezza))
        larghezza = 1.0;
    double kx = k * larghezza;
    double rotazione = testo->rotation();
    double ox = 0.0, riferimento = 0.0;
    OdGePoint3d ancora = testo->position();
    const int h = testo->horizontalMode(), v = testo->verticalMode();
    const OdGePoint3d a = testo->position(), b = testo->alignmentPoint();
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    if ((h == 3 || h == 5) && l > 0.0 && avanzamento > 0.0) {
        // Aligned and fit texts run from the first point to the second:
        // aligned keeps its proportions, fit keeps its height.
        rotazione = std::atan2(b.y - a.y, b.x - a.x);
        kx = l / avanzamento;
        if (h == 3)
            k = kx / larghezza;
    } else if (h != 0 || v != 0) {
        ancora = b;
        if (h == 1 || h == 4)
            ox = -avanzamento / 2.0;
        else if (h == 2)
            ox = -avanzamento;
        if (h == 4 || v == 2)
            riferimento = maiuscole / 2.0;
        else if (v == 1)
            riferimento = -metriche.descent();
        else if (v == 3)
            riferimento = maiuscole;
    }
    const double ky = testo->m_specchiato ? -k : k;

    auto* item = new QGraphicsSimpleTextItem(t, parent);
    item->setFont(font);
    item->setTransform(posaTesto(ox, metriche.ascent(), riferimento, kx, ky, rotazione, ancora));

    QPen penna;
    setPenFromColor(entity, &penna, g_currentColor);
    // Filled glyphs only: an outline a pixel wide would blot a small text.
    item->setPen(Qt::NoPen);
    item->setBrush(QBrush(penna.color(), Qt::SolidPattern));
}

// The fragments of a multi-line text are cut by the layer's own fragmenter
// (OdDbMText::explodeFragments), which honours these codes of the contents:
//   \P paragraph break (a new line), {…} a group whose format ends with it,
//   \f and \F font (family|b1 bold|i1 italic), \H height (absolute, or
//   relative with a trailing x), \W width factor, \C colour index, \c true
//   colour, \S stacked text (drawn inline with '/'), \U+XXXX a character,
//   \~ a non-breaking space, \\ \{ \} the characters themselves, %%c %%d %%p
//   the diameter, degree and plus-minus signs, %%% the percent sign, \L \l
//   and \O \o underline and overline on and off, %%u and %%o the same as
//   switches;
// and drops these: \K \k (strike-through) and the values of \A \Q \T \p
// (alignment, slant, tracking, paragraph indents).
int getTextFrag(OdDbMTextFragment* fragment, void* context)
{
    const auto* contesto = static_cast<const ContestoFrammenti*>(context);
    if (!(fragment->capsHeight > 0.0) || !std::isfinite(fragment->capsHeight))
        return 1;
    QColor colore;
    setQColorFromColor(contesto->entita, fragment->color, colore, g_currentColor);
    QFont font = carattereTesto(toQString(fragment->fontName), fragment->bold, fragment->italic);
    font.setUnderline(fragment->underlined);
    font.setOverline(fragment->overlined);
    const QFontMetricsF metriche(font);
    const double k = fragment->capsHeight / altezzaMaiuscole(metriche);
    const double larghezza = fragment->widthFactor > 0.0 && std::isfinite(fragment->widthFactor)
                                 ? fragment->widthFactor
                                 : 1.0;

    auto* item = new QGraphicsSimpleTextItem(sostituisciCodici(toQString(fragment->text)), contesto->genitore);
    // The parent's own coordinates, as every other entity of a block: the
    // fragment follows the insert it lies in.
    const auto* mtesto = OdDbMText::cast(contesto->entita);
    const double theta = mtesto ? mtesto->rotation() : 0.0;
    const bool specchiato = mtesto && mtesto->m_specchiato;
    item->setFont(font);
    item->setTransform(
        posaTesto(0.0, metriche.ascent(), 0.0, k * larghezza, specchiato ? -k : k, theta, fragment->location));
    item->setPen(Qt::NoPen);
    item->setBrush(QBrush(colore, Qt::SolidPattern));
    return 1;
}

void OdDbMText_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor* parent) const
{
    auto* mtesto = OdDbMText::cast(entity);
    if (!mtesto || !mtesto->isVisible() || mtesto->contents().isEmpty())
        return;
    ContestoFrammenti contesto{entity, parent};
    mtesto->explodeFragments(getTextFrag, &contesto, nullptr);
}

void OdDbBlockReference_Dumper::dump(OdDbEntity* entity, int level, CustomGraphicFloor* parent) const
{
    auto* inserto = OdDbBlockReference::cast(entity);
    if (!inserto)
        return;
    auto* blocco = OdDbBlockTableRecord::cast(inserto->blockTableRecord().openObject());
    if (!blocco)
        return;
    const int idBlocco = blocco->objectId().indice();
    auto& aperti = g_limiti.blocchiAperti;
    if (std::find(aperti.begin(), aperti.end(), idBlocco) != aperti.end()
        || int(aperti.size()) >= LimitiImportazione::massimaProfondita) {
        ++g_limiti.tralasciati;
        return;
    }
    if (!g_limiti.prendi())
        return;

    // What the insert's block inherits holds for this insert only: the
    // entities after it in an enclosing block inherit from their own insert.
    const OdCmColor coloreEsterno = g_currentColor;
    const OdString tipoEsterno = g_currentLineType;
    const int spessoreEsterno = g_currentWeight;
    ereditaProprieta(inserto);

    auto* gruppo = new CustomGraphicFloor(parent);
    const OdGePoint3d p = inserto->position();
    const OdGePoint3d b = blocco->origin();
    const OdGePoint3d s = inserto->scaleFactors();
    QTransform matrice;
    matrice.translate(p.x * gScale, -p.y * gScale);
    matrice.rotate(inserto->rotation() * radiantiInGradi);
    matrice.scale(s.x, s.y);
    matrice.translate(-b.x * gScale, b.y * gScale);
    gruppo->setTransform(matrice);

    aperti.push_back(idBlocco);
    for (const OdDbObjectId& id : blocco->entita()) {
        auto* e = OdDbEntity::cast(id.openObject());
        if (!e)
            continue;
        // An entity of the block on layer "0" takes the insert's layer, for
        // its by-layer properties and for being shown: the block's entity
        // is shared by every insert, so its own layer is put back after.
        LayerDelBlocco layerDelBlocco(e, inserto);
        if (!entitaMostrata(e))
            continue;
        if (!EstensioneDisegnabile::entro(e, gruppo)) {
            ++g_nonDisegnati.nonValide;
            continue;
        }
        auto* gestore = dynamic_cast<OdDbEntity_Dumper*>(e->queryX(OdDbEntity_Dumper::desc()));
        // A nested insert takes from the budget itself, one copy at a time.
        if (OdDbBlockReference::cast(e)) {
            if (gestore)
                gestore->dump(e, level, gruppo);
            ++level;
            continue;
        }
        if (!g_limiti.prendi())
            break;
        AvanzamentoImport::passo();
        if (gestore)
            gestore->dump(e, level, gruppo);
    }
    aperti.pop_back();
    if (aperti.empty())
        incorpora(gruppo);

    // The insert's own attributes stand where the drawing put them, in the
    // coordinates the insert itself lies in, with their own properties.
    g_currentColor = coloreEsterno;
    g_currentLineType = tipoEsterno;
    g_currentWeight = spessoreEsterno;
    for (const OdDbObjectId& id : inserto->attributi()) {
        auto* attributo = OdDbAttribute::cast(id.openObject());
        if (!attributo || attributo->isInvisible() || !entitaMostrata(attributo))
            continue;
        if (!EstensioneDisegnabile::entro(attributo, parent)) {
            ++g_nonDisegnati.nonValide;
            continue;
        }
        if (auto* gestore = dynamic_cast<OdDbEntity_Dumper*>(attributo->queryX(OdDbEntity_Dumper::desc())))
            gestore->dump(attributo, level, parent);
    }
}

void OdDbMInsertBlock_Dumper::dump(OdDbEntity* entity, int level, CustomGraphicFloor* parent) const
{
    auto* m = OdDbMInsertBlock::cast(entity);
    if (!m)
        return;
    // The rows and columns step along the insert's own turned axes; each
    // copy is an insert of its own, within the import's budget.
    const double c = std::cos(m->rotation()), s = std::sin(m->rotation());
    OdDbBlockReference copia;
    copia.m_layer = m->m_layer;
    copia.m_layerId = m->m_layerId;
    copia.m_colore = m->m_colore;
    copia.m_tipoLinea = m->m_tipoLinea;
    copia.m_spessore = m->m_spessore;
    copia.m_visibile = m->m_visibile;
    copia.m_bloccoProprietario = m->m_bloccoProprietario;
    copia.m_blocco = m->m_blocco;
    copia.m_scala = m->m_scala;
    copia.m_rotazione = m->m_rotazione;
    const OdDbBlockReference_Dumper inserto;
    // Copies that take nothing from the budget (a block inside itself) are
    // bounded by it all the same.
    qint64 copie = 0;
    for (int riga = 0; riga < m->m_righe && !g_limiti.esaurito; ++riga)
        for (int colonna = 0; colonna < m->m_colonne && !g_limiti.esaurito; ++colonna) {
            const double dx = colonna * m->m_passoColonne, dy = riga * m->m_passoRighe;
            copia.m_posizione = {m->m_posizione.x + dx * c - dy * s, m->m_posizione.y + dx * s + dy * c, 0.0};
            if (++copie > g_limiti.massimo)
                return;
            inserto.dump(&copia, level, parent);
        }
}
