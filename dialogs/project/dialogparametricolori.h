#pragma once

#include <QDialog>

class MainWindow;
class QAbstractButton;
class QTableWidgetItem;
class Ui_DialogParametriColori;

// "Parametri colori": the six colours and safety-factor thresholds of the
// result colour scale, held by the ordinary-masonry engine. OK writes the six
// entries only when every threshold lies in [0.01, 10] and they strictly
// increase, then recolours the walls; Save also makes the scale the user's
// default file "colori.pltcfg", RestoreDefaults reads it back. The parent
// must be the document window.
class DialogParametriColori : public QDialog
{
    Q_OBJECT

public:
    explicit DialogParametriColori(QWidget* parent);
    ~DialogParametriColori() override;

    void initTable();
    // Checks the six thresholds, then writes the scale; false after a box,
    // with nothing written.
    bool AccettaParametri();
    // AccettaParametri, then the default file; false, after a box, when
    // either fails.
    bool salvaParametriDefault();
    // The default file into the colour scale. False when there is none
    // (silently) or it is damaged (a box says so, nothing changes).
    bool leggiParametriDefault();

protected:
    // A release of the mouse in the table puts the selection back on the
    // threshold that was refused, while it is still refused.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void myItemPressed(QTableWidgetItem* item);
    void myItemChanged(QTableWidgetItem* item);
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    // New thresholds move walls between colour classes.
    void ricolora(const QByteArray& prima);
    void avvisa(const QString& testo, const QString& dettaglio);
    void riselezionaRicordata();

    Ui_DialogParametriColori* ui;
    MainWindow* mainWindow;
    // The threshold cell whose check failed last, -1 for none.
    int rigaRicordata = -1;
    int colonnaRicordata = -1;
    // Outcome of the threshold check that ran last; OK does nothing while false.
    bool valido = true;
    bool riempimento = false;
};
