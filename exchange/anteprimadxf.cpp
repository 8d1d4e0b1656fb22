/*
 * Draws a drawing's model space as a small picture and encodes that picture as palette bitmap
 * bytes. disegna fits the extents to the picture with one transform, gathers the visible entities
 * and paints hatches first, then curves over them. punti reduces each curve to a broken line,
 * while coloreDi and continua choose its pen, turning to the layer when the entity defers to it.
 * bitmap needs only the finished picture, not the drawing.
 */
#include "exchange/anteprimadxf.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdlib>

#include "exchange/conversionikit.h"
#include "exchange/oddbentity.h"

namespace {

// Pixels left free along each edge.
constexpr int margine = 4;

// A null result makes disegna return the blank white picture.
const OdDbBlockTableRecord* modelSpace(const OdDbDatabase& db)
{
    if (const auto* t = OdDbSymbolTable::cast(db.getBlockTableId().openObject()))
        return OdDbBlockTableRecord::cast(t->getAt(OdString("*Model_Space")).openObject());
    return nullptr;
}

// On a white ground, white (ACI 7 and its like) is drawn black, as a
// drawing program shows it on paper.
QColor suFondoBianco(const QColor& c)
{
    return c == QColor(Qt::white) ? QColor(Qt::black) : c;
}

QColor daColore(const OdCmEntityColor& c)
{
    if (c.isByColor())
        return suFondoBianco(QColor(c.red(), c.green(), c.blue()));
    // A negative index counts by its size, so -5 reads entry 5. Whatever cannot be looked up turns
    // black, which also keeps the index within the range used for mLUT.
    const int i = std::abs(c.colorIndex());
    if (c.isByBlock() || c.isByLayer() || i < 1 || i > 255)
        return Qt::black;
    const auto& rgb = OdCmEntityColor::mLUT[i];
    return suFondoBianco(QColor(rgb[0], rgb[1], rgb[2]));
}

const OdDbLayerTableRecord* layerDi(const OdDbEntity& e)
{
    return OdDbLayerTableRecord::cast(e.layerId().openObject());
}

QColor coloreDi(const OdDbEntity& e)
{
    // If the layer cannot be found, the by-layer colour goes on to daColore, which gives black.
    if (e.color().isByLayer())
        if (const auto* l = layerDi(e))
            return daColore(l->color());
    return daColore(e.color());
}

bool continua(const OdDbEntity& e)
{
    const QString tipo = toQString(e.linetype()).toUpper();
    // The layer's linetype decides by its name, compared in upper case. When the layer or its
    // linetype cannot be opened, the entity counts as continuous.
    if (tipo == QLatin1String("BYLAYER"))
        if (const auto* l = layerDi(e))
            if (const auto* lt = OdDbLinetypeTableRecord::cast(l->linetypeObjectId().openObject()))
                return toQString(lt->getName()).toUpper() == QLatin1String("CONTINUOUS");
    return tipo == QLatin1String("BYLAYER") || tipo == QLatin1String("BYBLOCK")
           || tipo == QLatin1String("CONTINUOUS");
}

// A curve as a broken line through points on it: a straight piece per
// straight segment, finer steps along arcs and other curves.
QPolygonF punti(const OdDbCurve& c)
{
    double inizio = 0.0, fine = 0.0;
    // An empty result makes disegna skip the curve. The bounds must be finite because the polyline
    // loop below counts up to fine.
    if (c.getStartParam(inizio) != eOk || c.getEndParam(fine) != eOk || !std::isfinite(inizio)
        || !std::isfinite(fine) || fine < inizio)
        return {};
    std::vector<double> parametri{inizio};
    const auto* pl = dynamic_cast<const OdDbPolyline*>(&c);
    // The remainder by the vertex count below needs at least one vertex.
    if (pl && pl->m_vertici.empty())
        return {};
    if (c.isA() == OdDbLine::desc()) {
        parametri.push_back(fine);
    } else if (pl) {
        // The parameter grows by 1 per segment, and vertex k holds the bulge of the segment it
        // starts. From 0 to 2 with only the second segment curved, the parameters are 0, 1, then
        // 1.125 up to 2 in eighths; min stops a last partial segment at fine.
        for (int k = 0; double(k) + inizio < fine; ++k) {
            const size_t v = size_t(k) % pl->m_vertici.size();
            const int passi = pl->m_vertici[v].bulge == 0.0 ? 1 : 8;
            for (int s = 1; s <= passi; ++s)
                parametri.push_back(std::min(fine, inizio + k + double(s) / passi));
        }
    } else {
        constexpr int passi = 48;
        for (int s = 1; s <= passi; ++s)
            parametri.push_back(inizio + (fine - inizio) * s / passi);
    }
    QPolygonF r;
    r.reserve(int(parametri.size()));
    for (double t : parametri) {
        OdGePoint3d q;
        // Only x and y are kept, giving a plan view; a parameter that yields no point is skipped.
        if (c.getPointAtParam(t, q) == eOk)
            r << QPointF(q.x, q.y);
    }
    return r;
}

}  // namespace

QImage AnteprimaDxf::disegna(const OdDbDatabase& db)
{
    QImage immagine(larghezza, altezza, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    const OdDbBlockTableRecord* ms = modelSpace(db);
    if (!ms)
        return immagine;
    OdGeExtents3d e;
    ms->getGeomExtents(e);
    // When the entities give no valid box, the extents stored in the drawing's header take its
    // place.
    if (!e.isValid()) {
        e.addPoint(db.getEXTMIN());
        e.addPoint(db.getEXTMAX());
    }
    // The tiny minimum avoids dividing by zero: for a single vertical line, the height alone then
    // sets the scale.
    const double dx = std::max(e.maxPoint.x - e.minPoint.x, 1e-9);
    const double dy = std::max(e.maxPoint.y - e.minPoint.y, 1e-9);
    // One scale for both axes keeps proportions. The margins and one more pixel leave 151 by 111,
    // so a drawing of 302 by 111 gets min(0.5, 1) = 0.5.
    const double scala = std::min((larghezza - 2 * margine - 1) / dx, (altezza - 2 * margine - 1) / dy);
    if (!std::isfinite(scala) || scala <= 0.0 || !std::isfinite(e.minPoint.x) || !std::isfinite(e.minPoint.y))
        return immagine;
    // Drawing y runs upward, the picture's downward; the drawing is centred.
    QTransform t;
    // QTransform applies the last call first to a point: the centre of the extents moves to the
    // origin, is scaled and flipped, then lands in the middle of the picture.
    t.translate(larghezza / 2.0, altezza / 2.0);
    t.scale(scala, -scala);
    t.translate(-(e.minPoint.x + e.maxPoint.x) / 2.0, -(e.minPoint.y + e.maxPoint.y) / 2.0);

    // Gathered once for both passes, in model space order, so within a pass later entities cover
    // earlier ones.
    std::vector<const OdDbEntity*> visibili;
    for (const OdDbObjectId& id : ms->entita())
        if (const auto* x = OdDbEntity::cast(id.openObject())) {
            const OdDbLayerTableRecord* l = layerDi(*x);
            // An entity whose layer cannot be found is still drawn.
            if (x->isVisible() && !(l && (l->isOff() || l->isFrozen())))
                visibili.push_back(x);
        }

    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const OdDbEntity* x : visibili) {
        if (x->isA() != OdDbHatch::desc())
            continue;
        QPainterPath area;
        // All rings share one path, so the odd-even rule leaves a ring inside another as a hole.
        area.setFillRule(Qt::OddEvenFill);
        for (const auto& anello : static_cast<const OdDbHatch*>(x)->m_anelli) {
            QPolygonF poligono;
            for (const OdGePoint3d& q : anello)
                poligono << t.map(QPointF(q.x, q.y));
            area.addPolygon(poligono);
            area.closeSubpath();
        }
        const QColor c = coloreDi(*x);
        // Halfway to white: pure red (255, 0, 0) becomes (255, 127, 127).
        p.setBrush(QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2));
        p.drawPath(area);
    }
    p.setBrush(Qt::NoBrush);
    for (const OdDbEntity* x : visibili) {
        const auto* curva = dynamic_cast<const OdDbCurve*>(x);
        if (!curva)
            continue;
        QPolygonF linea = t.map(punti(*curva));
        if (linea.size() < 2)
            continue;
        // A dashed line at this size reads as a light one: a fine grid drawn
        // in dots would bury the plan.
        QColor c = coloreDi(*x);
        // Three quarters of the way to white: black becomes 191 in each channel.
        if (!continua(*x))
            c = QColor((c.red() + 3 * 255) / 4, (c.green() + 3 * 255) / 4, (c.blue() + 3 * 255) / 4);
        // Width 0 makes a cosmetic pen, one pixel wide at any scale.
        p.setPen(QPen(c, 0.0));
        p.drawPolyline(linea);
    }
    return immagine;
}

QByteArray AnteprimaDxf::bitmap(const QImage& immagine)
{
    // Exact colours while the picture holds at most 256 of them.
    const QImage x = immagine.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QVector<QRgb> tavola = x.colorTable();
    // Bitmap rows take a multiple of 4 bytes: a width of 158 gives 160, and 160 stays.
    const int riga = (x.width() + 3) / 4 * 4;
    QByteArray r;
    // Appends the low bytes of v, least significant first: parola(40, 4) writes 40, 0, 0, 0.
    auto parola = [&r](quint32 v, int byte) {
        for (int k = 0; k < byte; ++k)
            r.append(char((v >> (8 * k)) & 0xff));
    };
    parola(40, 4);  // BITMAPINFOHEADER
    parola(quint32(x.width()), 4);
    parola(quint32(x.height()), 4);  // positive: bottom row first
    parola(1, 2);
    parola(8, 2);
    parola(0, 4);  // BI_RGB, uncompressed
    parola(quint32(riga * x.height()), 4);
    parola(0, 4);
    parola(0, 4);
    // The palette length tells a reader where the pixels start, so it must match the entries
    // written below.
    parola(quint32(tavola.size()), 4);
    parola(0, 4);
    for (QRgb c : tavola) {
        // Palette entries are stored blue, green, red and a zero byte.
        r.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    // Runs from the last scan line up, as the positive height requires. Copying just width() bytes
    // and adding zeros keeps the contents of QImage's own row padding out of the result.
    for (int y = x.height() - 1; y >= 0; --y) {
        r.append(reinterpret_cast<const char*>(x.constScanLine(y)), x.width());
        r.append(QByteArray(riga - x.width(), '\0'));
    }
    return r;
}
