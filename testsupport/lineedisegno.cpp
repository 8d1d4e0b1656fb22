/*
 * Walks an item tree and flattens its line items and runs of lines into one list, where each entry
 * keeps its source item so that inScena() can map it to the scene later.
 */
#include "lineedisegno.h"

#include <QGraphicsLineItem>

#include "model/lineeimportate.h"
#include "model/tipoelemento.h"

QLineF LineaDisegno::inScena() const
{
    return QLineF(item->mapToScene(linea.p1()), item->mapToScene(linea.p2()));
}

namespace {

void raccogli(QGraphicsItem* g, QVector<LineaDisegno>& r)
{
    for (QGraphicsItem* f : g->childItems()) {
        if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(f)) {
            r.append({l->line(), l->pen(), l, 0});
        } else if (eDiTipo(f, TipoElemento::LineeImportate)) {
            auto* linee = static_cast<LineeImportate*>(f);
            for (int i = 0; i < linee->linee().size(); ++i)
                r.append({linee->linee().at(i), linee->pen(), linee, i});
        }
        // Runs for every child, matched or not, so lines nested under groups or other lines are
        // found too.
        raccogli(f, r);
    }
}

}  // namespace

QVector<LineaDisegno> lineeDisegno(QGraphicsItem* radice)
{
    QVector<LineaDisegno> r;
    if (radice)
        raccogli(radice, r);
    return r;
}
