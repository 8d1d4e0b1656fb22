// Writing the project file.

#include "model/cserialize.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPen>
#include <QSaveFile>

#include <limits>

#include "app/mainwindow.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/cameraitem.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/custompolygonitem.h"
#include "model/dxfgraphicsitem.h"
#include "model/gridrect.h"
#include "model/lineeimportate.h"
#include "model/tgeneraliordntc_marm.h"
#include "model/tgeneraliordnte.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "model/registro.h"

int CSerialize::version = CSerialize::versioneScritta;

namespace {

bool conFlagCancellato(int tipo)
{
    return tipo == tipoDi(TipoElemento::TPolCar) || tipo == tipoDi(TipoElemento::Tsetto)
           || tipo == tipoDi(TipoElemento::Tfondrec);
}

void scriviCoda(QDataStream& out, const MainWindow& w, const QVector<CustomGraphicFloor*>& scritti)
{
    const TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    const qint32 lunghezza = 7 * 8 + 1 + 4 + scritti.size();
    out << CSerialize::marcaCoda << CSerialize::versioneCoda << lunghezza;
    out << g.C1 << g.C2 << g.Copriferro << g.tensioneCalcolo << g.moduloElastico << g.gammaEOrd
        << g.Snellezza;
    out << w.calcoliOrdinaria->primoPianoInterrato;
    out << qint32(scritti.size());
    for (const CustomGraphicFloor* p : scritti)
        out << p->interrato;
}

// The grips an element waits to have made: their record type, and their z
// values in the order they would stand.
struct ManiglieAttese {
    int tipo = tipoDi(TipoElemento::rectHandle);
    QVector<double> z;
};

bool inDisegnoImportato(const QGraphicsItem* item)
{
    for (const QGraphicsItem* a = item->parentItem(); a; a = a->parentItem())
        if (eDiTipo(a, TipoElemento::DXFGraphicsItem))
            return true;
    return false;
}

bool conManiglie(const QGraphicsItem* item, TipoElemento tipo)
{
    for (const QGraphicsItem* f : item->childItems())
        if (eDiTipo(f, tipo))
            return true;
    return false;
}

ManiglieAttese maniglieNonFatte(const QGraphicsItem* item)
{
    const int tipo = item->type();
    if (tipo == tipoDi(TipoElemento::CustomLineItem) || tipo == tipoDi(TipoElemento::Tsetto)
        || tipo == tipoDi(TipoElemento::Tfondrec)) {
        const auto* l = static_cast<const CustomLineItem*>(item);
        if (!l->maniglieAttese())
            return {};
        QVector<double> z(l->selectionPolygon.size(), CustomLineItem::zManiglie);
        z << CustomLineItem::zManiglieEstremi << CustomLineItem::zManiglieEstremi;
        return {tipoDi(TipoElemento::rectHandle), z};
    }
    if (tipo == tipoDi(TipoElemento::CustomPolygonItem) || tipo == tipoDi(TipoElemento::TPolCar)) {
        const auto* p = static_cast<const CustomPolygonItem*>(item);
        if (!p->maniglieAttese())
            return {};
        return {tipoDi(TipoElemento::rectHandle),
                QVector<double>(qMin(p->polygon().size(), CustomPolygonItem::massimoManiglie), 0.0)};
    }
    // A line of an imported drawing has its three snap grips, made or not.
    if (tipo == QGraphicsLineItem::Type && !conManiglie(item, TipoElemento::dxfHandle) && inDisegnoImportato(item))
        return {tipoDi(TipoElemento::dxfHandle), QVector<double>(3, zManiglieImportate)};
    return {};
}

// Each line of a run is written as the record of a line item of its own,
// with the run's placement and pen and its three snap grips: the file is
// the same whether the lines were held in runs or one by one.
void scriviLinee(const LineeImportate& linee, QDataStream& out)
{
    for (const QLineF& l : linee.linee()) {
        out << qint32(QGraphicsLineItem::Type) << l << linee.pos() << linee.pen() << linee.transform();
        out << qint32(3);
        for (int k = 0; k < 3; ++k)
            out << qint32(tipoDi(TipoElemento::dxfHandle)) << qint32(0);
    }
}

// The records of the saved children: a run counts one per line.
qint32 recordFigli(const QList<QGraphicsItem*>& figli)
{
    qint64 n = 0;
    for (const QGraphicsItem* f : figli)
        n += eDiTipo(f, TipoElemento::LineeImportate) ? static_cast<const LineeImportate*>(f)->linee().size() : 1;
    return qint32(n);
}

}  // namespace

QList<QGraphicsItem*> CSerialize::childVisibleItems(QGraphicsItem* item)
{
    QList<QGraphicsItem*> salvati;
    for (QGraphicsItem* figlio : item->childItems()) {
        // Walls, strips and load polygons are hidden by the floor display
        // too, so only their flag tells a deleted one; every other kind is
        // deleted by hiding it.
        const bool salvato = conFlagCancellato(figlio->type()) ? !eCancellato(figlio) : figlio->isVisibleTo(item);
        if (salvato)
            salvati.append(figlio);
    }
    return salvati;
}

void CSerialize::SerializeTypeOut(QGraphicsItem* item, QDataStream& out)
{
    const int tipo = item->type();
    switch (tipo) {
    case QGraphicsPathItem::Type:
        if (auto* i = dynamic_cast<QGraphicsPathItem*>(item))
            out << i->path() << i->pos() << i->pen() << i->transform();
        return;
    case QGraphicsRectItem::Type:
        if (auto* i = dynamic_cast<QGraphicsRectItem*>(item)) {
            qCDebug(registroFile) << "rettangolo" << i->rect();
            out << i->rect() << i->pos() << double(i->rotation()) << i->pen() << i->transform();
        }
        return;
    case QGraphicsEllipseItem::Type:
        if (auto* i = dynamic_cast<QGraphicsEllipseItem*>(item))
            out << i->rect() << i->pos() << i->pen() << i->transform();
        return;
    case QGraphicsLineItem::Type:
        if (auto* i = dynamic_cast<QGraphicsLineItem*>(item))
            out << i->line() << i->pos() << i->pen() << i->transform();
        return;
    case QGraphicsPixmapItem::Type:
        if (auto* i = dynamic_cast<QGraphicsPixmapItem*>(item))
            out << i->offset() << i->pixmap() << i->pos() << i->transform() << double(i->opacity());
        return;
    case QGraphicsTextItem::Type:
        if (auto* i = dynamic_cast<QGraphicsTextItem*>(item))
            out << i->toHtml() << double(i->rotation()) << double(i->scale()) << i->pos() << i->font()
                << i->transform() << double(i->opacity());
        return;
    case QGraphicsSimpleTextItem::Type:
        if (auto* i = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            out << i->text() << i->pos() << i->pen() << i->font() << i->transformOriginPoint()
                << double(i->rotation()) << i->brush() << i->transform();
        return;
    default:
        break;
    }

    if (tipo == tipoDi(TipoElemento::CustomLineItem)) {
        if (auto* i = dynamic_cast<CustomLineItem*>(item))
            out << *i;
    } else if (tipo == tipoDi(TipoElemento::CustomPolygonItem)) {
        if (auto* i = dynamic_cast<CustomPolygonItem*>(item))
            out << *i;
    } else if (tipo == tipoDi(TipoElemento::CustomGraphicFloor)) {
        if (auto* i = dynamic_cast<CustomGraphicFloor*>(item))
            out << *i;
    } else if (tipo == tipoDi(TipoElemento::Tsetto) || tipo == tipoDi(TipoElemento::Tfondrec)) {
        if (auto* i = dynamic_cast<Tsetto*>(item))
            out << *i;
    } else if (tipo == tipoDi(TipoElemento::TPolCar)) {
        if (auto* i = dynamic_cast<TPolCar*>(item))
            out << *i;
    } else if (tipo == tipoDi(TipoElemento::DXFGraphicsItem)) {
        if (auto* i = dynamic_cast<DXFGraphicsItem*>(item))
            out << static_cast<const CustomGraphicFloor&>(*i) << double(i->opacity());
    }
}

void CSerialize::serializeGraphics(QGraphicsItem* item, QDataStream& out)
{
    qCDebug(registroFile) << "Tipo elemento " << item->type() << item;
    if (QGraphicsItem* padre = item->parentItem())
        qCDebug(registroFile) << "Padre " << padre->type() << padre;
    out << qint32(item->type());
    SerializeTypeOut(item, out);
    const QList<QGraphicsItem*> figli = childVisibleItems(item);
    // Grips not made yet are written where they would stand among the
    // children (by z value, before a later child of the same value): the
    // file does not depend on what the editor has needed so far.
    const ManiglieAttese maniglie = maniglieNonFatte(item);
    out << qint32(recordFigli(figli) + maniglie.z.size());
    int k = 0;
    const auto scriviManiglie = [&](double finoA) {
        for (; k < maniglie.z.size() && maniglie.z.at(k) <= finoA; ++k)
            out << qint32(maniglie.tipo) << qint32(0);
    };
    for (QGraphicsItem* figlio : figli) {
        scriviManiglie(figlio->zValue());
        if (eDiTipo(figlio, TipoElemento::LineeImportate))
            scriviLinee(*static_cast<const LineeImportate*>(figlio), out);
        else
            serializeGraphics(figlio, out);
    }
    scriviManiglie(std::numeric_limits<double>::infinity());
}

bool CSerialize::saveGraphics(QString fileName, MainWindow* w)
{
    if (!w)
        return false;
    // Written aside and put in place only when complete: a failed save
    // never leaves a half-written project where the old one was.
    QSaveFile file(fileName);
    // A folder where no temporary file can be made still takes the project,
    // written in place as before.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(registroFile) << "NO:nome file" << fileName;
        return false;
    }
    QDataStream out(&file);
    out << numeroMagico << versioneScritta;
    out.setVersion(versioneFlusso);

    // The window always holds a sheet and a camera; the defaults stand in
    // only so that a save can never fail on their absence.
    const GridRect foglioVuoto;
    out << *(w->foglio ? w->foglio : &foglioVuoto);
    const cameraItem cameraVuota{QLineF()};
    out << *(w->camera ? w->camera : &cameraVuota);

    out << w->calcoliOrdinaria->datiGenerali;
    out << qint32(w->tipoStruttura) << qint32(w->normativa);
    out << w->sismaBonus << w->verificaOrtogonale << w->verificaPressoflessione << w->verificaRibaltamento
        << w->verificaTaglio;
    w->saveColors(out);
    w->saveParametriGrafico(out);
    out << w->calcoliArmata->generaliArmata;

    out << qint32(w->materiali.size());
    for (const Tmateriale* m : w->materiali)
        out << *m;

    if (w->pianoFondazioni) {
        serializeGraphics(w->pianoFondazioni, out);
    } else {
        CustomGraphicFloor vuoto;
        serializeGraphics(&vuoto, out);
    }

    QVector<CustomGraphicFloor*> vivi;
    for (CustomGraphicFloor* p : w->piani) {
        if (!p->cancellato)
            vivi.append(p);
    }
    out << qint32(vivi.size());
    for (CustomGraphicFloor* p : vivi)
        serializeGraphics(p, out);

    scriviCoda(out, *w, vivi);

    if (out.status() != QDataStream::Ok)
        file.cancelWriting();
    return file.commit();
}
