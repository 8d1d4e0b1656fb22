#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>

class MainWindow;
class QLineEdit;
class TPolCar;
class Ui_DialogCarPol;

// "Introduzione carichi poligono": edits one load polygon's loads G1, G2, Q,
// its psi coefficients, load type and colour. Polygons that share a type
// name form a group kept alike: a changed type is applied to the whole group
// after a confirmation box, a new name creates a type after another one.
// Its parent must be the document window.
class DialogCarPol : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCarPol(QWidget* parent);
    ~DialogCarPol() override;

    void initDialog(TPolCar* polygon);

    // Lists the load types of the building's live polygons ("Senza Nome" for
    // an empty one) after "Nuovo carico".
    void creaMenuCarichi();
    // Whether the name is one of the listed load types (exact comparison).
    bool isPresent(const QString& nome) const;

private slots:
    void on_g1_editingFinished();
    void on_g2_editingFinished();
    void on_q_editingFinished();
    void on_psiSisma_editingFinished();
    void on_psiVento_editingFinished();
    void on_psiCarichi_currentIndexChanged(int index);
    void on_listaCarichi_currentIndexChanged(int index);
    void on_colore_clicked();
    void on_buttonBox_accepted();

private:
    struct Carichi {
        double G1 = 0, G2 = 0, Q = 0, psiSisma = 0, psiVento = 0;
    };

    void controllaCarico(QLineEdit* campo);
    void controllaCoefficiente(QLineEdit* campo);
    void mostraCarichi(const TPolCar* modello);
    void dipingiColore();
    bool diversoDaPoligono(const Carichi& c, const QString& nome) const;
    void scrivi(TPolCar* p, const Carichi& c) const;
    void segnaModificato();

    Ui_DialogCarPol* ui;
    MainWindow* finestra;
    TPolCar* poligono = nullptr;
    // Outcome of the field check that ran last; OK does nothing while false.
    bool valido = true;
    QStringList nomiCarichi;
    QColor coloreScelto;
};
