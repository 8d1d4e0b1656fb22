// Floor selector and floor display of the document window.
#include "app/mainwindow.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QUndoStack>

#include "editor/deletelayer.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"

void MainWindow::aggiornaMenuPiani()
{
    {
        // The selector is refilled whole before a floor becomes current, so
        // its intermediate entries never reach changeLayer.
        const QSignalBlocker blocco(comboPiani);
        comboPiani->clear();
        // Deleted floors stay in piani and are skipped here, so a row number can differ from a
        // floor index; each row therefore carries its index as item data.
        for (int i = 0; i < piani.size(); ++i) {
            if (piani[i]->cancellato)
                continue;
            comboPiani->addItem(piani[i]->nome, i);
            AggiornaVisibilitaPiani();
        }
        if (comboPiani->count() > 0)
            comboPiani->setCurrentIndex(0);
    }
    // With the selector's signals blocked above, nothing has made a floor current yet, so it is
    // done by hand.
    if (comboPiani->count() > 0)
        changeLayer(0);
}

void MainWindow::changeLayer(int entry)
{
    if (piani.isEmpty())
        return;
    bool ok = false;
    // With three floors and the second deleted, row 1 holds index 2, and pianoCorrente becomes 3,
    // since it counts from one. A row without a valid index falls back to floor 0.
    int indice = comboPiani->itemData(entry).toInt(&ok);
    if (!ok || indice < 0 || indice >= piani.size())
        indice = 0;
    pianoCorrente = indice + 1;
    for (CustomGraphicFloor* p : piani)
        p->setZValue(0);
    piani[indice]->setZValue(10000);
    AggiornaVisibilitaPiani();
}

void MainWindow::AggiornaVisibilitaPiani()
{
    // Each display option acts only while it is on; switching one off restores nothing here.
    for (int i = 0; i < piani.size(); ++i) {
        CustomGraphicFloor* p = piani[i];
        if (p->cancellato)
            continue;
        const bool corrente = (i == pianoCorrente - 1);
        if (pianiAttenuati)
            p->setAttenuato(!corrente);
        if (pianiBloccati) {
            p->bloccato = !corrente;
            p->setEnabled(corrente);
        }
        if (pianiSoloAttivo) {
            p->visibile = corrente;
            p->setVisible(corrente);
        }
    }
}

void MainWindow::cancellaPiano(int i)
{
    CustomGraphicFloor* p = piani.at(i);
    // push() runs the command's redo at once, before the lines below hide and mark the floor.
    undoStack->push(new DeleteLayer(p, scene));
    p->visibile = false;
    p->hide();
    p->cancellato = true;
}
