#include "editor/brushcombobox.h"

#include <QBrush>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "editor/copiavoci.h"

brushComboBox::brushComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void brushComboBox::copy(brushComboBox* target) const
{
    copiaVociCampione(*this, target);
}

void brushComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Frame and arrow only: the swatch stands for the entry, so the label
    // (the entry's text and icon) is never drawn.
    style()->drawComplexControl(QStyle::CC_ComboBox, &opt, &painter, this);

    const QVariant campione = currentData(Qt::DecorationRole);
    if (campione.userType() == QMetaType::QBrush)
        painter.fillRect(opt.rect.adjusted(6, 5, -24, -7), campione.value<QBrush>());
}
