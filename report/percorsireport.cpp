/*
 * Filters the model into the lists that give report rows their numbers; both walks keep the
 * model's order, so a deleted item leaves no gap in the numbering.
 */
#include "report/percorsireport.h"

#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"

QVector<int> PercorsiReport::pianiRiportati(const QVector<CustomGraphicFloor*>& piani)
{
    QVector<int> indici;
    for (int i = 0; i < piani.size(); ++i) {
        const CustomGraphicFloor* piano = piani.at(i);
        if (piano && !piano->cancellato && piano->NumOfElements() > 0)
            indici.append(i);
    }
    return indici;
}

QVector<Tsetto*> PercorsiReport::settiVivi(const QGraphicsItem* piano)
{
    QVector<Tsetto*> setti;
    if (!piano)
        return setti;
    for (QGraphicsItem* figlio : piano->childItems()) {
        if (!eDiTipo(figlio, TipoElemento::Tsetto))
            continue;
        // The cast relies on the type check above: children of other kinds must be skipped first.
        auto* setto = static_cast<Tsetto*>(figlio);
        if (!setto->cancellato)
            setti.append(setto);
    }
    return setti;
}
