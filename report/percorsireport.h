#pragma once

#include <QVector>

class CustomGraphicFloor;
class QGraphicsItem;
class Tsetto;

// The walks every report writer makes over the model. The pointers are for
// the writer's pass only: keep none beyond it.
namespace PercorsiReport {

// Indices in `piani`, in list order, of the floors a report shows: not
// deleted and with at least one live wall or foundation strip. A floor's
// running number in the report is its position in this list plus one.
QVector<int> pianiRiportati(const QVector<CustomGraphicFloor*>& piani);

// The live walls among the floor's children, in child order; the wall number
// of the report is the position plus one. Foundation strips, lines, texts,
// pictures, markers and imported drawings are passed over.
QVector<Tsetto*> settiVivi(const QGraphicsItem* piano);

}  // namespace PercorsiReport
