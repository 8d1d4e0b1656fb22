/*
 * Builds a tiny DXF text around one layer and one line, reads it into a database, and checks the
 * pen style, colour and width that the conversion functions derive from it. Each table row gives
 * the layer's groups, the line's groups and the value inherited from an enclosing insert, so the
 * order entity, layer, insert can be checked case by case. The remaining tests cover the colour
 * palette, string conversion, the registry that maps drawing classes to their handlers, and the
 * import options dialog. The registry is shared by the whole process, so a test that fills it must
 * empty it again.
 */
#include <QComboBox>
#include <QListView>
#include <QPen>

#include "exchange/conversionikit.h"
#include "exchange/dialogdxfdwgoption.h"
#include "exchange/exprotocolextension.h"
#include "exchange/letturadxf.h"
#include "exchange/oddbentity.h"
#include "exchange/oddbentity_dumper.h"
#include "testmain.h"

// Lets a colour travel through a QVariant, which the table columns and QFETCH of the colour test
// rely on.
Q_DECLARE_METATYPE(OdCmColor)

// Pens from linetypes, lineweights and colours with the by-layer and
// by-block rules; the handler registry; the import options dialog.
class TestConversioniKit : public QObject
{
    Q_OBJECT

private slots:
    void tipoLinea_data();
    void tipoLinea();
    void colore_data();
    void colore();
    void spessore_data();
    void spessore();
    void tavolozza();
    void stringhe();
    void registro();
    void registroDueVolte();
    void dialogoLayout();
};

namespace {

// A drawing with a layer "L" of the given colour, linetype and lineweight,
// and one line on it with the given groups.
std::unique_ptr<OdDbDatabase> disegno(const QByteArray& gruppiLayer, const QByteArray& gruppiLinea)
{
    // DXF alternates a group code line with a value line, so both fragments must be whole pairs
    // ending in a newline or everything after them shifts. The layer fragment lands inside the
    // record of "L" and the line fragment before its end points. An empty line fragment leaves out
    // linetype, colour and lineweight, which in DXF means by layer. Only Hidden and DASHED are
    // declared as linetypes, although the rows name others too.
    const QByteArray testo =
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n0\nLTYPE\n2\nHidden\n0\nLTYPE\n2\nDASHED\n0\nENDTAB\n"
        "0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nL\n70\n0\n"
        + gruppiLayer + "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nL\n" + gruppiLinea
        + "10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n";
    return LetturaDxf::leggi(testo);
}

// Goes from the block table to model space and takes the first entity, so the drawing must hold at
// least one. The result is a plain pointer into the database: callers keep the database in a local
// for as long as they use it.
OdDbEntity* linea(const OdDbDatabase& db)
{
    auto* t = OdDbSymbolTable::cast(db.getBlockTableId().openObject());
    auto* b = OdDbBlockTableRecord::cast(t->getAt(OdString("*Model_Space")).openObject());
    return OdDbEntity::cast(b->entita().at(0).openObject());
}

OdCmColor aci(int i)
{
    OdCmColor c;
    c.setColorIndex(i);
    return c;
}

OdCmColor rgb(int r, int g, int b)
{
    OdCmColor c;
    c.setRGB(quint8(r), quint8(g), quint8(b));
    return c;
}

}  // namespace

void TestConversioniKit::tipoLinea_data()
{
    QTest::addColumn<QByteArray>("layer");
    QTest::addColumn<QByteArray>("entita");
    QTest::addColumn<QString>("ereditato");
    QTest::addColumn<int>("stile");
    // The line's own name matches whatever its case, so "hidden" gives dashes.
    QTest::newRow("nome in minuscolo") << QByteArray("6\nDASHED\n62\n1\n") << QByteArray("6\nhidden\n") << "CONTINUOUS"
                                       << int(Qt::DashLine);
    // The same name reached through the layer is compared as written: "Hidden" matches no
    // upper-case name and the pen stays solid, while "DASHED" in the next row is recognised.
    QTest::newRow("layer Hidden confrontato com'è") << QByteArray("6\nHidden\n62\n1\n") << QByteArray() << "CONTINUOUS"
                                                    << int(Qt::SolidLine);
    QTest::newRow("layer DASHED") << QByteArray("6\nDASHED\n62\n1\n") << QByteArray("6\nBYLAYER\n") << "CONTINUOUS"
                                  << int(Qt::DashLine);
    // DASHDOT yields Qt's dotted style; the dash-dot style is the one expected for DIVIDE2 below.
    QTest::newRow("DASHDOT punteggiata") << QByteArray("62\n1\n") << QByteArray("6\nDASHDOT\n") << "" << int(Qt::DotLine);
    QTest::newRow("PHANTOM") << QByteArray("62\n1\n") << QByteArray("6\nPHANTOM\n") << "" << int(Qt::DashLine);
    QTest::newRow("DIVIDE2") << QByteArray("62\n1\n") << QByteArray("6\nDIVIDE2\n") << "" << int(Qt::DashDotLine);
    QTest::newRow("CONTINUOUS") << QByteArray("62\n1\n") << QByteArray("6\nCONTINUOUS\n") << "" << int(Qt::SolidLine);
    QTest::newRow("per blocco fuori da un inserto") << QByteArray("62\n1\n") << QByteArray("6\nBYBLOCK\n")
                                                    << "CONTINUOUS" << int(Qt::SolidLine);
    QTest::newRow("per blocco in un inserto tratteggiato") << QByteArray("62\n1\n") << QByteArray("6\nBYBLOCK\n")
                                                           << "dashed" << int(Qt::DashLine);
    // Two steps of inheritance: the line defers to the insert, the insert defers to the layer, and
    // the layer's DASHED decides.
    QTest::newRow("per blocco da un inserto per layer") << QByteArray("6\nDASHED\n62\n1\n") << QByteArray("6\nBYBLOCK\n")
                                                        << "BYLAYER" << int(Qt::DashLine);
}

void TestConversioniKit::tipoLinea()
{
    QFETCH(QByteArray, layer);
    QFETCH(QByteArray, entita);
    QFETCH(QString, ereditato);
    QFETCH(int, stile);
    const auto db = disegno(layer, entita);
    QPen penna;
    setPenFromLinetype(linea(*db), &penna, OdString::daQString(ereditato));
    QCOMPARE(int(penna.style()), stile);
}

void TestConversioniKit::colore_data()
{
    QTest::addColumn<QByteArray>("layer");
    QTest::addColumn<QByteArray>("entita");
    QTest::addColumn<OdCmColor>("ereditato");
    QTest::addColumn<QColor>("atteso");
    const OdCmColor nero = rgb(0, 0, 0);
    OdCmColor perLayer;
    perLayer.setColorMethod(OdCmColor::kByLayer);
    OdCmColor perPenna;
    perPenna.setColorMethod(OdCmColor::kByPen);
    QTest::newRow("per layer") << QByteArray("62\n1\n") << QByteArray() << nero << QColor(255, 0, 0);
    // A negative colour number marks a layer as off in DXF. The colour is still its absolute
    // value, so -3 gives green, index 3.
    QTest::newRow("layer spento") << QByteArray("62\n-3\n") << QByteArray() << nero << QColor(0, 255, 0);
    QTest::newRow("ACI 7 diventa nero") << QByteArray("62\n1\n") << QByteArray("62\n7\n") << nero << QColor(0, 0, 0);
    // 16777215 is 0xFFFFFF, pure white, which is drawn black just as index 7 is. One unit less is
    // (255, 255, 254) and passes unchanged, so the swap applies to exact white and not to near
    // whites.
    QTest::newRow("bianco vero nero") << QByteArray("62\n1\n") << QByteArray("420\n16777215\n") << nero
                                      << QColor(0, 0, 0);
    QTest::newRow("quasi bianco resta") << QByteArray("62\n1\n") << QByteArray("420\n16777214\n") << nero
                                        << QColor(255, 255, 254);
    QTest::newRow("per blocco fuori inserto") << QByteArray("62\n1\n") << QByteArray("62\n0\n") << nero
                                              << QColor(0, 0, 0);
    QTest::newRow("per blocco da inserto blu") << QByteArray("62\n1\n") << QByteArray("62\n0\n") << aci(5)
                                               << QColor(0, 0, 255);
    // The insert's by-layer colour is resolved on the layer of the line itself, here index 3,
    // green.
    QTest::newRow("per blocco da inserto per layer") << QByteArray("62\n3\n") << QByteArray("62\n0\n") << perLayer
                                                     << QColor(0, 255, 0);
    // An inherited method that is neither a colour nor by layer ends as black.
    QTest::newRow("ereditato per penna") << QByteArray("62\n1\n") << QByteArray("62\n0\n") << perPenna
                                         << QColor(0, 0, 0);
}

void TestConversioniKit::colore()
{
    QFETCH(QByteArray, layer);
    QFETCH(QByteArray, entita);
    QFETCH(OdCmColor, ereditato);
    QFETCH(QColor, atteso);
    const auto db = disegno(layer, entita);
    QPen penna;
    // Besides the colour, this call must leave the pen round-capped and cosmetic, that is, with a
    // width that does not grow with the view's zoom.
    setPenFromColor(linea(*db), &penna, ereditato);
    QCOMPARE(penna.color(), atteso);
    QCOMPARE(penna.capStyle(), Qt::RoundCap);
    QVERIFY(penna.isCosmetic());
    QColor c;
    // The bare colour conversion has to agree with the pen for the same inputs, so both are held
    // to one expected value.
    setQColorFromColor(linea(*db), linea(*db)->entityColor(), c, ereditato);
    QCOMPARE(c, atteso);
}

void TestConversioniKit::spessore_data()
{
    QTest::addColumn<QByteArray>("layer");
    QTest::addColumn<QByteArray>("entita");
    QTest::addColumn<int>("ereditato");
    QTest::addColumn<double>("larghezza");
    QTest::newRow("zero") << QByteArray("62\n1\n") << QByteArray("370\n0\n") << 100 << 0.0;
    // Group 370 counts hundredths of a millimetre and the pen width is a tenth of that number: 211
    // gives 21.1 and 50 gives 5.0. The default, -3, gives 1.0 instead, whether set on the line or
    // on its layer.
    QTest::newRow("211") << QByteArray("62\n1\n") << QByteArray("370\n211\n") << 100 << 21.1;
    QTest::newRow("predefinito") << QByteArray("62\n1\n") << QByteArray("370\n-3\n") << 100 << 1.0;
    QTest::newRow("per layer 0.50 mm") << QByteArray("62\n1\n370\n50\n") << QByteArray() << 100 << 5.0;
    QTest::newRow("per layer predefinito") << QByteArray("62\n1\n370\n-3\n") << QByteArray() << 100 << 1.0;
    // The value -2 means by block, so the inherited 100 applies and gives 10.0. In the next rows
    // the inherited value is itself symbolic: another by block ends at the default 1.0, while by
    // layer (-1) takes the layer's 25 and gives 2.5.
    QTest::newRow("per blocco fuori inserto") << QByteArray("62\n1\n") << QByteArray("370\n-2\n") << 100 << 10.0;
    QTest::newRow("per blocco su per blocco") << QByteArray("62\n1\n") << QByteArray("370\n-2\n") << -2 << 1.0;
    QTest::newRow("per blocco su per layer") << QByteArray("62\n1\n370\n25\n") << QByteArray("370\n-2\n") << -1 << 2.5;
}

void TestConversioniKit::spessore()
{
    QFETCH(QByteArray, layer);
    QFETCH(QByteArray, entita);
    QFETCH(int, ereditato);
    QFETCH(double, larghezza);
    const auto db = disegno(layer, entita);
    QPen penna;
    setPenFromLineWeight(linea(*db), &penna, OdDb::LineWeight(ereditato));
    QCOMPARE(penna.widthF(), larghezza);
}

void TestConversioniKit::tavolozza()
{
    // Named colours, a full and a half-saturated hue, and the greys.
    QCOMPARE(QColor(OdCmColor::mLUT[1][0], OdCmColor::mLUT[1][1], OdCmColor::mLUT[1][2]), QColor(255, 0, 0));
    QCOMPARE(QColor(OdCmColor::mLUT[7][0], OdCmColor::mLUT[7][1], OdCmColor::mLUT[7][2]), QColor(255, 255, 255));
    QCOMPARE(QColor(OdCmColor::mLUT[10][0], OdCmColor::mLUT[10][1], OdCmColor::mLUT[10][2]), QColor(255, 0, 0));
    QCOMPARE(QColor(OdCmColor::mLUT[11][0], OdCmColor::mLUT[11][1], OdCmColor::mLUT[11][2]), QColor(255, 127, 127));
    QCOMPARE(QColor(OdCmColor::mLUT[130][0], OdCmColor::mLUT[130][1], OdCmColor::mLUT[130][2]), QColor(0, 255, 255));
    QCOMPARE(QColor(OdCmColor::mLUT[250][0], OdCmColor::mLUT[250][1], OdCmColor::mLUT[250][2]), QColor(51, 51, 51));
    // An index outside the palette is refused when read.
    OdCmColor c;
    QVERIFY(!OdCmColor::daIndiceDxf(257, c));
    // The sign is dropped here as well: -256 reads as 256, which stands for by layer.
    QVERIFY(OdCmColor::daIndiceDxf(-256, c) && c.isByLayer());
}

void TestConversioniKit::stringhe()
{
    QCOMPARE(toQString(OdString()), QString());
    // The middle character lies outside the basic plane and takes two UTF-16 units, hence a size
    // of 4 for three characters. The round trip must keep the pair together.
    const QString s = QString::fromUcs4(U"a\U0001F600b");
    QCOMPARE(s.size(), 4);
    QCOMPARE(toQString(OdString::daQString(s)), s);
    // Text ends at the first zero character, so "cd" is lost.
    QCOMPARE(toQString(OdString(U"ab\0cd")), QStringLiteral("ab"));
}

void TestConversioniKit::registro()
{
    ExProtocolExtension r;
    // The handler's class descriptor exists only between initialize and uninitialize, so it must
    // be null here and again at the end.
    QVERIFY(!OdDbEntity_Dumper::desc());
    r.initialize();
    const OdRxClass* p = OdDbEntity_Dumper::desc();
    QVERIFY(p);
    // Own class, nearest base, and a class whose own registration hides its
    // base: a multiple insert is a block reference yet has its own handler.
    QVERIFY(dynamic_cast<OdDbLine_Dumper*>(OdDbLine::desc()->queryX(p)));
    QVERIFY(dynamic_cast<OdDbText_Dumper*>(OdDbAttributeDefinition::desc()->queryX(p)));
    // The very same handler object is returned, not a second one of the same type.
    QCOMPARE(OdDbAttributeDefinition::desc()->queryX(p), OdDbText::desc()->queryX(p));
    QVERIFY(dynamic_cast<OdDbMInsertBlock_Dumper*>(OdDbMInsertBlock::desc()->queryX(p)));
    QCOMPARE(OdDbProxyObject::desc()->queryX(p), OdDbProxyEntity::desc()->queryX(p));
    // A class without a row of its own falls back on the entity's handler.
    OdDbEntitaGenerica ignota(OdDbEntity::desc());
    // The exact type is compared because a dynamic_cast would also accept a handler derived from
    // the entity's.
    QCOMPARE(typeid(*ignota.queryX(p)), typeid(OdDbEntity_Dumper));
    QVERIFY(dynamic_cast<OdDbPolyline_Dumper*>(OdDbPolyline::desc()->queryX(p)));
    r.uninitialize();
    QVERIFY(!OdDbEntity_Dumper::desc());
    QVERIFY(!odrxClassePerNome(QStringLiteral("OdDbEntity_Dumper")));
    // Emptying the registry must also detach the handlers from the drawing classes, or a later
    // lookup would find stale ones.
    QCOMPARE(OdDbLine::desc()->numeroEstensioni(), 0);
    QCOMPARE(OdDbEntity::desc()->numeroEstensioni(), 0);
    r.uninitialize();  // without handlers it only traces
}

void TestConversioniKit::registroDueVolte()
{
    ExProtocolExtension primo, secondo;
    primo.initialize();
    // Only one registrar can hold the registry at a time. The refused one must stay uninitialised
    // and leave the first intact, so that it can succeed once the first has let go.
    QVERIFY_EXCEPTION_THROWN(secondo.initialize(), OdError);
    QVERIFY(!secondo.inizializzato());
    primo.uninitialize();
    secondo.initialize();
    QVERIFY(OdDbEntity_Dumper::desc());
    secondo.uninitialize();
}

void TestConversioniKit::dialogoLayout()
{
    DialogDxfDwgOption d;
    QCOMPARE(d.getCurrentLayout(), nullptr);
    // These layouts are locals declared after the dialog and so destroyed before it: the dialog
    // may keep their addresses but must not own them.
    OdDbLayout a, b, c, z;
    d.insertPaperSpace(1, QStringLiteral("uno"), &b);
    d.insertPaperSpace(2, QStringLiteral("due"), &c);
    // Inserting at 0 pushes the earlier entries down, and 99 lies past the end and is appended.
    // Each layout pointer must move along with its text, which the loop below checks by selecting
    // every entry in turn.
    d.insertPaperSpace(0, QStringLiteral("zero"), &a);
    d.insertPaperSpace(99, QStringLiteral("oltre"), &z);
    auto* lista = d.findChild<QComboBox*>(QStringLiteral("comboBox_Layout"));
    QCOMPARE(lista->count(), 4);
    const QList<QPair<QString, OdDbLayout*>> attesi = {{"zero", &a}, {"uno", &b}, {"due", &c}, {"oltre", &z}};
    for (int i = 0; i < attesi.size(); ++i) {
        QCOMPARE(lista->itemText(i), attesi[i].first);
        lista->setCurrentIndex(i);
        QCOMPARE(d.getCurrentLayout(), attesi[i].second);
    }
    d.setPaperSpaceIndex(0);
    QCOMPARE(d.getCurrentLayout(), &a);
    d.setIndexUM(2);
    QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->currentText(), QStringLiteral("Metri (m)"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Importa DWG-DXF"));
    // The layer list is for display: it can be neither edited nor selected.
    QCOMPARE(int(d.listLayer()->editTriggers()), int(QAbstractItemView::NoEditTriggers));
    QCOMPARE(d.listLayer()->selectionMode(), QAbstractItemView::NoSelection);
}

PILASTRIX_TEST_MAIN(TestConversioniKit)
#include "tst_conversionikit.moc"
