#include <QElapsedTimer>
#include "model/gridrect.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <limits>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/tipoelemento.h"
#include "testmain.h"

using Coordinate = QVector<int>;

namespace {

const QRectF rettangoloProva(0, -1000, 1000, 1000);

// Scene x of the vertical and scene y of the horizontal grid lines that fall
// inside the sheet, edges included: what the clip lets through.
void lineeVisibili(const QRectF& rett, QPointF pos, double intervallo, Coordinate& xs, Coordinate& ys)
{
    const QRectF s = rett.translated(pos);
    for (const QLine& l : lineeGriglia(s, intervallo)) {
        if (l.x1() == l.x2()) {
            QCOMPARE(l.y1(), 0);
            QCOMPARE(l.y2(), int(-s.height()));
            const double x = l.x1() + pos.x();
            if (x >= s.left() && x <= s.right())
                xs.append(int(x));
        } else {
            QCOMPARE(l.y1(), l.y2());
            QCOMPARE(l.x1(), 0);
            QCOMPARE(l.x2(), int(s.width()));
            const double y = l.y1() + pos.y();
            if (y >= s.top() && y <= s.bottom())
                ys.append(int(y));
        }
    }
}

Coordinate passi(int da, int a, int passo)
{
    Coordinate c;
    for (int v = da; passo > 0 ? v <= a : v >= a; v += passo)
        c.append(v);
    return c;
}

// The sheet painted on its own, its origin at (50, 1050) of the image.
QImage disegna(GridRect& foglio)
{
    QImage img(1100, 1100, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.translate(50, 1050);
    QStyleOptionGraphicsItem opzione;
    foglio.paint(&p, &opzione, nullptr);
    p.end();
    return img;
}

// The half-centimetre red pen covers half a pixel at this scale: light red.
bool rosso(QColor c)
{
    return c.alpha() > 200 && c.red() > 200 && c.green() < 170 && c.blue() < 170;
}

// A red pixel within one pixel of (x, y) across a line: an aliased thin line
// may land on either side of its ideal position.
bool rossoVicino(const QImage& img, int x, int y, bool lineaVerticale)
{
    for (int d = -1; d <= 1; ++d)
        if (rosso(img.pixelColor(lineaVerticale ? x + d : x, lineaVerticale ? y : y + d)))
            return true;
    return false;
}

int pixelRossi(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += rosso(img.pixelColor(x, y)) ? 1 : 0;
    return n;
}

QByteArray scrivi(const GridRect& f)
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << f;
    return b;
}

// Sheet (0, -2100, 2970, 2100) at (150, -150) with interval 100, by hand.
const char* const bytesFoglio =
    "0000000000000000" "c0a0680000000000" "40a7340000000000" "40a0680000000000"  // rectangle
    "4062c00000000000" "c062c00000000000"                                        // position
    "4059000000000000";                                                          // intervallo

}  // namespace

class TestGridRect : public QObject
{
    Q_OBJECT

private slots:
    void costruzione();
    void linee_data();
    void linee();
    void grigliaTroppoFitta();
    void disegno_data();
    void disegno();
    void recordBytes();
    void recordVersioni_data();
    void recordVersioni();
    void recordDifettoso_data();
    void recordDifettoso();
};

void TestGridRect::costruzione()
{
    GridRect f(rettangoloProva);
    QCOMPARE(f.type(), QGraphicsItem::UserType + 4);
    QCOMPARE(f.rect(), rettangoloProva);
    QCOMPARE(f.intervallo, 100.0);
    QCOMPARE(f.brush(), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(f.pen(), QPen());
    QCOMPARE(f.zValue(), 0.0);
    QCOMPARE(f.scale(), 1.0);
    QVERIFY(!f.parentItem());

    GridRect vuoto;
    QVERIFY(vuoto.rect().isNull());
    QCOMPARE(vuoto.intervallo, 100.0);
}

void TestGridRect::linee_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<double>("intervallo");
    QTest::addColumn<Coordinate>("xs");
    QTest::addColumn<Coordinate>("ys");

    // Lines on the plan's multiples of the interval, none on the edges.
    QTest::newRow("in (150, -150)") << QPointF(150, -150) << 100.0
                                    << passi(200, 1100, 100) << passi(-200, -1100, -100);
    // Negative remainders keep their sign: -100 and 0 are lines, -200 is outside.
    QTest::newRow("in (-150, 0)") << QPointF(-150, 0) << 100.0
                                  << passi(-100, 800, 100) << passi(0, -1000, -100);
    QTest::newRow("origine, 250") << QPointF(0, 0) << 250.0
                                  << passi(0, 1000, 250) << passi(0, -1000, -250);
    QTest::newRow("intervallo 0") << QPointF(150, -150) << 0.0 << Coordinate() << Coordinate();
    QTest::newRow("intervallo 0.5") << QPointF(150, -150) << 0.5 << Coordinate() << Coordinate();
    QTest::newRow("intervallo negativo") << QPointF(150, -150) << -100.0 << Coordinate() << Coordinate();
    QTest::newRow("intervallo NaN") << QPointF(150, -150) << std::numeric_limits<double>::quiet_NaN()
                                    << Coordinate() << Coordinate();
    QTest::newRow("fuori dagli interi") << QPointF(1e12, 0) << 100.0 << Coordinate() << Coordinate();
}

void TestGridRect::linee()
{
    QFETCH(QPointF, pos);
    QFETCH(double, intervallo);
    QFETCH(Coordinate, xs);
    QFETCH(Coordinate, ys);

    Coordinate x, y;
    lineeVisibili(rettangoloProva, pos, intervallo, x, y);
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end(), std::greater<int>());
    QCOMPARE(x, xs);
    QCOMPARE(y, ys);
}

void TestGridRect::grigliaTroppoFitta()
{
    // A sheet of a damaged file, 1000 km wide with a 1 cm grid: no grid,
    // rather than a billion lines on every repaint.
    QElapsedTimer tempo;
    tempo.start();
    QVERIFY(lineeGriglia(QRectF(0, -1e8, 1e8, 1e8), 1.0).isEmpty());
    QVERIFY(tempo.elapsed() < 1000);
    // The largest sheet a new window gets keeps its 1 cm grid.
    QVERIFY(lineeGriglia(QRectF(0, -5000, 5000, 5000), 1.0).size() > 10000);
}

void TestGridRect::disegno_data()
{
    QTest::addColumn<bool>("vediGriglia");
    QTest::addColumn<double>("intervallo");
    QTest::addColumn<bool>("griglia");

    QTest::newRow("griglia") << true << 100.0 << true;
    QTest::newRow("griglia nascosta") << false << 100.0 << false;
    QTest::newRow("intervallo 0") << true << 0.0 << false;
    QTest::newRow("intervallo 0.9") << true << 0.9 << false;
}

void TestGridRect::disegno()
{
    QFETCH(bool, vediGriglia);
    QFETCH(double, intervallo);
    QFETCH(bool, griglia);

    MainWindow w;
    w.vediGriglia = vediGriglia;
    auto* f = new GridRect(rettangoloProva);
    w.scene->addItem(f);
    f->setPos(150, -150);
    f->intervallo = intervallo;

    const QImage img = disegna(*f);
    // The paper between the lines stays white.
    QCOMPARE(img.pixelColor(150, 475), QColor(Qt::white));
    if (!griglia) {
        QCOMPARE(pixelRossi(img), 0);
        return;
    }
    // Scene x 200 .. 1100 is sheet x 50 .. 950, image column 100 .. 1000;
    // scene y -200 .. -1100 is sheet y -50 .. -950, image row 1000 .. 100.
    // Between them, on the sheet's left and lower edges (scene 150 and -150),
    // no line.
    for (int k = 0; k < 10; ++k) {
        const int riga = 1000 - 100 * k, colonna = 100 + 100 * k;
        QVERIFY2(rossoVicino(img, colonna, 475, true), qPrintable(QString::number(colonna)));
        QVERIFY2(rossoVicino(img, 575, riga, false), qPrintable(QString::number(riga)));
        QVERIFY(!rossoVicino(img, 50, riga - 25, true));
        QVERIFY(!rossoVicino(img, colonna + 50, 1050, false));
        QVERIFY(!rossoVicino(img, colonna + 50, 475, true));
    }
}

void TestGridRect::recordBytes()
{
    GridRect f(QRectF(0, -2100, 2970, 2100));
    f.setPos(150, -150);
    QCOMPARE(scrivi(f).toHex(), QByteArray(bytesFoglio));
}

void TestGridRect::recordVersioni_data()
{
    QTest::addColumn<int>("versione");
    QTest::addColumn<bool>("conPosizione");
    QTest::newRow("103") << 103 << true;
    QTest::newRow("102") << 102 << true;
    QTest::newRow("101, senza posizione") << 101 << false;
}

void TestGridRect::recordVersioni()
{
    QFETCH(int, versione);
    QFETCH(bool, conPosizione);

    QByteArray bytes = QByteArray::fromHex(bytesFoglio);
    if (!conPosizione)
        bytes.remove(32, 16);
    bytes.replace(bytes.size() - 8, 8, QByteArray::fromHex("4049000000000000"));  // intervallo 50

    MainWindow w;
    w.versioneFile = versione;
    auto* f = new GridRect;
    w.scene->addItem(f);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    in >> *f;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(f->rect(), QRectF(0, -2100, 2970, 2100));
    QCOMPARE(f->pos(), conPosizione ? QPointF(150, -150) : QPointF(0, 0));
    QCOMPARE(f->intervallo, 50.0);

    // What is written comes back whole.
    GridRect copia;
    QByteArray scritto = scrivi(*f);
    QDataStream di(scritto);
    di.setVersion(QDataStream::Qt_5_6);
    leggiFoglio(di, copia, 103);
    QCOMPARE(di.status(), QDataStream::Ok);
    QCOMPARE(copia.rect(), f->rect());
    QCOMPARE(copia.pos(), f->pos());
    QCOMPARE(copia.intervallo, 50.0);
}

void TestGridRect::recordDifettoso_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("stato");

    const QByteArray sano = QByteArray::fromHex(bytesFoglio);
    QTest::newRow("troncato") << sano.left(sano.size() - 3) << int(QDataStream::ReadPastEnd);
    QTest::newRow("vuoto") << QByteArray() << int(QDataStream::ReadPastEnd);
    QByteArray nan = sano;
    nan.replace(8, 8, QByteArray::fromHex("7ff8000000000000"));
    QTest::newRow("rettangolo NaN") << nan << int(QDataStream::ReadCorruptData);
    QByteArray inf = sano;
    inf.replace(48, 8, QByteArray::fromHex("7ff0000000000000"));
    QTest::newRow("intervallo infinito") << inf << int(QDataStream::ReadCorruptData);
}

// A damaged record leaves the sheet as it was and says so.
void TestGridRect::recordDifettoso()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, stato);

    MainWindow w;
    w.versioneFile = 103;
    auto* f = new GridRect(rettangoloProva);
    w.scene->addItem(f);
    f->setPos(10, -20);
    f->intervallo = 25;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    in >> *f;
    QCOMPARE(int(in.status()), stato);
    QCOMPARE(f->rect(), rettangoloProva);
    QCOMPARE(f->pos(), QPointF(10, -20));
    QCOMPARE(f->intervallo, 25.0);
}

PILASTRIX_TEST_MAIN(TestGridRect)
#include "tst_gridrect.moc"
