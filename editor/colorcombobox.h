#pragma once

#include <QComboBox>

class QPaintEvent;

// A combo of colours: each item carries its QColor as decoration data, and the
// closed combo shows the current colour as a swatch.
class ColorComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ColorComboBox(QWidget* parent = nullptr);

    // Makes target a copy of this combo's items (texts and colours, same
    // indices) and hands it this combo's item delegate, which this combo keeps
    // owning: target must not outlive this combo.
    void copy(ColorComboBox* target) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
