/*
 * Sets up a foundation strip on top of the wall class and draws it. A strip made from a line takes
 * material, height and thickness from the foundation defaults, replacing what the wall constructor
 * set; the other constructor adds nothing to the wall's own setup.
 */
#include "model/tfondrec.h"

#include <QPainter>
#include <QPen>

#include "model/contestodisegno.h"
#include "model/tipoelemento.h"

Tfondrec::Tfondrec(QLineF line, QGraphicsItem* parent)
    : Tsetto(line, parent)
{
    // Constraint and external flag stay those of the wall defaults.
    const DatiSettoDefault d = fondazioneDefaultDi(this);
    NumMat = d.materiale;
    Lz = d.altezza;
    // The thickness default is in hundredths of Ly's unit, and the half width returns to that
    // scale: spessore 50 gives Ly 0.5 and semiLarghezza 25.
    Ly = d.spessore * 0.01;
    nome = QStringLiteral("f.n");
    semiLarghezza = Ly * 0.5 * 100;
    cancellato = false;
}

Tfondrec::Tfondrec(QGraphicsItem* parent)
    : Tsetto(parent)
{
}

Tfondrec::~Tfondrec() = default;

int Tfondrec::type() const
{
    return tipoDi(TipoElemento::Tfondrec);
}

void Tfondrec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(pen());
    painter->drawLine(line());

    const bool corrente = eSettoCorrente(this);
    if (!isSelected()) {
        painter->setPen(corrente ? QPen(Qt::red, 5, Qt::DashLine) : QPen(Qt::black, 5, Qt::SolidLine));
        painter->setOpacity(0.8);
        painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter->drawPolygon(selectionPolygon);
        painter->setOpacity(1.0);
        return;
    }
    painter->setOpacity(0.5);
    painter->setBrush(QBrush(Qt::cyan, Qt::SolidPattern));
    painter->drawPolygon(selectionPolygon);
    painter->setOpacity(1.0);
    // A second pass without fill redraws the outline at full opacity over the translucent cyan.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(corrente ? QPen(Qt::red, 5, Qt::DashLine) : QPen(Qt::black, 2, Qt::DashLine));
    painter->drawPolygon(selectionPolygon);
}
