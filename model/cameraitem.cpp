/*
 * Keeps the camera line, its two end grips and the view settings together, and streams them to and
 * from a project. The constructor makes the grips as child items. A line changed through
 * updateCustomItem or the reading operator leaves them behind until updateHandle is called.
 * Reading fills local variables first and touches the item only when the whole record has come in
 * and its numbers are finite.
 */
#include "model/cameraitem.h"

#include <QDataStream>
#include <QDebug>
#include <QPen>

#include <cmath>

#include "editor/camerahandle.h"
#include "model/tipoelemento.h"
#include "model/registro.h"

namespace {

bool finito(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool finito(const QLineF& l)
{
    return finito(l.p1()) && finito(l.p2());
}

}  // namespace

cameraItem::cameraItem(QLineF line, QGraphicsItem* parent)
    : QGraphicsLineItem(line, parent)
{
    addHandles();
    setVisible(true);
}

int cameraItem::type() const
{
    return tipoDi(TipoElemento::cameraItem);
}

void cameraItem::addHandles()
{
    // The indexes are what updateHandle later tells the two ends apart by. A second call would add
    // another pair.
    new cameraHandle(0, line().p1(), this);
    new cameraHandle(1, line().p2(), this);
}

void cameraItem::updateHandle()
{
    for (QGraphicsItem* figlio : childItems()) {
        if (!eDiTipo(figlio, TipoElemento::cameraHandle))
            continue;
        auto* maniglia = static_cast<cameraHandle*>(figlio);
        // The grips are children, so their positions are in this item's coordinates, like the ends
        // of line(), and need no mapping.
        if (maniglia->index == 1)
            maniglia->setPos(line().p2());
        else if (maniglia->index == 0)
            maniglia->setPos(line().p1());
        else
            qCDebug(registroModello) << "tipo elemento non trattato:" << figlio->type();
    }
}

void cameraItem::updateCustomItem(int index, QPointF point)
{
    // A NaN or infinite coordinate leaves the line as it was.
    if (!finito(point))
        return;
    setLine(lineaConEstremo(line(), index, point));
}

QLineF lineaCameraIniziale(const QRectF& foglio)
{
    const double x = foglio.width() / 2;
    // Uses the sheet's size but not its origin: 4000 by 3000 gives a line from (2000, 500) to
    // (2000, -1500).
    return QLineF(x, 500, x, -foglio.height() / 2);
}

QLineF lineaConEstremo(const QLineF& linea, int index, QPointF punto)
{
    return index == 0 ? QLineF(punto, linea.p2()) : QLineF(linea.p1(), punto);
}

QPen pennaCamera()
{
    return QPen(QBrush(Qt::red, Qt::SolidPattern), 5.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}

// The order of the twelve values is the file format: operator>> reads them in the same order, so
// the two must change together.
QDataStream& operator<<(QDataStream& out, const cameraItem& c)
{
    // The light position comes twice: the layout of the project file has it
    // in both places, and readers keep the second.
    out << c.line() << c.pos() << c.quotaCamera << c.quotaOsservato << c.posizioneLuce << c.quotaLuce
        << c.angoloDiCampo << c.ampiezzaCampo << c.distanzaMinima << c.distanzaMassima << c.coloreSfondo
        << c.posizioneLuce;
    return out;
}

QDataStream& operator>>(QDataStream& in, cameraItem& c)
{
    // Read aside and commit only a whole, sound record.
    QLineF linea;
    // primaLuce takes the first copy of the light position, to keep the stream in step; it is
    // checked but not stored.
    QPointF posizione, primaLuce, luce;
    double quotaCamera = 0, quotaOsservato = 0, quotaLuce = 0, angoloDiCampo = 0, ampiezzaCampo = 0;
    double distanzaMinima = 0, distanzaMassima = 0;
    QColor coloreSfondo;
    in >> linea >> posizione >> quotaCamera >> quotaOsservato >> primaLuce >> quotaLuce >> angoloDiCampo
        >> ampiezzaCampo >> distanzaMinima >> distanzaMassima >> coloreSfondo >> luce;
    if (in.status() != QDataStream::Ok)
        return in;
    bool sano = finito(linea) && finito(posizione) && finito(primaLuce) && finito(luce);
    for (double v : { quotaCamera, quotaOsservato, quotaLuce, angoloDiCampo, ampiezzaCampo, distanzaMinima,
                      distanzaMassima })
        sano = sano && std::isfinite(v);
    if (!sano) {
        // Reports a non-finite number as a failed read, so a caller that tests the stream's status
        // learns of it.
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }

    c.setLine(linea);
    c.setPos(posizione);
    c.quotaCamera = quotaCamera;
    c.quotaOsservato = quotaOsservato;
    c.quotaLuce = quotaLuce;
    c.angoloDiCampo = angoloDiCampo;
    c.ampiezzaCampo = ampiezzaCampo;
    c.distanzaMinima = distanzaMinima;
    c.distanzaMassima = distanzaMassima;
    c.coloreSfondo = coloreSfondo;
    c.posizioneLuce = luce;
    return in;
}
