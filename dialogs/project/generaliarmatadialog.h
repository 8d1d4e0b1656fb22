#pragma once

#include "dialogs/project/generalidialogbase.h"

class TGeneraliOrdNTC_MArm;
class TGeneraliOrdNTE;
class Ui_GeneraliArmataDialog;

// "Dati generali muratura armata": the shared general data without wind,
// damping and analysis choices, the reinforcement's design stress, elastic
// modulus and edge distance, and the reinforcement record of the
// reinforced-masonry engine.
class GeneraliArmataDialog : public GeneraliDialogBase
{
    Q_OBJECT

public:
    explicit GeneraliArmataDialog(QWidget* parent);
    ~GeneraliArmataDialog() override;

    void initDialog();

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui_GeneraliArmataDialog* ui;
    TGeneraliOrdNTE* generali;
    TGeneraliOrdNTC_MArm* armatura;
};
