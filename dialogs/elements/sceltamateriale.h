#pragma once

#include <QBrush>
#include <QVector>

class MainWindow;
class QComboBox;
class QWidget;
class Tmateriale;

// The material combo and hatch preview that the wall and strip dialogs
// share. A material index is a position in the window's `materiali`; the
// list is never renumbered into the elements, so an element may name an
// entry that no longer exists.

// Fills the combo with the material descriptions and selects `indice`;
// an index outside the list leaves the combo with no current item.
void riempiComboMateriali(QComboBox* combo, const QVector<Tmateriale*>& materiali, int indice);

// Paints the hatch of material `indice` as the background of `anteprima` and
// returns it; an index outside the list shows the fallback hatch, as the
// plan does for such an element.
QBrush mostraRetinoMateriale(QWidget* anteprima, const MainWindow* finestra, int indice);

// The index OK writes back: the combo's choice when it names a material,
// otherwise the element's own index, so a stale index is never replaced by
// the combo's -1.
int materialeScelto(const QComboBox* combo, int numeroMateriali, int indiceAttuale);
