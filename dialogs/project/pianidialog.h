#pragma once

#include <QDialog>
#include <QVector>

class MainWindow;
class QAbstractButton;
class Ui_pianiDialog;

// "Gestione piani": every live floor as a row (name, elevation, visible,
// dimmed, locked, rigid, below ground) and the three floor display options
// of the window. "+" and " - " act on the model at once (a deletion is an
// undoable step of the window); OK writes the rows once every elevation has
// been read, and stays open on one that cannot be. Shown without waiting;
// its parent must be the document window, which keeps it until it closes.
class pianiDialog : public QDialog
{
    Q_OBJECT

public:
    explicit pianiDialog(QWidget* parent);
    ~pianiDialog() override;

    void initTable();

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_nuovoPiano_clicked();
    void on_cancellPiano_clicked();

private:
    void riempiRiga(int riga, int indicePiano);

    Ui_pianiDialog* ui;
    MainWindow* finestra;
    // Entry r is the index in `piani` of the floor shown in row r.
    QVector<int> righe;
};
