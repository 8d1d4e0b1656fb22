// Putting a checked JSON project into the window. The file was read whole
// and every value checked before: nothing here can fail.

#include "model/importexportjson.h"

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/contestodisegno.h"
#include "model/customgraphicfloor.h"
#include "model/geometrialinea.h"
#include "model/gridrect.h"
#include "model/tfondrec.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"

namespace {

void copiaGenerali(const TGeneraliOrdNTE& da, TGeneraliOrdNTE& a)
{
    a.Descriz = da.Descriz;
    a.zona = da.zona;
    a.Ti = da.Ti;
    a.catSuolo = da.catSuolo;
    a.fs = da.fs;
    a.psi = da.psi;
    a.rappBH = da.rappBH;
    a.gammaEOrd = da.gammaEOrd;
    a.gammaMord = da.gammaMord;
    a.Copriferro = da.Copriferro;
    a.Snellezza = da.Snellezza;
    a.tensioneCalcolo = da.tensioneCalcolo;
    a.moduloElastico = da.moduloElastico;
    a.psiVento = da.psiVento;
    a.viscosita = da.viscosita;
    a.PresVento = da.PresVento;
    a.classeMalta = da.classeMalta;
    a.C1 = da.C1;
    a.C2 = da.C2;
    a.agMax = da.agMax;
    a.f0 = da.f0;
    a.tcInizio = da.tcInizio;
    a.st = da.st;
    a.agMaxSLE = da.agMaxSLE;
    a.f0SLE = da.f0SLE;
    a.tcInizioSLE = da.tcInizioSLE;
    a.sismaVerticale = da.sismaVerticale;
    a.tipoCalcolo = da.tipoCalcolo;
}

void sostituisciMateriali(MainWindow& w, ProgettoJson& p)
{
    if (p.materiali.empty())
        return;
    // No item holds a material by pointer; the template of new material
    // rows outlives every list it was in.
    for (Tmateriale* m : qAsConst(w.materiali)) {
        if (m != w.materialeDefault)
            delete m;
    }
    w.materiali.clear();
    for (std::unique_ptr<Tmateriale>& m : p.materiali)
        w.materiali.append(m.release());
    p.materiali.clear();
}

void applicaFoglio(MainWindow& w, const ProgettoJson& p)
{
    if (p.conScala)
        w.scalaDisegno = p.scalaDisegno;
    GridRect* foglio = w.foglio;
    if (!foglio)
        return;
    if (p.conDimensioniFoglio)
        foglio->setRect(0.0, -p.altezzaFoglio, p.larghezzaFoglio, p.altezzaFoglio);
    if (p.conPosizioneFoglio)
        foglio->setPos(p.posizioneFoglio);
    if (p.conIntervallo)
        foglio->intervallo = p.intervallo;
    foglio->update();
}

// The fields, then the axis in the item's own coordinates, the outline on
// the side the window's tracing rule gives (`lato`) and the label.
void costruisciSetto(Tsetto& s, const ProgettoJson::Setto& d, LatoContorno lato)
{
    s.Ly = d.Ly;
    s.Lx = d.Lx;
    s.Lz = d.Lz;
    s.angolo = d.angolo;
    s.Xg = d.Xg;
    s.Yg = d.Yg;
    s.risega = d.risega;
    s.PrPermanente = d.PrPermanente;
    s.PrEsercizio = d.PrEsercizio;
    s.ForzaSuperioreSpingente = d.ForzaSuperioreSpingente;
    s.ForzaSuperioreResistente = d.ForzaSuperioreResistente;
    s.NumMat = d.NumMat;
    s.vincolo = d.vincolo;
    s.esterno = d.esterno;
    s.semiLarghezza = d.semiLarghezza;
    s.setLine(QLineF(s.mapFromScene(d.estremo1), s.mapFromScene(d.estremo2)));
    s.creaContorno(lato);
    s.aggiungiEtichetta();
}

void costruisciCarico(TPolCar& c, const ProgettoJson::Carico& d)
{
    c.PesoProprio = d.PesoProprio;
    c.CarichiPerm = d.CarichiPerm;
    c.CarichiEser = d.CarichiEser;
    c.colore = d.colore;
    c.psiVento = d.psiVento;
    c.psiSisma = d.psiSisma;
    c.Descrizione = d.Descrizione;
    c.setPolygon(c.mapFromScene(d.vertici));
    c.createSelectionPolygon();
    c.aggiungiEtichetta();
}

}  // namespace

void ImportExportJSON::applica(ProgettoJson& p)
{
    MainWindow& w = *finestra();
    Scene& scena = *w.scene;

    // A line or polygon still being drawn would otherwise have the floor
    // deletions land between it and its own addition.
    scena.abbandonaGesti();

    sostituisciMateriali(w, p);

    // A floor already deleted is left alone: deleting it again would make
    // undo revive a floor the user had deleted before the import.
    const int pianiPrima = w.piani.size();
    for (int i = 0; i < pianiPrima; ++i) {
        if (!w.piani.at(i)->cancellato)
            w.cancellaPiano(i);
    }
    w.aggiornaMenuPiani();

    w.tipoStruttura = p.tipoStruttura;
    copiaGenerali(p.generali, w.calcoliOrdinaria->datiGenerali);
    applicaFoglio(w, p);

    // The side the outline of a wall drawn now would take.
    const LatoContorno lato = latoDelContorno(true, int(scena.mode), w.tracciamento);
    for (const ProgettoJson::Setto& d : qAsConst(p.fondazioni)) {
        costruisciSetto(*new Tfondrec(w.pianoFondazioni), d, lato);
        segnaModificato(w.pianoFondazioni);
    }

    // Each floor is built whole before it joins the scene: in the scene
    // every item added is an update its index and views take in one at a
    // time.
    for (const ProgettoJson::Piano& dp : qAsConst(p.piani)) {
        auto* piano = new CustomGraphicFloor;
        piano->nome = dp.nome;
        piano->quota = dp.quota;
        w.piani.append(piano);
        for (const ProgettoJson::Setto& ds : dp.setti) {
            auto* setto = new Tsetto(piano);
            costruisciSetto(*setto, ds, lato);
            for (const ProgettoJson::Carico& dc : ds.carichi)
                costruisciCarico(*new TPolCar(setto), dc);
        }
        scena.addItem(piano);
        // As an outline drawn in the scene marks it.
        if (!dp.setti.isEmpty())
            segnaModificato(piano);
    }

    // An imported floor without walls is deleted again, as a step of its own.
    for (int i = pianiPrima; i < w.piani.size(); ++i) {
        if (w.piani.at(i)->NumOfElements() == 0)
            w.cancellaPiano(i);
    }

    w.aggiornaMenuPiani();
    w.changeLayer(0);
    scena.NumeraSetti();
    scena.NumeraCarichi();
    // In select mode the new items take at once what the next mode change
    // would give them.
    if (scena.mode == Scene::Selezione)
        scena.makeItemsControllable(true);
}
