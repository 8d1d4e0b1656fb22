// Putting a project file, read whole and checked, in place of the window's
// project. Nothing here can fail: every record was read before.

#include "model/cserialize.h"

#include <QComboBox>
#include <QDataStream>
#include <QSignalBlocker>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/cameraitem.h"
#include "model/customgraphicfloor.h"
#include "model/customluceitem.h"
#include "model/gridrect.h"
#include "model/progettoletto.h"
#include "model/tmateriale.h"

namespace {

// Reads one record of the staged file through the window's own reader.
template <class Lettore>
void rileggi(const ProgettoLetto& p, ProgettoLetto::Fetta fetta, Lettore leggi)
{
    const QByteArray byte = p.byteDi(fetta);
    QDataStream s(byte);
    s.setVersion(CSerialize::versioneFlusso);
    leggi(s);
}

// Empties the window: the commands of the undo stack and the editor's
// gesture hold items that clearing the scene destroys.
void svuota(MainWindow& w, Scene& scene)
{
    {
        const QSignalBlocker blocco(w.comboPiani);
        w.comboPiani->clear();
    }
    w.undoStack->clear();
    scene.clear();  // forgets the gestures before destroying their items
    w.piani.clear();
    w.foglio = nullptr;
    w.camera = nullptr;
    w.luce = nullptr;
    w.pianoFondazioni = nullptr;
}

void sostituisciMateriali(MainWindow& w, ProgettoLetto& p)
{
    // The template of new material rows outlives every list it was in.
    for (Tmateriale* m : qAsConst(w.materiali)) {
        if (m != w.materialeDefault)
            delete m;
    }
    w.materiali = p.materiali;
    p.materiali.clear();
}

}  // namespace

void CSerialize::applica(ProgettoLetto& p, Scene* scene)
{
    MainWindow& w = *scene->mainWindow;
    scene->setMode(Scene::LetturaFile);
    svuota(w, *scene);

    version = p.versione;
    w.versioneFile = p.versione;

    w.foglio = p.foglio;
    p.foglio = nullptr;
    scene->addItem(w.foglio);

    w.camera = p.camera;
    p.camera = nullptr;
    scene->addItem(w.camera);
    w.camera->setZValue(100000.0);
    w.camera->updateHandle();
    w.camera->setPen(pennaCamera());

    w.luce = new customLuceItem;
    scene->addItem(w.luce);
    w.luce->setPos(w.camera->posizioneLuce);

    rileggi(p, p.generali, [&](QDataStream& s) { s >> w.calcoliOrdinaria->datiGenerali; });
    if (p.conTipoStruttura)
        w.tipoStruttura = p.tipoStruttura;
    if (p.conNormativa) {
        w.setNormativa(p.normativa);
        if (p.normativa == 1)
            w.on_actionNTC_2008_triggered();
        else
            w.on_actionNTC_2018_triggered();
    }
    if (p.conInterruttori) {
        w.sismaBonus = p.interruttori[0];
        w.verificaOrtogonale = p.interruttori[1];
        w.verificaPressoflessione = p.interruttori[2];
        w.verificaRibaltamento = p.interruttori[3];
        w.verificaTaglio = p.interruttori[4];
    }
    rileggi(p, p.colori, [&](QDataStream& s) { w.loadColors(s); });
    rileggi(p, p.parametriGrafici, [&](QDataStream& s) { w.loadParametriGrafico(s); });
    rileggi(p, p.armatura, [&](QDataStream& s) { s >> w.calcoliArmata->generaliArmata; });

    sostituisciMateriali(w, p);

    w.pianoFondazioni = p.fondazioni;
    p.fondazioni = nullptr;
    for (CustomGraphicFloor* piano : qAsConst(p.piani)) {
        // A floor the user hid in the floors manager stays hidden.
        piano->setVisible(piano->visibile);
        w.piani.append(piano);
    }
    p.piani.clear();
    w.pianoCorrente = 1;

    // A file without the trailing block opens with the defaults of these
    // settings, not with whatever the window's previous project had.
    const TGeneraliOrdNTE predefiniti;
    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    const bool coda = p.conCoda;
    g.C1 = coda ? p.C1 : predefiniti.C1;
    g.C2 = coda ? p.C2 : predefiniti.C2;
    g.Copriferro = coda ? p.Copriferro : predefiniti.Copriferro;
    g.tensioneCalcolo = coda ? p.tensioneCalcolo : predefiniti.tensioneCalcolo;
    g.moduloElastico = coda ? p.moduloElastico : predefiniti.moduloElastico;
    g.gammaEOrd = coda ? p.gammaEOrd : predefiniti.gammaEOrd;
    g.Snellezza = coda ? p.Snellezza : predefiniti.Snellezza;
    w.calcoliOrdinaria->primoPianoInterrato = coda && p.primoPianoInterrato;
    for (int i = 0; coda && i < w.piani.size(); ++i)
        w.piani[i]->interrato = p.interrati.at(i);

    // Outlines, labels and names are made while the floors are still out of
    // the scene, as each element is whole before it joins it: in the scene
    // every label added and every outline or name changed is an update the
    // scene's index and views take in one item at a time. Outside it the
    // outline is the centred one that the reading mode draws.
    scene->preparaElementiLetti();
    scene->addItem(w.pianoFondazioni);
    for (CustomGraphicFloor* piano : qAsConst(w.piani))
        scene->addItem(piano);
    w.pianoFondazioni->setEnabled(!w.bloccoFondazioni);
    w.pianoFondazioni->visibile = w.vediFondazioni;
    w.pianoFondazioni->setVisible(w.vediFondazioni);
    scene->bloccaElementiGrafici(!w.bloccoElementiGrafici);
    w.aggiustaMenu();
}
