/*
 * Checks the hatch list that riempiListaRetini builds: the text and brush of its entries, the
 * tiles behind the pattern brushes, the fallback for an index outside the list, and the look of an
 * entry in a row or in the combo's body. initTestCase fills one shared list that the later tests
 * read, so it has to run first and no test may leave the list changed. Painted results are judged
 * on transparent images, where alpha tells a painted pixel from an untouched one. The last test
 * puts a colour combo through the same copying and painting.
 */
#include "editor/brushcombobox.h"
#include "editor/colorcombobox.h"
#include "editor/combobrushdelegate.h"
#include "editor/combodelegate.h"
#include "editor/listaretini.h"
#include "model/tmateriale.h"

#include "testmain.h"

#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

// Lets a brush style be a column of test data: addColumn and QFETCH pass values through Qt's
// meta-type system.
Q_DECLARE_METATYPE(Qt::BrushStyle)

namespace {

QImage trasparente(int larghezza, int altezza)
{
    QImage img(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so this fill is what makes alpha 0 mean "nothing
    // painted here".
    img.fill(Qt::transparent);
    return img;
}

// What a brush leaves on a transparent 8 x 8 tile.
QImage dipinto(const QBrush& brush)
{
    QImage img = trasparente(8, 8);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 8, 8), brush);
    return img;
}

// Looks at alpha alone: one pixel of any colour, even half transparent, ends the scan with false.
// An image without pixels counts as transparent.
bool tuttoTrasparente(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0)
                return false;
    return true;
}

// A list row painted by the combo's delegate into a transparent image.
QImage rigaDipinta(const QComboBox& combo, int riga, bool selezionata)
{
    QImage img = trasparente(60, 16);
    QPainter p(&img);
    QStyleOptionViewItem opt;
    // The row covers the whole image, so image coordinates are also row coordinates: (30, 8) is
    // the middle of the row.
    opt.rect = img.rect();
    opt.state = QStyle::State_Enabled;
    if (selezionata)
        opt.state |= QStyle::State_Selected;
    // The delegate is called directly, so no popup has to be opened and nothing but its own
    // painting reaches the image.
    combo.itemDelegate()->paint(&p, opt, combo.model()->index(riga, 0));
    return img;
}

}  // namespace

class TestListaRetini : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void voci_data();
    void voci();
    void tasselliCaricati();
    void sfumature();
    void tassello_data();
    void tassello();
    void fuoriLista_data();
    void fuoriLista();
    void senzaLista();
    void copiaDellaLista();
    void righeDellaLista();
    void corpoDelCombo();
    void comboColori();

private:
    brushComboBox lista;
};

void TestListaRetini::initTestCase()
{
    // Forces the registration of the tile resource, which a linker can drop when it sits in a
    // static library. It comes before the filling, which needs the tiles.
    Q_INIT_RESOURCE(patterns);
    riempiListaRetini(&lista);
}

void TestListaRetini::voci_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<Qt::BrushStyle>("stile");

    QTest::newRow("0") << 0 << "SolidPattern" << Qt::SolidPattern;
    // A pattern entry's name is one above its index: index 1 is "Retino 2" and index 39 is "Retino
    // 40". These four rows are samples; tasselliCaricati goes through the whole range.
    QTest::newRow("1") << 1 << "Retino 2" << Qt::TexturePattern;
    QTest::newRow("3") << 3 << "Retino 4" << Qt::TexturePattern;
    QTest::newRow("19") << 19 << "Retino 20" << Qt::TexturePattern;
    QTest::newRow("39") << 39 << "Retino 40" << Qt::TexturePattern;
    QTest::newRow("40") << 40 << "Dense1Pattern" << Qt::Dense1Pattern;
    QTest::newRow("41") << 41 << "Dense2Pattern" << Qt::Dense2Pattern;
    QTest::newRow("42") << 42 << "Dense3Pattern" << Qt::Dense3Pattern;
    QTest::newRow("43") << 43 << "Dense4Pattern" << Qt::Dense4Pattern;
    QTest::newRow("44") << 44 << "Dense5Pattern" << Qt::Dense5Pattern;
    QTest::newRow("45") << 45 << "Dense6Pattern" << Qt::Dense6Pattern;
    QTest::newRow("46") << 46 << "Dense7Pattern" << Qt::Dense7Pattern;
    // NoBrush sits between the dense and the line patterns, so an index can't be turned into a
    // Qt::BrushStyle by adding a constant.
    QTest::newRow("47") << 47 << "NoBrush" << Qt::NoBrush;
    QTest::newRow("48") << 48 << "HorPattern" << Qt::HorPattern;
    QTest::newRow("49") << 49 << "VerPattern" << Qt::VerPattern;
    QTest::newRow("50") << 50 << "CrossPattern" << Qt::CrossPattern;
    QTest::newRow("51") << 51 << "BDiagPattern" << Qt::BDiagPattern;
    QTest::newRow("52") << 52 << "FDiagPattern" << Qt::FDiagPattern;
    QTest::newRow("53") << 53 << "DiagCrossPattern" << Qt::DiagCrossPattern;
    QTest::newRow("54") << 54 << "LinearGradientPattern" << Qt::LinearGradientPattern;
    QTest::newRow("55") << 55 << "RadialGradientPattern" << Qt::RadialGradientPattern;
}

void TestListaRetini::voci()
{
    QFETCH(int, indice);
    QFETCH(QString, testo);
    QFETCH(Qt::BrushStyle, stile);

    QCOMPARE(lista.count(), 56);
    QCOMPARE(lista.itemText(indice), testo);
    const QVariant dato = lista.itemData(indice, Qt::DecorationRole);
    // QVariant can convert a colour or a pixmap into a brush, so the stored type is checked before
    // value<QBrush>() could hide the difference.
    QCOMPARE(dato.userType(), int(QMetaType::QBrush));
    const QBrush brush = dato.value<QBrush>();
    QCOMPARE(brush.style(), stile);
    // Gradients take their colours from their stops, which sfumature checks. The other brushes,
    // NoBrush included, must carry black.
    if (!brush.gradient())
        QCOMPARE(brush.color(), QColor(Qt::black));
}

// Every pattern entry has its tile: a missing resource would paint nothing.
void TestListaRetini::tasselliCaricati()
{
    for (int i = 1; i <= 39; ++i) {
        QCOMPARE(lista.itemText(i), QStringLiteral("Retino %1").arg(i + 1));
        const QBrush brush = lista.itemData(i, Qt::DecorationRole).value<QBrush>();
        QCOMPARE(brush.style(), Qt::TexturePattern);
        // A tile that failed to load would be a null pixmap of size 0 x 0 and stop the test here.
        QCOMPARE(brush.texture().size(), QSize(8, 8));
        // A one-bit texture works as a mask: set bits take the brush colour and clear bits stay
        // unpainted. A deeper pixmap would paint its white pixels too.
        QCOMPARE(brush.texture().depth(), 1);
    }
}

void TestListaRetini::sfumature()
{
    const QBrush lineare = lista.itemData(54, Qt::DecorationRole).value<QBrush>();
    // gradient() is null for a brush without a gradient and the cast keeps it null, so the next
    // check catches that. The cast doesn't verify the gradient's kind; the style of entries 54 and
    // 55 is checked in voci.
    const auto* gl = static_cast<const QLinearGradient*>(lineare.gradient());
    QVERIFY(gl);
    // In this mode coordinates are fractions of the filled shape's box, so (0, 0) to (1, 1) is its
    // diagonal at any size.
    QCOMPARE(gl->coordinateMode(), QGradient::ObjectBoundingMode);
    QCOMPARE(gl->start(), QPointF(0, 0));
    QCOMPARE(gl->finalStop(), QPointF(1, 1));
    const QGradientStops attese = {{0.0, QColor(Qt::black)}, {1.0, QColor(Qt::white)}};
    QCOMPARE(gl->stops(), attese);

    const QBrush radiale = lista.itemData(55, Qt::DecorationRole).value<QBrush>();
    const auto* gr = static_cast<const QRadialGradient*>(radiale.gradient());
    QVERIFY(gr);
    QCOMPARE(gr->coordinateMode(), QGradient::ObjectBoundingMode);
    // Centre and focus are both on the top left corner of the box: black starts there and turns
    // white one box side away.
    QCOMPARE(gr->center(), QPointF(0, 0));
    QCOMPARE(gr->focalPoint(), QPointF(0, 0));
    QCOMPARE(gr->radius(), 1.0);
    QCOMPARE(gr->stops(), attese);
}

void TestListaRetini::tassello_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QByteArray>("righe");

    QTest::newRow("A1, in nessuna voce") << 1 << QByteArray::fromHex("FFFFFFFFFFFFFFFF");
    QTest::newRow("A2") << 2 << QByteArray::fromHex("DDFF77FFDDFF77FF");
    QTest::newRow("A4") << 4 << QByteArray::fromHex("AA55AA55AA55AA55");
    QTest::newRow("A9") << 9 << QByteArray::fromHex("B130031BD8C00C8D");
    QTest::newRow("A16") << 16 << QByteArray::fromHex("F87422478F172271");
    QTest::newRow("A20, vuoto") << 20 << QByteArray::fromHex("0000000000000000");
    QTest::newRow("A28") << 28 << QByteArray::fromHex("0102040810204080");
    QTest::newRow("A35") << 35 << QByteArray::fromHex("8080413E080814E3");
    QTest::newRow("A40") << 40 << QByteArray::fromHex("002A552A00A255A2");
}

// The resource tile, and what the brush of its entry paints, bit by bit:
// a set bit is black, a clear bit is left transparent.
void TestListaRetini::tassello()
{
    QFETCH(int, k);
    QFETCH(QByteArray, righe);
    // The loop below reads righe.at(0) to righe.at(7), so a row of data with fewer bytes has to
    // fail here first.
    QCOMPARE(righe.size(), 8);

    const QImage png(QStringLiteral(":/patterns/A%1.png").arg(k));
    QCOMPARE(png.size(), QSize(8, 8));
    // Tile k belongs to entry k - 1: A2 is entry 1 and A40 is entry 39. A1 would lead to entry 0,
    // the solid brush, so only its file is checked.
    const bool inLista = k >= 2;
    const QImage pittura = inLista
        ? dipinto(lista.itemData(k - 1, Qt::DecorationRole).value<QBrush>()) : QImage();

    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // One byte describes one tile row, leftmost pixel in the highest bit: x = 0 reads bit
            // 7, x = 7 reads bit 0.
            const bool acceso = (quint8(righe.at(y)) >> (7 - x)) & 1;
            const QRgb p = png.pixel(x, y);
            QVERIFY2((qGray(p) < 128) == acceso,
                     qPrintable(QStringLiteral("file, pixel %1,%2").arg(x).arg(y)));
            if (!inLista)
                continue;
            // The image is exactly one tile large and the brush starts at its origin, so painted
            // pixel (x, y) shows tile pixel (x, y).
            const QRgb d = pittura.pixel(x, y);
            if (acceso)
                QVERIFY2(d == qRgba(0, 0, 0, 255),
                         qPrintable(QStringLiteral("brush, pixel %1,%2").arg(x).arg(y)));
            else
                QVERIFY2(qAlpha(d) == 0,
                         qPrintable(QStringLiteral("brush, pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TestListaRetini::fuoriLista_data()
{
    QTest::addColumn<int>("indice");
    QTest::newRow("-1") << -1;
    // The list ends at index 55, so 56 is the first index past it, as -1 is the first one before
    // it.
    QTest::newRow("56") << 56;
    QTest::newRow("1000") << 1000;
    QTest::newRow("-32768") << -32768;
}

// A hatch index the list does not hold still paints, with entry 3.
void TestListaRetini::fuoriLista()
{
    QFETCH(int, indice);
    const QBrush riserva = lista.itemData(3, Qt::DecorationRole).value<QBrush>();
    // Texture brushes are equal only if they share the same tile data, so this asks for the
    // entry's own brush. creaBrushRetino makes a new one, which is why it is compared by what it
    // paints.
    QCOMPARE(brushRetino(&lista, indice), riserva);

    Tmateriale materiale;
    // The bound keeps the conversion from wrapping: an added row of 65543 would otherwise become
    // 7, an index the list holds, instead of 32767.
    materiale.retino = qint16(qBound(-32768, indice, 32767));
    QCOMPARE(brushMateriale(&lista, &materiale), riserva);
    QCOMPARE(dipinto(creaBrushRetino(indice)), dipinto(riserva));
}

void TestListaRetini::senzaLista()
{
    const QBrush voce7 = lista.itemData(7, Qt::DecorationRole).value<QBrush>();
    QCOMPARE(brushRetino(&lista, 7), voce7);
    // Index 0 is a valid entry and must not be taken for a missing hatch.
    QCOMPARE(brushRetino(&lista, 0).style(), Qt::SolidPattern);

    // A wall whose material is gone paints with the hatch of entry 3.
    QCOMPARE(brushMateriale(&lista, nullptr),
             lista.itemData(3, Qt::DecorationRole).value<QBrush>());

    // Without a filled list the brush is built afresh, the same to the eye.
    brushComboBox vuota;
    QCOMPARE(dipinto(brushRetino(&vuota, 7)), dipinto(voce7));
    QCOMPARE(dipinto(brushRetino(nullptr, 7)), dipinto(voce7));
    // The fallback to entry 3 also holds when there is no list to look it up in.
    QCOMPARE(dipinto(brushRetino(nullptr, 99)),
             dipinto(lista.itemData(3, Qt::DecorationRole).value<QBrush>()));
    // NoBrush is a valid choice that fills nothing, so it must come back as such and not as the
    // fallback.
    QCOMPARE(brushRetino(nullptr, 47).style(), Qt::NoBrush);
}

void TestListaRetini::copiaDellaLista()
{
    brushComboBox copia;
    copia.addItem(QStringLiteral("resto"));   // whatever was there goes
    lista.copy(&copia);

    QCOMPARE(copia.count(), 56);
    for (int i = 0; i < 56; ++i) {
        QCOMPARE(copia.itemText(i), lista.itemText(i));
        QCOMPARE(copia.itemData(i, Qt::DecorationRole).value<QBrush>(),
                 lista.itemData(i, Qt::DecorationRole).value<QBrush>());
    }
    QCOMPARE(copia.itemDelegate(), lista.itemDelegate());
    QVERIFY(qobject_cast<comboBrushDelegate*>(copia.itemDelegate()));
    // List and copy use one delegate whose parent is lista, so lista has to outlive its copies.
    QCOMPARE(copia.itemDelegate()->parent(), &lista);

    // Filling again keeps one list and one delegate.
    QAbstractItemDelegate* delegato = lista.itemDelegate();
    // Filling without clearing first would leave 112 entries. The delegate must be the same object
    // because copia still points to it.
    riempiListaRetini(&lista);
    QCOMPARE(lista.count(), 56);
    QCOMPARE(lista.itemDelegate(), delegato);
}

void TestListaRetini::righeDellaLista()
{
    brushComboBox copia;
    lista.copy(&copia);

    const QImage solido = rigaDipinta(copia, 0, false);
    QCOMPARE(solido.pixel(30, 8), qRgba(0, 0, 0, 255));
    // The corner is black like the middle: the swatch reaches the edge of the row with no margin.
    QCOMPARE(solido.pixel(0, 0), qRgba(0, 0, 0, 255));

    // The swatch of entry 3 repeats its tile across the row.
    const QImage scacchi = rigaDipinta(copia, 3, false);
    for (int x = 0; x < 8; ++x)
        QCOMPARE(qAlpha(scacchi.pixel(x, 0)) != 0, x % 2 == 0);

    // Entry 19 has the empty tile A20 and entry 47 is NoBrush. A fully transparent row also proves
    // that no name is written in it.
    QVERIFY(tuttoTrasparente(rigaDipinta(copia, 19, false)));
    QVERIFY(tuttoTrasparente(rigaDipinta(copia, 47, false)));
    // The chosen row is highlighted even where its swatch fills nothing.
    QVERIFY(!tuttoTrasparente(rigaDipinta(copia, 19, true)));
}

void TestListaRetini::corpoDelCombo()
{
    brushComboBox combo;
    lista.copy(&combo);
    // The size is set by hand because the combo is never shown, and the point tested has to fall
    // inside the swatch.
    combo.resize(200, 30);
    const QPoint centro(100, 14);   // inside the swatch, left of the arrow

    combo.setCurrentIndex(0);
    QCOMPARE(combo.grab().toImage().pixel(centro), qRgba(0, 0, 0, 255));
    combo.setCurrentIndex(19);
    QVERIFY(combo.grab().toImage().pixel(centro) != qRgba(0, 0, 0, 255));
    // The entry's name is not written over the swatch.
    combo.setCurrentIndex(47);
    // Entries 47 and 19 both fill nothing but have different names, so equal pictures mean that
    // neither name is drawn.
    const QImage senzaNome = combo.grab().toImage();
    combo.setCurrentIndex(19);
    QCOMPARE(combo.grab().toImage(), senzaNome);
}

void TestListaRetini::comboColori()
{
    ColorComboBox colori;
    const QColor tinte[] = {Qt::red, Qt::green, Qt::blue};
    const char* nomi[] = {"Rosso", "Verde", "blu"};
    for (int i = 0; i < 3; ++i) {
        colori.addItem(QString::fromLatin1(nomi[i]));
        colori.setItemData(i, tinte[i], Qt::DecorationRole);
    }
    colori.setItemDelegate(new comboDelegate(&colori));

    // Declared after colori and so destroyed before it, while the delegate that colori owns and
    // both combos use still exists.
    ColorComboBox copia;
    colori.copy(&copia);
    QCOMPARE(copia.count(), 3);
    QCOMPARE(copia.itemText(2), QStringLiteral("blu"));
    QCOMPARE(copia.itemData(1, Qt::DecorationRole).value<QColor>(), QColor(Qt::green));
    QCOMPARE(copia.itemDelegate(), colori.itemDelegate());

    QCOMPARE(rigaDipinta(copia, 2, false).pixel(30, 8), qRgba(0, 0, 255, 255));

    copia.resize(200, 30);
    copia.setCurrentIndex(0);
    // The combo's body shows the colour of the current entry, as its list row does.
    QCOMPARE(copia.grab().toImage().pixel(100, 14), qRgba(255, 0, 0, 255));
}

PILASTRIX_TEST_MAIN(TestListaRetini)
#include "tst_listaretini.moc"
