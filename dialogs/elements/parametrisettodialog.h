#pragma once

#include <QDialog>

#include "model/formatter.h"

class MainWindow;
class QLineEdit;
class Tsetto;
class Ui_ParametriSettoDialog;

// "Dati del setto": edits one wall's thickness, length, height, angle,
// centre, set-back, pressures, top forces, external flag, constraint and
// material. Its parent must be the document window. OK writes the wall only
// once every field has passed its check, and then marks the document.
class ParametriSettoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ParametriSettoDialog(QWidget* parent);
    ~ParametriSettoDialog() override;

    // Refreshes the wall's thickness, length and body centre from its
    // geometry (they stay refreshed whatever the result) and fills the form.
    void initDialog(Tsetto* wall);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_comboBox_currentIndexChanged(int index);
    void on_spessore_editingFinished();
    void on_lunghezza_editingFinished();
    void on_Altezza_editingFinished();
    void on_Angolo_editingFinished();
    void on_X0_editingFinished();
    void on_Y0_editingFinished();
    void on_Risega_editingFinished();
    void on_Pressione_permanenti_editingFinished();
    void on_Pressione_esercizio_editingFinished();
    void on_Forza_spingente_editingFinished();
    void on_Forza_resistente_editingFinished();

private:
    // A field's own check on leaving it; its outcome becomes the validity flag.
    void controllaCampo(QLineEdit* campo, const Formatter& formato, double minimo, double massimo);

    Ui_ParametriSettoDialog* ui;
    Formatter formatVisualizza;
    Formatter formatInserimento;
    // Outcome of the field check that ran last; OK does nothing while false.
    bool valido = true;
    Tsetto* setto = nullptr;
    MainWindow* finestra;
};
