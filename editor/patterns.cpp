/*
 * Builds the form's widgets, and deletes the form object on destruction.
 */
#include "editor/patterns.h"

#include "ui_patterns.h"

Patterns::Patterns(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Patterns)
{
    ui->setupUi(this);
}

Patterns::~Patterns()
{
    delete ui;
}
