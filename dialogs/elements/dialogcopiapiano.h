#pragma once

#include <QDialog>

class MainWindow;
class Ui_DialogCopiaPiano;

// "Copia Piano": copies every live wall of one live floor, with its live load
// polygons, onto another (or the same) floor as new, renumbered elements,
// as one undo step. Its parent must be the document window.
class DialogCopiaPiano : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCopiaPiano(QWidget* parent);
    ~DialogCopiaPiano() override;

    // origin and destination are indices into the window's floor list; an
    // index that names no live floor copies nothing.
    void CopiaPiano(int origin, int destination);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui_DialogCopiaPiano* ui;
    MainWindow* finestra;
};
