#include "editor/colorcombobox.h"

#include <QColor>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "editor/copiavoci.h"

ColorComboBox::ColorComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void ColorComboBox::copy(ColorComboBox* target) const
{
    copiaVociCampione(*this, target);
}

void ColorComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Frame and arrow only: the swatch stands for the entry, so the label
    // (the entry's text and icon) is never drawn.
    style()->drawComplexControl(QStyle::CC_ComboBox, &opt, &painter, this);

    const QVariant campione = currentData(Qt::DecorationRole);
    if (campione.userType() == QMetaType::QColor)
        painter.fillRect(opt.rect.adjusted(6, 5, -24, -7), campione.value<QColor>());
}
