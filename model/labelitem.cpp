#include "model/labelitem.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>

#include <memory>
#include <string_view>
#include <unordered_map>

#include "model/tipoelemento.h"

namespace {

// The margin a text item's document leaves round its text.
constexpr qreal margine = 4.0;

// Every label is drawn in the default font, and a big project sets tens of
// thousands of names on opening and again on each renumbering, most of them
// names already measured: shaping each text anew was a large part of
// opening a project. The widths are kept per text for the font they were
// measured with, and forgotten with it.
class MisureEtichette
{
public:
    struct Misura {
        qreal larghezza = 0.0;
        qreal altezza = 0.0;
        qreal ascendente = 0.0;
    };

    Misura misura(const QString& testo)
    {
        const QFont font;
        const QMutexLocker blocco(&m_mutex);
        if (!m_metrica || font != m_font) {
            m_font = font;
            m_metrica.reset(new QFontMetricsF(font));
            m_altezza = m_metrica->height();
            m_ascendente = m_metrica->ascent();
            m_larghezze.clear();
        }
        auto trovata = m_larghezze.find(testo);
        if (trovata == m_larghezze.end()) {
            // A bound on what a long session of renamings can leave here.
            if (m_larghezze.size() >= massimoTesti)
                m_larghezze.clear();
            trovata = m_larghezze.emplace(testo, m_metrica->horizontalAdvance(testo)).first;
        }
        return {trovata->second, m_altezza, m_ascendente};
    }

private:
    // Names such as "3-1527" differ in a few digits: Qt's own string hash
    // sends thousands of them to the same buckets.
    struct HashTesto {
        size_t operator()(const QString& testo) const
        {
            return std::hash<std::u16string_view>()(
                std::u16string_view(reinterpret_cast<const char16_t*>(testo.utf16()), size_t(testo.size())));
        }
    };

    static constexpr size_t massimoTesti = 1 << 17;
    QMutex m_mutex;
    QFont m_font;
    std::unique_ptr<QFontMetricsF> m_metrica;
    qreal m_altezza = 0.0;
    qreal m_ascendente = 0.0;
    std::unordered_map<QString, qreal, HashTesto> m_larghezze;
};

MisureEtichette& misureEtichette()
{
    // Never destroyed: labels may be measured until the application's very
    // end, and the font's engine must not outlive the application.
    static auto* misure = new MisureEtichette;
    return *misure;
}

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
    const MisureEtichette::Misura misura = misureEtichette().misura(testo);
    const QSizeF dimensioni(misura.larghezza + 2 * margine, misura.altezza + 2 * margine);
    if (dimensioni != m_dimensioni)
        prepareGeometryChange();
    m_testo = testo;
    m_dimensioni = dimensioni;
    m_ascendente = misura.ascendente;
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
