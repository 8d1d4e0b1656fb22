/*
 * Fills a list row with its colour and adds the standard painting only when the row is selected.
 */
#include "editor/combodelegate.h"

#include <QColor>
#include <QComboBox>
#include <QPainter>

comboDelegate::comboDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void comboDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    const auto* combo = qobject_cast<const QComboBox*>(parent());
    // The row number alone picks the colour from the parent combo; with no combo as parent, the
    // index's own data is used.
    const QVariant campione = combo ? combo->itemData(index.row(), Qt::DecorationRole)
                                    : index.data(Qt::DecorationRole);
    if (campione.userType() == QMetaType::QColor)
        painter->fillRect(option.rect, campione.value<QColor>());
    // Only the chosen row shows its name, over the highlight.
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}
