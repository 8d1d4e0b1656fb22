/*
 * Fills a material combo, paints a material's hatch on a preview widget and turns the combo's
 * choice back into an index. Each function tests the index against its list, so stale values and
 * -1 are accepted.
 */
#include "dialogs/elements/sceltamateriale.h"

#include <QComboBox>
#include <QPalette>
#include <QWidget>

#include "app/mainwindow.h"
#include "editor/brushcombobox.h"
#include "editor/listaretini.h"
#include "model/tmateriale.h"

void riempiComboMateriali(QComboBox* combo, const QVector<Tmateriale*>& materiali, int indice)
{
    combo->clear();
    for (const Tmateriale* m : materiali)
        combo->addItem(m->nome);
    combo->setCurrentIndex(indice >= 0 && indice < combo->count() ? indice : -1);
}

QBrush mostraRetinoMateriale(QWidget* anteprima, const MainWindow* finestra, int indice)
{
    const bool esiste = indice >= 0 && indice < finestra->materiali.size();
    const Tmateriale* materiale = esiste ? finestra->materiali.at(indice) : nullptr;
    const QBrush brush = brushMateriale(finestra->comboRetini, materiale);
    QPalette tavolozza = anteprima->palette();
    tavolozza.setBrush(QPalette::All, QPalette::Window, brush);
    anteprima->setPalette(tavolozza);
    // Without this a plain child widget would not paint the Window brush set above.
    anteprima->setAutoFillBackground(true);
    anteprima->update();
    return brush;
}

int materialeScelto(const QComboBox* combo, int numeroMateriali, int indiceAttuale)
{
    const int scelto = combo->currentIndex();
    // With 3 materials, 2 is taken, while -1 or 3 gives back indiceAttuale.
    return scelto >= 0 && scelto < numeroMateriali ? scelto : indiceAttuale;
}
