// The recalculation driver of the document window and the calculation
// settings of the "Risultati" menu.
#include "app/mainwindow.h"

#include <QAction>

#include "app/settidacalcolare.h"
#include "editor/scene.h"
#include "engine/ambitoricalcolo.h"
#include "engine/pushover.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "engine/tracciacalcolo.h"
#include "model/customgraphicfloor.h"
#include "ui_mainwindow.h"

namespace {

using Ingresso = MainWindow::IngressoCalcolo;

// The window shows the wait cursor while the calculation runs; on every
// way out it gets back the cursor of the editor's tool, or none.
class CursoreAttesa
{
public:
    explicit CursoreAttesa(QWidget& w)
        : finestra(w)
        , impostato(w.testAttribute(Qt::WA_SetCursor))
        , precedente(w.cursor())
    {
        finestra.setCursor(Qt::WaitCursor);
    }
    ~CursoreAttesa()
    {
        if (impostato)
            finestra.setCursor(precedente);
        else
            finestra.unsetCursor();
    }
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;

private:
    QWidget& finestra;
    const bool impostato;
    const QCursor precedente;
};

// Foundation strips hang under the foundation floor, not under piani: they
// do not make a building to calculate.
bool haSettiVivi(const QVector<CustomGraphicFloor*>& piani)
{
    for (const CustomGraphicFloor* p : piani)
        if (!p->cancellato && p->NumOfElements() > 0)
            return true;
    return false;
}

// NTC 2018 refines the first period from the building's deformation.
constexpr int giriPeriodo = 5;

// The search of the capacity acceleration: steps up, then down (g), and the
// ceiling of the upward pass.
constexpr double passoSalita = 0.01;
constexpr double passoDiscesa = 0.001;
constexpr double agMassimaRicerca = 10.0;

// The engine of the structure kind: formwork blocks, reinforced masonry,
// ordinary masonry for any other value.
PXcalcoli& motoreInCalcolo(const MainWindow& w)
{
    if (w.tipoStruttura == 0)
        return *w.calcoliBlocchi;
    if (w.tipoStruttura == 1)
        return *w.calcoliArmata;
    return *w.calcoliOrdinaria;
}

// Runs an entry point and notes it for the tests.
template <class Esegui>
void esegui(MainWindow& w, Ingresso ingresso, Esegui run)
{
    const double ag = w.calcoliOrdinaria->datiGenerali.agMax;
    run();
    w.esecuzioniCalcolo.append({ingresso, ag, w.calcoliOrdinaria->tuttoVerificato});
}

// Another driver than the linear analysis writes over the values the
// linear runs of this recalculation share.
void altraAnalisi(MainWindow& w)
{
    if (AmbitoRicalcolo* a = w.calcoliOrdinaria->ambitoRicalcolo)
        a->invariantiLineari = false;
}

// One linear seismic run of the running engine; ordinary masonry runs the
// linear analysis whatever analysis type the user chose.
void eseguiSismicoLineare(MainWindow& w)
{
    switch (w.tipoStruttura) {
    case 0:
        esegui(w, Ingresso::Blocchi, [&w] { w.calcoliBlocchi->CalcolaNTE2005Arm(); });
        break;
    case 1:
        esegui(w, Ingresso::Armata, [&w] { w.calcoliArmata->CalcolaNTE2005Arm(); });
        break;
    default:
        esegui(w, Ingresso::Lineare, [&w] { w.calcoliOrdinaria->CalcolaLineare(); });
        break;
    }
}

// The run with the user's data that leaves the results.
void eseguiSismicoFinale(MainWindow& w)
{
    if (w.tipoStruttura == 0 || w.tipoStruttura == 1 || w.calcoliOrdinaria->datiGenerali.tipoCalcolo == 1) {
        eseguiSismicoLineare(w);
        return;
    }
    altraAnalisi(w);
    esegui(w, Ingresso::NonLineare, [&w] { w.calcoliOrdinaria->Calcola(); });
}

void eseguiNonSismico(MainWindow& w)
{
    switch (w.tipoStruttura) {
    case 0:
        esegui(w, Ingresso::BlocchiVerticale, [&w] { w.calcoliBlocchi->CalcolaNTE2005ArmVerticale(); });
        break;
    case 1:
        esegui(w, Ingresso::ArmataVerticale, [&w] { w.calcoliArmata->CalcolaNTE2005ArmVerticale(); });
        break;
    default:
        altraAnalisi(w);
        esegui(w, Ingresso::Vento, [&w] { w.calcoliOrdinaria->CalcolaNTE2005Vento(); });
        break;
    }
}

// What a calculation starts from, whatever kind ran before: no capacity
// found yet, every check passed so far. The reinforced and formwork-block
// runs take the underground first floor from the ordinary-masonry engine
// themselves.
void preparaMotori(MainWindow& w)
{
    PXcalcoliOrdinaria& o = *w.calcoliOrdinaria;
    o.PGAclv = 1e99;
    o.PGAcld = 1e99;
    o.tuttoVerificato = true;
    PXcalcoli::PushoverEdificio& p = o.RisultatiPushoverEdificio;
    p.resistenzaElastica[0] = p.resistenzaElastica[1] = 1e6;
    p.resistenzaUltima[0] = p.resistenzaUltima[1] = 1e6;
    motoreInCalcolo(w).tuttoVerificato = true;
    // Whether the building starts below ground is read from its lowest live
    // floor as it stands now: deleting that floor, or undoing, leaves no
    // stale flag behind.
    const int primo = o.CercaPianoSuperiore(-1);
    o.primoPianoInterrato = primo >= 0 && w.piani.at(primo)->interrato;
}

// Marks the runs of the search, which are read for their verdict alone.
class RicercaInCorso
{
public:
    explicit RicercaInCorso(PXcalcoli& motore)
        : ambito(motore.ambitoRicalcolo)
    {
        if (ambito)
            ambito->ricercaCapacita = true;
    }
    ~RicercaInCorso()
    {
        if (ambito)
            ambito->ricercaCapacita = false;
    }
    RicercaInCorso(const RicercaInCorso&) = delete;
    RicercaInCorso& operator=(const RicercaInCorso&) = delete;

private:
    AmbitoRicalcolo* ambito;
};

} // namespace

int MainWindow::contaEsecuzioni(IngressoCalcolo ingresso) const
{
    int n = 0;
    for (const EsecuzioneCalcolo& e : esecuzioniCalcolo)
        n += e.ingresso == ingresso ? 1 : 0;
    return n;
}

void MainWindow::FaiCalcoliNecessari()
{
    PXcalcoliOrdinaria& ordinaria = *calcoliOrdinaria;
    PXcalcoli& motore = motoreInCalcolo(*this);
    ordinaria.PGAclv = 1e99;
    CursoreAttesa attesa(*this);
    motore.annullaCalcolo = false;
    esecuzioniCalcolo.clear();
    if (!haSettiVivi(piani))
        return;

    preparaMotori(*this);
    AmbitoRicalcolo ambito(motore);
    if (ordinaria.datiGenerali.zona > 4) {
        ordinaria.calcoloSismico = false;
        motore.calcoloSismico = false;
        eseguiNonSismico(*this);
    } else {
        ordinaria.calcoloSismico = true;
        ordinaria.CalcolaPeriodoAltezza();
        if (normativa == 0) {
            for (int giro = 0; giro < giriPeriodo && !motore.annullaCalcolo; ++giro) {
                eseguiSismicoLineare(*this);
                ordinaria.CalcolaMaxDeformazioneEdificio();
                ordinaria.CalcolaPeriodoDeformazione();
                qCDebug(tracciaCalcolo) << "Deformazione massima edificio =" << ordinaria.deformazioneMassimaEdificio;
            }
        }
        if (!motore.annullaCalcolo)
            FaiCalcoliNecessariSismaBonus();
        if (!motore.annullaCalcolo)
            eseguiSismicoFinale(*this);
    }
    // A stopped run leaves the results of part of the building only: they
    // stay out of date, and the plan keeps showing them so.
    if (!motore.annullaCalcolo)
        daRicalcolare = false;
    ordinaria.AggiornaColori();
}

void MainWindow::FaiCalcoliNecessariSismaBonus()
{
    PXcalcoliOrdinaria& ordinaria = *calcoliOrdinaria;
    TGeneraliOrdNTE& g = ordinaria.datiGenerali;
    // The pushover report lowers PGAclv floor by floor instead.
    if (tipoStruttura > 1 && g.tipoCalcolo != 1)
        return;
    const double ag0 = g.agMax;
    ordinaria.RisultatiRischioSismico.esponenteTR = esponenteTR(ag0);
    if (g.zona > 4)
        return;

    PXcalcoli& motore = motoreInCalcolo(*this);
    RicercaInCorso ricerca(motore);
    ordinaria.tuttoVerificato = true;
    // Repeated addition, as the steps have always been taken: the values
    // carry its rounding.
    double ag = 0.0;
    do {
        if (motore.annullaCalcolo)
            break;
        ag += passoSalita;
        g.agMax = ag;
        eseguiSismicoLineare(*this);
    } while (ordinaria.tuttoVerificato && ag < agMassimaRicerca);
    if (!ordinaria.tuttoVerificato) {
        do {
            if (!(ag > 0.0) || motore.annullaCalcolo)
                break;
            ag -= passoDiscesa;
            g.agMax = ag;
            eseguiSismicoLineare(*this);
        } while (!ordinaria.tuttoVerificato);
    }
    ordinaria.PGAclv = ag;
    g.agMax = ag0;
}

void MainWindow::on_actionRicalcola_triggered()
{
    // With no wall the run returns at once and the results stay out of date;
    // the user is told why.
    settiDaCalcolare(*this);
    FaiCalcoliNecessari();
    calcoliOrdinaria->AggiornaColori();
}

void MainWindow::on_actionVerifica_a_taglio_triggered()
{
    verificaTaglio = ui->actionVerifica_a_taglio->isChecked();
    setWindowModified(true);
    on_actionRicalcola_triggered();
}

void MainWindow::on_actionVerifica_a_pressoflessione_triggered()
{
    verificaPressoflessione = ui->actionVerifica_a_pressoflessione->isChecked();
    setWindowModified(true);
    on_actionRicalcola_triggered();
}

void MainWindow::on_actionVerifica_ortogonale_triggered()
{
    verificaOrtogonale = ui->actionVerifica_ortogonale->isChecked();
    setWindowModified(true);
    on_actionRicalcola_triggered();
}

void MainWindow::on_actionVerifica_ribaltamento_triggered()
{
    verificaRibaltamento = ui->actionVerifica_ribaltamento->isChecked();
    setWindowModified(true);
    on_actionRicalcola_triggered();
}

void MainWindow::scegliTipoStruttura(int tipo)
{
    ui->actionCA_debolmente_armato->setChecked(tipo == 0);
    ui->actionMuratura_armata->setChecked(tipo == 1);
    ui->actionMuratura_ordinaria->setChecked(tipo == 2);
    tipoStruttura = tipo;
    daRicalcolare = true;
    setWindowModified(true);
    // While the results are out of date the plan paints every wall alike.
    ridisegnaSetti();
}

void MainWindow::on_actionCA_debolmente_armato_triggered()
{
    scegliTipoStruttura(0);
}

void MainWindow::on_actionMuratura_armata_triggered()
{
    scegliTipoStruttura(1);
}

void MainWindow::on_actionMuratura_ordinaria_triggered()
{
    scegliTipoStruttura(2);
}

void MainWindow::on_actionSisma_Bonus_triggered()
{
    // Only the report reads it: the results stay as they are.
    sismaBonus = ui->actionSisma_Bonus->isChecked();
    setWindowModified(true);
}
