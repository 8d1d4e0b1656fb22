// The recalculation driver of the document window.
#include "app/mainwindow.h"

#include "engine/ambitoricalcolo.h"
#include "engine/pxcalcoliordinaria.h"
#include "engine/tracciacalcolo.h"
#include "model/customgraphicfloor.h"

namespace {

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

} // namespace

void MainWindow::FaiCalcoliNecessari()
{
    PXcalcoli& motore = *calcoliOrdinaria;
    motore.PGAclv = 1e99;
    CursoreAttesa attesa(*this);
    motore.annullaCalcolo = false;
    if (!haSettiVivi(piani))
        return;

    const TGeneraliOrdNTE& g = motore.datiGenerali;
    // Only the linear seismic analysis of ordinary masonry runs here so far:
    // the other kinds, the non-seismic site and the pushover leave the
    // results out of date.
    if (tipoStruttura == 0 || tipoStruttura == 1 || g.zona > 4 || g.tipoCalcolo != 1)
        return;

    {
        AmbitoRicalcolo ambito(motore);
        motore.calcoloSismico = true;
        motore.CalcolaPeriodoAltezza();
        if (normativa == 0) {
            for (int giro = 0; giro < giriPeriodo && !motore.annullaCalcolo; ++giro) {
                motore.CalcolaLineare();
                motore.CalcolaMaxDeformazioneEdificio();
                motore.CalcolaPeriodoDeformazione();
                qCDebug(tracciaCalcolo) << "Deformazione massima edificio =" << motore.deformazioneMassimaEdificio;
            }
        }
        if (!motore.annullaCalcolo)
            motore.CalcolaLineare();
        daRicalcolare = false;
        motore.AggiornaColori();
    }
}

void MainWindow::on_actionRicalcola_triggered()
{
    FaiCalcoliNecessari();
    calcoliOrdinaria->AggiornaColori();
}
