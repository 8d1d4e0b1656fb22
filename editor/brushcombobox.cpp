#include "editor/brushcombobox.h"

#include <QBrush>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

brushComboBox::brushComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void brushComboBox::copy(brushComboBox* target) const
{
    if (!target || target == this)
        return;
    // The shared delegate reads the swatch of row i from this combo, so the
    // target's indices must be exactly this combo's.
    target->clear();
    for (int i = 0; i < count(); ++i) {
        target->addItem(itemText(i));
        target->setItemData(i, itemData(i, Qt::DecorationRole), Qt::DecorationRole);
    }
    target->setItemDelegate(itemDelegate());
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
