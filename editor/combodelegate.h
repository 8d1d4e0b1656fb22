#pragma once

#include <QStyledItemDelegate>

// Paints each row of a colour combo's list as a swatch of that row's colour,
// taken from the combo that is this delegate's parent. Combos copied from
// that combo share the delegate, and their rows match its rows.
class comboDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
