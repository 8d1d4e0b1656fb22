/*
 * Draws a small red marker in device pixels: a cross, a shape chosen by kind, and a text beside
 * it. The constructor places the item and makes it inert. For kinds other than Massa and
 * Rigidezza, paint asks angoloAssi for the angle at each repaint, so the marker itself stores no
 * angle.
 */
#include "model/symbol.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QtMath>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"

namespace {
constexpr double lunghezzaAsse = 100.0;  // pixels
}

symbol::symbol(QString t, QPointF pos, int k, QGraphicsItem* parent)
    : QGraphicsRectItem(QRectF(-10, -10, 20, 20), parent), text(std::move(t)), kind(k)
{
    setPos(pos);
    // Local units become device pixels, so the sizes used here hold at any zoom, while pos still
    // follows the scene.
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setEnabled(false);
}

// The letter and the axes of the F marker lie outside the 20-pixel square;
// the bounds cover them so that a repaint never leaves traces behind.
QRectF symbol::boundingRect() const
{
    const double r = (kind == Massa || kind == Rigidezza) ? 30.0 : lunghezzaAsse + 2.0;
    return QRectF(-r, -r, 2 * r, 2 * r);
}

double symbol::angoloAssi() const
{
    // The window's foundation floor comes first and the parent floor is the fallback. eDiTipo also
    // rejects a null parent, so the cast below needs no check of its own.
    if (auto* s = dynamic_cast<Scene*>(scene()); s && s->mainWindow && s->mainWindow->pianoFondazioni)
        return s->mainWindow->pianoFondazioni->risultatiFondazioni.angoloAssePrincipale;
    if (eDiTipo(parentItem(), TipoElemento::CustomGraphicFloor))
        return static_cast<CustomGraphicFloor*>(parentItem())->risultatiFondazioni.angoloAssePrincipale;
    return 0.0;
}

void symbol::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QFont f(QStringLiteral("Helvetica [Cronyx]"));
    f.setPixelSize(14);
    painter->setFont(f);
    painter->setPen(QPen(Qt::red, 2, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);

    const double w = rect().width();
    const double h = rect().height();
    painter->drawLine(QPointF(-w / 2, 0), QPointF(w / 2, 0));
    painter->drawLine(QPointF(0, -h / 2), QPointF(0, h / 2));

    const QRect quadrato(-5, -5, 10, 10);
    switch (kind) {
    case Massa:
        painter->drawRect(quadrato);
        break;
    case Rigidezza:
        painter->drawEllipse(quadrato);
        break;
    default: {
        // Principal axes of the foundation plan, anticlockwise on screen.
        const double a = angoloAssi();
        // Screen y grows downwards, hence the minus on the sine. With a = 0 the axes end at (100,
        // 0) and (0, -100); with a = pi/2 at (0, -100) and (-100, 0).
        painter->drawLine(QPointF(0, 0), QPointF(lunghezzaAsse * qCos(a), -lunghezzaAsse * qSin(a)));
        painter->drawLine(QPointF(0, 0), QPointF(-lunghezzaAsse * qSin(a), -lunghezzaAsse * qCos(a)));
        break;
    }
    }
    painter->drawText(QPointF(10, -3), text);
}

int symbol::type() const
{
    return tipoDi(TipoElemento::symbol);
}
