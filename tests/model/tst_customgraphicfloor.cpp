/*
 * Tests the floor item: its running number, its defaults, the count of its elements, its stream
 * record and the three markers it carries. Floors are mostly built on the stack with no scene,
 * while the numbering, drawing and zoom tests build whole main windows. The record tests write one
 * floor to bytes, may cut the end off, and read the rest into a second floor that already holds
 * the file version. The drawing tests paint a marker into an image and probe single pixels. The
 * floor counter is shared by the whole process, so names are compared with its value when the test
 * starts.
 */
#include <QDataStream>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/symbol.h"
#include "model/tipoelemento.h"
#include "testmain.h"

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. Renaming one of a pair without the other leaves the test without
// its rows.
class TestCustomGraphicFloor : public QObject
{
    Q_OBJECT

private slots:
    void numerazioneProgressiva();
    void costruzione();
    void attenuazione();
    void contaSoloElementiVivi();
    void recordPiano_data();
    void recordPiano();
    void recordTroncato();
    void marcatori_data();
    void marcatori();
    void marcatoriInPixel();
};

namespace {
QImage disegna(symbol* s)
{
    // The origin sits at the centre, so 120 pixels are free on each side. That leaves room for the
    // 100-pixel axes and for the probe at 104 that must find nothing.
    QImage img(240, 240, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.translate(120, 120);
    QStyleOptionGraphicsItem opzione;
    s->paint(&p, &opzione, nullptr);
    p.end();
    return img;
}

// The point is an offset from the image centre, with y growing downwards, and is rounded to the
// nearest pixel. White paper fails on green and blue, black on red; the loose limits still accept
// a slightly blended edge.
bool rosso(const QImage& img, QPointF rispettoAlCentro)
{
    const QColor c = img.pixelColor((QPointF(120, 120) + rispettoAlCentro).toPoint());
    return c.red() > 200 && c.green() < 120 && c.blue() < 120;
}
}  // namespace

void TestCustomGraphicFloor::numerazioneProgressiva()
{
    // Every floor object takes the next running number, whichever window or
    // role it has, and a name read from a file does not give it back.
    const int prossimo = CustomGraphicFloor::numeroPiano;
    CustomGraphicFloor a;
    CustomGraphicFloor b;
    b.nome = QStringLiteral("Letto dal file");
    // The parent is a local too, so this child must be declared after it. Locals are destroyed in
    // reverse order, and the child then leaves its parent before the parent's destructor deletes
    // its remaining children.
    CustomGraphicFloor gruppo(&a);
    CustomGraphicFloor c;
    QCOMPARE(a.nome, QStringLiteral("Piano%1").arg(prossimo));
    QCOMPARE(gruppo.nome, QStringLiteral("Piano%1").arg(prossimo + 2));
    QCOMPARE(c.nome, QStringLiteral("Piano%1").arg(prossimo + 3));

    MainWindow w1;
    MainWindow w2;
    // The four floors above used offsets 0 to 3. Finding the second window's foundation floor at 6
    // means the first window took 4 and 5, so a window uses two numbers, foundations first and
    // floor 0 next.
    QCOMPARE(w2.pianoFondazioni->nome, QStringLiteral("Piano%1").arg(prossimo + 6));
    QCOMPARE(w2.piano(0)->nome, QStringLiteral("Piano%1").arg(prossimo + 7));
}

void TestCustomGraphicFloor::costruzione()
{
    CustomGraphicFloor p;
    QCOMPARE(p.type(), 65539);
    QVERIFY(p.rigido && p.visibile && !p.attenuato && !p.bloccato && !p.cancellato && !p.interrato);
    QCOMPARE(p.quota, 0.0);
    QVERIFY(p.flags() & QGraphicsItem::ItemHasNoContents);
    QCOMPARE(p.boundingRect(), QRectF(-25, -25.5, 51, 51));
    QCOMPARE(p.risultatiFondazioni.angoloAssePrincipale, 0.0);

    // The kind numbers 2, 3 and 4 listed here are the ones the marker drawing test uses to pick M,
    // R and F.
    const struct { symbol* s; const char* lettera; int tipo; QPointF pos; } attesi[] = {
        {p.simboloM, "M", 2, {100, -100}}, {p.simboloR, "R", 3, {200, -200}}, {p.simboloF, "F", 4, {50, -50}}};
    for (const auto& a : attesi) {
        QVERIFY(a.s->parentItem() == &p);
        QCOMPARE(a.s->text, QString::fromLatin1(a.lettera));
        QCOMPARE(a.s->kind, a.tipo);
        QCOMPARE(a.s->pos(), a.pos);
        QCOMPARE(a.s->zValue(), 10000.0);
        QVERIFY(!a.s->isVisible());
        QVERIFY(!a.s->isEnabled());
        QVERIFY(!(a.s->flags() & QGraphicsItem::ItemIsSelectable));
        QCOMPARE(a.s->type(), tipoDi(TipoElemento::symbol));
    }
}

void TestCustomGraphicFloor::attenuazione()
{
    CustomGraphicFloor p;
    // Starting from 0.2 shows that dimming sets a fixed opacity instead of scaling the current
    // one, and that undoing it gives full opacity, not the earlier value.
    p.setOpacity(0.2);
    p.setAttenuato(true);
    QCOMPARE(p.opacity(), 0.5);
    p.setAttenuato(false);
    QVERIFY(!p.attenuato);
    QCOMPARE(p.opacity(), 1.0);
}

namespace {
// Stands in for a wall: anything deletable that answers the wall's number.
class ElementoProva : public QGraphicsRectItem, public Cancellabile
{
public:
    ElementoProva(int tipo, QGraphicsItem* parent) : QGraphicsRectItem(parent), m_tipo(tipo) {}
    int type() const override { return m_tipo; }

private:
    int m_tipo;
};
}  // namespace

// The count takes direct children of the wall and strip types, hidden or not, and skips those
// marked cancellato. Of the five items made here three count at first; marking two of them leaves
// only the hidden wall. The items are on the heap because their parent deletes them.
void TestCustomGraphicFloor::contaSoloElementiVivi()
{
    CustomGraphicFloor p;
    QCOMPARE(p.NumOfElements(), 0);
    auto* muro = new ElementoProva(tipoDi(TipoElemento::Tsetto), &p);
    auto* striscia = new ElementoProva(tipoDi(TipoElemento::Tfondrec), &p);
    auto* nascosto = new ElementoProva(tipoDi(TipoElemento::Tsetto), &p);
    new ElementoProva(tipoDi(TipoElemento::TPolCar), &p);
    new ElementoProva(tipoDi(TipoElemento::Tsetto), muro);  // a grandchild is not counted
    nascosto->hide();
    QCOMPARE(p.NumOfElements(), 3);
    muro->cancellato = true;
    striscia->cancellato = true;
    QCOMPARE(p.NumOfElements(), 1);
}

// The source floor is written with rigid off, while a new floor starts with it on. Version 103
// must therefore end with false, and version 102, whose record lacks the flag, must keep the
// constructor's true.
void TestCustomGraphicFloor::recordPiano_data()
{
    QTest::addColumn<int>("versione");
    QTest::addColumn<bool>("rigidoAtteso");
    QTest::newRow("103 legge rigido") << 103 << false;
    QTest::newRow("102 lo lascia") << 102 << true;
}

void TestCustomGraphicFloor::recordPiano()
{
    QFETCH(int, versione);
    QFETCH(bool, rigidoAtteso);

    CustomGraphicFloor origine;
    origine.setPos(12.5, -40);
    origine.visibile = false;
    origine.attenuato = true;
    origine.bloccato = true;
    origine.cancellato = true;
    origine.nome = QStringLiteral("Sottotetto");
    origine.quota = 7.25;
    origine.rigido = false;

    QByteArray byte;
    {
        QDataStream out(&byte, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_3);
        out << origine;
    }
    // position, four flags, name, level, rigid: the record's exact size.
    QCOMPARE(byte.size(), 16 + 4 + (4 + 2 * 10) + 8 + 1);

    if (versione < 103)
        byte.chop(1);  // older files end the record before the rigid flag
    CustomGraphicFloor letto;
    // The version travels as item data and has to be set before the read, since the reader has no
    // other argument to learn it from. Reading the flag from a 102 record would run past the end
    // and spoil the stream status.
    letto.setData(chiaveVersioneFile, versione);
    QDataStream in(byte);
    in.setVersion(QDataStream::Qt_4_3);
    in >> letto;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(letto.pos(), QPointF(12.5, -40));
    QVERIFY(!letto.visibile && letto.attenuato && letto.bloccato && letto.cancellato);
    QCOMPARE(letto.nome, QStringLiteral("Sottotetto"));
    QCOMPARE(letto.quota, 7.25);
    QCOMPARE(letto.rigido, rigidoAtteso);
}

void TestCustomGraphicFloor::recordTroncato()
{
    CustomGraphicFloor origine;
    origine.nome = QStringLiteral("Terra");
    origine.quota = 3.5;
    QByteArray byte;
    {
        QDataStream out(&byte, QIODevice::WriteOnly);
        out << origine;
    }
    // Five bytes are the rigid flag plus half of the eight-byte level. Position, flags and name
    // are still complete in the stream, so the unchanged name proves that a failed read does not
    // apply the fields it did manage to read.
    byte.chop(5);
    CustomGraphicFloor letto;
    const QString nomePrima = letto.nome;
    letto.setData(chiaveVersioneFile, 103);
    QDataStream in(byte);
    in >> letto;
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(letto.nome, nomePrima);
    QCOMPARE(letto.quota, 0.0);
}

void TestCustomGraphicFloor::marcatori_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<double>("gradi");
    QTest::newRow("M quadrato") << 2 << 0.0;
    QTest::newRow("R cerchio") << 3 << 0.0;
    QTest::newRow("F assi a 0") << 4 << 0.0;
    QTest::newRow("F assi a 30") << 4 << 30.0;
}

void TestCustomGraphicFloor::marcatori()
{
    QFETCH(int, tipo);
    QFETCH(double, gradi);
    MainWindow w;
    // The angle is stored in radians on the floor and must be set before painting, because the F
    // marker takes its axes' direction from it.
    w.pianoFondazioni->risultatiFondazioni.angoloAssePrincipale = qDegreesToRadians(gradi);
    symbol* s = tipo == 2 ? w.pianoFondazioni->simboloM
              : tipo == 3 ? w.pianoFondazioni->simboloR : w.pianoFondazioni->simboloF;
    const QImage img = disegna(s);

    // Every marker draws its cross of 20 pixels.
    QVERIFY(rosso(img, {-9, 0}) && rosso(img, {9, 0}) && rosso(img, {0, -9}) && rosso(img, {0, 9}));
    // These points lie on the left and right sides of a square with half-side 5, away from the
    // cross.
    const bool latoQuadrato = rosso(img, {-5, -3}) && rosso(img, {5, 3});
    const bool angoloQuadrato = rosso(img, {5, 5});
    // The offset rounds to the pixel 3 left of and 4 below the centre, exactly 5 away and so on a
    // circle of radius 5. The square's corner is about 7.07 away, which tells the two shapes
    // apart.
    const bool cerchio = rosso(img, {-3.5, 3.5}) && !angoloQuadrato;
    QCOMPARE(latoQuadrato, tipo == 2);
    QCOMPARE(angoloQuadrato, tipo == 2);
    QCOMPARE(cerchio, tipo == 3);

    // The F marker draws the principal axes, 100 pixels long, anticlockwise on screen.
    const double a = qDegreesToRadians(gradi);
    // The sine is negated because y grows downwards. At 30 degrees the probes are near (69.3, -40)
    // and (-40, -69.3). The axes start at the centre and run one way only, so the point opposite
    // the first must stay blank.
    const QPointF asse1(80 * qCos(a), -80 * qSin(a));
    const QPointF asse2(-80 * qSin(a), -80 * qCos(a));
    QCOMPARE(rosso(img, asse1), tipo == 4);
    QCOMPARE(rosso(img, asse2), tipo == 4);
    QVERIFY(!rosso(img, QPointF(104 * qCos(a), -104 * qSin(a))));
    if (tipo == 4)
        QVERIFY(!rosso(img, -asse1));

    // Its bounds cover all it paints, so repaints leave no traces.
    QVERIFY(s->boundingRect().contains(QRectF(10, -17, 12, 17)));  // the letter
    if (tipo == 4)
        QVERIFY(s->boundingRect().contains(QPointF(100 * qCos(a), -100 * qSin(a))));
}

void TestCustomGraphicFloor::marcatoriInPixel()
{
    MainWindow w;
    symbol* m = w.piano(0)->simboloM;
    m->show();
    for (double scala : {0.05, 1.0, 12.0}) {
        // A marker that followed the zoom would measure 1 pixel at 0.05 and 240 at 12; its size on
        // screen must stay 20 at all three scales.
        w.graphicsView->setTransform(QTransform::fromScale(scala, scala));
        const QRectF aSchermo = m->deviceTransform(w.graphicsView->viewportTransform()).mapRect(m->rect());
        QCOMPARE(aSchermo.size(), QSizeF(20, 20));
    }
    // Markers never react to the pointer, whatever the editor's mode.
    w.scene->setMode(Scene::Selezione);
    QVERIFY(!m->isEnabled());
    const QPointF sulMarcatore = m->scenePos();
    // The scene finds visible items by shape even when they are disabled, so the marker is listed
    // here although it can't be selected.
    const QList<QGraphicsItem*> sotto = w.scene->items(sulMarcatore);
    QVERIFY(sotto.contains(m));
    m->setSelected(true);
    QVERIFY(!m->isSelected());
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header; without it the class's meta-object code would be missing at link time.
PILASTRIX_TEST_MAIN(TestCustomGraphicFloor)
#include "tst_customgraphicfloor.moc"
