/*
 * Gives the formwork-block engine its reset, its storey shear distribution and the layout of its
 * distributed vertical bars. The bar data belong to the reinforced-masonry engine of the same
 * window and are reached through datiArmatura, which can return null. CreaArmaturaDiffusa turns
 * them into armaturaDiffusa, a list shared by the whole engine and refilled for one wall at a
 * time, so it has to be called for a wall before that wall's section is checked.
 */
#include "engine/pxcalcoliblocchi.h"

#include <memory>

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/blocchi.h"
#include "engine/istantaneaedificio.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/taglipiano.h"
#include "model/tgeneraliordntc_marm.h"

PXcalcoliBlocchi::PXcalcoliBlocchi(MainWindow* parent)
    : PXcalcoli(parent)
    , generaliBlocchi(nullptr)
{
}

PXcalcoliBlocchi::~PXcalcoliBlocchi() = default;

void PXcalcoliBlocchi::Azzerasolai()
{
    PXAzzerasolai(4);
}

// The pointer leads into the other engine's own record: it is not owned here and must not outlive
// that engine.
const TGeneraliOrdNTC_MArm* PXcalcoliBlocchi::datiArmatura() const
{
    const MainWindow* w = finestra();
    return w && w->calcoliArmata ? &w->calcoliArmata->generaliArmata : nullptr;
}

void PXcalcoliBlocchi::CalcForzaOrizzSettoNTE()
{
    if (cond < 1 || cond > 4)
        return;
    const int k = cond - 1;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;

    // Every floor is taken as rigid: the checks of this kind run on rigid
    // floors only. Unlike reinforced masonry, a live floor without walls is
    // visited too: its polar stiffness is written as 0, and a storey shear
    // acting on it fails the run.
    for (const PianoCalcolo& pc : ed->piani) {
        if (!pc.vivo)
            continue;
        ripartisciTaglioRigido(*this, *ed, pc, k);
    }
}

void PXcalcoliBlocchi::CreaArmaturaDiffusa(double L)
{
    const TGeneraliOrdNTC_MArm* a = datiArmatura();
    if (!a) {
        // Emptying the list matters: otherwise the bars of the wall laid out before would be
        // counted in this one.
        armaturaDiffusa.dimensiona(0);
        return;
    }
    if (!passoFerriDiffusiValido(a->dist_vert, a->diam_vert)) {
        armaturaDiffusa.dimensiona(0);
        AmbitoRicalcolo::avvisa(
            QStringLiteral("Passo dei ferri verticali diffusi non valido"),
            QStringLiteral("Con un passo di %1 m non si possono disporre ferri da %2 mm (passo minimo %3 m): "
                           "i setti sono verificati senza ferri diffusi.")
                .arg(a->dist_vert)
                .arg(a->diam_vert)
                .arg(passoMinimoFerriDiffusi(a->diam_vert)));
        return;
    }
    const FerriDiffusi f = disponiFerriDiffusi(L, a->copriferro_vert, a->dist_vert, a->num_strati_vert, a->diam_vert);
    armaturaDiffusa.dimensiona(f.posizioni);
    for (int i = 0; i < f.posizioni; ++i) {
        // Metres become centimetres, the unit of the section check: a first position of 0.05 m and
        // a spacing of 0.20 m give 5, 25, 45.
        armaturaDiffusa.posizione[size_t(i)] = (f.primaPosizione + i * f.passo) * 100.0;
        armaturaDiffusa.area[size_t(i)] = f.areaPosizione;
    }
}
