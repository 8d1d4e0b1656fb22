#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QPen>
#include <QProgressBar>
#include <QStatusBar>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "app/mainwindow.h"
#include "exchange/conversionikit.h"
#include "exchange/dbdumper.h"
#include "exchange/oddbentity.h"
#include "exchange/oddbentity_dumper.h"
#include "model/customgraphicfloor.h"
#include "model/registro.h"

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
    return t;
}

// A point size the font takes: zero, negative or non-finite sizes leave the
// framework's default.
void impostaPunti(QFont& font, double punti)
{
    if (std::isfinite(punti) && punti > 0.0)
        font.setPointSizeF(punti);
}

QFont carattere(const QString& famiglia, bool grassetto, bool corsivo, double punti)
{
    QFont font(famiglia, -1, -1, false);
    if (grassetto)
        font.setWeight(QFont::Bold);
    if (corsivo)
        font.setItalic(true);
    impostaPunti(font, punti);
    return font;
}

// The text an attribute definition shows: the next queued attribute text for
// a variable one, its value or its tag for a constant one.
QString testoDefinizione(const OdDbAttributeDefinition* definizione)
{
    const OdDbObjectId bloccoId = definizione->blockId();
    auto* blocco = OdDbBlockTableRecord::cast(bloccoId.openObject());
    if (bloccoId.isNull() || !blocco)
        return QStringLiteral("????");
    const bool layout = blocco->isLayout();
    qCDebug(registroDxf) << "isLayout==" << (layout ? "true" : "false");
    if (!definizione->isConstant()) {
        if (!g_attributeText.empty()) {
            const OdString t = g_attributeText.front();
            g_attributeText.erase(g_attributeText.begin());
            return toQString(t);
        }
        return toQString(definizione->tag());
    }
    return toQString(layout ? definizione->tag() : definizione->textString());
}

struct ContestoFrammenti {
    OdDbEntity* entita;
    CustomGraphicFloor* genitore;
};

// The document window of an import, as the parent object of the scene.
MainWindow* finestraDi(QGraphicsItem* item)
{
    QGraphicsScene* scena = item ? item->scene() : nullptr;
    return scena ? qobject_cast<MainWindow*>(scena->parent()) : nullptr;
}

// The builder's progress step for an entity inside a block: whole
// percentages of the bar's maximum, events processed only when the shown
// percentage changes. Without the builder's widgets nothing is shown.
void passoAvanzamento(MainWindow* finestra)
{
    if (!finestra || !finestra->statusBar())
        return;
    auto* barra = finestra->statusBar()->findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    auto* etichetta = finestra->statusBar()->findChild<QLabel*>(QStringLiteral("StatusLabel"));
    if (!barra || !etichetta || barra->maximum() <= 0)
        return;
    const int m = barra->maximum();
    const int nuovo = int(qint64(finestra->contatoreImport) * 100 / m);
    const int vecchio = int(qint64(barra->value()) * 100 / m);
    if (nuovo == vecchio)
        return;
    barra->setValue(finestra->contatoreImport);
    etichetta->setText(QStringLiteral("%1 %").arg(nuovo));
    // Block entities count once per insert, past the bar's maximum: then the
    // percentage changes at every entity, and a repaint of the whole plan
    // each time would make an import quadratic.
    // The wait grows to ten times what the last round took, so that the
    // repaints of a plan that grows take a tenth of the import at most.
    static QElapsedTimer ultimoGiro;
    static qint64 attesa = 100;
    if (ultimoGiro.isValid() && ultimoGiro.elapsed() < attesa)
        return;
    QElapsedTimer durata;
    durata.start();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->processEvents();
    attesa = std::max<qint64>(100, 10 * durata.elapsed());
    ultimoGiro.start();
}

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

}  // namespace

void OdDbText_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor* parent) const
{
    auto* testo = OdDbText::cast(entity);
    if (!testo)
        return;
    const double punti = testo->height() * 1.4 * gScale;
    if (!testo->isVisible())
        return;
    QString t;
    if (auto* definizione = OdDbAttributeDefinition::cast(testo)) {
        t = testoDefinizione(definizione);
        // A hidden definition still takes its text from the queue.
        if (definizione->isInvisible())
            return;
    } else {
        t = toQString(testo->textString());
    }
    t = sostituisciCodici(t);

    QString famiglia;
    bool grassetto = false, corsivo = false;
    if (auto* stile = OdDbTextStyleTableRecord::cast(testo->textStyle().openObject())) {
        famiglia = toQString(stile->m_carattere);
        grassetto = stile->m_grassetto;
        corsivo = stile->m_corsivo;
    }
    const QFont font = carattere(famiglia, grassetto, corsivo, punti);

    auto* item = new QGraphicsSimpleTextItem(t, parent);
    item->setFont(font);
    item->setTransform(QTransform::fromScale(testo->widthFactor(), 1.0));
    const QFontMetrics metriche(font);
    const int h = metriche.height();
    const int d = metriche.descent();
    const OdGePoint3d p = testo->position();
    item->setPos(p.x * gScale, -(p.y * gScale) - h + d);
    // The left end of the baseline stays on the insertion point as it turns.
    item->setTransformOriginPoint(0, h - d);
    item->setRotation(testo->rotation() * radiantiInGradi);

    QPen penna;
    setPenFromColor(entity, &penna, g_currentColor);
    item->setPen(penna);
    item->setBrush(QBrush(penna.color(), Qt::SolidPattern));
}

// The fragments of a multi-line text are cut by the layer's own fragmenter
// (OdDbMText::explodeFragments), which honours these codes of the contents:
//   \P paragraph break (a new line), {…} a group whose format ends with it,
//   \f and \F font (family|b1 bold|i1 italic), \H height (absolute, or
//   relative with a trailing x), \W width factor, \C colour index, \c true
//   colour, \S stacked text (drawn inline with '/'), \U+XXXX a character,
//   \~ a non-breaking space, \\ \{ \} the characters themselves, %%c %%d %%p
//   the diameter, degree and plus-minus signs;
// and drops these: \L \l \O \o \K \k (under-, overline, strike-through) and
// the values of \A \Q \T \p (alignment, slant, tracking, paragraph indents).
int getTextFrag(OdDbMTextFragment* fragment, void* context)
{
    const auto* contesto = static_cast<const ContestoFrammenti*>(context);
    const double punti = fragment->capsHeight * 1.4 * gScale;
    QColor colore;
    setQColorFromColor(contesto->entita, fragment->color, colore, g_currentColor);
    const QFont font = carattere(toQString(fragment->fontName), fragment->bold, fragment->italic, punti);
    const int h = QFontMetrics(font).height();

    auto* item = new QGraphicsSimpleTextItem(toQString(fragment->text), contesto->genitore);
    // The parent's own coordinates, as every other entity of a block: the
    // fragment follows the insert it lies in.
    item->setPos(fragment->location.x * gScale, -(gScale * fragment->location.y));
    const auto* mtesto = OdDbMText::cast(contesto->entita);
    const double theta = mtesto ? mtesto->rotation() : 0.0;
    item->setRotation(theta * radiantiInGradi);
    QTransform matrice;
    matrice.translate(-h * std::sin(theta), -h * std::cos(theta));
    matrice.scale(fragment->widthFactor, 1.0);
    item->setTransform(matrice);
    const QPen penna(colore);
    item->setPen(penna);
    item->setFont(font);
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

    for (const OdDbObjectId& id : inserto->attributi()) {
        if (auto* attributo = OdDbAttribute::cast(id.openObject()))
            g_attributeText.push_back(attributo->textString());
    }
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

    MainWindow* finestra = finestraDi(parent);
    aperti.push_back(idBlocco);
    for (const OdDbObjectId& id : blocco->entita()) {
        auto* e = OdDbEntity::cast(id.openObject());
        if (!e)
            continue;
        if (OdDbBlockReference::cast(e)) {
            dump(e, level, gruppo);
            ++level;
            continue;
        }
        if (!g_limiti.prendi())
            break;
        auto* gestore = dynamic_cast<OdDbEntity_Dumper*>(e->queryX(OdDbEntity_Dumper::desc()));
        passoAvanzamento(finestra);
        if (finestra)
            ++finestra->contatoreImport;
        if (gestore)
            gestore->dump(e, level, gruppo);
    }
    aperti.pop_back();
}
