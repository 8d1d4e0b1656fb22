#pragma once

#include "dialogs/project/generalidialogbase.h"

class TGeneraliOrdNTC_MArm;
class TGeneraliOrdNTC_debarm;
class TGeneraliOrdNTE;
class Ui_GeneraliDebArmDialog;

// The general data of formwork-block walls: the shared general data without
// wind, damping and analysis choices, the steel's design stress, elastic
// modulus and edge distance, and every value of the reinforcement record,
// whose bar data the formwork-block calculation reads.
class GeneraliDebArmDialog : public GeneraliDialogBase
{
    Q_OBJECT

public:
    explicit GeneraliDebArmDialog(QWidget* parent);
    ~GeneraliDebArmDialog() override;

    void initDialog();

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui_GeneraliDebArmDialog* ui;
    TGeneraliOrdNTE* generali;
    TGeneraliOrdNTC_MArm* generaliArmata;
    TGeneraliOrdNTC_debarm* generaliDebArm;
};
