#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QString>

// The red name of a wall, strip or load polygon; a child of its element,
// the same size on screen at every zoom. A plain line of text drawn as it
// stands: a project holds one per element, and a text item's own document
// and editor would make most of an element's memory. It keeps the text
// item's look: the default font, four pixels round the text.
class LabelItem : public QGraphicsItem
{
public:
    explicit LabelItem(QGraphicsItem* parent);
    LabelItem(const QString& text, QGraphicsItem* parent);
    ~LabelItem() override;

    int type() const override;

    QString toPlainText() const { return m_testo; }
    void setPlainText(const QString& testo);
    QColor defaultTextColor() const { return m_colore; }
    void setDefaultTextColor(const QColor& colore);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString m_testo;
    QColor m_colore = Qt::red;
    QSizeF m_dimensioni;
    double m_ascendente = 0.0;  // of the default font, measured with the text
};
