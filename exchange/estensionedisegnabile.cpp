#include "exchange/estensionedisegnabile.h"

#include <QGraphicsItem>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "exchange/dbdumper.h"
#include "exchange/oddbdatabase.h"
#include "exchange/oddbentity.h"
#include "model/cserialize.h"

namespace {

EstensioniBlocchi g_blocchi;

// A glyph's advance and the line's depth are within twice the text height
// in every font the plan draws with.
constexpr double ingombroCarattere = 2.0;

void allarga(OdGeExtents3d& r, const OdGePoint3d& p, double d)
{
    r.addPoint({p.x - d, p.y - d, 0.0});
    r.addPoint({p.x + d, p.y + d, 0.0});
}

bool finito(const OdGePoint3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The box of a block's entities as an insert places it, one copy at the
// insert's own point.
bool estensioneInserto(const OdDbBlockReference* b, OdGeExtents3d& r)
{
    OdGeExtents3d uno;
    if (b->estensioneLimitata(uno, 0, g_blocchi) != eOk || !uno.isValid())
        return false;
    r = uno;
    const auto* m = OdDbMInsertBlock::cast(b);
    if (!m || (m->m_righe <= 1 && m->m_colonne <= 1))
        return true;
    // The copies step along the insert's turned axes: the last row and
    // column bound the array.
    const double c = std::cos(m->rotation()), s = std::sin(m->rotation());
    const double dx = double(std::max(1, m->m_colonne) - 1) * m->m_passoColonne;
    const double dy = double(std::max(1, m->m_righe) - 1) * m->m_passoRighe;
    for (const auto& [u, v] : {std::pair<double, double>{dx, 0.0}, {0.0, dy}, {dx, dy}}) {
        const double tx = u * c - v * s, ty = u * s + v * c;
        r.addPoint({uno.minPoint.x + tx, uno.minPoint.y + ty, 0.0});
        r.addPoint({uno.maxPoint.x + tx, uno.maxPoint.y + ty, 0.0});
    }
    return true;
}

// The tallest and widest a multi-line text's runs can be: its height code
// (\H) taken as if every one nested in the one before, and its widest
// width code (\W).
double altezzaMassimaMText(const OdDbMText& m)
{
    const QString s = QString::fromUcs4(m.m_testo.data(), int(m.m_testo.size()));
    double assoluta = std::fabs(m.m_altezza), relativa = 1.0, larghezza = 1.0;
    for (int i = s.indexOf(QLatin1Char('\\')); i >= 0 && i + 1 < s.size(); i = s.indexOf(QLatin1Char('\\'), i + 2)) {
        const QChar codice = s.at(i + 1);
        if (codice != QLatin1Char('H') && codice != QLatin1Char('W'))
            continue;
        const int fine = s.indexOf(QLatin1Char(';'), i + 2);
        QString v = s.mid(i + 2, fine < 0 ? -1 : fine - i - 2);
        const bool relativo = v.endsWith(QLatin1Char('x'), Qt::CaseInsensitive);
        if (relativo)
            v.chop(1);
        bool ok = false;
        const double x = std::fabs(v.toDouble(&ok));
        if (!ok || !std::isfinite(x))
            continue;
        if (codice == QLatin1Char('W'))
            larghezza = std::max(larghezza, x);
        else if (relativo)
            relativa *= std::max(1.0, x);
        else
            assoluta = std::max(assoluta, x);
    }
    return assoluta * relativa * larghezza;
}

}  // namespace

double EstensioneDisegnabile::larghezzaMassima()
{
    return CSerialize::estensioneMassima;
}

void EstensioneDisegnabile::inizia()
{
    g_blocchi = EstensioniBlocchi();
}

bool EstensioneDisegnabile::estensioneLocale(const OdDbEntity* e, OdGeExtents3d& r)
{
    r = OdGeExtents3d();
    if (const auto* b = OdDbBlockReference::cast(e))
        return estensioneInserto(b, r);
    if (const auto* c = OdDbCircle::cast(e)) {
        allarga(r, c->m_centro, c->m_raggio);
    } else if (const auto* a = OdDbArc::cast(e)) {
        allarga(r, a->m_centro, a->m_raggio);
    } else if (const auto* el = OdDbEllipse::cast(e)) {
        allarga(r, el->m_centro, std::hypot(el->m_asseMaggiore.x, el->m_asseMaggiore.y));
    } else if (const auto* s = OdDbSpline::cast(e)) {
        // A spline lies within the hull of its control points.
        for (const OdGePoint3d& p : s->m_controllo)
            r.addPoint(p);
    } else if (const auto* p = OdDbPolyline::cast(e)) {
        // A bulged segment's arc stays within its chord times the bulge of
        // either end (a half circle within half the chord).
        const size_t n = p->m_vertici.size();
        for (size_t i = 0; i < n; ++i) {
            const VerticePolilinea& v = p->m_vertici[i];
            r.addPoint(v.punto);
            if (v.bulge != 0.0) {
                const OdGePoint3d& w = p->m_vertici[(i + 1) % n].punto;
                allarga(r, v.punto, std::hypot(w.x - v.punto.x, w.y - v.punto.y) * std::max(1.0, std::fabs(v.bulge)));
            }
        }
    } else if (const auto* t = OdDbText::cast(e)) {
        double altezza = t->m_altezza;
        if (!(altezza > 0.0))
            if (const auto* stile = OdDbTextStyleTableRecord::cast(t->m_stileId.openObject()))
                altezza = stile->m_altezza;
        double larghezza = t->m_larghezza;
        if (!(larghezza > 0.0) || !std::isfinite(larghezza))
            larghezza = 1.0;
        const double n = double(t->m_testo.size());
        double raggio = std::fabs(altezza) * ingombroCarattere * (1.0 + n * std::max(1.0, larghezza));
        // An aligned text takes its height from the span it fills.
        if (t->m_modoOrizzontale == 3 || t->m_modoOrizzontale == 5)
            raggio += ingombroCarattere * 2.0
                      * std::hypot(t->m_allineamento.x - t->m_posizione.x, t->m_allineamento.y - t->m_posizione.y);
        allarga(r, t->m_posizione, raggio);
        allarga(r, t->m_allineamento, raggio);
    } else if (const auto* m = OdDbMText::cast(e)) {
        const double n = double(m->m_testo.size());
        allarga(r, m->m_posizione,
                altezzaMassimaMText(*m) * ingombroCarattere * (1.0 + n) * std::max(1.0, m->m_fattoreInterlinea));
    } else if (const auto* l = OdDbLine::cast(e)) {
        r.addPoint(l->m_inizio);
        r.addPoint(l->m_fine);
    } else {
        OdGeExtents3d x;
        if (e->getGeomExtents(x) != eOk)
            return false;
        r = x;
    }
    // A box that overflowed is answered, for the caller to refuse.
    return r.isValid() || !finito(r.minPoint) || !finito(r.maxPoint);
}

bool EstensioneDisegnabile::entro(const OdDbEntity* e, const QGraphicsItem* genitore)
{
    const QTransform t = (genitore ? genitore->sceneTransform() : QTransform());
    if (const auto* b = OdDbBlockReference::cast(e)) {
        // The scales an insert's items end up drawn at, inserts around it
        // included: an axis shrunk to nothing or blown past the plan makes
        // transforms Qt cannot invert.
        const double c = std::cos(b->rotation()), s = std::sin(b->rotation());
        const OdGePoint3d k = b->scaleFactors();
        const QTransform proprio(k.x * c, -k.x * s, k.y * s, k.y * c, 0, 0);  // as the insert's own group
        const QTransform tutto = proprio * t;
        const double sx = std::hypot(tutto.m11(), tutto.m12()), sy = std::hypot(tutto.m21(), tutto.m22());
        if (!(sx >= scalaMinima && sx <= scalaMassima && sy >= scalaMinima && sy <= scalaMassima))
            return false;
    }
    OdGeExtents3d r;
    if (!estensioneLocale(e, r))
        return true;  // nothing drawn, nothing to bound
    if (!finito(r.minPoint) || !finito(r.maxPoint))
        return false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool primo = true;
    for (double x : {r.minPoint.x, r.maxPoint.x})
        for (double y : {r.minPoint.y, r.maxPoint.y}) {
            const QPointF q = t.map(QPointF(x * gScale, -y * gScale));
            if (!(std::fabs(q.x()) <= distanzaMassima && std::fabs(q.y()) <= distanzaMassima))
                return false;  // false for NaN too
            x0 = primo ? q.x() : std::min(x0, q.x());
            x1 = primo ? q.x() : std::max(x1, q.x());
            y0 = primo ? q.y() : std::min(y0, q.y());
            y1 = primo ? q.y() : std::max(y1, q.y());
            primo = false;
        }
    return x1 - x0 <= larghezzaMassima() && y1 - y0 <= larghezzaMassima();
}

bool EstensioneDisegnabile::estensioneCornice(const OdDbEntity* e, OdGeExtents3d& r)
{
    // As the layout's block measures itself: its inserts one level down.
    if (--g_blocchi.budget < 0)
        return false;
    OdGeExtents3d parte;
    const auto* inserto = OdDbBlockReference::cast(e);
    const OdResult esito = inserto ? inserto->estensioneLimitata(parte, 1, g_blocchi) : e->getGeomExtents(parte);
    if (esito != eOk)
        return false;
    r = parte;
    return true;
}
