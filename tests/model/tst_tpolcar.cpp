/*
 * Tests the editor's polygon items: the free CustomPolygonItem and the load polygon TPolCar, which
 * adds loads, a colour and a label. It covers the centroid, construction, grips and label, vertex
 * dragging, assignment, stream records and painting. Most load tests build a window with a floor
 * and a wall, because the item takes defaults and display flags from the window above its parent.
 * Stream tests compare against bytes assembled by hand, and painting tests render one item into a
 * small image and sample its pixels.
 */
#include <QDataStream>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/mainwindow.h"
#include "editor/recthandle.h"
#include "model/customgraphicfloor.h"
#include "model/custompolygonitem.h"
#include "model/geometriapoligono.h"
#include "model/labelitem.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "testmain.h"

// Qt Test runs each slot once per row of the slot with the same name plus _data, and QFETCH reads
// the columns by name, so column names and types must match on both sides.
class TestTPolCar : public QObject
{
    Q_OBJECT

private slots:
    void baricentro_data();
    void baricentro();
    void baricentroSenzaArea_data();
    void baricentroSenzaArea();
    void nuovoDaiDefault();
    void vuotoNonToccaLaFinestra();
    void maniglieEEtichetta_data();
    void maniglieEEtichetta();
    void aggiornaManiglie();
    void allineamentoShift_data();
    void allineamentoShift();
    void assegnazione();
    void nomeEdEtichetta_data();
    void nomeEdEtichetta();
    void recordPoligono();
    void recordCarico();
    void recordCaricoRifiutato_data();
    void recordCaricoRifiutato();
    void recordPoligonoTroncato();
    void disegnoCarico_data();
    void disegnoCarico();
    void disegnoPoligonoLibero();
};

namespace {
// A document window with a stand-in wall on its first floor: the load
// polygon needs no more of the wall than being its parent item.
struct Finestra {
    // Members are initialised in declaration order: piano is obtained from w, and muro is created
    // as a child of piano. Moving w further down would use it before it exists. Items that the
    // tests create under muro belong to it and need no delete.
    MainWindow w;
    CustomGraphicFloor* piano = w.piano(0);
    QGraphicsRectItem* muro = new QGraphicsRectItem(QRectF(0, 0, 100, 100), piano);
    // Without this flag setSelected(true) on the wall has no effect, and the cases with a selected
    // wall would test nothing.
    Finestra() { muro->setFlag(QGraphicsItem::ItemIsSelectable); }
};

QPolygonF rettangolo(double x, double y, double l, double h)
{
    // Four vertices with no repeated closing point, unlike QPolygonF(QRectF), which yields five.
    // Grip counts and vertex indexes depend on this.
    return QPolygonF({{x, y}, {x + l, y}, {x + l, y + h}, {x, y + h}});
}

// Reversing the vertices flips the sign of the shoelace sum, which shows whether a result depends
// on the drawing direction.
QPolygonF rovesciato(QPolygonF p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// Keeps the order of childItems(), which is stacking order; items with equal z therefore come in
// the order they were added. The type check has to precede the static_cast, since labels are
// children too.
QList<rectHandle*> maniglie(const QGraphicsItem* item)
{
    QList<rectHandle*> r;
    for (QGraphicsItem* f : item->childItems())
        if (eDiTipo(f, TipoElemento::rectHandle))
            r << static_cast<rectHandle*>(f);
    return r;
}

QList<LabelItem*> etichette(const QGraphicsItem* item)
{
    QList<LabelItem*> r;
    for (QGraphicsItem* f : item->childItems())
        if (eDiTipo(f, TipoElemento::LabelItem))
            r << static_cast<LabelItem*>(f);
    return r;
}

// Big-endian bytes written by hand from the record layout.
struct Byte {
    // Each method appends to b and returns the object, so calls chain in record order. All wider
    // values end up in u8, high byte first: u16(0x1234) appends 12 and then 34.
    QByteArray b;
    Byte& u8(quint8 v) { b.append(char(v)); return *this; }
    Byte& u16(quint16 v) { u8(v >> 8); return u8(v & 0xff); }
    Byte& u32(quint32 v) { u16(v >> 16); return u16(v & 0xffff); }
    Byte& f64(double d)
    {
        quint64 v;
        // Copies the bit pattern into an integer and then splits it by shifts, which gives the
        // same byte order on any host.
        std::memcpy(&v, &d, sizeof v);
        u32(quint32(v >> 32));
        return u32(quint32(v));
    }
    Byte& punto(QPointF p) { f64(p.x()); return f64(p.y()); }
    Byte& poligono(const QPolygonF& p)
    {
        // The vertex count comes first, so a polygon takes 4 + 16 * n bytes: 52 for the triangle
        // used here.
        u32(p.size());
        for (const QPointF& v : p)
            punto(v);
        return *this;
    }
    // RGB spec, then alpha, red, green, blue as 16-bit values and a pad word.
    Byte& colore(int r, int g, int bl, int a)
    {
        u8(1);
        // Multiplying by 257 widens 8 bits to 16 by repeating the byte: 40 becomes 10280, or
        // 0x2828, and 255 becomes 65535. Together with the spec byte a colour takes 11 bytes.
        return u16(a * 257).u16(r * 257).u16(g * 257).u16(bl * 257).u16(0);
    }
    Byte& stringa(const QString& s)
    {
        // The prefix counts bytes, two per character, so "Solaio" is announced as 12.
        u32(s.size() * 2);
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
};

const QPolygonF triangolo({{0, 0}, {100, 0}, {100, -50}});

QByteArray bytePoligono()
{
    // The outline appears twice, around the position and the two half-widths, whose default is 30.
    // That makes 52 + 16 + 16 + 52 = 136 bytes.
    return Byte().poligono(triangolo).punto({10, 20}).f64(30.0).f64(30.0).poligono(triangolo).b;
}

// The polygon record followed by the load data, with the colour written twice, 214 bytes in all.
// The parameter g1 lets a test place a NaN or an infinity in an otherwise valid record.
QByteArray byteCarico(double g1 = 1.5)
{
    return Byte()
        .poligono(triangolo).punto({10, 20}).f64(30.0).f64(30.0).poligono(triangolo)
        .colore(10, 20, 30, 40).f64(g1).f64(0.25).f64(2.0).stringa(QStringLiteral("Solaio"))
        .colore(10, 20, 30, 40).f64(0.3).f64(0.6).b;
}

// T keeps the item's own type, so the stream operator for that type is the one chosen. The version
// is fixed because it governs how Qt encodes its types.
template <typename T>
QByteArray scrivi(const T& item)
{
    QByteArray byte;
    QDataStream out(&byte, QIODevice::WriteOnly);
    out.setVersion(17);
    out << item;
    return byte;
}

// Calls paint() directly, with no view or transformation, so item coordinates are pixel
// coordinates and the item's position plays no part. The style option stays at its default, which
// means the selected look has to come from the items themselves and not from the option's state.
QImage disegna(QGraphicsItem* item)
{
    QImage img(100, 100, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QStyleOptionGraphicsItem opzione;
    item->paint(&p, &opzione, nullptr);
    // Closes the painter before the image is returned; the painter's own destructor would run only
    // after that.
    p.end();
    return img;
}

// Compares each colour channel within a tolerance, as blending translucent layers rounds the
// values. Alpha is not compared.
bool vicino(QColor c, QColor atteso, int tolleranza = 6)
{
    return std::abs(c.red() - atteso.red()) <= tolleranza
        && std::abs(c.green() - atteso.green()) <= tolleranza
        && std::abs(c.blue() - atteso.blue()) <= tolleranza;
}
}  // namespace

void TestTPolCar::baricentro_data()
{
    QTest::addColumn<QPolygonF>("poligono");
    QTest::addColumn<QPointF>("atteso");
    QTest::addColumn<double>("area");

    const QPolygonF r({{0, 0}, {100, 0}, {100, -50}, {0, -50}});
    QTest::newRow("rettangolo") << r << QPointF(50, -25) << 5000.0;
    // Area is expected positive for both drawing directions.
    QTest::newRow("rettangolo rovesciato") << rovesciato(r) << QPointF(50, -25) << 5000.0;
    // An L of two rectangles, away from the origin: 200x100 plus 100x100.
    QPolygonF elle({{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}});
    elle.translate(1000, -500);
    // Weighted mean of the two rectangles: x is (100 * 20000 + 50 * 10000) / 30000 = 250 / 3, and
    // y is (50 * 20000 + 150 * 10000) / 30000, the same value. The translation is then added.
    const QPointF c(1000 + 250.0 / 3, -500 + 250.0 / 3);
    QTest::newRow("elle") << elle << c << 30000.0;
    QTest::newRow("elle rovesciata") << rovesciato(elle) << c << 30000.0;
    QTest::newRow("triangolo") << QPolygonF({{0, 0}, {90, 0}, {0, 30}}) << QPointF(30, 10) << 1350.0;
}

void TestTPolCar::baricentro()
{
    QFETCH(QPolygonF, poligono);
    QFETCH(QPointF, atteso);
    QFETCH(double, area);

    const BaricentroArea b = baricentroPoligono(poligono);
    QCOMPARE(b.baricentro.x(), atteso.x());
    QCOMPARE(b.baricentro.y(), atteso.y());
    QCOMPARE(b.area, area);

    // The item answers the same through its own operation.
    CustomPolygonItem item(poligono, nullptr);
    double x = 0, y = 0, a = 0;
    item.BaricentroPol(x, y, a);
    QCOMPARE(QPointF(x, y), atteso);
    QCOMPARE(a, area);
}

void TestTPolCar::baricentroSenzaArea_data()
{
    QTest::addColumn<QPolygonF>("poligono");
    QTest::addColumn<QPointF>("atteso");

    // A click without dragging gives a rectangle of zero size, hence five coincident vertices.
    // With no area the expected point is the mean of the vertices, as in the rows below; an empty
    // polygon gives the origin.
    QTest::newRow("clic") << QPolygonF(QRectF(40, -20, 0, 0)) << QPointF(40, -20);
    QTest::newRow("un vertice") << QPolygonF(QVector<QPointF>{{7, 8}}) << QPointF(7, 8);
    QTest::newRow("due vertici") << QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}}) << QPointF(5, 0);
    QTest::newRow("allineati") << QPolygonF({{0, 0}, {10, 10}, {20, 20}}) << QPointF(10, 10);
    // These coordinates are not exact in binary, so the area sum may keep a tiny remainder.
    // Dividing by it would throw the centroid far away, so the remainder has to count as zero
    // area.
    QTest::newRow("allineati con resto") << QPolygonF({{0.1, 0.1}, {0.7, 0.7}, {0.3, 0.3}})
                                         << QPointF(1.1 / 3, 1.1 / 3);
    QTest::newRow("vuoto") << QPolygonF() << QPointF(0, 0);
}

void TestTPolCar::baricentroSenzaArea()
{
    QFETCH(QPolygonF, poligono);
    QFETCH(QPointF, atteso);

    const BaricentroArea b = baricentroPoligono(poligono);
    QVERIFY(std::isfinite(b.baricentro.x()) && std::isfinite(b.baricentro.y()));
    // An absolute tolerance is used because QCOMPARE on doubles is relative and would reject any
    // rounding error where 0 is expected. For the area below that strictness is wanted: only an
    // exact zero passes.
    QVERIFY(qAbs(b.baricentro.x() - atteso.x()) < 1e-9);
    QVERIFY(qAbs(b.baricentro.y() - atteso.y()) < 1e-9);
    QCOMPARE(b.area, 0.0);

    // The label of such a load polygon stands on that point, not at NaN.
    TPolCar carico(nullptr);
    carico.setPolygon(poligono);
    carico.addHandles();
    const QList<LabelItem*> e = etichette(&carico);
    QCOMPARE(e.size(), 1);
    QVERIFY(qAbs(e.first()->pos().x() - atteso.x()) < 1e-9);
    QVERIFY(qAbs(e.first()->pos().y() - atteso.y()) < 1e-9);
}

void TestTPolCar::nuovoDaiDefault()
{
    Finestra f;
    f.w.defaultCarico = {1.0, 2.0, 3.0, QStringLiteral("Copertura"), QColor(Qt::blue), 0.3, 0.6};
    // Both flags are cleared first, so finding them set at the end shows that constructing the
    // load marked the document as changed.
    f.w.daRicalcolare = false;
    f.w.setWindowModified(false);

    auto* c = new TPolCar(rettangolo(0, 0, 50, 50), f.muro);
    // QGraphicsItem::UserType is 65536, so this is UserType + 10.
    QCOMPARE(c->type(), 65546);
    QCOMPARE(c->PesoProprio, 1.0);
    QCOMPARE(c->CarichiPerm, 2.0);
    QCOMPARE(c->CarichiEser, 3.0);
    QCOMPARE(c->Descrizione, QStringLiteral("Copertura"));
    QCOMPARE(c->colore, QColor(Qt::blue));
    QCOMPARE(c->psiSisma, 0.3);
    QCOMPARE(c->psiVento, 0.6);
    QVERIFY(c->nome.isEmpty());
    QVERIFY(!c->cancellato);
    QCOMPARE(c->zValue(), -1000.0);
    QVERIFY(c->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(c->flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(c->selectionPolygon, c->polygon());
    QCOMPARE(c->boundingRect(), QRectF(0, 0, 50, 50));
    QCOMPARE(c->semiLarghezza, 30.0);
    QCOMPARE(c->semiLarghezza2, 30.0);
    QVERIFY(f.w.daRicalcolare);
    QVERIFY(f.w.isWindowModified());
}

void TestTPolCar::vuotoNonToccaLaFinestra()
{
    Finestra f;
    f.w.daRicalcolare = false;
    f.w.setWindowModified(false);
    // Built from a parent alone, as before reading from a stream: no defaults are taken, the item
    // cannot be moved or selected, and the document must not count as modified.
    auto* c = new TPolCar(f.muro);
    QVERIFY(c->polygon().isEmpty());
    QVERIFY(!c->colore.isValid());
    QVERIFY(c->Descrizione.isEmpty() && c->nome.isEmpty());
    QCOMPARE(c->zValue(), -1000.0);
    QVERIFY(!(c->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(!(c->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!f.w.daRicalcolare);
    QVERIFY(!f.w.isWindowModified());
    QCOMPARE(c->type(), tipoDi(TipoElemento::TPolCar));
    QVERIFY(CustomPolygonItem(nullptr).type() == tipoDi(TipoElemento::CustomPolygonItem));
}

void TestTPolCar::maniglieEEtichetta_data()
{
    QTest::addColumn<bool>("carico");
    QTest::addColumn<bool>("vediNumeri");
    QTest::newRow("poligono di carico") << true << true;
    QTest::newRow("numeri dei carichi spenti") << true << false;
    QTest::newRow("poligono libero") << false << true;
}

void TestTPolCar::maniglieEEtichetta()
{
    QFETCH(bool, carico);
    QFETCH(bool, vediNumeri);

    Finestra f;
    f.w.vediNumeriCarichi = vediNumeri;
    const QPolygonF poli({{0, 0}, {100, 0}, {100, -50}, {0, -50}});
    CustomPolygonItem* p = carico ? new TPolCar(poli, f.muro) : new CustomPolygonItem(poli, f.muro);
    // The name has to be set before addHandles(), which creates the label with the text it finds
    // at that moment. A free polygon gets grips but no label.
    if (carico)
        static_cast<TPolCar*>(p)->nome = QStringLiteral("(1-4)");
    p->addHandles();

    const QList<rectHandle*> m = maniglie(p);
    QCOMPARE(m.size(), 4);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(int(m.at(k)->index), k);
        QCOMPARE(m.at(k)->pos(), poli.at(k));
    }
    const QList<LabelItem*> e = etichette(p);
    QCOMPARE(e.size(), carico ? 1 : 0);
    if (carico) {
        QCOMPARE(e.first()->toPlainText(), QStringLiteral("(1-4)"));
        QCOMPARE(e.first()->pos(), QPointF(50, -25));
        // isVisibleTo(p) looks at visibility relative to the polygon, so the result does not
        // depend on whether anything above it is shown.
        QCOMPARE(e.first()->isVisibleTo(p), vediNumeri);
    }
}

void TestTPolCar::aggiornaManiglie()
{
    // Joining walls moves a load polygon into another wall's coordinates and
    // then asks its grips to follow.
    Finestra f;
    auto* c = new TPolCar(rettangolo(0, 0, 60, 40), f.muro);
    c->addHandles();
    // Three steps in this order: the new outline, the selection polygon derived from it, then the
    // grips. The grips are moved and not added again, so there are still four.
    c->setPolygon(rettangolo(0, 0, 60, 40).translated(-300, 25));
    c->createSelectionPolygon();
    c->updateHandles();

    const QList<rectHandle*> m = maniglie(c);
    QCOMPARE(m.size(), 4);
    for (rectHandle* h : m)
        QCOMPARE(h->pos(), c->polygon().at(h->index));
    // Without this flag Qt stops reporting position changes to itemChange(), so it must be on once
    // updateHandles() returns.
    QVERIFY(c->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QCOMPARE(c->boundingRect(), QRectF(-300, 25, 60, 40));
}

void TestTPolCar::allineamentoShift_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPointF>("atteso");

    // The reference is the vertex before the moved one, here (0, 0). The smaller offset is
    // dropped: for (30, 40) the x offset is smaller, so x becomes 0 and the side turns vertical.
    // Equal offsets also give a vertical side, and vertex 0 has no predecessor to align with.
    QTest::newRow("verticale") << 1 << QPointF(30, 40) << true << QPointF(0, 40);
    QTest::newRow("orizzontale") << 1 << QPointF(40, 30) << true << QPointF(40, 0);
    QTest::newRow("pari va in verticale") << 1 << QPointF(30, 30) << true << QPointF(0, 30);
    QTest::newRow("senza shift") << 1 << QPointF(30, 40) << false << QPointF(30, 40);
    QTest::newRow("vertice zero non si allinea") << 0 << QPointF(-7, 3) << true << QPointF(-7, 3);
}

void TestTPolCar::allineamentoShift()
{
    QFETCH(int, indice);
    QFETCH(QPointF, punto);
    QFETCH(bool, shift);
    QFETCH(QPointF, atteso);

    CustomPolygonItem p(QPolygonF(QVector<QPointF>{{0, 0}, {10, 10}}), nullptr);
    p.addHandles();
    p.setAdjustedPoly(indice, punto, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(p.polygon().at(indice), atteso);
    // The selection polygon is updated by the same call; the caller does not have to rebuild it.
    QCOMPARE(p.selectionPolygon, p.polygon());
    // Grips stay where they were until the caller rebuilds them.
    QCOMPARE(maniglie(&p).at(indice)->pos(), QPolygonF(QVector<QPointF>{{0, 0}, {10, 10}}).at(indice));

    // An index outside the polygon changes nothing.
    const QPolygonF prima = p.polygon();
    // The polygon has two vertices, so 2 is the first index past the end.
    p.setAdjustedPoly(2, QPointF(5, 5), Qt::NoModifier);
    p.setAdjustedPoly(-1, QPointF(5, 5), Qt::NoModifier);
    QCOMPARE(p.polygon(), prima);
}

void TestTPolCar::assegnazione()
{
    Finestra f;
    // A second wall gives the two loads different parents, so a parent copied by mistake would be
    // noticed.
    auto* muro2 = new QGraphicsRectItem(f.piano);
    auto* a = new TPolCar(rettangolo(0, 0, 10, 10), f.muro);
    a->nome = QStringLiteral("(1-1)");
    a->cancellato = true;
    a->setZValue(-5);
    auto* b = new TPolCar(rettangolo(5, 5, 30, 20), muro2);
    b->setPos(3, 4);
    b->semiLarghezza = 12;
    b->semiLarghezza2 = 13;
    b->PesoProprio = 1.25;
    b->CarichiPerm = 0.5;
    b->CarichiEser = 0.2;
    b->Descrizione = QStringLiteral("Balcone");
    b->colore = QColor(1, 2, 3);
    b->psiSisma = 0.3;
    b->psiVento = 0.4;
    b->nome = QStringLiteral("(1-2)");

    *a = *b;
    QCOMPARE(a->polygon(), b->polygon());
    QCOMPARE(a->selectionPolygon, b->selectionPolygon);
    QCOMPARE(a->pos(), QPointF(3, 4));
    QCOMPARE(a->semiLarghezza, 12.0);
    QCOMPARE(a->semiLarghezza2, 13.0);
    QCOMPARE(a->PesoProprio, 1.25);
    QCOMPARE(a->CarichiPerm, 0.5);
    QCOMPARE(a->CarichiEser, 0.2);
    QCOMPARE(a->Descrizione, QStringLiteral("Balcone"));
    QCOMPARE(a->colore, QColor(1, 2, 3));
    QCOMPARE(a->psiSisma, 0.3);
    QCOMPARE(a->psiVento, 0.4);
    // What identifies the target stays its own: name, deletion mark, parent and z value. Geometry,
    // half-widths, loads, description, colour and psi factors come from the source.
    QCOMPARE(a->nome, QStringLiteral("(1-1)"));
    QVERIFY(a->cancellato);
    QVERIFY(a->parentItem() == f.muro);
    QCOMPARE(a->zValue(), -5.0);
}

void TestTPolCar::nomeEdEtichetta_data()
{
    QTest::addColumn<bool>("vediNumeri");
    QTest::newRow("numeri visibili") << true;
    QTest::newRow("numeri nascosti") << false;
}

void TestTPolCar::nomeEdEtichetta()
{
    QFETCH(bool, vediNumeri);

    Finestra f;
    auto* c = new TPolCar(rettangolo(0, 0, 10, 10), f.muro);
    c->addHandles();
    // Changed after the label exists, so visibility has to be refreshed by setNome() and not only
    // when the label is created.
    f.w.vediNumeriCarichi = vediNumeri;
    c->setNome(QStringLiteral("(2-3)"));
    QCOMPARE(c->nome, QStringLiteral("(2-3)"));
    const QList<LabelItem*> e = etichette(c);
    QCOMPARE(e.size(), 1);
    QCOMPARE(e.first()->toPlainText(), QStringLiteral("(2-3)"));
    QCOMPARE(e.first()->isVisibleTo(c), vediNumeri);

    // The flag is read at each renaming.
    f.w.vediNumeriCarichi = !vediNumeri;
    // The label found earlier is checked again afterwards, so renaming has to update that same
    // item; replacing it would leave the list with a dangling pointer.
    c->setNome(QStringLiteral("(2-1)"));
    QCOMPARE(e.first()->toPlainText(), QStringLiteral("(2-1)"));
    QCOMPARE(e.first()->isVisibleTo(c), !vediNumeri);
}

void TestTPolCar::recordPoligono()
{
    CustomPolygonItem p(triangolo, nullptr);
    // The position is stored apart from the vertices, which stay in item coordinates and are not
    // shifted by it.
    p.setPos(10, 20);
    QCOMPARE(scrivi(p), bytePoligono());

    CustomPolygonItem letto(nullptr);
    QDataStream in(bytePoligono());
    in.setVersion(17);
    in >> letto;
    QCOMPARE(in.status(), QDataStream::Ok);
    // A read that stops short of the end would leave the next record in a file misaligned.
    QVERIFY(in.atEnd());
    QCOMPARE(letto.polygon(), triangolo);
    QCOMPARE(letto.selectionPolygon, triangolo);
    QCOMPARE(letto.pos(), QPointF(10, 20));
    // The grips come when the editor first needs them.
    QVERIFY(maniglie(&letto).isEmpty());
    QVERIFY(letto.aggiungiManiglie());
    QCOMPARE(maniglie(&letto).size(), 3);
    QVERIFY(etichette(&letto).isEmpty());
}

void TestTPolCar::recordCarico()
{
    Finestra f;
    auto* c = new TPolCar(triangolo, f.muro);
    c->setPos(10, 20);
    c->colore = QColor(10, 20, 30, 40);
    c->PesoProprio = 1.5;
    c->CarichiPerm = 0.25;
    c->CarichiEser = 2.0;
    c->Descrizione = QStringLiteral("Solaio");
    c->psiSisma = 0.3;
    c->psiVento = 0.6;
    c->nome = QStringLiteral("(1-1)");  // names are rebuilt, not stored
    QCOMPARE(scrivi(*c), byteCarico());

    // Starts from an empty item, so the values checked below can only come from the stream.
    auto* letto = new TPolCar(f.muro);
    QDataStream in(byteCarico());
    in.setVersion(17);
    in >> *letto;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(letto->polygon(), triangolo);
    QCOMPARE(letto->selectionPolygon, triangolo);
    QCOMPARE(letto->pos(), QPointF(10, 20));
    QCOMPARE(letto->colore, QColor(10, 20, 30, 40));
    QCOMPARE(letto->PesoProprio, 1.5);
    QCOMPARE(letto->CarichiPerm, 0.25);
    QCOMPARE(letto->CarichiEser, 2.0);
    QCOMPARE(letto->Descrizione, QStringLiteral("Solaio"));
    QCOMPARE(letto->psiSisma, 0.3);
    QCOMPARE(letto->psiVento, 0.6);
    QVERIFY(letto->nome.isEmpty());

    QVERIFY(maniglie(letto).isEmpty());
    QVERIFY(letto->aggiungiManiglie());
    const QList<rectHandle*> m = maniglie(letto);
    QCOMPARE(m.size(), 3);
    for (rectHandle* h : m)
        QCOMPARE(h->pos(), triangolo.at(h->index));
    const QList<LabelItem*> e = etichette(letto);
    QCOMPARE(e.size(), 1);
    // The record carries no name, so the label is blank until setNome() is called. It already
    // stands on the centroid, the mean of the three vertices.
    QVERIFY(e.first()->toPlainText().isEmpty());
    QCOMPARE(e.first()->pos(), QPointF(200.0 / 3, -50.0 / 3));
}

void TestTPolCar::recordCaricoRifiutato_data()
{
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<bool>("corrotto");

    const QByteArray intero = byteCarico();
    // 210 of 214 bytes, so the cut falls inside the very last double. An untouched item here means
    // that nothing is stored until the whole record has been read.
    QTest::newRow("manca psi vento") << intero.left(intero.size() - 4) << false;
    // 174 bytes: the description starts at offset 171, so the data ends within its length prefix.
    QTest::newRow("finisce nella descrizione") << intero.left(intero.size() - 40) << false;
    // 30 bytes: the count and the first vertex take 20, and the cut falls in the y of the second
    // vertex.
    QTest::newRow("finisce nel poligono") << intero.left(30) << false;
    QTest::newRow("vuoto") << QByteArray() << false;
    QTest::newRow("G1 non è un numero") << byteCarico(std::numeric_limits<double>::quiet_NaN()) << true;
    QTest::newRow("G1 infinito") << byteCarico(std::numeric_limits<double>::infinity()) << true;
}

void TestTPolCar::recordCaricoRifiutato()
{
    QFETCH(QByteArray, byte);
    QFETCH(bool, corrotto);

    Finestra f;
    auto* c = new TPolCar(rettangolo(0, 0, 10, 10), f.muro);
    // These values differ from those in the record, so a partial store would be visible.
    c->setPos(1, 2);
    c->PesoProprio = 9.0;
    c->Descrizione = QStringLiteral("Prima");
    c->colore = QColor(Qt::red);
    c->psiVento = 0.7;
    // A rejected record must not leave new grips or labels behind either.
    const int figli = c->childItems().size();

    QDataStream in(byte);
    in.setVersion(17);
    in >> *c;
    QCOMPARE(in.status(), corrotto ? QDataStream::ReadCorruptData : QDataStream::ReadPastEnd);
    QCOMPARE(c->polygon(), rettangolo(0, 0, 10, 10));
    QCOMPARE(c->selectionPolygon, rettangolo(0, 0, 10, 10));
    QCOMPARE(c->pos(), QPointF(1, 2));
    QCOMPARE(c->PesoProprio, 9.0);
    QCOMPARE(c->Descrizione, QStringLiteral("Prima"));
    QCOMPARE(c->colore, QColor(Qt::red));
    QCOMPARE(c->psiVento, 0.7);
    QCOMPARE(c->childItems().size(), figli);
}

void TestTPolCar::recordPoligonoTroncato()
{
    CustomPolygonItem p(rettangolo(0, 0, 10, 10), nullptr);
    // Differs from the 30 in the record. The cut removes only the last coordinate, after both
    // half-widths, so storing them as they are read would change this value.
    p.semiLarghezza2 = 4;
    QByteArray byte = bytePoligono();
    byte.chop(8);
    QDataStream in(byte);
    in.setVersion(17);
    in >> p;
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(p.polygon(), rettangolo(0, 0, 10, 10));
    QCOMPARE(p.semiLarghezza2, 4.0);
    QVERIFY(p.childItems().isEmpty());
}

void TestTPolCar::disegnoCarico_data()
{
    QTest::addColumn<bool>("retini");
    QTest::addColumn<bool>("attenuato");
    QTest::addColumn<bool>("poligonoSelezionato");
    QTest::addColumn<bool>("muroSelezionato");
    QTest::addColumn<QColor>("interno");
    QTest::addColumn<QPoint>("puntoBordo");
    QTest::addColumn<QColor>("bordo");

    // Red load, rectangle (10,10)-(90,90) on white. Unselected: the fill and
    // the polygon's own brush each lay red at 0.3 over the interior, the
    // outline is red at 0.3. Selected: one red layer at 0.2, dashed red
    // outline at full opacity.
    const QPoint fuori(9, 50), primoTratto(20, 9);
    // Red at 0.3 over white leaves green and blue at 255 * 0.7, about 178; the second layer brings
    // them to about 125.
    QTest::newRow("retini") << true << false << false << false
                            << QColor(255, 125, 125) << fuori << QColor(255, 178, 178);
    QTest::newRow("senza retini") << false << false << false << false
                                  << QColor(255, 255, 255) << fuori << QColor(255, 178, 178);
    // On a dimmed floor the load's own red disappears and both samples are neutral greys.
    QTest::newRow("piano attenuato") << true << true << false << false
                                     << QColor(240, 240, 240) << fuori << QColor(242, 242, 242);
    QTest::newRow("selezionato") << true << false << true << false
                                 << QColor(255, 204, 204) << primoTratto << QColor(255, 0, 0);
    // Selection takes precedence over both hidden hatches and dimming: the colours equal those of
    // the plain selected case, with 255 * 0.8 = 204 inside.
    QTest::newRow("selezionato senza retini, attenuato") << false << true << true << false
                                 << QColor(255, 204, 204) << primoTratto << QColor(255, 0, 0);
    QTest::newRow("muro selezionato") << true << false << false << true
                                      << QColor(255, 204, 204) << primoTratto << QColor(255, 0, 0);
}

void TestTPolCar::disegnoCarico()
{
    QFETCH(bool, retini);
    QFETCH(bool, attenuato);
    QFETCH(bool, poligonoSelezionato);
    QFETCH(bool, muroSelezionato);
    QFETCH(QColor, interno);
    QFETCH(QPoint, puntoBordo);
    QFETCH(QColor, bordo);

    Finestra f;
    f.w.vediRetiniCarichi = retini;
    f.piano->setAttenuato(attenuato);
    auto* c = new TPolCar(rettangolo(10, 10, 80, 80), f.muro);
    c->colore = QColor(255, 0, 0);
    c->setSelected(poligonoSelezionato);
    f.muro->setSelected(muroSelezionato);
    // setSelected() is silently ignored on an item that is not selectable, so the setup is
    // verified before painting.
    QCOMPARE(c->isSelected(), poligonoSelezionato);
    QCOMPARE(f.muro->isSelected(), muroSelezionato);

    const QImage img = disegna(c);
    QVERIFY2(vicino(img.pixelColor(50, 50), interno),
             qPrintable(img.pixelColor(50, 50).name()));
    QVERIFY2(vicino(img.pixelColor(puntoBordo), bordo),
             qPrintable(img.pixelColor(puntoBordo).name()));
}

void TestTPolCar::disegnoPoligonoLibero()
{
    // Unselected: the interior in the window's current fill brush at full
    // opacity over a green layer, a black outline 5 wide. Selected (or its
    // wall selected): only a light green hatch.
    Finestra f;
    *f.w.brushCorrente = QBrush(Qt::blue);
    auto* p = new CustomPolygonItem(rettangolo(10, 10, 80, 80), f.muro);
    const QImage libero = disegna(p);
    QCOMPARE(libero.pixelColor(50, 50), QColor(Qt::blue));
    // A pen 5 wide centred on x = 10 covers 7.5 to 12.5: pixel 8 is fully inside it and pixel 6 is
    // clear of it.
    QCOMPARE(libero.pixelColor(8, 50), QColor(Qt::black));
    QCOMPARE(libero.pixelColor(6, 50), QColor(Qt::white));

    // One pass with the polygon selected and one with its wall. Both are deselected first, so that
    // exactly one is selected while painting.
    for (QGraphicsItem* selezionato : {static_cast<QGraphicsItem*>(p), static_cast<QGraphicsItem*>(f.muro)}) {
        p->setSelected(false);
        f.muro->setSelected(false);
        selezionato->setSelected(true);
        const QImage img = disegna(p);
        int bianchi = 0, tinti = 0;
        // The sampled square stays well inside the rectangle, so no outline pixel is counted.
        for (int y = 30; y < 70; ++y) {
            for (int x = 30; x < 70; ++x) {
                const QColor c = img.pixelColor(x, y);
                QVERIFY2(c.red() > 150, qPrintable(c.name()));  // never the solid green
                if (c == QColor(Qt::white))
                    ++bianchi;
                else if (c.green() > c.red())
                    ++tinti;
            }
        }
        // Both kinds of pixel must occur: only white would mean that nothing was drawn, and only
        // tinted pixels a flat fill instead of a hatch.
        QVERIFY(bianchi > 0);
        QVERIFY(tinti > 0);
    }
}

PILASTRIX_TEST_MAIN(TestTPolCar)
#include "tst_tpolcar.moc"
