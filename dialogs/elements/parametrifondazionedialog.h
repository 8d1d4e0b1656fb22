#pragma once

#include <QDialog>

class Formatter;
class MainWindow;
class QLineEdit;
class Tfondrec;
class Ui_ParametriFondazioneDialog;

// "Dati fondazione": edits one foundation strip's width, length, height,
// angle, centre and material. Its parent must be the document window. OK
// writes the strip only once every field has passed its check, and then
// marks the document and the results out of date.
class ParametriFondazioneDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ParametriFondazioneDialog(QWidget* parent);
    ~ParametriFondazioneDialog() override;

    // Refreshes the strip's width, length and body centre from its geometry
    // (they stay refreshed whatever the result) and fills the form.
    void initDialog(Tfondrec* strip);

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

private:
    // A field's own check on leaving it; its outcome becomes the validity flag.
    void controllaCampo(QLineEdit* campo, const Formatter& formato, double minimo, double massimo);

    Ui_ParametriFondazioneDialog* ui;
    // Outcome of the field check that ran last; OK does nothing while false.
    bool valido = true;
    Tfondrec* fondazione = nullptr;
    MainWindow* finestra;
};
