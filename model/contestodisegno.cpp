/*
 * Answers an item's questions about its document by going from the item to its Scene and on to the
 * MainWindow. finestraElemento makes that walk for most of the functions here, and they handle the
 * null it may return. The colour functions build on one another: coloreClasse takes an entry from
 * voceColoreDi and has coloreScala turn it into a colour. segnaModificato goes the other way and
 * sets flags on the window.
 */
#include "model/contestodisegno.h"

#include <QComboBox>
#include <QGraphicsItem>

#include "app/mainwindow.h"
#include "editor/brushcombobox.h"
#include "editor/listaretini.h"
#include "editor/scene.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

namespace {

// Entries run from 0 to 5; the last also stands in for values outside the scale.
constexpr int vociScala = 6;
constexpr int voceNonCalcolato = 5;

Scene* scenaDi(const QGraphicsItem* item)
{
    // A scene of another class counts as no scene.
    return item ? dynamic_cast<Scene*>(item->scene()) : nullptr;
}

}  // namespace

MainWindow* finestraElemento(const QGraphicsItem* item)
{
    Scene* s = scenaDi(item);
    if (!s)
        return nullptr;
    // The scene's own pointer comes first; failing that, its parent object serves if it is a
    // MainWindow.
    return s->mainWindow ? s->mainWindow : qobject_cast<MainWindow*>(s->parent());
}

int modoScena(const QGraphicsItem* item)
{
    Scene* s = scenaDi(item);
    return s ? int(s->mode) : 0;
}

int tracciamentoDi(const QGraphicsItem* item)
{
    MainWindow* w = finestraElemento(item);
    return w ? w->tracciamento : 1;
}

bool daRicalcolareDi(const QGraphicsItem* item)
{
    MainWindow* w = finestraElemento(item);
    return w ? w->daRicalcolare : true;
}

void segnaModificato(const QGraphicsItem* item, bool ricalcolare)
{
    MainWindow* w = finestraElemento(item);
    if (!w)
        return;
    // Each call on a modified window still sets its title again: an import
    // marks the window once per element.
    if (!w->isWindowModified())
        w->setWindowModified(true);
    // The flag is only raised here: a call with false leaves an earlier true in place.
    if (ricalcolare)
        w->daRicalcolare = true;
}

DatiSettoDefault settoDefaultDi(const QGraphicsItem* item)
{
    MainWindow* w = finestraElemento(item);
    return w ? w->SettoDefault() : DatiSettoDefault();
}

DatiSettoDefault fondazioneDefaultDi(const QGraphicsItem* item)
{
    MainWindow* w = finestraElemento(item);
    if (w)
        return w->defaultFondazione;
    DatiSettoDefault d;
    // Without a window a foundation differs from the built-in wall record in its thickness alone.
    d.spessore = 80.0;
    return d;
}

bool vediRetiniSettiDi(const QGraphicsItem* item)
{
    MainWindow* w = finestraElemento(item);
    return w ? w->vediRetiniSetti : true;
}

bool vediNumeriSettiDi(const QGraphicsItem* item)
{
    MainWindow* w = finestraElemento(item);
    return w ? w->vediNumeriSetti : true;
}

bool vediNumeriFondazioniDi(const QGraphicsItem* item)
{
    MainWindow* w = finestraElemento(item);
    return w ? w->vediNumeriFondazioni : true;
}

const Tmateriale* materialeDi(const Tsetto* setto)
{
    MainWindow* w = finestraElemento(setto);
    // NumMat is an index into materiali: with three materials, 0 to 2 pass. A null setto stops at
    // the first test, since it has no window.
    if (!w || setto->NumMat < 0 || setto->NumMat >= w->materiali.size())
        return nullptr;
    return w->materiali.at(setto->NumMat);
}

const QComboBox* comboRetiniDi(const QGraphicsItem* item)
{
    MainWindow* w = finestraElemento(item);
    return w ? w->comboRetini : nullptr;
}

QBrush brushMaterialeDi(const Tsetto* setto)
{
    return brushMateriale(comboRetiniDi(setto), materialeDi(setto));
}

int voceColoreDi(const Tsetto* setto)
{
    // Tested before classeColore is read, because a class from an earlier calculation says nothing
    // once results are stale.
    if (!setto || daRicalcolareDi(setto))
        return voceNonCalcolato;
    const int c = setto->classeColore;
    if (c < 0 || c > voceNonCalcolato)
        return voceNonCalcolato;
    return c;
}

QColor coloreScala(const QGraphicsItem* item, int voce)
{
    // Must come before both lookups: a negative entry cast to size_t would index far past the
    // scale.
    if (voce < 0 || voce >= vociScala)
        voce = voceNonCalcolato;
    MainWindow* w = finestraElemento(item);
    if (w && w->calcoliOrdinaria)
        return w->calcoliOrdinaria->scalaColori[size_t(voce)].colore;
    return PXcalcoli::scalaColoriPredefinita()[size_t(voce)].colore;
}

QColor coloreClasse(const Tsetto* setto)
{
    return coloreScala(setto, voceColoreDi(setto));
}

bool eSettoCorrente(const Tsetto* setto)
{
    Scene* s = scenaDi(setto);
    return s && setto && s->settoCorrente == setto;
}
