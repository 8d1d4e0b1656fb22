#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

class CustomGraphicFloor;
class Impaginazione;
class MainWindow;
class QPageSetupDialog;
class QPrinter;
class Scene;
class Ui_ReportWindow;

// The calculation report of one document window: an editable text view the
// report writers append to, with commands to reopen and save it as HTML,
// print it and export it. It reaches the document window, its floors and its
// engines only as the parent of `scene`.
class ReportWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ReportWindow(QWidget* parent = nullptr);
    ~ReportWindow() override;

    // Shows the file's content, read as HTML, in place of the whole report.
    void loadFile(const QString& fileName);
    // Writes the report as HTML; false, after telling the user, when the file
    // could not be written (any earlier file of that name is then untouched).
    bool saveFile(const QString& fileName);

    // The exports behind "Esporta PDF", "Esporta ODF" and "Esporta TXT", with
    // the name already chosen; false, after telling the user, on failure.
    bool esportaPdf(const QString& fileName);
    bool esportaOdf(const QString& fileName);
    bool esportaTxt(const QString& fileName);

    // Clears the view and writes the whole report anew from the model and
    // the engines as they stand.
    void nuovoReport();
    // The body writer of the structure kind and site, then the foundations.
    void AggRisult();
    // Ordinary masonry on a seismic site: one block per load-condition
    // group; the engine's `cond` is the group counter while it writes.
    void FaiterisOrdNTE();
    // The foundation plan and its soil pressures; nothing without a live
    // strip.
    void faiterisFond();

    // Global safety indicators of the building (PGA dlv, PGA clv, Zeta-E and,
    // after a pushover of ordinary masonry, the building's resistances); with
    // "Sisma Bonus" on, followed by the seismic risk classification.
    void StampaIndicatoriSicurezza();
    // The "Sisma Bonus" certification: writes its block and stores the
    // classification in the ordinary engine's RisultatiRischioSismico.
    void ClassificazioneRischioSismico();
    // Body of the ordinary-masonry report on a non-seismic site.
    void faiterisGenNTC2005();
    // Floor and wall actions of floor `indicePiano` under combination `k`.
    void StampaAzioni1Vento(int k, int indicePiano);
    // Wall checks of floor `indicePiano` under combination `k`, and its verdict.
    void StampaVerifiche1NTE2005(int k, int indicePiano);

    // Set by the document window right after building this one. Guarded:
    // this window has no parent and may outlive the document window.
    QPointer<Scene> scene;

    QFont fontTitolo;
    QFont fontSezione;
    QFont fontIntestazione;
    QFont fontTesto;

    // Check sections of the ordinary-masonry seismic report. The load
    // condition is `cond` of the ordinary-masonry engine as the body writer
    // set it for the group; the flexible-floor section is handed it.
    void StampaPianoFlessibile(int indicePiano, int condizione, int numeroPiano);
    void StampaFase1NTE(int statoX, int statoY, int indicePiano, int numeroPiano);
    void StampaFase2NTE(int statoX, int statoY, int indicePiano);
    void StampaVerificaTaglio();
    void StampaVerificaTaglioNonLineare();
    void StampaVerificaComplNTE();
    void StampaVerificaComplNonLineareNTE();
    void StampaVerificaPerpNTE();
    void StampaRibaltamento();
    // Serviceability drift of every reported floor (linear analysis).
    void StampaVerificaDeformazioni();

    // Reinforced masonry and formwork-block walls. The body writers number
    // their load-condition groups themselves and hand the condition c (1 to
    // 4) to their sections; the ordinary engine's `cond` is left alone.
    // Seismic site: header, building data, then per group the storey
    // actions and, floor by floor, the floor's data, its check sections
    // and its drift; the group's verdict; the indicators once at the end.
    void FaiterisArmNTE2005();
    // Non-seismic site: the vertical loads, load condition 2, alone.
    void FaiterisArmNTE2005Verticale();
    // The check sections of one reported floor. Each returns the floor's
    // verdict, which the body writer folds into its group's. A floor without
    // a rigid slab is never checked by the calculation, so its walls hold
    // stale values: every row is marked and the verdict fails.
    bool StampaProgettoArmatureNTE(const CustomGraphicFloor* piano, int c);
    bool StampaVerificaPerpArmNTE(const CustomGraphicFloor* piano, int c);
    bool StampaVerificaTaglioArmNTE(const CustomGraphicFloor* piano, int c);
    // Formwork-block walls only; the vertical-load report closes it with
    // one more blank line.
    bool StampaVerificaInstabilitaArmNTE(const CustomGraphicFloor* piano, int c, bool rigaFinale);
    // Drift of floor `indicePiano` of piani in load condition c, judged
    // against the drift limit of the structure kind's engine.
    void StampaVerificaDeformazioniArm(int indicePiano, int c);

public slots:
    void printDocument(QPrinter* printer);

private slots:
    void on_actionOpen_triggered();
    void on_actionSave_triggered();
    void on_actionPrint_triggered();
    void on_actionPrint_Setup_triggered();
    void on_actionPrint_Preview_triggered();
    void on_actionEsporta_PDF_triggered();
    void on_actionCopy_triggered();
    void on_actionCut_triggered();
    void on_actionPaste_triggered();
    void on_actionDelete_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionEsporta_ODF_triggered();
    void on_actionEsporta_TXT_triggered();

private:
    // The warning over a floor without a rigid slab in the reinforced and
    // formwork-block reports.
    static void avvisoPianoNonRigido(Impaginazione& t);
    // The document window that owns `scene`, or null before it is set.
    MainWindow* finestraPrincipale() const;
    // The document window while its ordinary-masonry engine stands at load
    // condition 1 to 4, whose index (0 to 3) goes to `c`; null without a
    // window, an engine or such a condition.
    MainWindow* finestraInCondizione(int& c) const;
    // Height (m) of the storey under floor `indicePiano`: down to the
    // nearest live floor, walls or not; the lowest live floor stands on the
    // ground at level 0.
    static double altezzaInterpiano(MainWindow& w, int indicePiano);
    // Asks for an export name; empty when cancelled. A name without suffix
    // gets `estensione`.
    QString chiediNomeEsportazione(const QString& titolo, const QString& filtro,
                                   const QString& estensione);
    // Replaces the file only once every byte is written.
    bool scriviFile(const QString& fileName, const QByteArray& dati, bool testo);
    void avvisaScrittura(const QString& fileName, const QString& errore);
    void avvisaLettura(const QString& fileName, const QString& errore);

    Ui_ReportWindow* ui;
    // Built on first use; it keeps a printer of its own.
    std::unique_ptr<QPageSetupDialog> pageSetup;
};
