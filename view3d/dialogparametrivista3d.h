#pragma once

#include <QColor>
#include <QDialog>

class MainWindow;
class QLineEdit;
class Formatter;
class Ui_DialogParametriVista3D;

// "Parametri vista 3D": the plan camera item's eye, observed point and light
// position, clipping distances, field angle and width, background colour and
// plan visibility. Its parent must be the document window.
class DialogParametriVista3D : public QDialog
{
    Q_OBJECT

public:
    explicit DialogParametriVista3D(QWidget* parent);
    ~DialogParametriVista3D() override;

    void InitDialog();

private slots:
    // Closes with Accepted only once every field has passed its check; until
    // then nothing is written.
    void on_buttonBox_accepted();
    void on_pushButton_clicked();
    void controllaCampo();

private:
    struct Campo {
        QLineEdit* edit;
        Formatter (MainWindow::*formato)() const;
        double minimo;
        double massimo;
    };
    QVector<Campo> campi() const;
    void mostraColore();

    Ui_DialogParametriVista3D* ui;
    MainWindow* finestra = nullptr;
    QColor coloreScelto;
    // Outcome of the field check that ran last; OK does nothing while false.
    bool valido = true;
};
