/*
 * Checks the camera item of the plan: its defaults, the grips on the two ends of its line, its
 * stream record and its link with the light marker. The helpers find grips among the child items,
 * write a camera to bytes and paint a grip off screen. The record tests share one hex layout
 * written by hand: the writer must produce exactly those bytes, and the damaged inputs are cut or
 * patched from them. Only the marker test opens a MainWindow, because camera and light meet there.
 */
#include "model/cameraitem.h"
#include "model/gridrect.h"

#include <QDataStream>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <limits>

#include "app/mainwindow.h"
#include "editor/camerahandle.h"
#include "editor/scene.h"
#include "model/customluceitem.h"
#include "model/tipoelemento.h"
#include "categoriaaccesa.h"
#include "testmain.h"

namespace {

const QLineF lineaProva(1485, 500, 1485, -1050);

// The type tag is checked before the cast, so other children, such as the plain rectangle added in
// riallineaManiglie, never reach it.
QVector<cameraHandle*> maniglieDi(const cameraItem& c)
{
    QVector<cameraHandle*> m;
    for (QGraphicsItem* figlio : c.childItems())
        if (eDiTipo(figlio, TipoElemento::cameraHandle))
            m.append(static_cast<cameraHandle*>(figlio));
    return m;
}

// Returns the first grip with this index, null if there is none. The tests dereference the result
// unchecked, which holds for 0 and 1, the grips a new camera has.
cameraHandle* maniglia(const cameraItem& c, int index)
{
    for (cameraHandle* h : maniglieDi(c))
        if (h->index == index)
            return h;
    return nullptr;
}

// A camera whose every field differs from the defaults and from the others.
void riempiDistinto(cameraItem& c)
{
    c.setPos(40, -200);
    c.quotaCamera = 2.5;
    c.quotaOsservato = 12.5;
    c.posizioneLuce = QPointF(-300, 45);
    c.quotaLuce = 7.5;
    c.angoloDiCampo = 60;
    c.ampiezzaCampo = 30;
    c.distanzaMinima = 0.25;
    c.distanzaMassima = 800;
    // QColor streams each channel as 16 bits, the 8-bit value times 257, so 10, 20 and 30 appear
    // in the bytes below as 0a0a, 1414 and 1e1e, after ffff for the opaque alpha.
    c.coloreSfondo = QColor(10, 20, 30);
}

// The distinct camera above on lineaProva, field by field from the layout.
const char* const bytesDistinto =
    "4097340000000000" "407f400000000000" "4097340000000000" "c090680000000000"  // line
    "4044000000000000" "c069000000000000"                                        // position
    "4004000000000000"                                                           // quotaCamera 2.5
    "4029000000000000"                                                           // quotaOsservato 12.5
    "c072c00000000000" "4046800000000000"                                        // posizioneLuce
    "401e000000000000"                                                           // quotaLuce 7.5
    "404e000000000000"                                                           // angoloDiCampo 60
    "403e000000000000"                                                           // ampiezzaCampo 30
    "3fd0000000000000"                                                           // distanzaMinima 0.25
    "4089000000000000"                                                           // distanzaMassima 800
    "01" "ffff" "0a0a" "1414" "1e1e" "0000"                                      // coloreSfondo, RGB
    "c072c00000000000" "4046800000000000";                                       // posizioneLuce again

// Pins the stream to the Qt 5.6 format, the one the reading tests set too. Left at the library's
// default, the format would follow the Qt in use.
QByteArray scrivi(const cameraItem& c)
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << c;
    return b;
}

// Paints a grip without a scene or view. The origin moves to (20, 20), so the grip's rectangle
// from -8 to 8 spans 12 to 28 and leaves room for the pen inside the 40 pixel image.
QImage disegna(cameraHandle& h)
{
    QImage img(40, 40, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.translate(20, 20);
    QStyleOptionGraphicsItem opzione;
    h.paint(&p, &opzione, nullptr);
    p.end();
    return img;
}

}  // namespace

// QTest runs the private slots in the order declared here. A slot ending in _data only fills the
// table for the slot of the same name, which then runs once per row. Q_OBJECT in a .cpp is the
// reason for the .moc include at the end.
class TestCameraItem : public QObject
{
    Q_OBJECT

private slots:
    void costruzione();
    void maniglie_data();
    void maniglie();
    void spostaEstremo_data();
    void spostaEstremo();
    void riallineaManiglie();
    void recordBytes();
    void recordAndataRitorno();
    void recordSecondaLuce();
    void recordDifettoso_data();
    void recordDifettoso();
    void luce();
    void lineaIniziale();
};

void TestCameraItem::costruzione()
{
    cameraItem c(lineaProva);
    QCOMPARE(c.type(), QGraphicsItem::UserType + 11);
    QCOMPARE(c.line(), lineaProva);
    QVERIFY(c.isVisible());
    QCOMPARE(c.posizioneLuce, QPointF(-100, 100));
    QCOMPARE(c.distanzaMinima, 0.5);
    QCOMPARE(c.distanzaMassima, 1000.0);
    QCOMPARE(c.angoloDiCampo, 60.0);
    QCOMPARE(c.ampiezzaCampo, 30.0);
    QCOMPARE(c.coloreSfondo, QColor(170, 170, 170));
    QCOMPARE(c.coloreSfondo.alpha(), 255);
    QCOMPARE(c.quotaCamera, 1.8);
    QCOMPARE(c.quotaOsservato, 1.8);
    QCOMPARE(c.quotaLuce, 30.0);

    QCOMPARE(c.childItems().size(), 2);
    QCOMPARE(maniglieDi(c).size(), 2);
    QCOMPARE(maniglia(c, 0)->pos(), lineaProva.p1());
    QCOMPARE(maniglia(c, 1)->pos(), lineaProva.p2());
    QCOMPARE(maniglia(c, 0)->zValue(), 0.0);
}

void TestCameraItem::maniglie_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colore");
    QTest::addColumn<double>("spessore");
    QTest::newRow("occhio") << 0 << QColor(Qt::blue) << 4.0;
    QTest::newRow("osservato") << 1 << QColor(Qt::red) << 3.0;
    QTest::newRow("altro indice") << 2 << QColor(Qt::blue) << 4.0;
}

void TestCameraItem::maniglie()
{
    QFETCH(int, index);
    QFETCH(QColor, colore);
    QFETCH(double, spessore);

    cameraItem c(lineaProva);
    // Declared after the camera, its parent, so it is destroyed first and takes itself out of the
    // parent's children. In the other order the camera would delete an object on the stack.
    cameraHandle h(index, QPointF(3, 4), &c);
    QCOMPARE(h.type(), QGraphicsItem::UserType + 9);
    QVERIFY(!eDiTipo(&h, TipoElemento::rectHandle));
    QCOMPARE(h.rect(), QRectF(-8, -8, 16, 16));
    QCOMPARE(h.pos(), QPointF(3, 4));
    QCOMPARE(h.pen().color(), colore);
    QCOMPARE(h.pen().widthF(), spessore);
    QCOMPARE(h.pen().style(), Qt::SolidLine);
    QCOMPARE(h.brush().style(), Qt::NoBrush);
    const auto flags = h.flags();
    QVERIFY(flags & QGraphicsItem::ItemIgnoresTransformations);
    QVERIFY(flags & QGraphicsItem::ItemIsMovable);
    QVERIFY(flags & QGraphicsItem::ItemIsSelectable);
    QVERIFY(flags & QGraphicsItem::ItemSendsGeometryChanges);

    // Drawn although neither it nor its line is selected or hovered.
    QVERIFY(!h.isSelected() && !c.isSelected() && !h.hovered);
    const QImage img = disegna(h);
    // The left edge lies at x 12. The pen of width 3 covers 10.5 to 13.5 and that of width 4
    // covers 10 to 14, so pixel 12 is fully inked in each row. The centre stays white because
    // there is no brush.
    const QColor bordo = img.pixelColor(20 - 8, 20);
    QCOMPARE(bordo, colore);
    QCOMPARE(img.pixelColor(20, 20), QColor(Qt::white));
}

void TestCameraItem::spostaEstremo_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<QLineF>("attesa");

    QTest::newRow("occhio") << 0 << QPointF(-50, 75) << QLineF(-50, 75, 1485, -1050);
    QTest::newRow("osservato") << 1 << QPointF(200, -300) << QLineF(1485, 500, 200, -300);
    // Index 7 moves the second end, as 1 does; in maniglie_data, by contrast, the unknown index 2
    // is drawn like 0.
    QTest::newRow("altro indice, osservato") << 7 << QPointF(200, -300) << QLineF(1485, 500, 200, -300);
    QTest::newRow("punto NaN") << 0 << QPointF(std::numeric_limits<double>::quiet_NaN(), 0) << lineaProva;
}

void TestCameraItem::spostaEstremo()
{
    QFETCH(int, index);
    QFETCH(QPointF, punto);
    QFETCH(QLineF, attesa);

    cameraItem c(lineaProva);
    c.updateCustomItem(index, punto);
    QCOMPARE(c.line(), attesa);
    // The NaN row expects the camera to keep its line; lineaConEstremo is compared for finite
    // points only.
    if (qIsFinite(punto.x()))
        QCOMPARE(lineaConEstremo(lineaProva, index, punto), attesa);
    // The grips stay: the one being dragged places itself.
    QCOMPARE(maniglia(c, 0)->pos(), lineaProva.p1());
    QCOMPARE(maniglia(c, 1)->pos(), lineaProva.p2());
}

void TestCameraItem::riallineaManiglie()
{
    cameraItem c(lineaProva);
    // Both extra children are on the heap because the camera, as their parent, deletes them.
    // updateHandle must leave them where they are: one has an index that is neither end, the other
    // is no grip.
    auto* estraneo = new cameraHandle(5, QPointF(1, 2), &c);
    auto* figlio = new QGraphicsRectItem(QRectF(0, 0, 1, 1), &c);
    figlio->setPos(7, 8);
    const QLineF nuova(10, 20, 30, 40);
    c.setLine(nuova);
    QCOMPARE(maniglia(c, 0)->pos(), lineaProva.p1());

    const CategoriaAccesa accesa("pilastrix.modello");
    // 65545 is UserType, 65536, plus 9, the type of a grip. QTest fails the test if an announced
    // message never arrives, so this also proves that the grip with index 5 is reported.
    QTest::ignoreMessage(QtDebugMsg, "tipo elemento non trattato: 65545");
    c.updateHandle();
    QCOMPARE(maniglia(c, 0)->pos(), nuova.p1());
    QCOMPARE(maniglia(c, 1)->pos(), nuova.p2());
    QCOMPARE(estraneo->pos(), QPointF(1, 2));
    QCOMPARE(figlio->pos(), QPointF(7, 8));
}

void TestCameraItem::recordBytes()
{
    cameraItem c(lineaProva);
    riempiDistinto(c);
    QCOMPARE(scrivi(c).toHex(), QByteArray(bytesDistinto));
}

void TestCameraItem::recordAndataRitorno()
{
    cameraItem origine(lineaProva);
    riempiDistinto(origine);

    cameraItem letto(QLineF(0, 0, 10, 10));
    QByteArray bytes = scrivi(origine);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    in >> letto;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(letto.line(), lineaProva);
    QCOMPARE(letto.pos(), QPointF(40, -200));
    QCOMPARE(letto.quotaCamera, 2.5);
    QCOMPARE(letto.quotaOsservato, 12.5);
    QCOMPARE(letto.posizioneLuce, QPointF(-300, 45));
    QCOMPARE(letto.quotaLuce, 7.5);
    QCOMPARE(letto.angoloDiCampo, 60.0);
    QCOMPARE(letto.ampiezzaCampo, 30.0);
    QCOMPARE(letto.distanzaMinima, 0.25);
    QCOMPARE(letto.distanzaMassima, 800.0);
    QCOMPARE(letto.coloreSfondo, QColor(10, 20, 30));
    QCOMPARE(scrivi(letto), bytes);

    // The reader leaves the grips to updateHandle.
    QCOMPARE(maniglia(letto, 0)->pos(), QPointF(0, 0));
    QCOMPARE(maniglia(letto, 1)->pos(), QPointF(10, 10));
    letto.updateHandle();
    QCOMPARE(maniglia(letto, 1)->pos(), lineaProva.p2());
}

void TestCameraItem::recordSecondaLuce()
{
    QByteArray bytes = QByteArray::fromHex(bytesDistinto);
    // The last 16 bytes are the second copy of the light position. Replacing them with 200 and
    // -200 shows that the later copy wins over the (-300, 45) earlier in the record.
    bytes.replace(bytes.size() - 16, 16, QByteArray::fromHex("4069000000000000" "c069000000000000"));
    cameraItem letto(lineaProva);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    in >> letto;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(letto.posizioneLuce, QPointF(200, -200));
}

void TestCameraItem::recordDifettoso_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("stato");

    const QByteArray sano = QByteArray::fromHex(bytesDistinto);
    // The record is 147 bytes long, so 146 leave the last double one byte short.
    QTest::newRow("troncato") << sano.left(sano.size() - 1) << int(QDataStream::ReadPastEnd);
    QByteArray nan = sano;
    nan.replace(0, 8, QByteArray::fromHex("7ff8000000000000"));
    QTest::newRow("linea NaN") << nan << int(QDataStream::ReadCorruptData);
    QByteArray inf = sano;
    // The line takes bytes 0 to 31 and the position 32 to 47, so quotaCamera starts at 48.
    inf.replace(48, 8, QByteArray::fromHex("fff0000000000000"));
    QTest::newRow("quotaCamera infinita") << inf << int(QDataStream::ReadCorruptData);
    QByteArray luce = sano;
    luce.replace(sano.size() - 8, 8, QByteArray::fromHex("7ff8000000000000"));
    QTest::newRow("seconda luce NaN") << luce << int(QDataStream::ReadCorruptData);
}

// A damaged record leaves the camera as it was and says so.
void TestCameraItem::recordDifettoso()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, stato);

    cameraItem c(QLineF(1, 2, 3, 4));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    in >> c;
    QCOMPARE(int(in.status()), stato);
    // In the last row the bad value sits in the final 8 bytes, behind the other fields. These
    // checks hold only if nothing is assigned to the camera before the whole record has been read
    // and checked.
    QCOMPARE(c.line(), QLineF(1, 2, 3, 4));
    QCOMPARE(c.pos(), QPointF(0, 0));
    QCOMPARE(c.quotaCamera, 1.8);
    QCOMPARE(c.posizioneLuce, QPointF(-100, 100));
    QCOMPARE(c.coloreSfondo, QColor(170, 170, 170));
}

void TestCameraItem::luce()
{
    MainWindow w;
    cameraItem* camera = w.camera;
    customLuceItem* luce = w.luce;
    QVERIFY(camera && luce);
    QCOMPARE(camera->zValue(), 100000.0);
    QCOMPARE(camera->line(), lineaCameraIniziale(w.foglio->rect()));

    QCOMPARE(luce->type(), QGraphicsItem::UserType + 13);
    QVERIFY(!luce->parentItem());
    QCOMPARE(luce->rect(), QRectF(-8, -8, 16, 16));
    QCOMPARE(luce->pen(), QPen(Qt::red, 3, Qt::SolidLine));
    QCOMPARE(luce->brush(), QBrush(Qt::yellow, Qt::SolidPattern));
    for (auto f : {QGraphicsItem::ItemIgnoresTransformations, QGraphicsItem::ItemIsMovable,
                   QGraphicsItem::ItemIsSelectable, QGraphicsItem::ItemSendsGeometryChanges})
        QVERIFY(luce->flags() & f);

    // The window places it at the camera's light position, which lifts it above all.
    QCOMPARE(luce->pos(), QPointF(-100, 100));
    QCOMPARE(luce->zValue(), 1000000.0);
    QVERIFY(luce->zValue() > camera->zValue());

    // Moving the marker must update the camera's field at once, with no further call.
    luce->setPos(300, -200);
    QCOMPARE(camera->posizioneLuce, QPointF(300, -200));

    // Away from the plan it moves without a camera to tell.
    customLuceItem sola;
    sola.setPos(5, 6);
    QCOMPARE(sola.zValue(), 1000000.0);
    QCOMPARE(camera->posizioneLuce, QPointF(300, -200));
}

void TestCameraItem::lineaIniziale()
{
    // A3 landscape at 1:100: the eye 5 m in front of the sheet, looking at its centre.
    QCOMPARE(lineaCameraIniziale(QRectF(0, -2970, 4200, 2970)), QLineF(2100, 500, 2100, -1485));
    // The eye's x is the middle of the width, 1000 / 2 = 500, and its y the lower edge plus 500,
    // here 0 + 500. The line ends at the centre, y -1000 / 2 = -500.
    QCOMPARE(lineaCameraIniziale(QRectF(0, -1000, 1000, 1000)), QLineF(500, 500, 500, -500));

    const QPen p = pennaCamera();
    QCOMPARE(p.color(), QColor(Qt::red));
    QCOMPARE(p.brush().style(), Qt::SolidPattern);
    QCOMPARE(p.widthF(), 5.0);
    QCOMPARE(p.style(), Qt::DashLine);
    QCOMPARE(p.capStyle(), Qt::SquareCap);
    QCOMPARE(p.joinStyle(), Qt::BevelJoin);
}

PILASTRIX_TEST_MAIN(TestCameraItem)
#include "tst_cameraitem.moc"
