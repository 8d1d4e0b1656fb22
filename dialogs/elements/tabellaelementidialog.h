#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

#include "model/formatter.h"

class CustomGraphicFloor;
class MainWindow;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class Scene;
class TableComboBox;
class Tsetto;

// What the walls table and the foundations table share: one row per live
// element, edited in place, rows added by copying the last one and removed
// by hiding their element, and an OK that checks every row before it writes
// anything and then applies the whole table as one undo macro.
class TabellaElementiDialog : public QDialog
{
    Q_OBJECT

public:
    ~TabellaElementiDialog() override;

    // Fills the table from the model; called once, before the dialog runs.
    void initTable();
    // Selects that cell alone and opens its editor.
    void SelectCell(int row, int column);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every rejection gives back the elements of the removed rows.
    void done(int r) override;

public slots:
    void myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void myItemPressed(QTableWidgetItem* item);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void myItemChanged(QTableWidgetItem* item);
    void on_Cancella_clicked();
    void on_Aggiungi_clicked();

protected:
    // A number column: header, formatter, the bounds OK accepts (stored
    // units) and the element field it writes. The angle column shows the
    // axis direction in degrees and stores radians.
    struct ColonnaNumero {
        QString intestazione;
        Formatter formato;
        double minimo;
        double massimo;
        double Tsetto::*campo;
    };

    explicit TabellaElementiDialog(QWidget* parent);

    // Called by the derived constructor once its form is built.
    void collegaTabella(QTableWidget* tabella, QPushButton* aggiungi);

    // The live elements the table lists, in the parent's child order.
    virtual QList<Tsetto*> elementiVivi() const = 0;
    // Where a new row's element goes; null when there is nowhere to put one.
    virtual CustomGraphicFloor* padreNuovi() const = 0;
    virtual Tsetto* creaElemento(CustomGraphicFloor* padre) const = 0;
    virtual QString testoMacro() const = 0;
    // A strip's axis runs from the far end back to the near one.
    virtual bool asseInvertito() const = 0;
    virtual void numera() = 0;
    // The element a first row starts from when there is no row to copy.
    virtual void modelloPredefinito(Tsetto& modello) const = 0;
    // Columns of the derived table's own widgets (between the numbers and
    // the material).
    virtual QStringList intestazioniProprie() const { return {}; }
    virtual void riempiColonneProprie(int riga, const Tsetto& elemento) {}
    virtual void copiaColonneProprie(int da, int a) {}
    virtual void scriviColonneProprie(int riga, Tsetto* elemento) {}
    virtual void impostaLarghezze() {}

    QVector<ColonnaNumero> colonne;
    QTableWidget* tabella = nullptr;
    Scene* scene = nullptr;
    // The first rowCount entries belong to the rows (null for a row added
    // and not yet applied); behind them the elements of removed rows.
    QVector<Tsetto*> listaElementi;
    bool valido = true;
    int rigaErrata = -1;
    int colonnaErrata = -1;
    MainWindow* mainWindow;

    int colonnaMateriale() const;
    int colonnaRetino() const { return colonnaMateriale() + 1; }
    TableComboBox* comboMateriale(int riga) const;

private:
    void riempiRiga(int riga, const Tsetto& elemento, double gradi);
    void mettiMateriale(int riga, int indice);
    void tornaACellaErrata();
    // Reads every number cell; false, with the bad cell selected, at the
    // first that fails.
    bool leggiTabella(QVector<QVector<double>>& valori);
    void scriviElemento(Tsetto* elemento, int riga, const QVector<double>& valori);
    void ripristinaRimossi();

    QPushButton* pulsanteAggiungi = nullptr;
    bool applicata = false;
};

// Rebuilds the outline of a wall or strip on both sides of its axis,
// whatever side the editor's mode and tracing would choose, with its grips
// and label following.
void contornoCentrato(Tsetto* elemento);
