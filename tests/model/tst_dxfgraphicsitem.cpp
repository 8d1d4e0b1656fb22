#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "lineedisegno.h"
#include "editor/scene.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "model/symbol.h"
#include "model/tipoelemento.h"
#include "testmain.h"

class TestDXFGraphicsItem : public QObject
{
    Q_OBJECT

private slots:
    void costruzione();
    void numerazioneConsumata();
    void disegnaIlQuadrato();
    void bloccoDeiGrafici();
    void livelloNelFile();
};

namespace {

// A layer as the import builds it: the "DXFRoot" group with one layer
// group holding a line and a path, and the frame of the extents.
struct Livello {
    DXFGraphicsItem* livello = nullptr;
    CustomGraphicFloor* radice = nullptr;
    QGraphicsLineItem* linea = nullptr;
    QGraphicsPathItem* percorso = nullptr;
    QGraphicsRectItem* cornice = nullptr;
};

Livello importa(MainWindow& w, CustomGraphicFloor* piano)
{
    Livello l;
    l.livello = new DXFGraphicsItem(piano);
    l.livello->setZValue(-10000);
    l.livello->nome = QStringLiteral("/disegni/pianta.dxf");
    l.radice = new CustomGraphicFloor(l.livello);
    l.radice->nome = QStringLiteral("DXFRoot");
    auto* strato = new CustomGraphicFloor(l.radice);
    strato->nome = QStringLiteral("MURI");
    l.linea = new QGraphicsLineItem(QLineF(0, 0, 200, 0), strato);
    w.scene->dxfLineAddHandles(l.linea);
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(0, 100);
    p.lineTo(50, 100);
    l.percorso = new QGraphicsPathItem(p, strato);
    w.scene->dxfGraphicsPathAddHndles(l.percorso);
    l.cornice = new QGraphicsRectItem(QRectF(0, 0, 200, 100), l.livello);
    l.cornice->setAcceptedMouseButtons(Qt::NoButton);
    return l;
}

template <class T>
QList<T*> figli(QGraphicsItem* item, int tipo)
{
    QList<T*> trovati;
    for (QGraphicsItem* f : item->childItems()) {
        if (f->type() == tipo)
            trovati.append(static_cast<T*>(f));
    }
    return trovati;
}

}  // namespace

void TestDXFGraphicsItem::costruzione()
{
    CustomGraphicFloor piano;
    auto* livello = new DXFGraphicsItem(&piano);
    QCOMPARE(livello->type(), QGraphicsItem::UserType + 14);
    QCOMPARE(livello->parentItem(), &piano);
    // Unlike a floor it paints its square, faded with all beneath it.
    QVERIFY(!(livello->flags() & QGraphicsItem::ItemHasNoContents));
    QVERIFY(piano.flags() & QGraphicsItem::ItemHasNoContents);
    QCOMPARE(livello->opacity(), 0.7);
    QCOMPARE(livello->boundingRect(), QRectF(-25, -25.5, 51, 51));
    QVERIFY(!livello->acceptHoverEvents());
    // The floor's three markers, hidden.
    const auto marcatori = figli<symbol>(livello, QGraphicsItem::UserType + 12);
    QCOMPARE(marcatori.size(), 3);
    for (symbol* s : marcatori)
        QVERIFY(!s->isVisible());
    // Never taken for a floor by the exact type tests.
    QVERIFY(!eDiTipo(livello, TipoElemento::CustomGraphicFloor));
    QCOMPARE(piano.NumOfElements(), 0);
}

void TestDXFGraphicsItem::numerazioneConsumata()
{
    // The layer and every group under it take a "Piano" number, so the next
    // floor the user makes shows a gap.
    MainWindow w;
    const int prima = CustomGraphicFloor::numeroPiano;
    Livello l = importa(w, w.piani.first());
    QCOMPARE(l.livello->nome, QStringLiteral("/disegni/pianta.dxf"));
    QCOMPARE(CustomGraphicFloor::numeroPiano, prima + 3);
    CustomGraphicFloor nuovo;
    QCOMPARE(nuovo.nome, QStringLiteral("Piano%1").arg(prima + 3));
}

void TestDXFGraphicsItem::disegnaIlQuadrato()
{
    DXFGraphicsItem livello;
    QImage img(80, 80, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.translate(40, 40);
    QStyleOptionGraphicsItem opzione;
    livello.paint(&p, &opzione, nullptr);
    p.end();
    // The blue rim on the square's left side, the inside left blank.
    const QColor bordo = img.pixelColor(40 - 25, 40);
    QVERIFY(bordo.blue() > 200 && bordo.red() < 80);
    QCOMPARE(img.pixelColor(40, 40), QColor(Qt::white));
}

void TestDXFGraphicsItem::bloccoDeiGrafici()
{
    MainWindow w;
    Livello l = importa(w, w.piani.first());
    w.scene->bloccaElementiGrafici(false);
    // A disabled layer takes no pointer, nor does anything beneath it.
    QVERIFY(!l.livello->isEnabled());
    QVERIFY(!l.linea->isEnabled());
    QVERIFY(!l.percorso->isEnabled());
    w.scene->bloccaElementiGrafici(true);
    QVERIFY(l.livello->isEnabled());
    QVERIFY(l.linea->isEnabled());
}

void TestDXFGraphicsItem::livelloNelFile()
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("livelli.pltw"));
    {
        MainWindow a;
        Livello l = importa(a, a.piani.first());
        l.livello->setOpacity(0.4);
        l.livello->setPos(120, -80);
        // A layer the user deleted is hidden, and not written.
        Livello cancellato = importa(a, a.piani.first());
        cancellato.livello->hide();
        QVERIFY(CSerialize::saveGraphics(percorso, &a));
    }

    MainWindow b;
    CatturaMessaggi messaggi;
    QVERIFY(b.loadFile(percorso));
    const auto livelli = figli<DXFGraphicsItem>(b.piani.first(), QGraphicsItem::UserType + 14);
    QCOMPARE(livelli.size(), 1);
    DXFGraphicsItem* livello = livelli.first();
    QCOMPARE(livello->nome, QStringLiteral("/disegni/pianta.dxf"));
    QCOMPARE(livello->opacity(), 0.4);
    QCOMPARE(livello->pos(), QPointF(120, -80));
    QVERIFY(livello->isEnabled());

    // The layer's direct children take no mouse buttons; the drawing deeper
    // keeps its own.
    const auto radici = figli<CustomGraphicFloor>(livello, QGraphicsItem::UserType + 3);
    QCOMPARE(radici.size(), 1);
    QCOMPARE(radici.first()->acceptedMouseButtons(), Qt::NoButton);
    QCOMPARE(figli<QGraphicsRectItem>(livello, QGraphicsRectItem::Type).first()->acceptedMouseButtons(),
             Qt::NoButton);
    CustomGraphicFloor* strato = figli<CustomGraphicFloor>(radici.first(), QGraphicsItem::UserType + 3).first();
    QCOMPARE(strato->nome, QStringLiteral("MURI"));
    const auto linee = lineeDisegno(strato);
    QCOMPARE(linee.size(), 1);
    QCOMPARE(linee[0].linea, QLineF(0, 0, 200, 0));
    QGraphicsItem* linea = linee[0].item;
    QCOMPARE(linea->acceptedMouseButtons(), QGraphicsLineItem().acceptedMouseButtons());
    QVERIFY(linea->acceptedMouseButtons() & Qt::LeftButton);

    // Snap grips are made again when first needed, once: the grips of the
    // file are not kept.
    QCOMPARE(figli<QGraphicsItem>(linea, QGraphicsItem::UserType + 15).size(), 0);
    const QPointF fine = linee[0].inScena().p2();
    QCOMPARE(b.scene->aggiustaPunto(fine + QPointF(0.5, 0.5)), fine);
    QCOMPARE(b.scene->aggiustaPunto(fine + QPointF(0.5, -0.5)), fine);
    QCOMPARE(figli<QGraphicsItem>(linea, QGraphicsItem::UserType + 15).size(), 3);
    QGraphicsPathItem* percorso2 = figli<QGraphicsPathItem>(strato, QGraphicsPathItem::Type).first();
    QCOMPARE(figli<QGraphicsItem>(percorso2, QGraphicsItem::UserType + 15).size(),
             percorso2->path().toFillPolygon().size());
}

PILASTRIX_TEST_MAIN(TestDXFGraphicsItem)
#include "tst_dxfgraphicsitem.moc"
