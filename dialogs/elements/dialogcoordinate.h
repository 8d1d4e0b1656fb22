#pragma once

#include <QDialog>

class MainWindow;
class QLineEdit;
class Ui_DialogCoordinate;
class rectHandle;

// "Coordinate": moves one grip to typed plan coordinates (metres, Y up).
// The grip's own position handling reshapes its parent. Its parent must be
// the document window.
class DialogCoordinate : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCoordinate(QWidget* parent);
    ~DialogCoordinate() override;

    void InitDialog(rectHandle* grip);

private slots:
    // Closes with Accepted only once both coordinates have passed their check.
    void on_buttonBox_accepted();
    void on_x_editingFinished();
    void on_y_editingFinished();

private:
    void controllaCampo(QLineEdit* campo);

    Ui_DialogCoordinate* ui;
    rectHandle* maniglia = nullptr;
    MainWindow* finestra = nullptr;
    // Outcome of the field check that ran last; OK does nothing while false.
    bool valido = true;
};
