#pragma once

#include "report/finestratesto.h"

class MainWindow;
class QPrinter;
class Ui_DatiWindow;

// The input-data listing of one document window ("Vedi i dati"): the
// project's input data as fixed-width text in an editable view, with the
// commands it shares with the report window to reopen and save it as HTML,
// print it and export it. It reaches the document window only as the parent
// of `scene`, and only reads from it.
class DatiWindow : public FinestraTesto
{
    Q_OBJECT

public:
    explicit DatiWindow(QWidget* parent = nullptr);
    ~DatiWindow() override;

    // Clears the view and writes the listing of the document's structure
    // kind anew from the model as it stands; no calculation runs for it.
    void nuovoReport();
    // Body of the listing of ordinary masonry.
    void faitedatiOrd();
    // Body of the listing of reinforced masonry and formwork-block walls.
    void FaiteDatiArmNTE();
    // Whether material `index` of the window's list is used by a live wall
    // of a live floor or by a live foundation strip.
    bool EsisteMateriale(int index);

public slots:
    void printDati(QPrinter* printer);

private:
    // The blocks both writers share: the materials in use (with the note on
    // the seismic safety coefficient or without), every live floor with its
    // walls and load polygons (the walls table of ordinary masonry or that
    // of the other two kinds) and the foundation strips.
    void scriviMateriali(MainWindow& w, bool nota);
    void scriviPiani(MainWindow& w, bool ordinaria);
    void scriviFondazioni(MainWindow& w);

    Ui_DatiWindow* ui;
};
