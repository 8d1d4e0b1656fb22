// Building-level stages of the engine: plan size, height, first period and
// the floor searches; and the snapshot every stage of a run reads.
#include "engine/pxcalcoli.h"

#include <algorithm>
#include <vector>

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/dimensioniedificio.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

TGeneraliOrdNTE& PXcalcoli::generaliCondivisi()
{
    MainWindow* w = finestra();
    return w && w->calcoliOrdinaria ? w->calcoliOrdinaria->datiGenerali : datiGenerali;
}

bool PXcalcoli::controllaMateriali(const IstantaneaEdificio& ed)
{
    if (ed.materialiValidi())
        return true;
    // Without a material a wall has no density, strength or modulus: every
    // stage after this one would read outside the material list.
    AmbitoRicalcolo::avvisa(QStringLiteral("Materiale mancante"),
                            QStringLiteral("I setti seguenti non hanno un materiale valido: ")
                                + ed.settiSenzaMateriale.join(QStringLiteral(", ")));
    annullaCalcolo = true;
    return false;
}

bool PXcalcoli::PrendiIstantanea()
{
    MainWindow* w = finestra();
    if (!w)
        return false;
    // The model does not change while a recalculation is open: its runs
    // read the building as the first one found it.
    if (ricalcoloRapido && ambitoRicalcolo && ambitoRicalcolo->istantanea)
        return controllaMateriali(*ambitoRicalcolo->istantanea);
    auto ist = std::make_unique<IstantaneaEdificio>(IstantaneaEdificio::prendi(*w));
    const bool ok = controllaMateriali(*ist);
    if (ambitoRicalcolo)
        ambitoRicalcolo->istantanea = std::move(ist);
    return ok;
}

const IstantaneaEdificio* PXcalcoli::edificio(std::unique_ptr<IstantaneaEdificio>& proprio)
{
    MainWindow* w = finestra();
    if (!w)
        return nullptr;
    if (ambitoRicalcolo) {
        if (!ambitoRicalcolo->istantanea)
            PrendiIstantanea();
        return ambitoRicalcolo->istantanea.get();
    }
    proprio = std::make_unique<IstantaneaEdificio>(IstantaneaEdificio::prendi(*w));
    controllaMateriali(*proprio);
    return proprio.get();
}

void PXcalcoli::CalcDimensioniFabbricato()
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    BoxFabbricato box;
    for (const SagomaSetto& s : ed->sagome)
        for (const QPointF& p : s.contorno)
            box.allarga(p);
    const DimensioniFabbricato d = dimensioniDaBox(box);
    dimensioneX = d.dimensioneX;
    dimensioneY = d.dimensioneY;
    eccAccidentaleX = d.eccAccidentaleX;
    eccAccidentaleY = d.eccAccidentaleY;
    xMinFabbricato = d.xMinFabbricato;
    yMaxFabbricato = d.yMaxFabbricato;
}

double PXcalcoli::CalcolaPeriodoStruttura(double H)
{
    return periodoDaAltezza(H);
}

void PXcalcoli::CalcolaAltezza()
{
    altezzaEdificio = 0.0;
    MainWindow* w = finestra();
    if (!w)
        return;
    const CustomGraphicFloor* primo = nullptr;
    for (const CustomGraphicFloor* p : w->piani) {
        if (p->cancellato)
            continue;
        if (!primo)
            primo = p;
        if (p->quota > altezzaEdificio)
            altezzaEdificio = p->quota;
    }
    // An underground first floor does not count in the height above ground.
    if (primoPianoInterrato && primo)
        altezzaEdificio -= primo->quota;
}

void PXcalcoli::CalcolaPeriodoAltezza()
{
    CalcolaAltezza();
    generaliCondivisi().Ti = CalcolaPeriodoStruttura(altezzaEdificio);
}

void PXcalcoli::CalcolaDeformazioneEdificio(int c, int dir)
{
    if (c < 1 || c > 4 || dir < 0 || dir > 1)
        return;
    MainWindow* w = finestra();
    double somma = 0.0;
    if (w) {
        for (const CustomGraphicFloor* p : w->piani) {
            if (p->cancellato)
                continue;
            somma += dir == 0 ? p->risultati.deformazionePianoX[c - 1] : p->risultati.deformazionePianoY[c - 1];
        }
    }
    spostamentoEdificio[c - 1][dir] = limitaFinito(somma);
}

void PXcalcoli::CalcolaMaxDeformazioneEdificio()
{
    deformazioneMassimaEdificio = 0.0;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    // NTC §7.3.3.2: d is the top displacement under the gravity loads of
    // the seismic combination applied horizontally, which the walls carry
    // after the load transfer; the stiffnesses and the stiffness centres are
    // those of the last linear run. Neither depends on ag, q or the
    // spectrum. An underground first floor does not sway.
    double d[2] = {0.0, 0.0};
    std::vector<SettoSpostamento> setti;
    bool primo = true;
    for (const PianoCalcolo& pc : ed->piani) {
        if (!pc.vivo)
            continue;
        const bool interrato = primo && primoPianoInterrato;
        primo = false;
        if (interrato || pc.numSetti == 0)
            continue;
        setti.clear();
        for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
            const Tsetto* t = ed->setti[size_t(k)].setto;
            const RisultatiSetto& r = t->risultati;
            setti.push_back({r.RigidX, r.RigidY, t->Xg, t->Yg, r.caricoPermanente + r.caricoVariabile});
        }
        const RisultatiPiano& rp = pc.piano->risultati;
        for (int dir = 0; dir < 2; ++dir)
            d[dir] += spostamentoPianoGravitazionale(setti.data(), int(setti.size()), rp.Xrigid, rp.Yrigid,
                                                     pc.diagonale, dir);
    }
    deformazioneMassimaEdificio = limitaFinito(std::max(d[0], d[1]));
}

void PXcalcoli::CalcolaPeriodoDeformazione()
{
    generaliCondivisi().Ti = periodoDaDeformazione(deformazioneMassimaEdificio);
}

int PXcalcoli::CercaPianoSuperiore(int i)
{
    MainWindow* w = finestra();
    if (!w)
        return -1;
    return cercaPianoSopra(w->piani.size(), i, [w](int j) { return !w->piani[j]->cancellato; });
}

int PXcalcoli::CercaPianoInferiore(int i)
{
    MainWindow* w = finestra();
    if (!w)
        return -1;
    return cercaPianoSotto(w->piani.size(), i, [w](int j) { return !w->piani[j]->cancellato; });
}
