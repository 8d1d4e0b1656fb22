#pragma once

#include <QDialog>

class MainWindow;
class QGraphicsItem;
class Ui_DialogParametriTrasformazione;

// "Parametri trasformazione": turns, scales and fades one underlay of the
// plan (a picture, a text or an imported drawing) about its own origin. It
// writes the item's transform and opacity directly, leaves its position and
// the undo stack alone, and marks the document modified. Its parent must be
// the document window.
class DialogParametriTrasformazione : public QDialog
{
    Q_OBJECT

public:
    explicit DialogParametriTrasformazione(QWidget* parent);
    ~DialogParametriTrasformazione() override;

    void InitDialog(QGraphicsItem* elemento);

    // A smaller factor shrinks the underlay to nothing the pointer can hit,
    // and with it the way back into this dialog.
    static constexpr double scalaMinima = 0.001;
    static constexpr double scalaMassima = 100.0;
    static constexpr double rotazioneMassima = 360.0;
    // A fully transparent underlay could no longer be found in the plan.
    static constexpr double opacitaMinima = 0.1;

private slots:
    void on_rotazione_editingFinished();
    void on_scala_editingFinished();
    // Closes with Accepted only once both fields have passed their check.
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    bool leggiRotazione(double& gradi) const;
    bool leggiScala(double& fattore) const;

    Ui_DialogParametriTrasformazione* ui;
    MainWindow* mainWindow = nullptr;
    // Outcome of the field check that ran last; OK does nothing while false.
    bool valido = true;
    QGraphicsItem* item = nullptr;
};
