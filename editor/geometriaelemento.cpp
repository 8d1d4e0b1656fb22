#include "editor/geometriaelemento.h"

#include <QGraphicsScene>

#include "model/cameraitem.h"
#include "model/customlineitem.h"
#include "model/custompolygonitem.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"

namespace {

bool lineaSpessa(const QGraphicsItem* i)
{
    return eDiTipo(i, TipoElemento::CustomLineItem) || eDiTipo(i, TipoElemento::Tsetto)
        || eDiTipo(i, TipoElemento::Tfondrec);
}

bool muro(const QGraphicsItem* i)
{
    return eDiTipo(i, TipoElemento::Tsetto) || eDiTipo(i, TipoElemento::Tfondrec);
}

bool poligono(const QGraphicsItem* i)
{
    return eDiTipo(i, TipoElemento::CustomPolygonItem) || eDiTipo(i, TipoElemento::TPolCar);
}

bool maniglia(const QGraphicsItem* i)
{
    return eDiTipo(i, TipoElemento::rectHandle) || eDiTipo(i, TipoElemento::cameraHandle);
}

// The children that follow the shape: grips and name labels. Load polygons
// and other elements under a wall keep their own positions.
QList<QGraphicsItem*> figliDellaForma(const QGraphicsItem* elemento)
{
    QList<QGraphicsItem*> figli;
    for (QGraphicsItem* f : elemento->childItems()) {
        if (maniglia(f) || eDiTipo(f, TipoElemento::LabelItem))
            figli.append(f);
    }
    return figli;
}

// While the shape is set back, a selected grip must not take the move of
// its own placement for a drag and snap the element again.
void notificheManiglie(const QList<QGraphicsItem*>& figli, bool attive)
{
    for (QGraphicsItem* f : figli) {
        if (maniglia(f))
            f->setFlag(QGraphicsItem::ItemSendsGeometryChanges, attive);
    }
}

}  // namespace

bool GeometriaElemento::rimodellabile(const QGraphicsItem* elemento)
{
    return lineaSpessa(elemento) || poligono(elemento) || eDiTipo(elemento, TipoElemento::cameraItem);
}

GeometriaElemento::GeometriaElemento(QGraphicsItem* elemento)
    : m_elemento(elemento), m_forma(leggi())
{
}

void GeometriaElemento::scambia()
{
    const Forma attuale = leggi();
    applica(m_forma);
    m_forma = attuale;
}

GeometriaElemento::Forma GeometriaElemento::leggi() const
{
    Forma f;
    if (lineaSpessa(m_elemento)) {
        const auto* l = static_cast<const CustomLineItem*>(m_elemento);
        f.linea = l->line();
        f.semiLarghezza = l->semiLarghezza;
        f.contorno = l->selectionPolygon;
        if (muro(m_elemento)) {
            const auto* m = static_cast<const Tsetto*>(m_elemento);
            f.Lx = m->Lx;
            f.Ly = m->Ly;
            f.Xg = m->Xg;
            f.Yg = m->Yg;
            f.angolo = m->angolo;
        }
    } else if (poligono(m_elemento)) {
        const auto* p = static_cast<const CustomPolygonItem*>(m_elemento);
        f.poligono = p->polygon();
        f.contorno = p->selectionPolygon;
    } else if (eDiTipo(m_elemento, TipoElemento::cameraItem)) {
        f.linea = static_cast<const cameraItem*>(m_elemento)->line();
    }
    for (const QGraphicsItem* figlio : figliDellaForma(m_elemento))
        f.posizioniFigli.append(figlio->pos());
    return f;
}

void GeometriaElemento::applica(const Forma& f)
{
    const QList<QGraphicsItem*> figli = figliDellaForma(m_elemento);
    notificheManiglie(figli, false);
    // The element's own rebuild tells the scene's index of the new bounds
    // and places the children by the rule; the kept outline and positions
    // then make the result exact.
    if (lineaSpessa(m_elemento)) {
        auto* l = static_cast<CustomLineItem*>(m_elemento);
        l->setLine(f.linea);
        l->semiLarghezza = f.semiLarghezza;
        l->updateSelectionPolygon();
        l->selectionPolygon = f.contorno;
        if (muro(m_elemento)) {
            auto* m = static_cast<Tsetto*>(m_elemento);
            m->Lx = f.Lx;
            m->Ly = f.Ly;
            m->Xg = f.Xg;
            m->Yg = f.Yg;
            m->angolo = f.angolo;
        }
    } else if (poligono(m_elemento)) {
        auto* p = static_cast<CustomPolygonItem*>(m_elemento);
        p->setPolygon(f.poligono);
        p->createSelectionPolygon();
        p->selectionPolygon = f.contorno;
        p->updateHandles();
    } else if (eDiTipo(m_elemento, TipoElemento::cameraItem)) {
        auto* c = static_cast<cameraItem*>(m_elemento);
        c->setLine(f.linea);
        c->updateHandle();
    }
    // Children added or removed since the shape was kept stay where the
    // rebuild put them.
    if (figli.size() == f.posizioniFigli.size()) {
        for (int i = 0; i < figli.size(); ++i)
            figli.at(i)->setPos(f.posizioniFigli.at(i));
    }
    notificheManiglie(figli, true);
    m_elemento->update();
}
