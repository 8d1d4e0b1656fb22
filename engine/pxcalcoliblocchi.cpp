#include "engine/pxcalcoliblocchi.h"

#include <cmath>
#include <memory>

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/blocchi.h"
#include "engine/dimensioniedificio.h"
#include "engine/esitipiano.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/ripartizionetaglio.h"
#include "model/customgraphicfloor.h"
#include "model/tgeneraliordntc_marm.h"
#include "model/tsetto.h"

namespace {

// The diagonal of the box of the floor's wall outlines (m): the scale of
// the lever arms against which a polar stiffness counts as none.
double dimensionePiano(const IstantaneaEdificio& ed, const PianoCalcolo& pc)
{
    BoxFabbricato box;
    for (int s = pc.primoSetto; s < pc.primoSetto + pc.numSetti; ++s)
        for (const QPointF& p : ed.sagome[size_t(s)].contorno)
            box.allarga(p);
    if (box.maxX < box.minX)
        return 0.0;
    return std::hypot(box.maxX - box.minX, box.maxY - box.minY) * 0.01;
}

} // namespace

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

    // Every floor is taken as rigid and the seismic storey shear acts in X
    // and in Y alike: the checks of this kind run on rigid floors only.
    for (const PianoCalcolo& pc : ed->piani) {
        if (!pc.vivo)
            continue;
        const int fine = pc.primoSetto + pc.numSetti;
        RisultatiPiano& rp = pc.piano->risultati;

        double Sx = 0.0, Sy = 0.0, Jr = 0.0;
        for (int s = pc.primoSetto; s < fine; ++s) {
            const Tsetto* setto = ed->setti[size_t(s)].setto;
            const RisultatiSetto& r = setto->risultati;
            const double dx = setto->Xg - rp.Xrigid;
            const double dy = setto->Yg - rp.Yrigid;
            Sx += r.RigidX;
            Sy += r.RigidY;
            Jr += r.RigidX * dy * dy + r.RigidY * dx * dx;
        }
        rp.Jr[k] = limitaFinito(Jr);
        const RipartizionePiano rip = ripartizionePiano(Sx, Sy, Jr, dimensionePiano(*ed, pc));

        const double V = rp.taglioPiano[k];
        // BarRigid has told the user already; walls given no force would
        // pass while the floor cannot resist.
        if (V != 0.0 && (!rip.resisteX || !rip.resisteY))
            segnaNonVerificato(*this);
        for (int s = pc.primoSetto; s < fine; ++s) {
            Tsetto* setto = ed->setti[size_t(s)].setto;
            RisultatiSetto& r = setto->risultati;
            const QuoteSetto q = quoteSetto(rip, r.RigidX, r.RigidY, setto->Xg - rp.Xrigid, setto->Yg - rp.Yrigid,
                                            rp.Ex[k], rp.Ey[k]);
            r.TX[k] = limitaFinito(q.fX * V);
            r.TY[k] = limitaFinito(q.fY * V);
        }
    }
}

void PXcalcoliBlocchi::CreaArmaturaDiffusa(double L)
{
    const TGeneraliOrdNTC_MArm* a = datiArmatura();
    if (!a) {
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
        armaturaDiffusa.posizione[size_t(i)] = (f.primaPosizione + i * f.passo) * 100.0;
        armaturaDiffusa.area[size_t(i)] = f.areaPosizione;
    }
}
