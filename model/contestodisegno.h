#pragma once

#include <QBrush>
#include <QColor>

#include "app/datisettodefault.h"

class MainWindow;
class QComboBox;
class QGraphicsItem;
class Tmateriale;
class Tsetto;

// What the line, wall and strip items read of their document window. Every
// accessor answers with a defined value when the item is in no scene or the
// scene has no window, so an item can be built, read and painted on its own.

// The window that owns the item's scene; null when there is none.
MainWindow* finestraElemento(const QGraphicsItem* item);

// The scene's mode (Scene::Mode as a number); 0 when the item is in no
// Scene.
int modoScena(const QGraphicsItem* item);

// The window's tracing side; the centre without a window.
int tracciamentoDi(const QGraphicsItem* item);

// Results out of date: true without a window, since then there are none.
bool daRicalcolareDi(const QGraphicsItem* item);

// Marks the document modified and, with `ricalcolare`, the results stale.
void segnaModificato(const QGraphicsItem* item, bool ricalcolare = true);

// The window's default records; the built-in defaults without a window.
DatiSettoDefault settoDefaultDi(const QGraphicsItem* item);
DatiSettoDefault fondazioneDefaultDi(const QGraphicsItem* item);

// The window's display flags; shown (true) without a window.
bool vediRetiniSettiDi(const QGraphicsItem* item);
bool vediNumeriSettiDi(const QGraphicsItem* item);
bool vediNumeriFondazioniDi(const QGraphicsItem* item);

// The wall's material; null when NumMat names no entry of the material list.
const Tmateriale* materialeDi(const Tsetto* setto);

// The window's hidden hatch list; null when not reachable.
const QComboBox* comboRetiniDi(const QGraphicsItem* item);

// The wall's hatch swatch; a missing material gives the fallback hatch.
QBrush brushMaterialeDi(const Tsetto* setto);

// Colour-scale entry the wall is hatched with: its colour class, but 5 for
// a class above 5 or negative and while results are out of date.
int voceColoreDi(const Tsetto* setto);

// Colour of entry `voce` (0 to 5) of the result colour scale; the engine's
// default scale when the window's engine is not reachable. An entry outside
// the scale gives entry 5.
QColor coloreScala(const QGraphicsItem* item, int voce);

// The hatch colour of the wall by its colour class (undimmed floor).
QColor coloreClasse(const Tsetto* setto);

// Whether this wall is the editor's current wall (drawn red and dashed).
bool eSettoCorrente(const Tsetto* setto);
