#pragma once

#include "dialogs/elements/tabellaelementidialog.h"

class Ui_TabellaFondazioniDialog;

// Every live foundation strip as one row; OK applies the table as the undo
// macro "Modifica fondazioni". Its parent must be the document window.
class TabellaFondazioniDialog : public TabellaElementiDialog
{
    Q_OBJECT

public:
    explicit TabellaFondazioniDialog(QWidget* parent);
    ~TabellaFondazioniDialog() override;

protected:
    QList<Tsetto*> elementiVivi() const override;
    CustomGraphicFloor* padreNuovi() const override;
    Tsetto* creaElemento(CustomGraphicFloor* padre) const override;
    QString testoMacro() const override;
    bool asseInvertito() const override { return true; }
    void numera() override;
    void modelloPredefinito(Tsetto& modello) const override;
    void impostaLarghezze() override;

private:
    Ui_TabellaFondazioniDialog* ui;
};
