#pragma once

#include <QStyledItemDelegate>

// Paints each row of a brush combo's list as a swatch of that row's brush,
// taken from the combo that is this delegate's parent. Combos copied from
// that combo share the delegate, and their rows match its rows.
class comboBrushDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboBrushDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
