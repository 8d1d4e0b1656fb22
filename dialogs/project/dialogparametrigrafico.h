#pragma once

#include <QDialog>

class MainWindow;
class QAbstractButton;
class QLineEdit;
class Formatter;
class Ui_DialogParametriGrafico;

// "Parametri Grafico": drawing scale, sheet size and position, the interval
// of the sheet's grid and the ten display and lock flags of the window. OK
// checks every entry before it applies any and closes only when all of it
// was applied; Save also makes the settings the user's default file
// "grafico.pltcfg", RestoreDefaults reads them back. The parent must be the
// document window.
class DialogParametriGrafico : public QDialog
{
    Q_OBJECT

public:
    explicit DialogParametriGrafico(QWidget* parent);
    ~DialogParametriGrafico() override;

    void InitDialog();
    // Checks the whole form, then applies it; false after the box of the
    // first entry refused, with nothing applied.
    bool AccettaParametri();
    // AccettaParametri, then the default file; false, after a box, when
    // either fails.
    bool salvaParametriDefault();
    // The default file into the window and the sheet. False when there is
    // none (silently) or it is damaged (a box says so, nothing changes).
    bool leggiParametriDefault();

private slots:
    void on_scala_editingFinished();
    void on_larghezzaFoglio_editingFinished();
    void on_altezzaFoglio_editingFinished();
    void on_xfoglio_editingFinished();
    void on_yfoglio_editingFinished();
    void on_intervalloGriglia_editingFinished();
    void on_impostapagina_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    void controlla(QLineEdit* campo, const Formatter& formato, double minimo, double massimo);
    void avvisa(const QString& testo, const QString& dettaglio);

    Ui_DialogParametriGrafico* ui;
    MainWindow* mainWindow;
    // Outcome of the field check that ran last; OK does nothing while false.
    bool valido = true;
};
