// The lines of an imported drawing held in runs: a run answers hit tests as
// its lines would one by one, gives grips only to the line near the pointer,
// is written to the project file as separate lines and read back the same,
// and, driven through the real view at the window's zoom, snaps a wall's
// start, lets the user pick, drag and delete one line, and undoes.
#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cmath>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "costruzionedxf.h"
#include "editor/dxfhandle.h"
#include "editor/scene.h"
#include "exchange/letturadxf.h"
#include "exchange/oddbentity.h"
#include "lineedisegno.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "model/lineeimportate.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"
#include "puntatorevista.h"
#include "testmain.h"

class TestLineeImportate : public QObject
{
    Q_OBJECT

private slots:
    void contieneComeLeLinee_data();
    void contieneComeLeLinee();
    void maniglieDellaSolaLineaVicina();
    void fileComeLineeSeparate();
    void poseDiverseInSerieDiverse();
    void settoDaUnEstremo();
    void unaLineaSceltaTrascinataCancellata();
};

namespace {

// Four lines on two layers, the walls' ends off the 10 cm grid: a snap to
// an end cannot pass for a snap to the grid. The black line starts at the
// origin, so that the drawing is not shifted.
const QByteArray disegno =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n"
    "0\nLAYER\n2\n0\n70\n0\n62\n7\n0\nLAYER\n2\nMURI\n70\n0\n62\n1\n370\n50\n"
    "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\nMURI\n10\n13.7\n20\n21.3\n11\n313.7\n21\n21.3\n"
    "0\nLINE\n8\nMURI\n10\n13.7\n20\n121.3\n11\n313.7\n21\n121.3\n"
    "0\nLINE\n8\nMURI\n10\n13.7\n20\n221.3\n11\n313.7\n21\n221.3\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n313.7\n21\n371.3\n"
    "0\nENDSEC\n0\nEOF\n";

DXFGraphicsItem* importaDisegno(MainWindow& w)
{
    const auto db = LetturaDxf::leggi(disegno);
    return costruisciDisegno(w, db.get(), 1.0);
}

// Every line in scene coordinates with its pen's colour, in tree order.
QStringList inScena(QGraphicsItem* radice)
{
    QStringList r;
    for (const LineaDisegno& l : lineeDisegno(radice)) {
        const QLineF s = l.inScena();
        r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(s.x1(), 0, 'g', 17)
                 .arg(s.y1(), 0, 'g', 17)
                 .arg(s.x2(), 0, 'g', 17)
                 .arg(s.y2(), 0, 'g', 17)
                 .arg(l.penna.color().name())
                 .arg(l.penna.widthF());
    }
    return r;
}

QList<dxfHandle*> maniglie(const QGraphicsItem* item)
{
    QList<dxfHandle*> r;
    for (QGraphicsItem* f : item->childItems())
        if (eDiTipo(f, TipoElemento::dxfHandle))
            r << static_cast<dxfHandle*>(f);
    return r;
}

QByteArray salva(MainWindow& w, const QString& percorso)
{
    if (!CSerialize::saveGraphics(percorso, &w))
        return QByteArray();
    QFile f(percorso);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

void TestLineeImportate::contieneComeLeLinee_data()
{
    QTest::addColumn<QPen>("penna");
    QPen cosmetica(Qt::red, 5, Qt::SolidLine, Qt::RoundCap);
    cosmetica.setCosmetic(true);
    QTest::newRow("cosmetica 5, punta tonda") << cosmetica;
    QTest::newRow("spessore 0") << QPen(Qt::black, 0);
    QTest::newRow("3, punta quadra, tratteggio") << QPen(Qt::blue, 3, Qt::DashLine, Qt::SquareCap);
}

void TestLineeImportate::contieneComeLeLinee()
{
    QFETCH(QPen, penna);
    const QVector<QLineF> linee = {QLineF(0, 0, 100, 0), QLineF(0, 0, 0, 100), QLineF(50, 50, 80, 90),
                                   QLineF(30, 70, 30, 70), QLineF(100, 100, 10, 95)};
    LineeImportate serie(penna);
    QList<QGraphicsLineItem*> separate;
    for (const QLineF& l : linee) {
        serie.aggiungi(l);
        separate << new QGraphicsLineItem(l);
        separate.last()->setPen(penna);
    }
    QCOMPARE(serie.type(), QGraphicsItem::UserType + 16);
    QCOMPARE(serie.linee(), linee);
    QRectF tutte;
    for (QGraphicsLineItem* l : separate) {
        const QRectF r = l->boundingRect();
        QVERIFY(serie.boundingRect().contains(r.topLeft()) && serie.boundingRect().contains(r.bottomRight()));
        tutte |= r;
    }
    // No wider than the pen's reach past the lines' own rectangles.
    QVERIFY(tutte.adjusted(-penna.widthF(), -penna.widthF(), penna.widthF(), penna.widthF())
                .contains(serie.boundingRect()));
    int dentro = 0;
    for (double x = -10; x <= 110; x += 0.5)
        for (double y = -10; y <= 110; y += 0.5) {
            const QPointF p(x, y);
            int attesa = -1;
            for (int i = 0; i < separate.size(); ++i)
                if (separate[i]->contains(p))
                    attesa = i;
            QCOMPARE(serie.lineaSotto(p), attesa);
            QCOMPARE(serie.contains(p), attesa >= 0);
            QCOMPARE(serie.shape().contains(p), attesa >= 0);
            dentro += attesa >= 0;
        }
    QVERIFY(dentro > 0);
    qDeleteAll(separate);

    // Drawn with the pen, every line.
    QImage img(120, 120, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter pittore(&img);
    pittore.translate(10, 10);
    QStyleOptionGraphicsItem opzione;
    serie.paint(&pittore, &opzione, nullptr);
    pittore.end();
    for (const QPointF& p : {QPointF(60, 0), QPointF(0, 60), QPointF(65, 70)})
        QVERIFY(img.pixelColor((p + QPointF(10, 10)).toPoint()) != QColor(Qt::white));

    // Only the lines that reach the area to paint are drawn, whole.
    img.fill(Qt::white);
    QPainter parte(&img);
    parte.translate(10, 10);
    opzione.exposedRect = QRectF(-5, 40, 20, 30);
    serie.paint(&parte, &opzione, nullptr);
    parte.end();
    QVERIFY(img.pixelColor(QPoint(10, 10 + 90)) != QColor(Qt::white));  // the vertical line, past the area
    QCOMPARE(img.pixelColor(QPoint(10 + 60, 10)), QColor(Qt::white));   // the horizontal one, away from it
    QCOMPARE(img.pixelColor(QPoint(10 + 65, 10 + 70)), QColor(Qt::white));
}

void TestLineeImportate::maniglieDellaSolaLineaVicina()
{
    MainWindow w;
    w.passoGriglia = 10;
    DXFGraphicsItem* l = importaDisegno(w);
    const auto linee = lineeDisegno(l);
    QCOMPARE(linee.size(), 4);
    // The black line on layer 0 comes first, with a run of its own; the
    // three red lines on MURI share one.
    QCOMPARE(linee[1].item, linee[3].item);
    QVERIFY(linee[0].item != linee[1].item);
    QGraphicsItem* serie = linee[2].item;
    QCOMPARE(serie->type(), QGraphicsItem::UserType + 16);
    QVERIFY(maniglie(serie).isEmpty());

    // Near the second red line's end: that end, and that line's three
    // grips only.
    const QPointF fine = linee[2].inScena().p2();
    QCOMPARE(fine, QPointF(313.7, -121.3));
    QCOMPARE(w.scene->aggiustaPunto(fine + QPointF(0.5, -0.5)), fine);
    QList<dxfHandle*> fatte = maniglie(serie);
    QCOMPARE(fatte.size(), 3);
    QVector<int> indici;
    for (dxfHandle* h : fatte) {
        indici << h->index;
        QCOMPARE(h->zValue(), zManiglieImportate);
    }
    QCOMPARE(indici, (QVector<int>{3, 4, 5}));
    QCOMPARE(fatte[2]->scenePos(), linee[2].inScena().center());
    // Its midpoint snaps too; the same grips serve.
    QCOMPARE(w.scene->aggiustaPunto(linee[2].inScena().center() + QPointF(0.4, 0.4)), linee[2].inScena().center());
    QCOMPARE(maniglie(serie).size(), 3);

    // The pointer leaves: the grips go, and come back when it returns.
    const QRectF vicino = w.scene->zonaManiglie(fine);
    const QRectF lontano = w.scene->zonaManiglie(fine + QPointF(0, 50));
    w.scene->togliManiglieLontane(vicino, lontano);
    QVERIFY(maniglie(serie).isEmpty());
    // Between two lines of one run: each keeps the grips the pointer is near.
    QCOMPARE(w.scene->aggiustaPunto(linee[1].inScena().p1()), linee[1].inScena().p1());
    QCOMPARE(w.scene->aggiustaPunto(linee[3].inScena().p1()), linee[3].inScena().p1());
    QCOMPARE(maniglie(serie).size(), 6);
    w.scene->togliManiglieLontane(w.scene->zonaManiglie(linee[1].inScena().p1()),
                                  w.scene->zonaManiglie(linee[3].inScena().p1()));
    fatte = maniglie(serie);
    QCOMPARE(fatte.size(), 3);
    QCOMPARE(fatte[0]->index / 3, 2);

    // A selected run shows every line's grips, which the pointer leaves.
    serie->setFlag(QGraphicsItem::ItemIsSelectable);
    serie->setSelected(true);
    QCOMPARE(maniglie(serie).size(), 9);
    w.scene->togliManiglieLontane(w.scene->zonaManiglie(linee[3].inScena().p1()), lontano);
    QCOMPARE(maniglie(serie).size(), 9);
}

void TestLineeImportate::fileComeLineeSeparate()
{
    QTemporaryDir cartella;
    const QString primo = cartella.filePath(QStringLiteral("primo.pltw"));
    const QString secondo = cartella.filePath(QStringLiteral("secondo.pltw"));
    const QString terzo = cartella.filePath(QStringLiteral("terzo.pltw"));
    QStringList attese;
    QByteArray byte;
    {
        MainWindow a;
        DXFGraphicsItem* l = importaDisegno(a);
        attese = inScena(l);
        byte = salva(a, primo);
        QVERIFY(!byte.isEmpty());
        // Each line is the record of a line item of its own, with the three
        // records of its snap grips.
        QByteArray linea;
        QDataStream s(&linea, QIODevice::WriteOnly);
        s.setVersion(CSerialize::versioneFlusso);
        s << qint32(QGraphicsLineItem::Type) << QLineF(13.7, -121.3, 313.7, -121.3)
          << lineeDisegno(l)[2].item->pos() << lineeDisegno(l)[2].penna << QTransform() << qint32(3);
        for (int k = 0; k < 3; ++k)
            s << qint32(QGraphicsItem::UserType + 15) << qint32(0);
        QCOMPARE(byte.count(linea), 1);

        // Lines split from their run write the same file.
        a.scene->separaLinee(static_cast<LineeImportate*>(lineeDisegno(l)[2].item));
        QVERIFY(qgraphicsitem_cast<QGraphicsLineItem*>(lineeDisegno(l)[2].item));
        QCOMPARE(inScena(l), attese);
        QCOMPARE(salva(a, secondo), byte);
    }
    MainWindow b;
    CatturaMessaggi messaggi;
    QVERIFY(b.loadFile(secondo));
    QCOMPARE(messaggi.quanti(), 0);
    DXFGraphicsItem* l = ultimoLivello(b.piani.at(b.pianoCorrente - 1));
    QVERIFY(l);
    QCOMPARE(inScena(l), attese);
    // Read back into runs, grips made only when needed.
    for (const LineaDisegno& x : lineeDisegno(l)) {
        QCOMPARE(x.item->type(), QGraphicsItem::UserType + 16);
        QVERIFY(maniglie(x.item).isEmpty());
    }
    QCOMPARE(salva(b, terzo), byte);
}

void TestLineeImportate::poseDiverseInSerieDiverse()
{
    // Consecutive lines whose placements differ in the last bits, or whose
    // pens differ, are read into runs of their own: each keeps its own.
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("pose.pltw"));
    {
        MainWindow a;
        auto* livello = new DXFGraphicsItem(a.piani.at(a.pianoCorrente - 1));
        auto* radice = new CustomGraphicFloor(livello);
        auto* gruppo = new CustomGraphicFloor(radice);
        QPen rossa(Qt::red, 2);
        // Two units in the last place apart: equal to QPointF's fuzzy eye.
        const double x = 1000.0, accanto = std::nextafter(std::nextafter(x, 2000.0), 2000.0);
        for (const QPointF& p : {QPointF(x, 0), QPointF(x, 0), QPointF(accanto, 0), QPointF(accanto, 0)}) {
            auto* l = new QGraphicsLineItem(QLineF(0, 0, 100, 0), gruppo);
            l->setPos(p);
            l->setPen(rossa);
        }
        auto* ruotata = new QGraphicsLineItem(QLineF(0, 0, 100, 0), gruppo);
        ruotata->setPos(accanto, 0);
        ruotata->setPen(rossa);
        ruotata->setTransform(QTransform(1, 1e-15, 0, 1, 0, 0));
        auto* blu = new QGraphicsLineItem(QLineF(0, 0, 100, 0), gruppo);
        blu->setPos(accanto, 0);
        blu->setPen(QPen(Qt::blue, 2));
        QVERIFY(!salva(a, percorso).isEmpty());
    }
    MainWindow b;
    QVERIFY(b.loadFile(percorso));
    const auto linee = lineeDisegno(ultimoLivello(b.piani.at(b.pianoCorrente - 1)));
    QCOMPARE(linee.size(), 6);
    QCOMPARE(linee[0].item, linee[1].item);
    QCOMPARE(linee[2].item, linee[3].item);
    QVERIFY(linee[1].item != linee[2].item);
    QVERIFY(linee[3].item != linee[4].item);
    QVERIFY(linee[4].item != linee[5].item);
    QVERIFY(linee[0].item->pos().x() == 1000.0);
    QVERIFY(linee[2].item->pos().x() == std::nextafter(std::nextafter(1000.0, 2000.0), 2000.0));
    QVERIFY(linee[4].item->transform().m12() == 1e-15);
    QCOMPARE(linee[5].penna.color(), QColor(Qt::blue));
}

void TestLineeImportate::settoDaUnEstremo()
{
    // The window's own import, then the wall tool through the view.
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("pianta.dxf"));
    {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(disegno);
    }
    MainWindow w;
    w.passoGriglia = 10;
    CatturaDialoghi dialoghi;
    const int passi = w.undoStack->count();
    w.importaDWGDXF(percorso);
    DXFGraphicsItem* l = ultimoLivello(w.piani.at(w.pianoCorrente - 1));
    QVERIFY(l);
    // The import is no step of the history, as it never was.
    QCOMPARE(w.undoStack->count(), passi);
    const QStringList prima = inScena(l);
    const auto linee = lineeDisegno(l);
    QCOMPARE(linee.size(), 4);
    const QPointF fine = linee[3].inScena().p2();
    QGraphicsItem* serie = linee[3].item;

    PuntatoreVista puntatore(w.graphicsView);
    w.graphicsView->centerOn(fine);
    w.scene->setMode(Scene::Setti);
    // Hovering a pixel off the end: snapped to it, its line's grips made.
    const QPointF accanto = w.graphicsView->mapToScene(puntatore.pixel(fine) + QPoint(2, 1));
    puntatore.muovi(accanto);
    QCOMPARE(w.scene->aggiustaPunto(accanto), fine);
    QCOMPARE(maniglie(serie).size(), 3);
    // The pointer leaves: the grips it needed go; it comes back.
    puntatore.muovi(fine + QPointF(-1000, 1000));
    QVERIFY(maniglie(serie).isEmpty());
    puntatore.muovi(accanto);
    QCOMPARE(maniglie(serie).size(), 3);
    puntatore.trascina(accanto, fine + QPointF(-200, -100));
    const QList<QGraphicsItem*> setti = [&] {
        QList<QGraphicsItem*> r;
        for (QGraphicsItem* f : w.piani.at(w.pianoCorrente - 1)->childItems())
            if (eDiTipo(f, TipoElemento::Tsetto))
                r << f;
        return r;
    }();
    QCOMPARE(setti.size(), 1);
    auto* muro = static_cast<Tsetto*>(setti.first());
    QCOMPARE(muro->mapToScene(muro->line().p1()), fine);

    // A click elsewhere with the select tool, then undo: the wall goes, the
    // drawing stays as imported.
    w.scene->setMode(Scene::Selezione);
    puntatore.clic(fine + QPointF(-1000, 1000));
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Aggiungi setto"));
    w.undoStack->undo();
    QVERIFY(!muro->scene());
    QCOMPARE(inScena(l), prima);
}

void TestLineeImportate::unaLineaSceltaTrascinataCancellata()
{
    MainWindow w;
    w.passoGriglia = 10;
    DXFGraphicsItem* l = importaDisegno(w);
    QStringList prima = inScena(l);
    prima.sort();
    const auto linee = lineeDisegno(l);
    const QLineF nera = linee[0].inScena();
    const QLineF terza = linee[3].inScena();
    w.scene->setMode(Scene::Selezione);
    PuntatoreVista puntatore(w.graphicsView);
    w.graphicsView->centerOn(terza.center());
    const auto ordinate = [&] {
        QStringList r = inScena(l);
        r.sort();
        return r;
    };
    // What is selected besides grips.
    const auto scelti = [&] {
        QList<QGraphicsItem*> r;
        for (QGraphicsItem* x : w.scene->selectedItems())
            if (!eDiTipo(x, TipoElemento::dxfHandle))
                r << x;
        return r;
    };

    // A rubber band wholly round the third red line takes that line only,
    // out of the run it shared with the other two. The line selected shows
    // its grips, which the band growing over them takes too, as it always
    // did.
    puntatore.trascina(terza.p1() + QPointF(-10, 30), terza.p2() + QPointF(10, -30));
    QList<QGraphicsItem*> presi = scelti();
    QCOMPARE(presi.size(), 1);
    auto* scelta = qgraphicsitem_cast<QGraphicsLineItem*>(presi.first());
    QVERIFY(scelta);
    QCOMPARE(QLineF(scelta->mapToScene(scelta->line().p1()), scelta->mapToScene(scelta->line().p2())), terza);
    QCOMPARE(ordinate(), prima);

    // Deleted, and back with undo.
    w.scene->deleteSelectedElements();
    QVERIFY(!scelta->isVisible());
    QCOMPARE(inScena(l).size(), prima.size());  // hidden, not gone
    w.undoStack->undo();
    QVERIFY(scelta->isVisible());
    QCOMPARE(ordinate(), prima);

    // A click elsewhere, then on the black line: that line alone, which a
    // drag moves alone and undo puts back.
    puntatore.clic(terza.p1() + QPointF(-60, 150));
    QVERIFY(w.scene->selectedItems().isEmpty());
    w.graphicsView->centerOn(nera.pointAt(0.3));
    const QPointF su = nera.pointAt(0.3);
    puntatore.clic(su);
    presi = scelti();
    QCOMPARE(presi.size(), 1);
    scelta = qgraphicsitem_cast<QGraphicsLineItem*>(presi.first());
    QVERIFY(scelta);
    QCOMPARE(QLineF(scelta->mapToScene(scelta->line().p1()), scelta->mapToScene(scelta->line().p2())), nera);
    QCOMPARE(scelta->pen().color(), QColor(Qt::black));
    puntatore.trascina(su, su + QPointF(40, 30));
    const QPointF spostato = scelta->mapToScene(scelta->line().p1()) - nera.p1();
    QVERIFY2(QLineF(spostato, QPointF(40, 30)).length() < 3,
             qPrintable(QStringLiteral("%1 %2").arg(spostato.x()).arg(spostato.y())));
    const QStringList mosse = ordinate();
    QCOMPARE(mosse.size(), prima.size());
    QCOMPARE((QSet<QString>(mosse.begin(), mosse.end()) & QSet<QString>(prima.begin(), prima.end())).size(), 3);
    w.undoStack->undo();
    QCOMPARE(ordinate(), prima);
    // No run is ever what a command holds.
    for (QGraphicsItem* x : w.scene->items())
        QVERIFY(!(eDiTipo(x, TipoElemento::LineeImportate) && x->isSelected()));
}

PILASTRIX_TEST_MAIN(TestLineeImportate)
#include "tst_lineeimportate.moc"
