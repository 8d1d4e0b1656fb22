#pragma once

#include <QDialog>

class Ui_DialogPilastrixAbout;

// The program's about box: maker, description and the version that the
// document window reports. Its parent must be the MainWindow that opens it.
class DialogPilastrixAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DialogPilastrixAbout(QWidget* parent);
    ~DialogPilastrixAbout() override;

private:
    Ui_DialogPilastrixAbout* ui;
};
