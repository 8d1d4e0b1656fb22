/*
 * Builds DXF drawings into a main window's current floor and checks the graphics items that come
 * out. Short drawings are put together as text, read by LetturaDxf and handed straight to the
 * builder; the import command is driven through its menu action instead, with capture objects
 * answering the file, options and message boxes. Either way the result is a layer item holding a
 * frame and a root group, under which groups named after the drawing's layers hold the drawn
 * items. Expected coordinates are the drawing's, multiplied by the scale, with y turned downwards.
 * Capture objects have to exist before the action is triggered, because the dialogs open inside
 * that call.
 */
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <ctime>
#include <limits>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "costruzionedxf.h"
#include "lineedisegno.h"
#include "editor/dxfhandle.h"
#include "editor/scene.h"
#include "exchange/dbdumper.h"
#include "exchange/exprotocolextension.h"
#include "exchange/letturadxf.h"
#include "exchange/oddbentity.h"
#include "exchange/oddbentity_dumper.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// A drawing's layout laid under the current floor: the handlers' items with
// their pens and grips, the builder's tree, frame and shift, and the import
// command with its dialog, units and failures.
class TestImportaDxf : public QObject
{
    Q_OBJECT

private slots:
    void lineaConManiglie();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per row, so the two names must change together.
    void percorsi_data();
    void percorsi();
    void archi_data();
    void archi();
    void cerchioSenzaManiglie();
    void ellisseLiscia();
    void esempioSpostato();
    void coordinateCartografiche();
    void layoutVuoto();
    void graficiBloccati();
    void importaFixture_data();
    void importaFixture();
    void dialogoAnnullato();
    void unitaDelDisegno_data();
    void unitaDelDisegno();
    void fileIllegibile_data();
    void fileIllegibile();
    void unaImportazioneAllaVolta();
    void copieDanneggiateCostruite();
    void annullaDuranteLaCostruzione();
    void annullaDuranteLaLettura();
    void stimaDellePolilinee_data();
    void stimaDellePolilinee();
    void dueVolteSenzaScansioni();
};

namespace {

// The order and the values matter to the tests: groups are expected as "0", then "MURI", and the
// line on MURI takes its colour from group 62 and its pen width from group 370.
const QByteArray layerBase = "0\nLAYER\n2\n0\n70\n0\n62\n7\n0\nLAYER\n2\nMURI\n70\n0\n62\n1\n370\n50\n";

// Wraps entities in the sections the reader needs. The closing "0\nENDSEC" is appended directly,
// so `entita` and `layer` must be whole code/value pairs ending in a newline, or be empty.
QByteArray dxf(const QByteArray& entita, const QByteArray& layer = layerBase)
{
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
           "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n"
           + layer + "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entita + "0\nENDSEC\n0\nEOF\n";
}

// Counts the imported layers directly under a floor by their item type. Tests take the count
// before an import and compare it afterwards, which shows whether a layer was added.
int livelli(CustomGraphicFloor* piano)
{
    int n = 0;
    for (QGraphicsItem* f : piano->childItems())
        n += f->type() == QGraphicsItem::UserType + 14;
    return n;
}

// Groups and drawn items under a group, markers left out.
QList<QGraphicsItem*> contenuto(QGraphicsItem* g)
{
    QList<QGraphicsItem*> r;
    for (QGraphicsItem* f : g->childItems())
        if (f->type() != QGraphicsItem::UserType + 12)
            r << f;
    return r;
}

// The layer's root group, or null when it has none. The argument is dereferenced and must not be
// null.
CustomGraphicFloor* radice(DXFGraphicsItem* l)
{
    for (QGraphicsItem* f : contenuto(l))
        if (auto* g = dynamic_cast<CustomGraphicFloor*>(f))
            return g;
    return nullptr;
}

// The cast compares type(), not the C++ class, so a frame of a derived class is found as long as
// it reports the plain rectangle's type.
QGraphicsRectItem* cornice(DXFGraphicsItem* l)
{
    for (QGraphicsItem* f : contenuto(l))
        if (auto* r = qgraphicsitem_cast<QGraphicsRectItem*>(f))
            return r;
    return nullptr;
}

// Looks one level down only and matches the name exactly, case included; null when no group bears
// it.
CustomGraphicFloor* gruppo(CustomGraphicFloor* radice, const QString& nome)
{
    for (QGraphicsItem* f : contenuto(radice))
        if (auto* g = dynamic_cast<CustomGraphicFloor*>(f))
            if (g->nome == nome)
                return g;
    return nullptr;
}

// Qt returns children in stacking order, which for equal z values is the order of insertion. The
// tests compare this list as it stands, so they also check the order in which the groups were
// made.
QStringList nomiGruppi(CustomGraphicFloor* radice)
{
    QStringList r;
    for (QGraphicsItem* f : contenuto(radice))
        if (auto* g = dynamic_cast<CustomGraphicFloor*>(f))
            r << g->nome;
    return r;
}

// Runs the builder as the import does, on the layout block given.
DXFGraphicsItem* costruisci(MainWindow& w, const QByteArray& dati, double scala,
                            const char* blocco = "*Model_Space")
{
    // The builder gets a bare pointer, so this local has to hold the database until the build
    // returns. A text that can't be read makes leggi() throw before anything is built.
    const auto db = LetturaDxf::leggi(dati);
    return costruisciDisegno(w, db.get(), scala, blocco);
}

// The first drawn item of the drawing's first layer group holding one.
QGraphicsItem* primoElemento(DXFGraphicsItem* l)
{
    // Goes through the layer groups in order and passes over nested groups, so what it finds is a
    // leaf item. Empty layers are skipped, hence an entity on MURI is found even though "0" comes
    // first.
    for (QGraphicsItem* g : contenuto(radice(l)))
        for (QGraphicsItem* f : contenuto(g))
            if (!dynamic_cast<CustomGraphicFloor*>(f))
                return f;
    return nullptr;
}

// Lists the raw path elements. A Bézier piece would add its control points too, so the result is a
// list of points on the curve only for paths made of straight segments.
QVector<QPointF> punti(const QPainterPath& p)
{
    QVector<QPointF> r;
    for (int i = 0; i < p.elementCount(); ++i)
        r << QPointF(p.elementAt(i).x, p.elementAt(i).y);
    return r;
}

// Rounds to thousandths before printing, so floating-point noise can't upset a comparison of
// texts: 9.9996 becomes 9999.6, rounds to 10000 and prints as 10.
QString testoPunti(const QVector<QPointF>& v)
{
    QStringList s;
    for (const QPointF& p : v)
        s << QStringLiteral("(%1,%2)").arg(std::round(p.x() * 1000) / 1000).arg(std::round(p.y() * 1000) / 1000);
    return s.join(' ');
}

// Processor time used by the calling thread alone; waiting and the work of other threads don't
// count. Its starting point has no meaning for the tests, so only differences are used. One second
// and 250,000,000 ns give 1250.
qint64 millisecondiDelThread()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// QFINDTESTDATA searches relative to the test's source and build folders, so the fixtures are
// found whatever the working directory. It gives an empty string when the file isn't there.
QString fixture(const QString& nome)
{
    return QFINDTESTDATA("../data/" + nome);
}

}  // namespace

void TestImportaDxf::lineaConManiglie()
{
    MainWindow w;
    // At scale 100 the point (1, 2) lands at (100, -200) and (3, 4) at (300, -400): both axes are
    // scaled and y changes sign.
    DXFGraphicsItem* l = costruisci(w, dxf("0\nLINE\n8\nMURI\n10\n1\n20\n2\n11\n3\n21\n4\n"), 100.0);
    const auto linee = lineeDisegno(radice(l));
    QCOMPARE(linee.size(), 1);
    const LineaDisegno& linea = linee[0];
    QCOMPARE(linea.linea, QLineF(100, -200, 300, -400));
    QCOMPARE(linea.item->parentItem(), gruppo(radice(l), "MURI"));
    // Grips are made when first needed: the pointer near the line's end
    // makes them, and snaps to the end.
    QVERIFY(linea.item->childItems().isEmpty());
    const QPointF fine = linea.inScena().p2();
    // This call has to precede the reading of the children below, since it is what creates the
    // grips. The pointer is half a unit off on both axes, and the exact end must come back.
    QCOMPARE(w.scene->aggiustaPunto(fine + QPointF(0.5, -0.5)), fine);
    QVector<QPointF> maniglie;
    for (QGraphicsItem* f : linea.item->childItems())
        maniglie << f->pos();
    // Start, end, then midpoint: (100 + 300) / 2 = 200 and (-200 - 400) / 2 = -300.
    QCOMPARE(maniglie, (QVector<QPointF>{{100, -200}, {300, -400}, {200, -300}}));
    // Layer MURI: red, 0.50 mm.
    QCOMPARE(linea.penna.color(), QColor(255, 0, 0));
    // The layer's 50 hundredths of a millimetre give a width of 5. The pen is cosmetic, so this
    // width is not multiplied by the scale of 100 and stays the same at any zoom.
    QCOMPARE(linea.penna.widthF(), 5.0);
    QVERIFY(linea.penna.isCosmetic());
}

void TestImportaDxf::percorsi_data()
{
    QTest::addColumn<QByteArray>("entita");
    QTest::addColumn<QString>("attesi");
    // The stacking value depends on the kind of entity: an LWPOLYLINE is expected at -1000,
    // beneath the older POLYLINE at 0.
    QTest::addColumn<double>("z");
    QTest::newRow("polilinea leggera") << QByteArray("0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n")
                                       << "(0,0) (10,0) (10,-10)" << -1000.0;
    QTest::newRow("polilinea 2D") << QByteArray("0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n0\nVERTEX\n8\n0\n10\n0\n20\n0\n"
                                                "0\nVERTEX\n8\n0\n10\n10\n20\n0\n0\nVERTEX\n8\n0\n10\n10\n20\n10\n0\nSEQEND\n")
                                  << "(0,0) (10,0) (10,-10)" << 0.0;
    // Flag 1 in group 70 closes the outline, so the four vertices are expected as five points, the
    // first one repeated at the end.
    QTest::newRow("polilinea chiusa") << QByteArray("0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n2\n10\n0\n20\n2\n")
                                      << "(0,0) (4,0) (4,-2) (0,-2) (0,0)" << -1000.0;
}

void TestImportaDxf::percorsi()
{
    QFETCH(QByteArray, entita);
    QFETCH(QString, attesi);
    QFETCH(double, z);
    MainWindow w;
    // The cast gives null both for a missing item and for one of another type, so the check below
    // covers the two cases at once.
    auto* p = qgraphicsitem_cast<QGraphicsPathItem*>(primoElemento(costruisci(w, dxf(entita), 1.0)));
    QVERIFY(p);
    QCOMPARE(testoPunti(punti(p->path())), attesi);
    QCOMPARE(p->zValue(), z);
    // One grip per point of the outline, once the curve is selected.
    QVERIFY(p->childItems().isEmpty());
    // Qt ignores setSelected() on an item that isn't selectable, so the flag must be set first or
    // no grips would appear.
    p->setFlag(QGraphicsItem::ItemIsSelectable);
    p->setSelected(true);
    // toFillPolygon() closes an open outline by repeating its start: the open three-point rows
    // need four grips, and the closed one, which already ends where it began, needs five.
    QCOMPARE(p->childItems().size(), p->path().toFillPolygon().size());
}

// The sweep runs counter-clockwise from start to end and a result that isn't positive gains a full
// turn: 10 - 350 = -340 becomes 20, 350 - 10 stays 340, and 30 - 30 = 0 becomes 360.
void TestImportaDxf::archi_data()
{
    QTest::addColumn<double>("inizio");
    QTest::addColumn<double>("fine");
    QTest::addColumn<double>("ampiezza");
    QTest::newRow("350 a 10") << 350.0 << 10.0 << 20.0;
    QTest::newRow("10 a 350") << 10.0 << 350.0 << 340.0;
    QTest::newRow("uguali: cerchio") << 30.0 << 30.0 << 360.0;
}

void TestImportaDxf::archi()
{
    QFETCH(double, inizio);
    QFETCH(double, fine);
    QFETCH(double, ampiezza);
    MainWindow w;
    const QByteArray e = QStringLiteral("0\nARC\n8\n0\n10\n0\n20\n0\n40\n10\n50\n%1\n51\n%2\n").arg(inizio).arg(fine).toLatin1();
    auto* p = qgraphicsitem_cast<QGraphicsPathItem*>(primoElemento(costruisci(w, dxf(e), 1.0)));
    QVERIFY(p);
    // Qt draws arcs as Bézier pieces, within a few thousandths.
    QVERIFY(qAbs(p->path().length() / (10.0 * qDegreesToRadians(ampiezza)) - 1) < 0.01);
    // Counter-clockwise as drawn: the start lies at the start angle (y down).
    const QPointF a = p->path().pointAtPercent(0);
    // Sine is negated because the scene's y points down. A start at 350 degrees lies at about
    // (9.85, 1.74), a little below the x axis on screen.
    QVERIFY(QLineF(a, QPointF(10 * std::cos(qDegreesToRadians(inizio)), -10 * std::sin(qDegreesToRadians(inizio)))).length() < 0.01);
    const QPointF m = p->path().pointAtPercent(0.5);
    // Half the sweep is added to the start instead of averaging the two angles. From 350 to 10
    // this gives 360, the right-hand side of the circle, while the average, 180, would be the
    // opposite side.
    const double medio = qDegreesToRadians(inizio + ampiezza / 2);
    QVERIFY(QLineF(m, QPointF(10 * std::cos(medio), -10 * std::sin(medio))).length() < 0.1);
}

void TestImportaDxf::cerchioSenzaManiglie()
{
    MainWindow w;
    auto* c = qgraphicsitem_cast<QGraphicsEllipseItem*>(
        primoElemento(costruisci(w, dxf("0\nCIRCLE\n8\n0\n62\n5\n10\n10\n20\n10\n40\n5\n"), 1.0)));
    QVERIFY(c);
    // The centre (10, 10) becomes (10, -10); taking off the radius of 5 gives the corner (5, -15),
    // and the side is 10.
    QCOMPARE(c->rect(), QRectF(5, -15, 10, 10));
    QVERIFY(c->childItems().isEmpty());
    // The entity's own colour 5, blue, wins over the colour 7 of its layer.
    QCOMPARE(c->pen().color(), QColor(0, 0, 255));
}

void TestImportaDxf::ellisseLiscia()
{
    // A full ellipse, an elliptical arc under 3 radians and a spline: all
    // drawn through points close enough to look smooth.
    MainWindow w;
    DXFGraphicsItem* l = costruisci(
        w,
        dxf("0\nELLIPSE\n8\n0\n10\n10\n20\n10\n11\n4\n21\n0\n40\n0.5\n41\n0\n42\n6.283185307179586\n"
            "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n4\n21\n0\n40\n0.5\n41\n0\n42\n1.5707963267948966\n"
            "0\nSPLINE\n8\n0\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n20\n40\n20\n40\n20\n40\n20\n"
            "10\n0\n20\n0\n10\n5\n20\n10\n10\n15\n20\n10\n10\n20\n20\n0\n"),
        1.0);
    // The three curves share a group, and their order in this list is taken to be their order in
    // the drawing: full ellipse, arc, spline.
    QList<QGraphicsPathItem*> percorsi;
    for (QGraphicsItem* f : contenuto(gruppo(radice(l), "0")))
        if (auto* p = qgraphicsitem_cast<QGraphicsPathItem*>(f))
            percorsi << p;
    QCOMPARE(percorsi.size(), 3);
    const QVector<QPointF> intera = punti(percorsi[0]->path());
    QCOMPARE(intera.size(), 121);  // every 3 degrees, both ends
    for (const QPointF& p : intera) {
        // Undoes the flip and the centre, then divides by the half axes: 4 along x, and 4 * 0.5 =
        // 2 along y. Points on the ellipse then satisfy u² + v² = 1.
        const double u = (p.x() - 10) / 4, v = (-p.y() - 10) / 2;
        QVERIFY(qAbs(u * u + v * v - 1) < 1e-9);
    }
    QCOMPARE(intera.first(), intera.last());
    const QVector<QPointF> arco = punti(percorsi[1]->path());
    // A quarter turn in steps of 3 degrees makes 30 steps and so 31 points. The last lies at the
    // end of the short half axis, (0, 2) in the drawing and (0, -2) here.
    QCOMPARE(arco.size(), 31);
    QVERIFY(QLineF(arco.last(), QPointF(0, -2)).length() < 1e-9);
    // Four control points over 0 to 20: every 0.25, 79 inner points.
    const QVector<QPointF> spline = punti(percorsi[2]->path());
    QCOMPARE(spline.size(), 81);
    QCOMPARE(spline.first(), QPointF(0, 0));
    QCOMPARE(spline.last(), QPointF(20, 0));
    // Point 40 of 81 is the middle, parameter 10. With these knots the spline is a single Bézier
    // curve, whose midpoint is x = (0 + 3*5 + 3*15 + 20) / 8 = 10 and y = (0 + 3*10 + 3*10 + 0) /
    // 8 = 7.5, flipped to -7.5.
    QVERIFY(qAbs(spline[40].x() - 10) < 1e-9 && qAbs(spline[40].y() + 7.5) < 1e-9);
}

void TestImportaDxf::esempioSpostato()
{
    // Extents (10, 20)-(30, 25) in metres: the frame and the drawn items
    // move by (-1000, 2000), the groups stay at the layer's origin, so the
    // line runs from (0, 0) to (2000, -500).
    MainWindow w;
    CatturaMessaggi messaggi;
    // The point lies within the line's extents, so the frame comes out the same whether or not the
    // point counts. Its layer IGNOTO is absent from the layer table, and no group of that name is
    // expected below.
    DXFGraphicsItem* l = costruisci(w, dxf("0\nLINE\n8\nMURI\n10\n10\n20\n20\n11\n30\n21\n25\n"
                                           "0\nPOINT\n8\nIGNOTO\n10\n20\n20\n22\n"), 100.0);
    // The point is not drawn, and the import says so.
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().informativo, QStringLiteral("Non disegnati: 1 punto."));
    QVERIFY(l);
    QCOMPARE(l->parentItem(), w.piani.at(w.pianoCorrente - 1));
    QCOMPARE(l->nome, QStringLiteral("/disegni/pianta.dxf"));
    QCOMPARE(l->zValue(), -10000.0);
    QCOMPARE(l->pos(), QPointF(0, 0));
    QGraphicsRectItem* f = cornice(l);
    // The rectangle keeps the coordinates from before the shift and starts at the drawing's lower
    // left corner, so its height is negative: 5 m upwards is -500. Use normalized() before testing
    // containment or size.
    QCOMPARE(f->rect(), QRectF(1000, -2000, 2000, -500));
    // The position is the opposite of the rectangle's corner, which brings that corner to the
    // layer's origin: 1000 - 1000 and -2000 + 2000.
    QCOMPARE(f->pos(), QPointF(-1000, 2000));
    QCOMPARE(f->pen().color(), QColor(Qt::cyan));
    QCOMPARE(f->pen().style(), Qt::DashLine);
    QCOMPARE(f->pen().widthF(), 3.0);
    // With no mouse button accepted, clicks on the frame pass through to whatever lies beneath it.
    QCOMPARE(f->acceptedMouseButtons(), Qt::NoButton);
    CustomGraphicFloor* r = radice(l);
    QCOMPARE(r->nome, QStringLiteral("DXFRoot"));
    QCOMPARE(r->pos(), QPointF(0, 0));
    QCOMPARE(nomiGruppi(r), (QStringList{"0", "MURI"}));
    QCOMPARE(gruppo(r, "MURI")->pos(), QPointF(0, 0));
    const auto linee = lineeDisegno(gruppo(r, "MURI"));
    QCOMPARE(linee.size(), 1);
    QCOMPARE(linee[0].item->pos(), QPointF(-1000, 2000));
    QCOMPARE(l->mapFromItem(linee[0].item, linee[0].linea.p1()), QPointF(0, 0));
    // The item's own end is (3000, -2500); its position (-1000, 2000) takes it to (2000, -500).
    // The shift lives in the item's position, never in the line's coordinates.
    QCOMPARE(l->mapFromItem(linee[0].item, linee[0].linea.p2()), QPointF(2000, -500));
    QCOMPARE(AvanzamentoImport::passi(), 2);
}

void TestImportaDxf::coordinateCartografiche()
{
    // A survey in metres at map coordinates: the drawing lands at the
    // layer's origin with every group there too, so the project's range
    // holds it and the saved project reopens.
    MainWindow w;
    // Before the shift the line starts at (50,000,000, -500,000,000) centimetres; only the
    // positions of the items bring it back near the origin.
    DXFGraphicsItem* l = costruisci(w, dxf("0\nLINE\n8\nMURI\n10\n500000\n20\n5000000\n11\n500100\n21\n5000100\n"),
                                    100.0);
    QVERIFY(l);
    CustomGraphicFloor* r = radice(l);
    QCOMPARE(r->pos(), QPointF(0, 0));
    const auto linee = lineeDisegno(gruppo(r, "MURI"));
    QCOMPARE(linee.size(), 1);
    QCOMPARE(l->mapFromItem(linee[0].item, linee[0].linea.p1()), QPointF(0, 0));
    QCOMPARE(l->mapFromItem(linee[0].item, linee[0].linea.p2()), QPointF(10000, -10000));
    // The frame must cover exactly the 100 m by 100 m of the line, 10000 units a side. It is
    // normalized because the mapped rectangle has to be compared with one of positive height.
    QCOMPARE(l->mapRectFromItem(cornice(l), cornice(l)->rect()).normalized(), QRectF(0, -10000, 10000, 10000));
    QVERIFY(CSerialize::entroEstensione(l));

    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("rilievo.pltw"));
    QVERIFY(CSerialize::saveGraphics(nome, &w));
    // A second window reads the file back, so nothing left in the first one can hide a loss. The
    // capture is set up before loading, and any box shown on opening would be counted.
    MainWindow riaperta;
    CatturaMessaggi messaggi;
    QVERIFY(riaperta.loadFile(nome));
    QCOMPARE(messaggi.quanti(), 0);
}

void TestImportaDxf::layoutVuoto()
{
    MainWindow w;
    DXFGraphicsItem* l = costruisci(w, dxf(""), 1.0);
    // With no entities there are no extents, and the frame falls back to 100 by 100 units, with
    // the negative height that other frames have too.
    QCOMPARE(cornice(l)->rect(), QRectF(0, 0, 100, -100));
    QCOMPARE(cornice(l)->pos(), QPointF(0, 0));
    QCOMPARE(radice(l)->pos(), QPointF(0, 0));
    // The groups come from the layer table, not from the entities: both exist although nothing is
    // drawn on them.
    QCOMPARE(nomiGruppi(radice(l)), (QStringList{"0", "MURI"}));
    // A block name no record has builds nothing.
    const int prima = livelli(w.piani.at(w.pianoCorrente - 1));
    costruisci(w, dxf(""), 1.0, "*Nessuno");
    QCOMPARE(livelli(w.piani.at(w.pianoCorrente - 1)), prima);
}

void TestImportaDxf::graficiBloccati()
{
    MainWindow w;
    // Set before the build, because the new layer takes its locked state from the window while it
    // is being made.
    w.bloccoElementiGrafici = true;
    DXFGraphicsItem* l = costruisci(w, dxf("0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"), 1.0);
    QVERIFY(l->bloccato);
    QVERIFY(!l->isEnabled());
}

void TestImportaDxf::importaFixture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("unita");
    // Centimetres per drawing unit, and it has to agree with `unita`, the row picked in the units
    // box: 0 goes with 0.1, 1 with 1 and 2 with 100.
    QTest::addColumn<double>("fattore");
    QTest::addColumn<QStringList>("gruppi");
    const QStringList g2000 = {"0", "MURI", "ASSI", "SPENTO"};
    QTest::newRow("R12 in mm") << "r12.dxf" << 0 << 0.1 << QStringList{"0", "PARETI"};
    QTest::newRow("R2000 in cm") << "r2000.dxf" << 1 << 1.0 << g2000;
    QTest::newRow("R2000 binario in m") << "r2000_binario.dxf" << 2 << 100.0 << g2000;
    QTest::newRow("R12 binario in m") << "r12_binario.dxf" << 2 << 100.0 << QStringList{"0", "PARETI"};
    QTest::newRow("R2018 in m") << "r2018.dxf" << 2 << 100.0 << QStringList{"0", "Città", "Verde"};
}

void TestImportaDxf::importaFixture()
{
    QFETCH(QString, file);
    QFETCH(int, unita);
    QFETCH(double, fattore);
    QFETCH(QStringList, gruppi);
    MainWindow w;
    // Cleared first, so that the modified flag checked at the end can only come from the import.
    w.setWindowModified(false);
    CatturaDialoghiFile file_({fixture(file)});
    QString tipo;
    QStringList layout;
    // Runs while the options dialog is open: it notes what the dialog shows, picks the unit and
    // accepts. The notes are taken here because the dialog can't be counted on once the command
    // has returned.
    CatturaDialoghi dialoghi([&](QDialog& d) {
        tipo = d.findChild<QLabel*>(QStringLiteral("type"))->text();
        auto* l = d.findChild<QComboBox*>(QStringLiteral("comboBox_Layout"));
        for (int i = 0; i < l->count(); ++i)
            layout << l->itemText(i);
        d.findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(unita);
        return int(QDialog::Accepted);
    });
    CatturaMessaggi messaggi;
    // Starts from the line tool, so the later checks on the selection tool show that the import
    // switched to it and not merely that it was the default.
    w.ui->lineAction->trigger();
    w.ui->actionDWG_DXF->trigger();
    // At most the one box naming the kinds the underlay lacks.
    QVERIFY(messaggi.quanti() <= 1);
    if (messaggi.quanti() == 1)
        QVERIFY(messaggi.boxes().first().informativo.startsWith(QStringLiteral("Non disegnati: ")));
    QCOMPARE(file_.richieste().first().titolo, QStringLiteral("Apri documento DXF-DWG"));
    QCOMPARE(file_.richieste().first().filtro, QStringLiteral("DXF (*.dxf *.dxb)"));
    QCOMPARE(file_.richieste().first().cartella, QDir::homePath());
    // Text and binary fixtures share the .dxf extension, so the label has to come from the file's
    // content.
    QCOMPARE(tipo, file.contains("binario") ? QStringLiteral("DXB") : QStringLiteral("DXF"));
    QCOMPARE(layout.value(0), QStringLiteral("Model"));
    QVERIFY(layout.size() >= 2);
    DXFGraphicsItem* l = ultimoLivello(w.piani.at(w.pianoCorrente - 1));
    QVERIFY(l);
    QCOMPARE(nomiGruppi(radice(l)), gruppi);
    // The frame spans the model's extents in the chosen unit.
    const auto db = LetturaDxf::leggiFile(fixture(file));
    // The file is read a second time, apart from the import, to get the model's extents in drawing
    // units for comparison with the frame.
    auto* t = OdDbSymbolTable::cast(db->getBlockTableId().openObject());
    OdGeExtents3d e;
    QCOMPARE(OdDbBlockTableRecord::cast(t->getAt(OdString("*Model_Space")).openObject())->getGeomExtents(e), eOk);
    QVERIFY(qAbs(cornice(l)->rect().width() - fattore * (e.maxPoint.x - e.minPoint.x)) < 1e-6);
    // The position is (-factor * min x, +factor * min y). The second sign is positive because y
    // was already flipped in the rectangle.
    QCOMPARE(cornice(l)->pos(), QPointF(-fattore * e.minPoint.x, fattore * e.minPoint.y));
    QVERIFY(w.isWindowModified());
    QVERIFY(w.ui->selectAction->isChecked());
    QCOMPARE(w.scene->mode, Scene::Selezione);
    // The current dumper is reached through a static accessor shared by all imports; it must be
    // null again once an import ends, or the next one would find a leftover.
    QVERIFY(!OdDbEntity_Dumper::desc());
    QVERIFY(w.isEnabled());
    // The widgets of the reading and of the build are gone.
    QVERIFY(!w.statusBar()->findChild<QProgressBar*>(QStringLiteral("ProgressBar")));
}

void TestImportaDxf::unitaDelDisegno_data()
{
    // A line 100 units long, the unit the drawing declares preselected.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("unita");
    // A negative width marks a row where only the preselected unit is checked. Otherwise 100 units
    // give 100 * 0.1 = 10 in millimetres and 100 * 2.54 = 254 in inches.
    QTest::addColumn<double>("larghezza");  // cm
    QTest::newRow("millimetri") << "importazione/unita_mm.dxf" << "Millimetri (mm)" << 10.0;
    QTest::newRow("pollici") << "importazione/unita_pollici.dxf" << "Pollici (in)" << 254.0;
    QTest::newRow("metri") << "importazione/curvatura.dxf" << "Metri (m)" << 4000.0;
    // The program's own export says centimetres, and re-imports at its size.
    QTest::newRow("esportazione") << "esportazione/r2000.dxf" << "Centimetri (cm)" << -1.0;
}

void TestImportaDxf::unitaDelDisegno()
{
    QFETCH(QString, file);
    QFETCH(QString, unita);
    QFETCH(double, larghezza);
    MainWindow w;
    CatturaDialoghiFile file_({fixture(file)});
    QString scelta;
    CatturaDialoghi dialoghi([&](QDialog& d) {
        // Reads the unit without touching the box, so both the name and the width checked below
        // come from the preselection.
        scelta = d.findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->currentText();
        return int(QDialog::Accepted);
    });
    CatturaMessaggi messaggi;
    w.ui->actionDWG_DXF->trigger();
    QCOMPARE(scelta, unita);
    DXFGraphicsItem* l = ultimoLivello(w.piani.at(w.pianoCorrente - 1));
    QVERIFY(l);
    if (larghezza > 0)
        QVERIFY(qAbs(cornice(l)->rect().width() - larghezza) < 1e-9);
}

void TestImportaDxf::dialogoAnnullato()
{
    MainWindow w;
    w.setWindowModified(false);
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    const int prima = livelli(piano);
    CatturaDialoghiFile file_({fixture("r2000.dxf")});
    CatturaDialoghi dialoghi(CatturaDialoghi::annulla);
    w.ui->actionDWG_DXF->trigger();
    // One dialog shows that the file was read and the options were asked, so it was the refusal
    // that stopped the import before the build.
    QCOMPARE(dialoghi.quanti(), 1);
    QCOMPARE(livelli(piano), prima);
    QVERIFY(!w.isWindowModified());
    QVERIFY(!OdDbEntity_Dumper::desc());
    QCOMPARE(w.scene->mode, Scene::Selezione);
}

void TestImportaDxf::fileIllegibile_data()
{
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QString>("nome");
    QTest::newRow("inesistente") << QByteArray() << "manca.dxf";
    // The length is given explicitly: the text holds zero bytes, and without it the array would
    // end after the six characters of the signature.
    QTest::newRow("DWG") << QByteArray("AC1027\0\0\0\0\0\0", 12) << "pianta.dwg";
    QTest::newRow("troncato") << QByteArray("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n") << "tronco.dxf";
}

void TestImportaDxf::fileIllegibile()
{
    QFETCH(QByteArray, contenuto);
    QFETCH(QString, nome);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(nome);
    // An empty content means that no file is made, which is the row for a path that doesn't exist.
    if (!contenuto.isEmpty()) {
        // Declared inside this block so that it is closed, and its data written out, before the
        // import opens the same path.
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    MainWindow w;
    w.setWindowModified(false);
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    const int prima = livelli(piano);
    CatturaDialoghiFile file_({percorso});
    CatturaDialoghi dialoghi;
    CatturaMessaggi messaggi;
    w.ui->actionDWG_DXF->trigger();
    // The failure comes while reading, so the options are never asked; the one box names the file
    // and gives a reason.
    QCOMPARE(dialoghi.quanti(), 0);
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY(messaggi.boxes().first().testo.contains(nome));
    QVERIFY(!messaggi.boxes().first().informativo.isEmpty());
    QCOMPARE(livelli(piano), prima);
    QVERIFY(!w.isWindowModified());
    QVERIFY(!OdDbEntity_Dumper::desc());
    QVERIFY(w.isEnabled());
    QVERIFY(w.ui->selectAction->isChecked());
    QVERIFY(!w.statusBar()->findChild<QProgressBar*>());
}

void TestImportaDxf::unaImportazioneAllaVolta()
{
    // While one import runs, a second one (the menu again, or a direct call)
    // starts nothing.
    MainWindow w;
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    // Two paths for the two imports that should run. If an inner attempt got as far as the file
    // dialog it would use up the second one, and the count below would show it.
    CatturaDialoghiFile file_({fixture("r2000.dxf"), fixture("r2000.dxf")});
    bool inCorso = false;
    // Tries to start another import from within the first, whose options dialog is still open.
    // Both attempts must return at once, without opening a dialog of their own.
    CatturaDialoghi dialoghi([&](QDialog&) {
        inCorso = MainWindow::importInCorso();
        w.importaDWGDXF(fixture("r2000.dxf"));
        w.ui->actionDWG_DXF->trigger();
        return int(QDialog::Accepted);
    });
    CatturaMessaggi messaggi;  // the hatch is not drawn
    w.ui->actionDWG_DXF->trigger();
    QVERIFY(inCorso);
    QCOMPARE(dialoghi.quanti(), 1);
    QCOMPARE(file_.quante(), 1);
    QCOMPARE(livelli(piano), 1);
    QVERIFY(!MainWindow::importInCorso());
    // Afterwards a new import runs as usual.
    w.ui->actionDWG_DXF->trigger();
    // The second import goes through the same handler, inner attempts included, and still adds
    // exactly one layer.
    QCOMPARE(livelli(piano), 2);
}

void TestImportaDxf::copieDanneggiateCostruite()
{
    // Mutated copies that still read are built as a layer: odd curves,
    // inserts and layers never crash the handlers, and the batch stays quick.
    MainWindow w;
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    CatturaMessaggi messaggi;
    // A fixed seed gives the same sequence of damage on each run, so a failure can be repeated.
    // Changing the fixtures or the order of the draws below changes the copies.
    QRandomGenerator caso(17122026);
    QElapsedTimer tempo;
    tempo.start();
    int costruite = 0;
    for (const QString& nome : {QStringLiteral("r2000.dxf"), QStringLiteral("r2018.dxf"), QStringLiteral("r12.dxf")}) {
        QFile f(fixture(nome));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray originale = f.readAll();
        for (int i = 0; i < 600; ++i) {
            QByteArray copia = originale;
            for (int g = 0; g < 2; ++g) {
                // The size is asked again for each change, because a removal in the first pass
                // shortens the copy and an old bound could point past its end.
                const int pos = int(caso.bounded(copia.size()));
                // Half of the changes overwrite a byte with a character found in numbers, the
                // other half cut one to four bytes, which shifts the pairs of codes and values
                // that follow.
                if (caso.bounded(2))
                    copia[pos] = "0123456789-.eE"[caso.bounded(14)];
                else
                    copia.remove(pos, 1 + int(caso.bounded(4)));
            }
            ExProtocolExtension registro;
            try {
                const auto db = LetturaDxf::leggi(copia);
                registro.initialize();
                // Builds each layout and not just the model, so the paper layouts of a damaged
                // copy go through the handlers too.
                for (OdDbLayout* l : db->layouts()) {
                    auto* b = OdDbBlockTableRecord::cast(l->getBlockTableRecordId().openObject());
                    if (!b)
                        continue;
                    DbDumper d(w.scene, piano, nullptr, nullptr, nome, 100.0, b->getName());
                    d.dump(db.get(), 0);
                }
                // Reached only when reading and building both finish without an error; copies
                // refused with an OdError are dropped and the loop goes on.
                ++costruite;
            } catch (const OdError&) {
            }
            // Runs after a refused copy as well, where initialize() may never have been reached,
            // so it has to cope with that.
            registro.uninitialize();
            // Layers are removed after each copy, or 1800 copies would pile up on the floor.
            // childItems() returns its own list, so deleting during the loop doesn't disturb it.
            for (QGraphicsItem* x : piano->childItems())
                if (x->type() == QGraphicsItem::UserType + 14)
                    delete x;
        }
    }
    // If no copy could be built the loop would have tested only the reader, so at least one has to
    // get through.
    QVERIFY(costruite > 0);
    QVERIFY(!OdDbEntity_Dumper::desc());
    QVERIFY2(tempo.elapsed() < 120000, "le copie danneggiate hanno preso troppo tempo");
}

namespace {

QByteArray molteLinee(int n, int layer = 1)
{
    QByteArray tabella;
    for (int k = 0; k < layer; ++k)
        tabella += "0\nLAYER\n2\nL" + QByteArray::number(k) + "\n70\n0\n62\n7\n";
    QByteArray e;
    e.reserve(n * 60);
    for (int i = 0; i < n; ++i)
        e += "0\nLINE\n8\nL" + QByteArray::number(i % layer) + "\n10\n" + QByteArray::number(i % 500) + "\n20\n"
             + QByteArray::number(i / 500) + "\n11\n" + QByteArray::number(i % 500 + 0.5) + "\n21\n"
             + QByteArray::number(i / 500) + "\n";
    return dxf(e, tabella);
}

// A drawing large enough that the import steps through events.
QString fileGrande(const QTemporaryDir& cartella)
{
    const QString percorso = cartella.filePath(QStringLiteral("grande.dxf"));
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly))
        f.write(molteLinee(60000));
    // The path is returned even when the file couldn't be written; the callers check its size
    // first for that reason.
    return percorso;
}

// What a cancelled import leaves: nothing on the floor, no box, the project
// as it was and the window given back whole.
void comePrima(MainWindow& w, CustomGraphicFloor* piano, int elementi, const CatturaMessaggi& messaggi)
{
    QCOMPARE(livelli(piano), 0);
    // Counts the items of the whole scene and not just the floor's layers, so pieces of a
    // half-built drawing left anywhere in it are noticed.
    QCOMPARE(w.scene->items().size(), elementi);
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!w.isWindowModified());
    QVERIFY(w.centralWidget()->isEnabled() && w.menuBar()->isEnabled());
    QVERIFY(!w.statusBar()->findChild<QPushButton*>(QStringLiteral("AnnullaImportazione")));
    QVERIFY(!OdDbEntity_Dumper::desc());
    QVERIFY(!MainWindow::importInCorso());
}

}  // namespace

void TestImportaDxf::annullaDuranteLaCostruzione()
{
    // "Annulla" beside the bar, pressed while the drawing is built: the
    // import ends, nothing joins the floor, no box, the project as it was.
    QTemporaryDir cartella;
    const QString percorso = fileGrande(cartella);
    QVERIFY(QFileInfo(percorso).size() > 0);
    MainWindow w;
    w.setWindowModified(false);
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    const int prima = w.scene->items().size();
    CatturaDialoghiFile file_({percorso});
    CatturaMessaggi messaggi;
    bool premuto = false, restoBloccato = false;
    // The timer is armed from within the options dialog, so the press comes after the reading is
    // over. The captured locals stay valid because trigger() returns only when the import has
    // ended.
    CatturaDialoghi dialoghi([&](QDialog&) {
        // Runs at the first progress step that processes events.
        QTimer::singleShot(0, &w, [&] {
            auto* annulla = w.statusBar()->findChild<QPushButton*>(QStringLiteral("AnnullaImportazione"));
            // The rest of the window has to be disabled while the status bar, which holds the
            // button, still takes clicks.
            restoBloccato = !w.centralWidget()->isEnabled() && !w.menuBar()->isEnabled();
            if (annulla && annulla->isEnabled()) {
                annulla->click();
                premuto = true;
            }
        });
        return int(QDialog::Accepted);
    });
    w.ui->actionDWG_DXF->trigger();
    QVERIFY(premuto);
    QVERIFY(restoBloccato);
    comePrima(w, piano, prima, messaggi);
    // A failed QCOMPARE in the helper returns from the helper only, so the failure has to be
    // looked up here or the test would carry on.
    if (QTest::currentTestFailed())
        return;
    // The next import runs whole.
    CatturaDialoghiFile ancora({percorso});
    // Replaces the answer that arms the timer; with the old one the second import would be
    // cancelled as well.
    dialoghi.rispondi(CatturaDialoghi::accetta);
    w.ui->actionDWG_DXF->trigger();
    QCOMPARE(livelli(piano), 1);
}

void TestImportaDxf::annullaDuranteLaLettura()
{
    // "Annulla" pressed while the file is still being read: the options are
    // never asked, nothing joins the floor, no box, the project as it was,
    // and the next import runs whole.
    QTemporaryDir cartella;
    const QString percorso = fileGrande(cartella);
    QVERIFY(QFileInfo(percorso).size() > 0);
    MainWindow w;
    w.setWindowModified(false);
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    const int prima = w.scene->items().size();
    CatturaDialoghiFile file_({percorso});
    CatturaMessaggi messaggi;
    int opzioni = 0;
    // The same handler serves both imports: it must not run in the cancelled one, and must run
    // once in the next.
    CatturaDialoghi dialoghi([&](QDialog&) {
        ++opzioni;
        return int(QDialog::Accepted);
    });
    bool premuto = false;
    // Runs at the first step of the reading that processes events.
    QTimer::singleShot(0, &w, [&] {
        auto* annulla = w.statusBar()->findChild<QPushButton*>(QStringLiteral("AnnullaImportazione"));
        // Pressed only if the import has really begun, so `premuto` also shows that the click fell
        // within it.
        if (annulla && annulla->isEnabled() && MainWindow::importInCorso()) {
            annulla->click();
            premuto = true;
        }
    });
    w.ui->actionDWG_DXF->trigger();
    QVERIFY(premuto);
    QCOMPARE(opzioni, 0);
    comePrima(w, piano, prima, messaggi);
    if (QTest::currentTestFailed())
        return;
    CatturaDialoghiFile ancora({percorso});
    w.ui->actionDWG_DXF->trigger();
    QCOMPARE(opzioni, 1);
    QCOMPARE(livelli(piano), 1);
}

void TestImportaDxf::stimaDellePolilinee_data()
{
    QTest::addColumn<QByteArray>("entita");
    // One for the start, the steps of each segment, and one more for a straight closing side. The
    // closed rectangle has 1 + 3 + 1 = 5; a bulge of 1,000,000 spans almost 360 degrees, 120 steps
    // of 3.
    QTest::addColumn<int>("punti");
    QTest::newRow("aperta, diritta") << QByteArray("0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n")
                                     << 3;
    QTest::newRow("chiusa, diritta") << QByteArray("0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n2\n10\n0\n20\n2\n")
                                     << 5;
    // A bulge of 1 is a half turn: 180° in steps of 3°.
    QTest::newRow("mezzo cerchio") << QByteArray("0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n42\n1\n10\n10\n20\n0\n")
                                   << 1 + 60;
    // Near a full turn, the most one segment is drawn with.
    QTest::newRow("quasi un giro, chiusa") << QByteArray("0\nLWPOLYLINE\n8\n0\n90\n2\n70\n1\n10\n0\n20\n0\n42\n1000000\n10\n0.001\n20\n0\n")
                                           << 1 + 120 + 1;
}

void TestImportaDxf::stimaDellePolilinee()
{
    // The budget counts a polyline with the points the builder draws it
    // with, arcs sampled included.
    QFETCH(QByteArray, entita);
    QFETCH(int, punti);
    const auto db = LetturaDxf::leggi(dxf(entita));
    auto* blocchi = OdDbSymbolTable::cast(db->getBlockTableId().openObject());
    QVERIFY(blocchi);
    auto* modello = OdDbBlockTableRecord::cast(blocchi->getAt(OdString("*Model_Space")).openObject());
    QVERIFY(modello);
    const StimaImportazione stima = stimaImportazione(modello);
    QCOMPARE(stima.entita, 1.0);
    // The estimate stands two above the number of points in the path for a single polyline, so a
    // row with 61 points is expected to weigh 63.
    QCOMPARE(stima.vertici, double(punti + 2));
    MainWindow w;
    auto* p = qgraphicsitem_cast<QGraphicsPathItem*>(primoElemento(costruisci(w, dxf(entita), 1.0)));
    QVERIFY(p);
    // Ties the estimate to what is really drawn: a change to the arc sampling in the builder must
    // be matched in the estimate, or one of the two checks fails.
    QCOMPARE(p->path().elementCount(), punti);
}

void TestImportaDxf::dueVolteSenzaScansioni()
{
    // Ten times the lines, over ten times the layers, take about ten times
    // as long: no lookup scans the layers, no grip waits on the scene. The
    // thread's processor time, the least of two imports: the suite runs
    // tests side by side, and one import's wall-clock time is the
    // neighbours' as much as its own.
    MainWindow w;
    // The text is generated before the clock is read, so only reading and building are timed. The
    // layers built here stay on the same floor from one call to the next.
    auto tempo = [&](int n, int layer) {
        qint64 minimo = std::numeric_limits<qint64>::max();
        for (int volta = 0; volta < 2; ++volta) {
            const QByteArray dati = molteLinee(n, layer);
            const qint64 inizio = millisecondiDelThread();
            costruisci(w, dati, 1.0);
            minimo = std::min(minimo, millisecondiDelThread() - inizio);
        }
        // Never less than 1 ms, whatever the resolution of the clock.
        return std::max<qint64>(minimo, 1);
    };
    tempo(2000, 30);  // warm
    const qint64 piccolo = tempo(3000, 30);
    const qint64 grande = tempo(30000, 300);
    // Ten times the work may take 25 times as long plus 200 ms of slack. With 40 ms for the small
    // drawing the limit is 1200 ms, while quadratic growth would need about 4000.
    QVERIFY2(grande < 25 * piccolo + 200, qPrintable(QStringLiteral("%1 ms contro %2 ms").arg(grande).arg(piccolo)));
}

// The class is declared in a source file, so the meta-object code generated for it has to be
// included here, after the declaration.
PILASTRIX_TEST_MAIN(TestImportaDxf)
#include "tst_importadxf.moc"
