/*
 * Holds one load area as a polygon item, with its loads, colour, drawing and stored record. A new
 * polygon takes its values from the window's defaults; one built empty can get them from
 * operator>> or by assignment. Two ancestors affect the drawing: a selected parent highlights the
 * polygon, and an attenuated floor above that parent greys it while neither is selected. Colours
 * and display switches are looked up at each paint, whereas label visibility changes only when
 * setNome runs.
 */
#include "model/tpolcar.h"

#include <QBrush>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "app/mainwindow.h"
#include "model/customgraphicfloor.h"
#include "model/labelitem.h"
#include "model/tipoelemento.h"

TPolCar::TPolCar(QPolygonF polygon, QGraphicsItem* parent)
    : CustomPolygonItem(polygon, parent)
{
    // Without a window (a wall not yet in the editor's scene) the polygon
    // starts from the loads a new window would offer.
    MainWindow* w = finestra();
    const DatiCaricoDefault d = w ? w->defaultCarico : DatiCaricoDefault();
    PesoProprio = d.G1;
    CarichiPerm = d.G2;
    CarichiEser = d.Q;
    Descrizione = d.tipo;
    colore = d.colore;
    psiSisma = d.psiSisma;
    psiVento = d.psiVento;
    // Far below the default of 0, so siblings with an ordinary z are drawn over the load area and
    // come first under the pointer.
    setZValue(-1000);
    if (w) {
        w->setWindowModified(true);
        w->daRicalcolare = true;
    }
}

// Takes no default loads and sets no window flag, which suits a polygon whose values are read or
// assigned afterwards.
TPolCar::TPolCar(QGraphicsItem* parent)
    : CustomPolygonItem(parent)
{
}

TPolCar::~TPolCar() = default;

TPolCar& TPolCar::operator=(const TPolCar& o)
{
    // Besides saving work, this keeps self-assignment from announcing a geometry change that never
    // happens.
    if (this == &o)
        return *this;
    setPolygon(o.polygon());
    setPos(o.pos());
    semiLarghezza = o.semiLarghezza;
    semiLarghezza2 = o.semiLarghezza2;
    // The scene must be told before the outline changes, because its index still relies on the old
    // bounds.
    prepareGeometryChange();
    // The outline is copied as it stands, not rebuilt as the stream reader does. The name and the
    // child labels stay this polygon's own.
    selectionPolygon = o.selectionPolygon;
    colore = o.colore;
    PesoProprio = o.PesoProprio;
    CarichiPerm = o.CarichiPerm;
    CarichiEser = o.CarichiEser;
    Descrizione = o.Descrizione;
    psiSisma = o.psiSisma;
    psiVento = o.psiVento;
    update();
    return *this;
}

int TPolCar::type() const
{
    return tipoDi(TipoElemento::TPolCar);
}

void TPolCar::setNome(QString name)
{
    nome = name;
    MainWindow* w = finestra();
    const bool visibile = w ? w->vediNumeriCarichi : true;
    // Visibility is set even when the text is unchanged, so calling this with the same name still
    // applies the window's current switch.
    for (QGraphicsItem* figlio : childItems()) {
        if (!eDiTipo(figlio, TipoElemento::LabelItem))
            continue;
        auto* etichetta = static_cast<LabelItem*>(figlio);
        // Laying the text out again is most of a rename's cost.
        if (etichetta->toPlainText() != name)
            etichetta->setPlainText(name);
        etichetta->setVisible(visibile);
    }
}

void TPolCar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(pen());

    QGraphicsItem* setto = parentItem();
    // The floor is sought two levels up, through the parent item. If either level is missing, the
    // polygon is drawn in its own colours.
    const auto* piano = setto ? dynamic_cast<const CustomGraphicFloor*>(setto->parentItem()) : nullptr;
    QColor linea, riempimento;
    if (piano && piano->attenuato) {
        linea = QColor(200, 200, 200, 200);
        riempimento = QColor(220, 220, 220, 200);
    } else {
        linea = colore;
        // The outline drops the colour's own transparency and the fill keeps it; the painter's
        // opacity then applies to both.
        linea.setAlpha(255);
        riempimento = colore;
    }

    QPainterPath area;
    area.addPolygon(polygon());
    const bool settoSelezionato = setto && setto->isSelected();
    if (!isSelected() && !settoSelezionato) {
        MainWindow* w = finestra();
        const bool retini = w ? w->vediRetiniCarichi : true;
        painter->setPen(QPen(linea, 4, Qt::SolidLine));
        const QBrush pieno(riempimento);
        // With retini on, the area is filled twice at opacity 0.3, by fillPath and by
        // drawPolygon's brush, so an opaque colour covers 1 - 0.7 * 0.7 = 0.51. With it off, the
        // empty brush leaves only the outline.
        painter->setBrush(retini ? pieno : QBrush());
        painter->setOpacity(0.3);
        if (retini)
            painter->fillPath(area, pieno);
        painter->drawPolygon(polygon(), Qt::OddEvenFill);
    } else {
        painter->setPen(QPen(QBrush(Qt::red), 6.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setOpacity(0.2);
        painter->fillPath(area, QBrush(colore));
        painter->setOpacity(1.0);
        painter->drawPolygon(polygon(), Qt::OddEvenFill);
    }
}

QDataStream& operator<<(QDataStream& s, const TPolCar& p)
{
    // The colour is written twice and both copies are part of the layout: dropping one would shift
    // the fields after it for the reader.
    s << p.polygon() << p.pos() << p.semiLarghezza << p.semiLarghezza2 << p.selectionPolygon
      << p.colore << p.PesoProprio << p.CarichiPerm << p.CarichiEser << p.Descrizione
      << p.colore << p.psiSisma << p.psiVento;
    return s;
}

QDataStream& operator>>(QDataStream& s, TPolCar& p)
{
    QPolygonF poligono, contorno;
    QPointF pos;
    double semi = 0.0, semi2 = 0.0, g1 = 0.0, g2 = 0.0, q = 0.0, psiS = 0.0, psiV = 0.0;
    QColor colore;
    QString descrizione;
    s >> poligono >> pos >> semi >> semi2 >> contorno >> colore >> g1 >> g2 >> q
      >> descrizione >> colore >> psiS >> psiV;
    if (s.status() != QDataStream::Ok)
        return s;  // a short record leaves the polygon as it was

    // The stored outline is not tested, since it is read only to get past it and is never used.
    bool finiti = std::isfinite(pos.x()) && std::isfinite(pos.y());
    for (const QPointF& v : poligono)
        finiti = finiti && std::isfinite(v.x()) && std::isfinite(v.y());
    for (double v : {semi, semi2, g1, g2, q, psiS, psiV})
        finiti = finiti && std::isfinite(v);
    if (!finiti) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }

    p.setPolygon(poligono);
    p.setPos(pos);
    p.semiLarghezza = semi;
    p.semiLarghezza2 = semi2;
    // The outline stored beside the polygon is a copy of it; rebuilding it
    // keeps hit tests on the drawn polygon even for a damaged record.
    p.createSelectionPolygon();
    p.colore = colore;  // the second copy in the record is the one kept
    p.PesoProprio = g1;
    p.CarichiPerm = g2;
    p.CarichiEser = q;
    p.Descrizione = descrizione;
    p.psiSisma = psiS;
    p.psiVento = psiV;
    // Neither name nor label is in the record, so this comes last, once geometry and loads are in
    // place.
    p.aggiungiEtichetta();
    return s;
}
