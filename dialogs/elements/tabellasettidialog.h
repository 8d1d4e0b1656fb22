#pragma once

#include <QComboBox>

#include "dialogs/elements/tabellaelementidialog.h"

class Ui_TabellaSettiDialog;

// "Setti": every live wall of the current floor as one row; OK applies the
// table as the undo macro "Modifica setti". Its parent must be the document
// window.
class TabellaSettiDialog : public TabellaElementiDialog
{
    Q_OBJECT

public:
    explicit TabellaSettiDialog(QWidget* parent);
    ~TabellaSettiDialog() override;

protected:
    QList<Tsetto*> elementiVivi() const override;
    CustomGraphicFloor* padreNuovi() const override;
    Tsetto* creaElemento(CustomGraphicFloor* padre) const override;
    QString testoMacro() const override;
    bool asseInvertito() const override { return false; }
    void numera() override;
    void modelloPredefinito(Tsetto& modello) const override;
    QStringList intestazioniProprie() const override;
    void riempiColonneProprie(int riga, const Tsetto& elemento) override;
    void copiaColonneProprie(int da, int a) override;
    void scriviColonneProprie(int riga, Tsetto* elemento) override;
    void impostaLarghezze() override;

private:
    void mettiColonneProprie(int riga, bool esterno, int indiceVincolo);

    Ui_TabellaSettiDialog* ui;
    // Never shown: the constraint choices every row's combo copies.
    QComboBox vincoli;
};
