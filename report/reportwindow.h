#pragma once

#include <QFont>
#include <QString>

#include "report/finestratesto.h"

class CustomGraphicFloor;
class Impaginazione;
class MainWindow;
class Ui_ReportWindow;

// The calculation report of one document window: an editable text view the
// report writers append to, with the shared commands to reopen and save it
// as HTML, print it and export it. It reaches the document window, its
// floors and its engines only as the parent of `scene`.
class ReportWindow : public FinestraTesto
{
    Q_OBJECT

public:
    explicit ReportWindow(QWidget* parent = nullptr);
    ~ReportWindow() override;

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

private:
    // The warning over a floor without a rigid slab in the reinforced and
    // formwork-block reports.
    static void avvisoPianoNonRigido(Impaginazione& t);
    // The document window while its ordinary-masonry engine stands at load
    // condition 1 to 4, whose index (0 to 3) goes to `c`; null without a
    // window, an engine or such a condition.
    MainWindow* finestraInCondizione(int& c) const;
    // Height (m) of the storey under floor `indicePiano`: down to the
    // nearest live floor, walls or not; the lowest live floor stands on the
    // ground at level 0.
    static double altezzaInterpiano(MainWindow& w, int indicePiano);
    Ui_ReportWindow* ui;
};
