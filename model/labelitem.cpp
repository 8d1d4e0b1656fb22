#include "model/labelitem.h"

#include "model/tipoelemento.h"

LabelItem::LabelItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setDefaultTextColor(Qt::red);
}

LabelItem::LabelItem(const QString& text, QGraphicsItem* parent)
    : QGraphicsTextItem(text, parent)
{
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setDefaultTextColor(Qt::red);
}

LabelItem::~LabelItem() = default;

int LabelItem::type() const
{
    return tipoDi(TipoElemento::LabelItem);
}
