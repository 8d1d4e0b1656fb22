#pragma once

#include "dialogs/project/generalidialogbase.h"

class TGeneraliOrdNTE;
class Ui_GeneraliNTEDialog;

// "Dati generali muratura ordinaria": the project's general data, held by
// the ordinary-masonry engine and read by all three structure kinds.
class GeneraliNTEDialog : public GeneraliDialogBase
{
    Q_OBJECT

public:
    explicit GeneraliNTEDialog(QWidget* parent);
    ~GeneraliNTEDialog() override;

    void initDialog();

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui_GeneraliNTEDialog* ui;
    TGeneraliOrdNTE* generali;
    Formatter formatoVento;
};
