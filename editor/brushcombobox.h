#pragma once

#include <QComboBox>

class QPaintEvent;

// A combo of fill brushes: each item carries its QBrush as decoration data,
// and the closed combo shows the current brush as a swatch, not as words.
class brushComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit brushComboBox(QWidget* parent = nullptr);

    // Makes target a copy of this combo's items (texts and brushes, same
    // indices) and hands it this combo's item delegate, which this combo keeps
    // owning: target must not outlive this combo.
    void copy(brushComboBox* target) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
