/*
 * Draws a list row as a filled swatch, then lets the standard painting run on top when the row is
 * selected.
 */
#include "editor/combobrushdelegate.h"

#include <QBrush>
#include <QComboBox>
#include <QPainter>

comboBrushDelegate::comboBrushDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void comboBrushDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const auto* combo = qobject_cast<const QComboBox*>(parent());
    // Looked up by row number in the parent combo; without such a parent, the index supplies its
    // own brush.
    const QVariant campione = combo ? combo->itemData(index.row(), Qt::DecorationRole)
                                    : index.data(Qt::DecorationRole);
    if (campione.userType() == QMetaType::QBrush)
        painter->fillRect(option.rect, campione.value<QBrush>());
    // Only the chosen row shows its name, over the highlight.
    if (option.state & QStyle::State_Selected)
        QStyledItemDelegate::paint(painter, option, index);
}
