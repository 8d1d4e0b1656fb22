/*
 * Holds one storey as a parent item that draws nothing itself and keeps what its children share,
 * such as name, level and the shown, faded and locked flags. The constructor numbers the floor and
 * hangs three hidden symbols under it; the stream reader later replaces the fields with those of
 * the record. Fading goes through setAttenuato, whose opacity Qt passes on to the children.
 */
#include "model/customgraphicfloor.h"

#include <QCursor>
#include <QDataStream>
#include <QPainter>
#include <QPen>

#include "editor/scene.h"
#include "model/symbol.h"
#include "model/tipoelemento.h"

int CustomGraphicFloor::numeroPiano = 0;

CustomGraphicFloor::CustomGraphicFloor(QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
    // The counter is read before it goes up: the first floor built is "Piano0", the next "Piano1".
    // A floor read from a file uses up a number too, then takes its stored name.
    nome = QStringLiteral("Piano") + QString::number(numeroPiano);
    ++numeroPiano;

    simboloM = new symbol(QStringLiteral("M"), QPointF(100, -100), symbol::Massa, this);
    simboloR = new symbol(QStringLiteral("R"), QPointF(200, -200), symbol::Rigidezza, this);
    simboloF = new symbol(QStringLiteral("F"), QPointF(50, -50), symbol::Fondazioni, this);
    for (symbol* s : {simboloM, simboloR, simboloF}) {
        s->setZValue(10000);
        s->hide();
    }

    setFlag(QGraphicsItem::ItemHasNoContents);
}

CustomGraphicFloor::~CustomGraphicFloor() = default;

QRectF CustomGraphicFloor::boundingRect() const
{
    return QRectF(-25, -25.5, 51, 51);
}

void CustomGraphicFloor::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QPen(Qt::blue, 3, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(-25, -25, 50, 50), 15, 15, Qt::AbsoluteSize);
}

int CustomGraphicFloor::type() const
{
    return tipoDi(TipoElemento::CustomGraphicFloor);
}

void CustomGraphicFloor::setAttenuato(bool a)
{
    attenuato = a;
    setOpacity(a ? 0.5 : 1.0);
}

int CustomGraphicFloor::NumOfElements() const
{
    int n = 0;
    // Direct children only, so a wall inside a nested group is not counted. Two walls and a strip,
    // one wall cancelled, give 2.
    for (const QGraphicsItem* figlio : childItems()) {
        if (figlio->type() != tipoDi(TipoElemento::Tsetto)
            && figlio->type() != tipoDi(TipoElemento::Tfondrec))
            continue;
        if (!eCancellato(figlio))
            ++n;
    }
    return n;
}

void CustomGraphicFloor::hoverMoveEvent(QGraphicsSceneHoverEvent*)
{
    // The cast gives null without a scene or with one of another class; the drag cursor is then
    // used.
    auto* s = dynamic_cast<Scene*>(scene());
    const bool selezione = s && s->mode == Scene::Selezione;
    setCursor(selezione ? Qt::PointingHandCursor : Qt::DragMoveCursor);
}

QDataStream& operator<<(QDataStream& s, const CustomGraphicFloor& p)
{
    s << p.pos() << p.visibile << p.attenuato << p.bloccato << p.cancellato
      << p.nome << p.quota << p.rigido;
    return s;
}

QDataStream& operator>>(QDataStream& s, CustomGraphicFloor& p)
{
    QPointF pos;
    bool visibile = true, attenuato = false, bloccato = false, cancellato = false;
    QString nome;
    double quota = 0.0;
    s >> pos >> visibile >> attenuato >> bloccato >> cancellato >> nome >> quota;
    // Starts from the present value, so a record older than 103 keeps it. The version must be in
    // the item data before the read: absent data converts to 0 and takes the old layout.
    bool rigido = p.rigido;
    if (p.data(chiaveVersioneFile).toInt() >= 103)
        s >> rigido;
    if (s.status() != QDataStream::Ok)
        return s;  // a short record leaves the floor as it was
    p.setPos(pos);
    p.visibile = visibile;
    p.attenuato = attenuato;
    p.bloccato = bloccato;
    p.cancellato = cancellato;
    p.nome = nome;
    p.quota = quota;
    p.rigido = rigido;
    return s;
}
