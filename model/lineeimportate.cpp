#include "model/lineeimportate.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>

#include <cmath>

#include "model/tipoelemento.h"

namespace {

// What Qt strokes a pen of width 0 with, to give a hairline an outline.
constexpr double larghezzaMinima = 0.00000001;

// The outline QGraphicsLineItem gives a path drawn with the pen: its stroke,
// solid whatever the pen's dashes, with the path itself.
QPainterPath contorno(const QPainterPath& percorso, const QPen& penna)
{
    if (percorso.isEmpty() || penna == Qt::NoPen)
        return percorso;
    QPainterPathStroker s;
    s.setCapStyle(penna.capStyle());
    s.setWidth(penna.widthF() <= 0.0 ? larghezzaMinima : penna.widthF());
    s.setJoinStyle(penna.joinStyle());
    s.setMiterLimit(penna.miterLimit());
    QPainterPath forma = s.createStroke(percorso);
    forma.addPath(percorso);
    return forma;
}

}  // namespace

LineeImportate::LineeImportate(const QPen& penna, QGraphicsItem* parent)
    : QGraphicsItem(parent), m_penna(penna)
{
    // The area to paint, not the whole run: a close view of a large
    // drawing draws the few lines it shows.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
}

int LineeImportate::type() const
{
    return tipoDi(TipoElemento::LineeImportate);
}

double LineeImportate::margine() const
{
    // A square cap reaches half the width along both axes past a slanted
    // end, a round one half the width; a hairline's outline is stroked at
    // the least width.
    return m_penna.widthF() > 0.0 ? m_penna.widthF() * M_SQRT1_2 : larghezzaMinima;
}

QRectF LineeImportate::rettangoloDi(const QLineF& linea) const
{
    const QRectF r = QRectF(linea.p1(), linea.p2()).normalized();
    // A hairline's rectangle is its line's, as QGraphicsLineItem gives it.
    if (m_penna.widthF() == 0.0)
        return r;
    return r.adjusted(-margine(), -margine(), margine(), margine());
}

void LineeImportate::aggiungi(const QLineF& linea)
{
    prepareGeometryChange();
    const QRectF r = rettangoloDi(linea);
    m_rettangolo = m_linee.isEmpty() ? r : m_rettangolo.united(r);
    m_linee.append(linea);
    m_forma = QPainterPath();
    m_formaPronta = false;
}

QRectF LineeImportate::boundingRect() const
{
    return m_rettangolo;
}

QPainterPath LineeImportate::formaDi(const QLineF& linea) const
{
    QPainterPath percorso;
    if (linea == QLineF())
        return percorso;
    percorso.moveTo(linea.p1());
    percorso.lineTo(linea.p2());
    return contorno(percorso, m_penna);
}

QPainterPath LineeImportate::shape() const
{
    if (!m_formaPronta) {
        QPainterPath percorso;
        for (const QLineF& l : m_linee) {
            if (l == QLineF())
                continue;
            percorso.moveTo(l.p1());
            percorso.lineTo(l.p2());
        }
        m_forma = contorno(percorso, m_penna);
        m_formaPronta = true;
    }
    return m_forma;
}

int LineeImportate::lineaSotto(const QPointF& punto) const
{
    const double m = margine();
    for (int i = m_linee.size() - 1; i >= 0; --i) {
        const QLineF& l = m_linee.at(i);
        const QRectF r = QRectF(l.p1(), l.p2()).normalized().adjusted(-m, -m, m, m);
        if (r.contains(punto) && formaDi(l).contains(punto))
            return i;
    }
    return -1;
}

bool LineeImportate::contains(const QPointF& punto) const
{
    const double m = margine();
    return m_rettangolo.adjusted(-m, -m, m, m).contains(punto) && lineaSotto(punto) >= 0;
}

std::array<QPointF, 3> LineeImportate::puntiManiglie(const QLineF& linea)
{
    return {linea.p1(), linea.p2(), (linea.p1() + linea.p2()) / 2};
}

void LineeImportate::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setPen(m_penna);
    const QRectF esposto = option->exposedRect;
    if (esposto.isEmpty() || esposto.contains(m_rettangolo)) {
        painter->drawLines(m_linee);
    } else {
        // Part of the run is on show (a plan seen close): only the lines
        // that reach it are drawn. A cosmetic pen's width is in pixels.
        const QTransform& mondo = painter->worldTransform();
        const double scala = std::sqrt(std::fabs(mondo.determinant()));
        const double larghezza = m_penna.isCosmetic() && scala > 0.0 ? m_penna.widthF() / scala : m_penna.widthF();
        const double m = larghezza + (scala > 0.0 ? 1.0 / scala : 0.0);
        const QRectF area = esposto.adjusted(-m, -m, m, m);
        for (const QLineF& l : qAsConst(m_linee))
            if (area.intersects(QRectF(l.p1(), l.p2()).normalized().adjusted(-1e-9, -1e-9, 1e-9, 1e-9)))
                painter->drawLine(l);
    }
    if (!(option->state & QStyle::State_Selected))
        return;
    // The dashed frame Qt's own items draw round a selected item.
    const QRectF r = boundingRect();
    if (painter->transform().mapRect(r).width() < 1.0 && painter->transform().mapRect(r).height() < 1.0)
        return;
    const QColor primo = option->palette.windowText().color();
    const QColor sfondo(primo.red() > 127 ? 0 : 255, primo.green() > 127 ? 0 : 255, primo.blue() > 127 ? 0 : 255);
    const double margine = m_penna.widthF() / 2;
    const QRectF cornice = r.adjusted(margine, margine, -margine, -margine);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(sfondo, 0, Qt::SolidLine));
    painter->drawRect(cornice);
    painter->setPen(QPen(option->palette.windowText(), 0, Qt::DashLine));
    painter->drawRect(cornice);
}
