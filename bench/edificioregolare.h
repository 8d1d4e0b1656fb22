#pragma once

// The regular building the benchmarks time: floors of one grid of walls,
// every wall standing on the one below it.

#include <QPointF>
#include <QPolygonF>

#include "app/mainwindow.h"
#include "edificio.h"
#include "model/tmateriale.h"

namespace edificioregolare {

constexpr double passo = 400.0;  // cm between wall lines

// `piani` floors 3 m apart, each the same grid of walls one bay (4 m) long,
// so that every wall stands on the one below it; the outer walls are
// external, and every other wall carries the floor slab of the bay beside it.
inline void edificioRegolare(MainWindow& w, int piani, int settiPerPiano)
{
    int nodi = 2;
    while (2 * nodi * (nodi - 1) < settiPerPiano)
        ++nodi;
    // Blocks of fired clay in cement mortar; the lower half of the storeys
    // has thicker walls.
    Tmateriale& m = *w.materiali[0];
    m.fk = 600.0;
    m.fvk0 = 40.0;
    m.fvk = m.fvk0;
    m.E = 450000.0;
    m.G = 150000.0;
    Edificio e(w);
    for (int p = 0; p < piani; ++p) {
        e.piano(3.0 * (p + 1));
        const double spessore = p < piani / 2 ? 45.0 : 30.0;
        int k = 0;
        for (int verso = 0; verso < 2 && k < settiPerPiano; ++verso) {
            for (int r = 0; r < nodi && k < settiPerPiano; ++r) {
                for (int j = 0; j + 1 < nodi && k < settiPerPiano; ++j, ++k) {
                    const QPointF a = verso == 0 ? QPointF(j * passo, r * passo) : QPointF(r * passo, j * passo);
                    const QPointF b = verso == 0 ? QPointF((j + 1) * passo, r * passo)
                                                 : QPointF(r * passo, (j + 1) * passo);
                    e.setto(a, b, spessore, 3.0, 0).pressioni(0.2, 0.1);
                    if (r == 0 || r == nodi - 1)
                        e.esterno();
                    if (k % 2 == 0) {
                        // The half bay on the inner side of the wall.
                        const double rientro = r == nodi - 1 ? -passo / 2 : 0.0;
                        const QPolygonF campata = verso == 0
                            ? Edificio::rettangolo(a.x(), a.y() + rientro, passo, passo / 2)
                            : Edificio::rettangolo(a.x() + rientro, a.y(), passo / 2, passo);
                        e.carico(campata, 0.30, 0.15, 0.20, 0.3, 0.6);
                    }
                }
            }
        }
    }
}

} // namespace edificioregolare
