/*
 * Runs DXF data through LetturaDxf and checks the database that comes back: tables, layouts,
 * entities, text, geometry, and how bad input is treated. The data comes from fixture files, from
 * DXF text built in the tests, or from files written to a temporary folder. Small helpers turn
 * object ids into names and class names, so that most checks compare plain string lists. Damage is
 * expected to have one of two outcomes: a single bad entity is dropped and counted, while a broken
 * file ends in an OdError. The last two tests need no DXF at all: one looks at a new database, the
 * other at the splitting of multiline text into fragments.
 */
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QElapsedTimer>

#include "exchange/conversionikit.h"
#include "exchange/letturadxf.h"
#include "exchange/oddbentity.h"
#include "testmain.h"

// Holds no fields, so the tests share no state and can run in any order or alone.
class TestLetturaDxf : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by name: tabelleELayout runs once for each row that
    // tabelleELayout_data adds. Renaming one of the two without the other breaks the pair.
    void tabelleELayout_data();
    void tabelleELayout();
    void entitaDelModello_data();
    void entitaDelModello();
    void testoNellaCodificaDelFile();
    void insertoConAttributi();
    void polilineaConCurvatura();
    void scrittureDiAltriProgrammi_data();
    void scrittureDiAltriProgrammi();
    void vociScartate_data();
    void vociScartate();
    void ellisseIntera();
    void danniRifiutati_data();
    void danniRifiutati();
    void dwgRifiutato();
    void fileGrandeAPezzi_data();
    void fileGrandeAPezzi();
    void copieDanneggiate();
    void disegnoNuovo();
    void frammentiDelTestoMultiplo();
};

namespace {

// Returns the whole file as raw bytes, with no line-ending conversion. A file that can't be opened
// stops the entire run through qFatal, so no test goes on with empty data.
QByteArray fixture(const QString& nome)
{
    QFile f(QFINDTESTDATA("../data/" + nome));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture mancante: %s", qPrintable(nome));
    return f.readAll();
}

// Gives an empty string when the id does not lead to a symbol table record, so a missing linetype
// or block shows up as a failed comparison and not as a crash.
QString nomeDi(const OdDbObjectId& id)
{
    auto* r = OdDbSymbolTableRecord::cast(id.openObject());
    return r ? toQString(r->getName()) : QString();
}

// Keeps the order in which the table lists its records. The tests compare whole lists, so a
// changed order fails just as a missing name does.
QStringList nomiTabella(const OdDbObjectId& tabella)
{
    QStringList nomi;
    for (const OdDbObjectId& id : OdDbSymbolTable::cast(tabella.openObject())->record())
        nomi << nomeDi(id);
    return nomi;
}

// "nome:ordine:blocco" of each layout, in the dictionary's order.
QStringList layoutDi(const OdDbDatabase& db)
{
    QStringList r;
    for (OdDbLayout* l : db.layouts())
        r << QStringLiteral("%1:%2:%3").arg(toQString(l->getLayoutName())).arg(l->getTabOrder())
                 .arg(nomeDi(l->getBlockTableRecordId()));
    return r;
}

// The name must exist in the block table: callers use the result without checking it. They also
// keep the database in a local variable for as long as they use the pointer.
OdDbBlockTableRecord* blocco(const OdDbDatabase& db, const char* nome)
{
    auto* t = OdDbSymbolTable::cast(db.getBlockTableId().openObject());
    return OdDbBlockTableRecord::cast(t->getAt(OdString(nome)).openObject());
}

// Lists the run-time class of each entity, in the block's own order, so one comparison covers
// number, kind and sequence.
QStringList classiDi(const OdDbBlockTableRecord* b)
{
    QStringList r;
    for (const OdDbObjectId& id : b->entita())
        r << OdDbEntity::cast(id.openObject())->isA()->name();
    return r;
}

OdDbLayerTableRecord* layer(const OdDbDatabase& db, const char* nome)
{
    auto* t = OdDbSymbolTable::cast(db.getLayerTableId().openObject());
    return OdDbLayerTableRecord::cast(t->getAt(OdString(nome)).openObject());
}

}  // namespace

// The column tipo is 1 for the text fixtures and 2 for the binary ones. A text fixture and its
// binary twin expect the same tables and layouts.
void TestLetturaDxf::tabelleELayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("versione");
    QTest::addColumn<QStringList>("layer");
    QTest::addColumn<QStringList>("layout");

    const QStringList layer2000 = {"0", "MURI", "ASSI", "SPENTO"};
    // The order here is not the tab order: the layout with tab order 2 comes first and Model, with
    // 0, comes last.
    const QStringList layout2000 = {"Tavola 2:2:*Paper_Space0", "Layout1:1:*Paper_Space", "Model:0:*Model_Space"};
    QTest::newRow("R2000") << "r2000.dxf" << 1 << "AC1015" << layer2000 << layout2000;
    QTest::newRow("R2000 binario") << "r2000_binario.dxf" << 2 << "AC1015" << layer2000 << layout2000;
    const QStringList layer12 = {"0", "PARETI"};
    // The same two layouts, in the same order, that disegnoNuovo expects of a new database.
    const QStringList layout12 = {"Model:0:*Model_Space", "Layout1:1:*Paper_Space"};
    QTest::newRow("R12") << "r12.dxf" << 1 << "AC1009" << layer12 << layout12;
    QTest::newRow("R12 binario") << "r12_binario.dxf" << 2 << "AC1009" << layer12 << layout12;
    QTest::newRow("R2018") << "r2018.dxf" << 1 << "AC1032" << QStringList{"0", "Città", "Verde"}
                           << QStringList{"Layout1:1:*Paper_Space", "Model:0:*Model_Space"};
}

void TestLetturaDxf::tabelleELayout()
{
    QFETCH(QString, file);
    QFETCH(int, tipo);
    QFETCH(QString, versione);
    QFETCH(QStringList, layer);
    QFETCH(QStringList, layout);
    // The reader gets bytes and no file name, so it has to tell text from binary by the content
    // alone.
    const auto db = LetturaDxf::leggi(fixture(file));
    QCOMPARE(db->originalFileType(), tipo);
    QCOMPARE(QString::fromLatin1(OdDb::DwgVersionToStr(db->originalFileVersion())), versione);
    QCOMPARE(nomiTabella(db->getLayerTableId()), layer);
    QCOMPARE(layoutDi(*db), layout);
}

void TestLetturaDxf::entitaDelModello_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("modello");
    QTest::addColumn<QStringList>("carta");

    // Other tests pick entities out of this list by position: 2 is the polyline, 4 the insert, 5
    // the text and 6 the line on a missing layer. Reordering the fixture means changing those
    // indexes too. The same goes for position 1 in R12 and position 2 in R2018.
    const QStringList m2000 = {"OdDbLine", "OdDbArc", "OdDbPolyline", "OdDbCircle", "OdDbBlockReference",
                               "OdDbText", "OdDbLine", "OdDbHatch"};
    QTest::newRow("R2000") << "r2000.dxf" << m2000 << QStringList{"OdDbLine"};
    QTest::newRow("R2000 binario") << "r2000_binario.dxf" << m2000 << QStringList{"OdDbLine"};
    const QStringList m12 = {"OdDbLine", "OdDb2dPolyline", "OdDbBlockReference", "OdDbCircle"};
    QTest::newRow("R12") << "r12.dxf" << m12 << QStringList{"OdDbLine"};
    QTest::newRow("R12 binario") << "r12_binario.dxf" << m12 << QStringList{"OdDbLine"};
    QTest::newRow("R2018") << "r2018.dxf" << QStringList{"OdDbEllipse", "OdDbSpline", "OdDbMText"}
                           << QStringList{"OdDbPolyline"};
}

void TestLetturaDxf::entitaDelModello()
{
    QFETCH(QString, file);
    QFETCH(QStringList, modello);
    QFETCH(QStringList, carta);
    const auto db = LetturaDxf::leggi(fixture(file));
    QCOMPARE(classiDi(blocco(*db, "*Model_Space")), modello);
    QCOMPARE(classiDi(blocco(*db, "*Paper_Space")), carta);
    // Being listed in the paper space block is not enough: each entity must also carry the paper
    // space flag itself.
    for (const OdDbObjectId& id : blocco(*db, "*Paper_Space")->entita())
        QVERIFY(OdDbEntity::cast(id.openObject())->inPaperSpace());
}

void TestLetturaDxf::testoNellaCodificaDelFile()
{
    // Before R2007 the bytes are in the file's code page, with \U+ escapes;
    // from R2007 on they are UTF-8.
    const auto db = LetturaDxf::leggi(fixture("r2000.dxf"));
    const auto& m = blocco(*db, "*Model_Space")->entita();
    auto* testo = OdDbText::cast(m.at(5).openObject());
    QCOMPARE(toQString(testo->textString()), QStringLiteral("Sezione è ✓"));
    // The text has an RGB colour of its own, not a colour index; its green part is 128.
    QVERIFY(testo->color().isByColor());
    QCOMPARE(int(testo->color().green()), 0x80);

    const auto db18 = LetturaDxf::leggi(fixture("r2018.dxf"));
    auto* mtext = OdDbMText::cast(blocco(*db18, "*Model_Space")->entita().at(2).openObject());
    QCOMPARE(toQString(mtext->contents()), QStringLiteral("Prima parte, poi ✓ città"));
    QCOMPARE(toQString(mtext->layer()), QStringLiteral("Città"));
    // The layer name with an accent must also be found in the layer table, not just be kept as
    // text.
    QVERIFY(!mtext->layerId().isNull());

    // Layers: colour, off state, lineweight and linetype.
    QCOMPARE(layer(*db, "MURI")->color().colorIndex(), 1);
    // Lineweights are in hundredths of a millimetre, so 50 is 0.50 mm.
    QCOMPARE(int(layer(*db, "MURI")->lineWeight()), 50);
    QCOMPARE(nomeDi(layer(*db, "ASSI")->linetypeObjectId()), QStringLiteral("DASHED"));
    // DXF marks a layer as off by making its colour number negative. The reader has to split the
    // two: the off state is set and the colour comes out as plain 3.
    QVERIFY(layer(*db, "SPENTO")->isOff());
    QCOMPARE(layer(*db, "SPENTO")->color().colorIndex(), 3);
}

void TestLetturaDxf::insertoConAttributi()
{
    const auto db = LetturaDxf::leggi(fixture("r2000.dxf"));
    auto* inserto = OdDbBlockReference::cast(blocco(*db, "*Model_Space")->entita().at(4).openObject());
    QCOMPARE(nomeDi(inserto->blockTableRecord()), QStringLiteral("PORTA"));
    QCOMPARE(inserto->scaleFactors().x, 2.0);
    // DXF writes angles in degrees while the database holds radians, so 90 becomes π/2.
    QCOMPARE(inserto->rotation(), M_PI / 2);
    // The attribute belongs to the insert and is reached through it; the model space list in
    // entitaDelModello has no entry for it.
    QCOMPARE(int(inserto->attributi().size()), 1);
    auto* attributo = OdDbAttribute::cast(inserto->attributi().at(0).openObject());
    QCOMPARE(toQString(attributo->textString()), QStringLiteral("12"));
    QCOMPARE(toQString(attributo->tag()), QStringLiteral("NUMERO"));
    // The block holds the attribute's definition, while the value "12" checked above sits on the
    // insert.
    QCOMPARE(classiDi(blocco(*db, "PORTA")), (QStringList{"OdDbLine", "OdDbAttributeDefinition"}));
    // The entity on a layer the table lacks keeps its name and no layer.
    auto* orfana = OdDbEntity::cast(blocco(*db, "*Model_Space")->entita().at(6).openObject());
    QCOMPARE(toQString(orfana->layer()), QStringLiteral("NONCE"));
    QVERIFY(orfana->layerId().isNull());
}

void TestLetturaDxf::polilineaConCurvatura()
{
    const auto db = LetturaDxf::leggi(fixture("r2000.dxf"));
    auto* p = OdDbPolyline::cast(blocco(*db, "*Model_Space")->entita().at(2).openObject());
    QCOMPARE(p->numVerts(), 3);
    // A bulge is the tangent of a quarter of the arc's angle: 1 is tan 45°, so the arc spans 180°.
    QCOMPARE(p->getBulgeAt(0), 1.0);
    OdGePoint3d medio;
    // Bulge 1 from (0, 0) to (10, 0): a half circle through (5, -5).
    QCOMPARE(p->getPointAtParam(0.5, medio), eOk);
    QVERIFY(qAbs(medio.x - 5.0) < 1e-9 && qAbs(medio.y + 5.0) < 1e-9);

    const auto db12 = LetturaDxf::leggi(fixture("r12.dxf"));
    auto* p12 = OdDb2dPolyline::cast(blocco(*db12, "*Model_Space")->entita().at(1).openObject());
    QCOMPARE(p12->numVerts(), 3);
    // Closing adds a segment from the last vertex to the first: three vertices give three segments
    // and an end parameter of 3, where an open polyline would end at 2.
    QVERIFY(p12->isClosed());
    double fine = 0;
    p12->getEndParam(fine);
    QCOMPARE(fine, 3.0);
}

void TestLetturaDxf::scrittureDiAltriProgrammi_data()
{
    // Every one holds one line from (1, 2) to (3, 4) in model space.
    QTest::addColumn<QByteArray>("dati");
    const QByteArray testa = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n";
    // Codes 10 and 20 are the start point, 11 and 21 the end point. There is no Z and no handle,
    // and the reader must accept that.
    const QByteArray linea = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1\n20\n2\n11\n3\n21\n4\n0\nENDSEC\n0\nEOF\n";
    QTest::newRow("commento in testa") << QByteArray("999\nscritto da un altro programma\n" + testa + linea);
    // Code 999 pairs stand in the awkward places as well: between a section and its name, between
    // $ACADVER and its value, and between the X and the Y of a point.
    QTest::newRow("commenti ovunque")
        << QByteArray("999\nuno\n0\nSECTION\n999\ndue\n2\nHEADER\n9\n$ACADVER\n999\ntre\n1\nAC1015\n0\nENDSEC\n"
                      "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n1\n999\nquattro\n20\n2\n11\n3\n21\n4\n"
                      "999\ncinque\n0\nENDSEC\n999\nsei\n0\nEOF\n");
    QTest::newRow("senza HEADER") << linea;
    QTest::newRow("HEADER senza versione")
        << QByteArray("0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n" + linea);
    // replace works in place, so the constant testa is copied first.
    QTest::newRow("versione AC1006") << QByteArray(QByteArray(testa).replace("AC1015", "AC1006") + linea);
    QTest::newRow("versione AC2.10") << QByteArray(QByteArray(testa).replace("AC1015", "AC2.10") + linea);
    QTest::newRow("CR LF") << QByteArray(testa + linea).replace("\n", "\r\n");
    QTest::newRow("solo CR") << QByteArray(testa + linea).replace("\n", "\r");
    QTest::newRow("BOM UTF-8") << QByteArray("\xEF\xBB\xBF" + testa + linea);
    // Blanks stand before and after codes and numbers, including the integer after code 62.
    QTest::newRow("spazi attorno ai codici")
        << QByteArray("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 62\n   1 \n 10\n1.0\n 20\n 2\n 11\n3\n 21\n4 \n  0\nENDSEC\n  0\nEOF\n");
    // An integer written as 1.0 is accepted because it has no fractional part; danniRifiutati has
    // the opposite case, 1.5.
    QTest::newRow("intero scritto come reale")
        << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n62\n1.0\n370\n0.0\n10\n1\n20\n2\n11\n3\n21\n4\n0\nENDSEC\n0\nEOF\n");
}

void TestLetturaDxf::scrittureDiAltriProgrammi()
{
    QFETCH(QByteArray, dati);
    const auto db = LetturaDxf::leggi(dati);
    const auto& m = blocco(*db, "*Model_Space")->entita();
    // On a mismatch QCOMPARE leaves the test at once, so at(0) below is reached only when there is
    // exactly one entity.
    QCOMPARE(int(m.size()), 1);
    auto* l = OdDbLine::cast(m.at(0).openObject());
    QVERIFY(l);
    OdGePoint3d a, b;
    l->getStartPoint(a);
    l->getEndPoint(b);
    QCOMPARE(a.x, 1.0);
    QCOMPARE(a.y, 2.0);
    QCOMPARE(b.x, 3.0);
    QCOMPARE(b.y, 4.0);
}

void TestLetturaDxf::vociScartate_data()
{
    // One entity no drawing can hold, between two sound lines: it is left
    // out and counted, the rest is read.
    QTest::addColumn<QByteArray>("voce");
    // A finite number that is too large costs just this entity, whereas "inf" in danniRifiutati
    // makes the reader refuse the whole file.
    QTest::newRow("coordinata enorme") << QByteArray("0\nLINE\n10\n1e300\n");
    // Colour indexes end at 256, which stands for "by layer".
    QTest::newRow("colore oltre 256") << QByteArray("0\nLINE\n62\n300\n");
    // Lineweights come from a fixed set of values, and 17 falls between two of them, 15 and 18.
    QTest::newRow("spessore inventato") << QByteArray("0\nLINE\n370\n17\n");
    // Declares a million vertices and supplies one, so the count can't be taken at its word.
    QTest::newRow("vertici dichiarati in più") << QByteArray("0\nLWPOLYLINE\n90\n1000000\n10\n0\n20\n0\n");
    QTest::newRow("spline senza nodi") << QByteArray("0\nSPLINE\n71\n3\n10\n0\n20\n0\n");
    // The number of knots is right: two control points of degree 1 need 2 + 1 + 1 = 4. The fault
    // is in the order, since 0, 1, 0.5, 0 goes down.
    QTest::newRow("spline con nodi in disordine")
        << QByteArray("0\nSPLINE\n71\n1\n72\n4\n73\n2\n40\n0\n40\n1\n40\n0.5\n40\n0\n"
                      "10\n0\n20\n0\n10\n5\n20\n5\n");
    // The radius is chord × (1 + b²) / 4b. With a chord of 1e11 and a bulge of 1e6 that is about
    // 2.5e16.
    QTest::newRow("curvatura enorme su corda lunga")
        << QByteArray("0\nLWPOLYLINE\n90\n2\n10\n0\n20\n0\n42\n1000000\n10\n100000000000\n20\n0\n");
    QTest::newRow("ellisse senza asse") << QByteArray("0\nELLIPSE\n40\n0.5\n");
    // Code 40 is the ratio of the minor to the major axis, so it can't go over 1.
    QTest::newRow("ellisse con rapporto oltre 1") << QByteArray("0\nELLIPSE\n11\n10\n21\n0\n40\n1.5\n");
    // The insert takes its ATTRIB and SEQEND with it: the three records together count as one
    // dropped entry, and the attribute must not be left behind as a stray.
    QTest::newRow("inserto con scala enorme")
        << QByteArray("0\nINSERT\n2\nB\n41\n1e20\n66\n1\n0\nATTRIB\n2\nT\n1\nv\n0\nSEQEND\n");
    // The record before it is a finished LINE, so there is no insert to attach the attribute to.
    QTest::newRow("attributo fuori sequenza") << QByteArray("0\nATTRIB\n2\nT\n1\nv\n");
}

void TestLetturaDxf::vociScartate()
{
    QFETCH(QByteArray, voce);
    // The same line goes before and after the bad entity. The second one shows that the reader
    // picks up again at the right pair.
    const QByteArray linea = "0\nLINE\n8\n0\n10\n1\n20\n2\n11\n3\n21\n4\n";
    const QByteArray dati = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                            + linea + voce + linea + "0\nENDSEC\n0\nEOF\n";
    const auto db = LetturaDxf::leggi(dati);
    QCOMPARE(classiDi(blocco(*db, "*Model_Space")), (QStringList{"OdDbLine", "OdDbLine"}));
    QCOMPARE(db->m_vociScartate, 1);
}

void TestLetturaDxf::ellisseIntera()
{
    // 6.28318530718 lies 4e-13 past 2π: still the whole ellipse.
    const QByteArray dati = "0\nSECTION\n2\nENTITIES\n0\nELLIPSE\n10\n0\n20\n0\n11\n10\n21\n0\n40\n0.5\n41\n0\n"
                            "42\n6.28318530718\n0\nARC\n10\n0\n20\n0\n40\n1\n50\n90\n51\n450.0000000001\n"
                            "0\nENDSEC\n0\nEOF\n";
    const auto db = LetturaDxf::leggi(dati);
    const auto& m = blocco(*db, "*Model_Space")->entita();
    auto* e = OdDbEllipse::cast(m.at(0).openObject());
    double t0 = 0, t1 = 0;
    e->getStartParam(t0);
    e->getEndParam(t1);
    // Reducing the end angle modulo 2π would leave a sweep of about 4e-13 and lose nearly the
    // whole ellipse; this check catches that.
    QVERIFY(qAbs(t1 - t0 - 2 * M_PI) < 1e-12);
    auto* a = OdDbArc::cast(m.at(1).openObject());
    // The arc runs 1e-10 degrees past a full turn, about 1.7e-12 radians. That is more than the
    // tolerance here, so the reader must bring the sweep back to one turn.
    QVERIFY(qAbs(a->endAngle() - a->startAngle() - 2 * M_PI) < 1e-12);
}

void TestLetturaDxf::danniRifiutati_data()
{
    QTest::addColumn<QByteArray>("dati");
    const QByteArray testa = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    const QByteArray coda = "0\nENDSEC\n0\nEOF\n";
    QTest::newRow("vuoto") << QByteArray();
    QTest::newRow("senza EOF") << QByteArray(testa + "0\nENDSEC\n");
    // Each pair is a code line followed by a value line; a code that isn't a number leaves no way
    // to tell what the value is.
    QTest::newRow("codice non numerico") << QByteArray(testa + "x\nLINE\n" + coda);
    QTest::newRow("numero non valido") << QByteArray(testa + "0\nLINE\n10\nabc\n" + coda);
    QTest::newRow("virgola decimale") << QByteArray(testa + "0\nLINE\n10\n1,5\n" + coda);
    QTest::newRow("intero con decimali") << QByteArray(testa + "0\nLINE\n62\n1.5\n" + coda);
    QTest::newRow("numero infinito") << QByteArray(testa + "0\nLINE\n10\ninf\n" + coda);
    // ENDSEC arrives while the polyline is still waiting for more vertices or its SEQEND.
    QTest::newRow("sequenza senza SEQEND") << QByteArray(testa + "0\nPOLYLINE\n70\n0\n0\nVERTEX\n10\n0\n" + coda);
    // Old versions such as AC1006 are accepted in scrittureDiAltriProgrammi; one that does not
    // exist is refused.
    QTest::newRow("versione sconosciuta") << QByteArray("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC9999\n0\nENDSEC\n0\nEOF\n");
    // The length is given because the signature ends in a zero byte: 18 letters and blanks, CR,
    // LF, 0x1A and the zero make 22.
    QByteArray binario("AutoCAD Binary DXF\r\n\x1a\0", 22);
    // A two-byte code 0, then a string that the data ends before its closing zero.
    QTest::newRow("binario troncato") << QByteArray(binario + QByteArray("\0\0SECT", 6));
}

// Only an OdError with a description passes. A file that is read reaches QFAIL, and an exception
// of another type is not caught here.
void TestLetturaDxf::danniRifiutati()
{
    QFETCH(QByteArray, dati);
    try {
        LetturaDxf::leggi(dati);
        QFAIL("un file danneggiato è stato letto");
    } catch (const OdError& e) {
        QVERIFY(!e.description().isEmpty());
    }
}

void TestLetturaDxf::dwgRifiutato()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("pianta.dwg"));
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Twelve bytes, again with an explicit length because of the zeros inside. Both the extension
    // and the first bytes say DWG, so the test does not show which of the two the reader goes by.
    f.write(QByteArray("AC1032\0\0\0\0\0\x01", 12));
    // Closed before reading, so that the buffered bytes are on disk when leggiFile opens the path.
    f.close();
    try {
        LetturaDxf::leggiFile(percorso);
        QFAIL("un DWG è stato letto");
    } catch (const OdError& e) {
        QVERIFY(e.description().contains(QLatin1String("DWG")));
    }
}

void TestLetturaDxf::fileGrandeAPezzi_data()
{
    QTest::addColumn<QString>("fixture");
    // An empty line ending marks the binary row, which has no lines and gets its comments in
    // another form.
    QTest::addColumn<QByteArray>("fineRiga");
    QTest::newRow("LF") << "r2000.dxf" << QByteArray("\n");
    QTest::newRow("CR LF") << "r2000.dxf" << QByteArray("\r\n");
    QTest::newRow("solo CR") << "r2000.dxf" << QByteArray("\r");
    QTest::newRow("binario") << "r2000_binario.dxf" << QByteArray();
}

void TestLetturaDxf::fileGrandeAPezzi()
{
    // A file of some megabytes is read from disk a piece at a time, its
    // pieces let go as it goes: comments of 3 MB cross every piece and every
    // release, and what is read is what the same bytes read from memory give.
    QFETCH(QString, fixture);
    QFETCH(QByteArray, fineRiga);
    // The fetched variable hides the helper of the same name, hence the leading colons.
    const QByteArray originale = ::fixture(fixture);
    // 3 << 20 is 3,145,728 bytes; three such comments add over 9 MB to a fixture.
    const QByteArray commento(3 << 20, 'x');
    QByteArray dati;
    if (fineRiga.isEmpty()) {
        // sizeof counts the literal's closing zero, which is also the signature's last byte: 21 +
        // 1 = 22. The comments must go after the whole signature, or the data would no longer be
        // taken for binary DXF.
        const int testa = int(sizeof("AutoCAD Binary DXF\r\n\x1a"));
        dati = originale.left(testa);
        // In binary DXF the code is a little-endian number, so E7 03 is 0x03E7, or 999, and the
        // text ends with a zero byte.
        for (int i = 0; i < 3; ++i)
            dati += QByteArray("\xE7\x03", 2) + commento + QByteArray(1, '\0');
        dati += originale.mid(testa);
    } else {
        QByteArray testo = originale;
        // Brought to plain LF first: replacing LF in text that already has CR LF would give CR CR
        // LF. The comments are added before the last replacement, so they get the row's ending
        // too.
        testo.replace("\r\n", "\n");
        for (int i = 0; i < 3; ++i)
            testo.prepend("999\n" + commento + "\n");
        testo.replace("\n", fineRiga);
        dati = testo;
    }
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("grande.dxf"));
    {
        // The inner block closes the file before it is read back.
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(dati), qint64(dati.size()));
    }
    const auto daFile = LetturaDxf::leggiFile(percorso);
    const auto daMemoria = LetturaDxf::leggi(dati);
    // The fixture without the comments is the yardstick: both big copies must match it, so the
    // comments may leave no trace.
    const auto attesa = LetturaDxf::leggi(originale);
    for (const OdDbDatabase* db : {daFile.get(), daMemoria.get()}) {
        QCOMPARE(nomiTabella(db->getLayerTableId()), nomiTabella(attesa->getLayerTableId()));
        QCOMPARE(layoutDi(*db), layoutDi(*attesa));
        QCOMPARE(classiDi(blocco(*db, "*Model_Space")), classiDi(blocco(*attesa, "*Model_Space")));
    }
    // Without this, three databases with an empty model space would agree and the test would pass.
    QVERIFY(!classiDi(blocco(*daFile, "*Model_Space")).isEmpty());
}

void TestLetturaDxf::copieDanneggiate()
{
    // Bytes overwritten, dropped and duplicated at random: every copy is
    // read or refused, never crashes, and the whole batch stays quick.
    const QStringList files = {"r12.dxf", "r2000.dxf", "r2018.dxf", "r2000_binario.dxf", "r12_binario.dxf"};
    // The seed is fixed, so each run damages the same bytes and a failure can be repeated.
    QRandomGenerator caso(20261217);
    QElapsedTimer tempo;
    tempo.start();
    int lette = 0, rifiutate = 0;
    for (const QString& nome : files) {
        const QByteArray originale = fixture(nome);
        for (int i = 0; i < 800; ++i) {
            QByteArray copia = originale;
            // One to four faults per copy, each applied to the result of the one before. A copy
            // loses at most 4 × 8 = 32 bytes, so a fixture must be longer than that for bounded to
            // have a valid range.
            const int guasti = 1 + int(caso.bounded(4));
            for (int g = 0; g < guasti; ++g) {
                const int pos = int(caso.bounded(copia.size()));
                switch (caso.bounded(4)) {
                case 0: copia[pos] = char(caso.bounded(256)); break;
                case 1: copia.remove(pos, 1 + int(caso.bounded(8))); break;
                // Inserts up to 16 bytes taken from elsewhere in the copy, fewer if the source
                // position is near the end.
                case 2: copia.insert(pos, copia.mid(int(caso.bounded(copia.size())), 16)); break;
                // Thirteen characters: ten digits, minus, point and line feed. They often leave a
                // number readable but different, which tests the checks on values and not just the
                // parsing.
                default: copia[pos] = "0123456789-.\n"[caso.bounded(13)]; break;
                }
            }
            try {
                const auto db = LetturaDxf::leggi(copia);
                // Computing the extents makes the geometry that was read go through real use; the
                // result itself is not looked at. A failure here with an OdError counts the copy
                // as refused.
                for (OdDbLayout* l : db->layouts()) {
                    if (auto* b = OdDbBlockTableRecord::cast(l->getBlockTableRecordId().openObject())) {
                        OdGeExtents3d e;
                        b->getGeomExtents(e);
                    }
                }
                ++lette;
            } catch (const OdError&) {
                ++rifiutate;
            }
        }
    }
    // Both outcomes must occur, or the batch would prove nothing about one of them.
    QVERIFY(lette > 0);
    QVERIFY(rifiutate > 0);
    // The limit is 60 seconds for all 5 × 800 = 4000 copies, fixtures and extents included.
    QVERIFY2(tempo.elapsed() < 60000, "le copie danneggiate hanno preso troppo tempo");
}

void TestLetturaDxf::disegnoNuovo()
{
    // The least a database starts with: one layer, its linetype, one text style, two layouts and
    // no entities.
    const auto db = OdDbDatabase::nuovo();
    QCOMPARE(nomiTabella(db->getLayerTableId()), QStringList{"0"});
    QCOMPARE(nomeDi(layer(*db, "0")->linetypeObjectId()), QStringLiteral("CONTINUOUS"));
    QCOMPARE(nomiTabella(db->getTextStyleTableId()), QStringList{"STANDARD"});
    QCOMPARE(layoutDi(*db), (QStringList{"Model:0:*Model_Space", "Layout1:1:*Paper_Space"}));
    QVERIFY(blocco(*db, "*Model_Space")->entita().empty());
}

namespace {
// Called by explodeFragments once per fragment, with param carrying the caller's vector. It stores
// a copy, so the vector does not depend on the pointer after the call. Returning 1 lets the
// splitting go on to the next fragment.
int raccogli(OdDbMTextFragment* f, void* param)
{
    static_cast<std::vector<OdDbMTextFragment>*>(param)->push_back(*f);
    return 1;
}
}  // namespace

void TestLetturaDxf::frammentiDelTestoMultiplo()
{
    OdDbMText m;
    m.m_posizione = {0, 20, 0};
    m.m_altezza = 1.0;
    m.m_colore.setColorIndex(3);
    // \P starts a new line, \C1; sets colour 1 up to the closing brace, \f picks the font with its
    // bold and italic flags, and %%d is the degree sign. A change of format splits a line, so
    // three lines give four fragments.
    m.m_testo = OdString::daQString(QStringLiteral("Prima\\P{\\C1;rossa} riga\\P\\fArial|b1|i0;terza %%d"));
    std::vector<OdDbMTextFragment> f;
    m.explodeFragments(&raccogli, &f);
    QCOMPARE(int(f.size()), 4);
    QCOMPARE(toQString(f[0].text), QStringLiteral("Prima"));
    // The first line sits one text height below the insertion point: 20 - 1 = 19.
    QCOMPARE(f[0].location.y, 19.0);
    QCOMPARE(f[0].color.colorIndex(), 3);
    QCOMPARE(toQString(f[1].text), QStringLiteral("rossa"));
    QCOMPARE(f[1].color.colorIndex(), 1);
    // Lines are 5/3 of the text height apart, so the second is at about 17.33.
    QCOMPARE(f[1].location.y, 19.0 - 5.0 / 3.0);
    QCOMPARE(toQString(f[2].text), QStringLiteral(" riga"));
    // The same line goes on after the brace: equal y, and an x further right by the width of
    // "rossa". That width depends on the font, so only the direction is checked.
    QCOMPARE(f[2].location.y, f[1].location.y);
    QVERIFY(f[2].location.x > f[1].location.x);
    QCOMPARE(toQString(f[3].text), QStringLiteral("terza °"));
    QCOMPARE(toQString(f[3].fontName), QStringLiteral("Arial"));
    QVERIFY(f[3].bold && !f[3].italic);
    // The drawing's line-spacing factor.
    m.m_fattoreInterlinea = 2.0;
    // raccogli appends, so without clearing, f[1] would still be the fragment of the earlier run.
    f.clear();
    m.explodeFragments(&raccogli, &f);
    // Factor 2 doubles the step to 10/3, which puts the second line at about 15.67.
    QCOMPARE(f[1].location.y, 19.0 - 2 * 5.0 / 3.0);
    // Put back so that the rotation is tested on its own.
    m.m_fattoreInterlinea = 1.0;
    // Turned a quarter: the lines step along x.
    m.m_rotazione = M_PI / 2;
    f.clear();
    m.explodeFragments(&raccogli, &f);
    // The offset (0, -1) of the first line turns into (1, 0), moving it from (0, 19) to (1, 20).
    // The tolerance absorbs the rounding of the sine and cosine.
    QVERIFY(qAbs(f[0].location.x - 1.0) < 1e-12 && qAbs(f[0].location.y - 20.0) < 1e-12);
    QVERIFY(f[1].location.x > f[0].location.x);
}

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it,
// or the program would not link.
PILASTRIX_TEST_MAIN(TestLetturaDxf)
#include "tst_letturadxf.moc"
