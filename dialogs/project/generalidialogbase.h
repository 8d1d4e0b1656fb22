#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

#include "model/formatter.h"

class MainWindow;
class QComboBox;
class QLineEdit;

// What the general-data dialogs of the three structure kinds share: number
// fields checked when they are left and again on OK, where every field is
// read before any is written, combos that keep a stored value they have no
// item for, and the marks an accepted OK leaves on the document. The parent
// must be the document window.
class GeneraliDialogBase : public QDialog
{
    Q_OBJECT

public:
    ~GeneraliDialogBase() override;

protected:
    explicit GeneraliDialogBase(QWidget* parent);

    // A number field and the record value it edits; fields are read on OK
    // in the order they were added.
    struct CampoNumero {
        QLineEdit* campo;
        double* valore;
        Formatter formatoCampo;  // the check on leaving the field
        double minCampo, maxCampo;
        Formatter formatoOk;     // the check on OK, which also shows the value
        double minOk, maxOk;
        bool mostraConFormato;   // shown through formatoOk, not in the general format
        QString mostrato;
    };

    void aggiungiCampo(QLineEdit* campo, double* valore, const Formatter& formato, double minCampo,
                       double maxCampo, double minOk, double maxOk);
    // The same with a formatter of its own for the OK check and the display.
    void aggiungiCampo(QLineEdit* campo, double* valore, const Formatter& formatoCampo, double minCampo,
                       double maxCampo, const Formatter& formatoOk, double minOk, double maxOk,
                       bool mostraConFormato);
    // Shows every field's value and makes the dialog valid.
    void mostraCampi();
    // Reads every field in order with its OK bounds; false at the first one
    // refused (its box shown, its text selected). An unedited field gives
    // back its stored value, not the six digits it shows.
    bool leggiCampi(QVector<double>& letti);
    void scriviCampi(const QVector<double>& letti);

    // The start of OK: a field still being edited runs its own check first,
    // and OK does nothing while the last check failed.
    bool pronto();
    // The end of an accepted OK: the results are out of date, the document
    // is modified when the records changed, and the dialog closes.
    void concludi(const QByteArray& prima);
    // The records the dialogs edit, as bytes, to tell whether OK changed them.
    QByteArray istantanea() const;

    // Combo items stand for stored values; a value with no item shows none,
    // and OK then keeps the stored value.
    static void selezionaIndice(QComboBox* combo, int indice);
    static int indiceScelto(const QComboBox* combo, int attuale);
    static void selezionaTesto(QComboBox* combo, const QString& testo);
    static QString testoScelto(const QComboBox* combo, const QString& attuale);
    // Bar diameters, mm: item 0 is 5, item i is 2i + 4.
    static int indiceDiametro(double diametro);
    static double diametroScelto(const QComboBox* combo, double attuale);
    // A count stored as a double: item i is i + 1.
    static int indiceConteggio(double n);

    MainWindow* mainWindow;
    // Outcome of the field check that ran last; OK does nothing while false.
    bool valido = true;
    Formatter formatoTreDecimali;

private:
    QVector<CampoNumero> campi;
};
