#include "model/labelitem.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "model/tipoelemento.h"

namespace {

// The margin a text item's document leaves round its text.
constexpr qreal margine = 4.0;

} // namespace

LabelItem::LabelItem(QGraphicsItem* parent)
    : LabelItem(QString(), parent)
{
}

LabelItem::LabelItem(const QString& text, QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setPlainText(text);
}

LabelItem::~LabelItem() = default;

int LabelItem::type() const
{
    return tipoDi(TipoElemento::LabelItem);
}

void LabelItem::setPlainText(const QString& testo)
{
    const QFontMetricsF metrica{QFont()};
    const QSizeF dimensioni(metrica.horizontalAdvance(testo) + 2 * margine, metrica.height() + 2 * margine);
    if (dimensioni != m_dimensioni)
        prepareGeometryChange();
    m_testo = testo;
    m_dimensioni = dimensioni;
    m_ascendente = metrica.ascent();
    update();
}

void LabelItem::setDefaultTextColor(const QColor& colore)
{
    m_colore = colore;
    update();
}

QRectF LabelItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_dimensioni);
}

void LabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_testo.isEmpty())
        return;
    painter->setFont(QFont());
    painter->setPen(m_colore);
    painter->drawText(QPointF(margine, margine + m_ascendente), m_testo);
}
