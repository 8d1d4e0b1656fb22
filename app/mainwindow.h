#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTransform>
#include <QVector>

#include "app/daticaricodefault.h"
#include "app/datisettodefault.h"
#include "app/statoricalcolo.h"
#include "model/formatter.h"

class Assistant;
class DatiWindow;
class CustomGraphicFloor;
class GridRect;
class InquadraturaFoglio;
class Tmateriale;
class brushComboBox;
class cameraItem;
class customLuceItem;
class PXcalcoliArmata;
class PXcalcoliBlocchi;
class PXcalcoliOrdinaria;
class QAction;
class QActionGroup;
class QBrush;
class QComboBox;
class QCloseEvent;
class QDataStream;
class QGraphicsView;
class QPageSetupDialog;
class QPrinter;
class QUndoStack;
class ReportWindow;
class gl3DWindow;
class Scene;
class TPolCar;
class Tfondrec;
class Tsetto;
class Ui_MainWindow;

// The document window: one project per window and the hub of its state.
// The rest of the program reaches it as the parent of its Scene, as the
// parent widget of a dialog, or as the parent object of an engine.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void initializeFloor();
    int numPianiValidi() const;
    CustomGraphicFloor* piano(int i) const { return piani.at(i); }

    DatiSettoDefault SettoDefault() const { return defaultSetto; }
    // The wall or strip just accepted sets the values of the next one.
    void setSettoDefault(Tsetto* w);
    void setFondazioneDefault(Tfondrec* f);
    // The loads of the polygon just accepted become those of the next one.
    void setCaricoDefault(TPolCar* polygon);

    Formatter FormatPressione() const { return formatPressione; }
    Formatter FormatForze() const { return formatForze; }
    Formatter FormatMomenti() const { return formatMomenti; }
    Formatter FormatAngle() const { return formatAngle; }
    Formatter FormatLunghezza() const { return formatLunghezza; }
    Formatter FormatCoordinate() const { return formatCoordinate; }
    Formatter FormatArea() const { return formatArea; }
    Formatter FormatCarichi() const { return formatCarichi; }
    Formatter FormatCoefficienti() const { return formatCoefficienti; }
    Formatter FormatRigidezza() const { return formatRigidezza; }
    void setFormatPressione(const Formatter& f) { formatPressione = f; }
    void setFormatForze(const Formatter& f) { formatForze = f; }
    void setFormatMomenti(const Formatter& f) { formatMomenti = f; }
    void setFormatAngle(const Formatter& f) { formatAngle = f; }
    void setFormatLunghezza(const Formatter& f) { formatLunghezza = f; }
    void setFormatCoordinate(const Formatter& f) { formatCoordinate = f; }
    void setFormatArea(const Formatter& f) { formatArea = f; }
    void setFormatCarichi(const Formatter& f) { formatCarichi = f; }
    void setFormatCoefficienti(const Formatter& f) { formatCoefficienti = f; }
    void setFormatRigidezza(const Formatter& f) { formatRigidezza = f; }

    int getCurrentVersion() const { return currentVersion; }
    QString getCurrentStringVersion() const { return currentStringVersion; }

    // Reached only through the "Esporta" and "Importa" image actions; plain
    // members, since no action of the form carries these names.
    void on_actionImage_Export_triggered();
    void on_actionImage_Import_triggered();

    // Floor selector and floor display.
    void aggiornaMenuPiani();
    void AggiornaVisibilitaPiani();
    // Soft-deletes floor i of piani as an undoable step; i must be valid.
    void cancellaPiano(int i);

    QGraphicsView* graphicsView = nullptr;
    QUndoStack* undoStack = nullptr;
    QPrinter* printer = nullptr;
    Ui_MainWindow* ui = nullptr;
    Scene* scene = nullptr;
    QActionGroup* gruppoStrumenti = nullptr;
    double scalaDisegno = 100.0;
    QTransform trasformazioneIniziale;
    // Keeps the sheet framed while the window settles (start-up, opening).
    InquadraturaFoglio* inquadratura = nullptr;
    GridRect* foglio = nullptr;
    double semiLarghezzaLinea = 30.0;  // cm
    QBrush* brushCorrente = nullptr;
    QComboBox* comboPiani = nullptr;
    QVector<CustomGraphicFloor*> piani;
    cameraItem* camera = nullptr;
    // Walls and strips refer to a material by its index in this list.
    QVector<Tmateriale*> materiali;
    CustomGraphicFloor* pianoFondazioni = nullptr;
    DatiSettoDefault defaultSetto;
    DatiSettoDefault defaultFondazione;
    Tmateriale* materialeDefault = nullptr;
    DatiCaricoDefault defaultCarico;
    int tipoStruttura = 2;  // 0 formwork blocks, 1 reinforced, 2 ordinary masonry

    // The ordinary-masonry engine also holds what all kinds share: general
    // data, spectrum results, colour scale and the seismic capacities.
    PXcalcoliOrdinaria* calcoliOrdinaria = nullptr;
    PXcalcoliArmata* calcoliArmata = nullptr;
    PXcalcoliBlocchi* calcoliBlocchi = nullptr;

    bool verificaTaglio = true;
    bool verificaPressoflessione = true;
    bool verificaOrtogonale = true;
    bool verificaRibaltamento = true;
    bool sismaBonus = false;
    // Set by every edit of a calculation input, cleared by a completed
    // recalculation; each change repaints every wall of every floor.
    StatoRicalcolo daRicalcolare;
    bool pianiSoloAttivo = false;
    bool pianiAttenuati = true;
    bool pianiBloccati = true;
    bool vediNumeriSetti = true;
    bool vediNumeriFondazioni = true;
    bool vediFondazioni = true;
    bool vediRetiniSetti = true;
    bool vediRetiniCarichi = true;
    bool vediNumeriCarichi = true;
    bool vediGriglia = true;
    bool bloccoFoglio = true;
    bool bloccoElementiGrafici = false;
    bool bloccoFondazioni = false;
    int normativa = 0;  // 0 NTC 2018, 1 NTC 2008
    customLuceItem* luce = nullptr;
    int pianoCorrente = 1;  // counted from 1
    // The hatch list; never shown, it is the store that material hatch
    // indices point into.
    brushComboBox* comboRetini = nullptr;
    QString nomeFile;
    int tracciamento = 1;  // 0 left, 1 centre, 2 right
    Assistant* assistant = nullptr;
    double passoGriglia = 0.0;  // cm, 0 = no snapping
    // Built on first use, without parent and without a printer of the window's.
    QPageSetupDialog* dialogoImpostaPagina = nullptr;
    int versioneFile = 0;
    int currentVersion = 3110;
    QString currentStringVersion = QStringLiteral("4FC");
    // The report window, built on the first "Relazione" and kept; it has
    // no parent, so it is closed and destroyed along with this window.
    QPointer<ReportWindow> finestraRelazione;
    // The input-data listing, built on the first "Vedi i dati" and kept
    // like the report window.
    QPointer<DatiWindow> finestraDati;
    // The 3D view, built on the first "Vista 3D" and kept like the report.
    QPointer<gl3DWindow> finestra3D;
    // The 3D view's panel hands these back: the image of the view to the
    // clipboard, and this window and the view side by side.
    void copiaVista3D();
    void affiancaFinestre();
    // The plan's camera line or light marker moved: an open 3D view follows.
    void aggiornaCamera3D();
    void aggiornaLuce3D();

    // Every wall and strip of every floor, deleted ones included, is
    // repainted: their colours follow daRicalcolare and the results.
    void ridisegnaSetti();

    // Called by the editor when the zoom rectangle has been applied.
    void selectZoom_Finestra(bool checked);

    // Opening a project file: the window's project is replaced only by a
    // file read whole; otherwise a message says so and nothing changes.
    bool loadFile(const QString& path);
    // Offers to save unsaved work, then reads the file; true when the window
    // now holds the file's project.
    bool openDocument(QString path);
    // True for an existing regular file (a folder is not one).
    static bool fileExists(QString path);
    // The file name of a document not yet saved: its title and what the save
    // dialog proposes.
    static QString nomeNuovoDocumento() { return QStringLiteral("Senza titolo.pltw"); }
    // The graphic-parameters and colour-scale blocks of the project and
    // settings files; a reader keeps the window's values unless the whole
    // block was read.
    void saveParametriGrafico(QDataStream& out);
    void loadParametriGrafico(QDataStream& in);
    void saveColors(QDataStream& out);
    void loadColors(QDataStream& in);
    // Code edition and drift limits, without touching the menu.
    void setNormativa(int n);
    // The ground-acceleration search of the recalculation: PGAclv of the
    // ordinary-masonry engine; the user's agMax is put back.
    void FaiCalcoliNecessariSismaBonus();

    // The engine entry points the last recalculation ran, in order, each
    // with the agMax (g) of the general data it ran with and the shared
    // tuttoVerificato it left. Tests read it; nothing in the program does.
    enum class IngressoCalcolo { Lineare, NonLineare, Vento, Armata, ArmataVerticale, Blocchi, BlocchiVerticale };
    struct EsecuzioneCalcolo {
        IngressoCalcolo ingresso;
        double ag;
        bool verificato;
    };
    QVector<EsecuzioneCalcolo> esecuzioniCalcolo;
    int contaEsecuzioni(IngressoCalcolo ingresso) const;
    // Check marks of the structure kind and of the switches from the fields.
    void aggiustaMenu();

    // The user's default files (materials, graphic parameters, colour
    // scale), read once by the constructor.
    void leggiImpostazioniPredefinite();
    // DWG/DXF import: the drawing file's chosen layout as an imported-drawing
    // layer of the current floor. One import at a time in the whole program.
    void importaDWGDXF(QString fileName);
    static bool importInCorso();

public slots:
    void changeLayer(int entry);
    // Code edition; also applied by the project file reader.
    void on_actionNTC_2018_triggered();
    void on_actionNTC_2008_triggered();
    // Paint request of the print preview.
    void printPreview(QPrinter* printer);
    // Undo and redo actions name the step they would take.
    void updateUndoMenu(const QString& text);
    void updateRedoMenu(const QString& text);
    // Fill brush of free polygons from an entry of the hatch list.
    void changePattern(int entry);
    // Runs the calculation the settings call for, marks the results current
    // and recolours the walls; nothing when no floor holds a live wall.
    void FaiCalcoliNecessari();
    // The three-dimensional view and its refresh.
    void on_actionVista_3D_2_triggered();
    void on_actionAggiorna_Vista_3D_2_triggered();
    // "Parametri Camera": the camera, light, lens and background of the 3D view.
    void on_actionParametri_Camera_triggered();

signals:
    // The scene is about to destroy every item (a project opens in this
    // window): whatever holds item pointers outside the model lets them go.
    void elementiDistrutti();

private slots:
    // View: zoom and snap step.
    void on_piuAction_triggered();
    void on_menoAction_triggered();
    void on_actionFoglio_triggered();
    void on_actionSu_tutto_triggered();
    void on_actionNaturale_triggered();
    void on_actionZoom_finestra_triggered();
    void on_actionZoom_Selezione_triggered();
    void on_actionNessuna_triggered();
    void on_action1_cm_triggered();
    void on_action2_cm_triggered();
    void on_action5_cm_triggered();
    void on_action10_cm_triggered();
    void on_action20_cm_triggered();
    void on_action50_cm_triggered();
    void on_action100_cm_triggered();
    // Printing, PDF and image exchange.
    void on_actionPrint_triggered();
    void on_actionPrint_Preview_triggered();
    void on_actionPrint_Setup_triggered();
    void on_actionPDF_2_triggered();
    void on_actionImmagine_2_triggered();
    void on_actionImmagine_triggered();
    void on_actionCopy_triggered();
    void on_actionPaste_triggered();
    // Help menu.
    void on_actionGuida_Pilastrix_triggered();
    void on_actionPilastrix_triggered();
    void on_actionQt_triggered();
    // Editing actions and tool modes.
    void on_selectAction_triggered();
    void on_actionIntroduzione_setti_triggered();
    void on_actionIntroduzione_fondazioni_triggered();
    void on_actionIntroduzione_rettangoli_di_carico_triggered();
    void on_actionPoligoni_di_carico_triggered();
    void on_lineAction_triggered();
    void on_actiontext_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionDelete_triggered();
    void on_actionCancella_tutti_i_setti_triggered();
    void on_actionCancella_le_fondazioni_triggered();
    void on_actionCancella_tutti_i_poligoni_triggered();
    void on_actionPorta_avanti_triggered();
    void on_actionPorta_dietro_triggered();
    void on_actioninterniEsterni_triggered();
    void on_actionunisciSetti_triggered();
    void on_actionSinistra_triggered();
    void on_actionCentro_triggered();
    void on_actionDestra_triggered();
    void on_actionFont_triggered();
    // JSON project import ("Importa", "Documento JSON").
    void on_actionJSON_triggered();
    // Recalculation and the calculation settings of the "Risultati" menu.
    void on_actionRicalcola_triggered();
    void on_actionVerifica_a_taglio_triggered();
    void on_actionVerifica_a_pressoflessione_triggered();
    void on_actionVerifica_ortogonale_triggered();
    void on_actionVerifica_ribaltamento_triggered();
    void on_actionCA_debolmente_armato_triggered();
    void on_actionMuratura_armata_triggered();
    void on_actionMuratura_ordinaria_triggered();
    void on_actionSisma_Bonus_triggered();
    // The report, recalculated first while the results are out of date.
    void on_actionRelazione_triggered();
    // Documents: new, open, save, quit.
    void on_actionNuovo_Documento_triggered();
    void on_actionApri_triggered();
    void on_actionSave_triggered();
    void on_actionSalva_col_nome_triggered();
    void on_actionEsci_triggered();
    // The input-data listing, written as the model stands: never
    // recalculated first.
    void on_actionVedi_i_dati_triggered();
    // Walls and foundations tables, structure tree, copy of a floor.
    void on_actionTabella_setti_triggered();
    void on_actionTabella_fondazioni_triggered();
    void on_actionStruttura_triggered();
    void on_actionCopia_piano_triggered();
    // Project parameter dialogs: floors manager (shown without waiting),
    // materials and general data.
    void on_actionGestione_Piani_triggered();
    void on_actionMateriali_triggered();
    void on_actionDati_generali_triggered();
    // Graphic parameters and the result colour scale.
    void on_actionParametri_grafico_triggered();
    void on_actionParametri_colori_triggered();
    // "DWG-DXF" of the "Importa" menu.
    void on_actionDWG_DXF_triggered();
    // "DWG-DXF" of the "Esporta" menu.
    void on_actionDWG_DXF_2_triggered();

protected:
    // Offers to save a modified document; the window stays open when the
    // user cancels or the save does not complete.
    void closeEvent(QCloseEvent* event) override;

private:
    // While a file is read into the window: its items are all new and get
    // painted as such, so the repaint of the whole plan waits for none.
    bool letturaInCorso = false;
    // The save question: false when the caller must stop (Cancel, or a
    // save that did not complete).
    bool offriSalvataggio();
    // Writes the project; on failure says so and leaves the modified mark.
    bool salvaIn(const QString& path);
    void scegliPassoGriglia(QAction* azione, double passo);
    // Structure kind from the "Tipo di calcolo" menu: one action checked,
    // the results out of date.
    void scegliTipoStruttura(int tipo);

    Formatter formatPressione;
    Formatter formatForze;
    Formatter formatMomenti;
    Formatter formatAngle;
    Formatter formatLunghezza;
    Formatter formatCoordinate;
    Formatter formatArea;
    Formatter formatCarichi;
    Formatter formatCoefficienti;
    Formatter formatRigidezza;
};
