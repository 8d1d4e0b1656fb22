#pragma once

#include <QWidget>

namespace Ui {
class Patterns;
}

// The small fill-pattern window: a form holding one graphics view.
class Patterns : public QWidget
{
    Q_OBJECT

public:
    explicit Patterns(QWidget* parent = nullptr);
    ~Patterns() override;

private:
    Ui::Patterns* ui;
};
