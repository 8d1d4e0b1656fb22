#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QRandomGenerator>
#include <QSlider>
#include <QDialogButtonBox>
#include <QPushButton>

#include <cmath>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "costruzionedxf.h"
#include "editor/scene.h"
#include "exchange/dbdumper.h"
#include "exchange/dialogparametritrasformazione.h"
#include "exchange/exprotocolextension.h"
#include "exchange/letturadxf.h"
#include "exchange/oddbentity.h"
#include "exchange/oddbentity_dumper.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "lineedisegno.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// The texts and block inserts of an imported drawing: single-line texts
// with their codes, attribute definitions fed by the inserts' attributes,
// multi-line texts cut into fragments, inserts as placed groups that hand
// their properties down, and the bounds on what inserts may build.
class TestTestiBlocchi : public QObject
{
    Q_OBJECT

private slots:
    void codiciDelTesto_data();
    void codiciDelTesto();
    void testoCollocato_data();
    void testoCollocato();
    void testoAllineato_data();
    void testoAllineato();
    void definizioniAttributo();
    void frammenti_data();
    void frammenti();
    void lineeSopraESotto();
    void testoMultiploRuotato();
    void collocazioneInserto_data();
    void collocazioneInserto();
    void proprietaEreditate();
    void layerZeroENascosti();
    void fixtureTestiBlocchi();
    void attributiDelProprioInserto();
    void cicliELimite_data();
    void cicliELimite();
    void alberoOltreIlBudget();
    void copieDanneggiate();
    void sottofondoArchitettonico();
};

namespace {

const QByteArray layerBase = "0\nLAYER\n2\n0\n70\n0\n62\n7\n0\nLAYER\n2\nMURI\n70\n0\n62\n5\n370\n50\n";

QByteArray dxf(const QByteArray& entita, const QByteArray& blocchi = QByteArray())
{
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
           "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n"
           + layerBase + "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n" + blocchi
           + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entita + "0\nENDSEC\n0\nEOF\n";
}

QByteArray blocco(const QByteArray& nome, const QByteArray& entita, const QByteArray& base = "10\n0\n20\n0\n")
{
    return "0\nBLOCK\n8\n0\n2\n" + nome + "\n70\n0\n" + base + entita + "0\nENDBLK\n8\n0\n";
}

QString fixture(const QString& nome)
{
    return QFINDTESTDATA("../data/" + nome);
}

CustomGraphicFloor* radice(DXFGraphicsItem* l)
{
    for (QGraphicsItem* f : l->childItems())
        if (auto* g = dynamic_cast<CustomGraphicFloor*>(f))
            return g;
    return nullptr;
}

// Runs the builder as the import does; a budget of 0 keeps the default.
DXFGraphicsItem* costruisci(MainWindow& w, const QByteArray& dati, double scala, qint64 massimo = 0)
{
    const auto db = LetturaDxf::leggi(dati);
    return costruisciDisegno(w, db.get(), scala, "*Model_Space", massimo);
}

template <class T>
void raccogli(QGraphicsItem* g, QList<T*>& r)
{
    for (QGraphicsItem* f : g->childItems()) {
        if (auto* x = qgraphicsitem_cast<T*>(f))
            r << x;
        raccogli(f, r);
    }
}

template <class T>
QList<T*> tutti(QGraphicsItem* g)
{
    QList<T*> r;
    raccogli(g, r);
    return r;
}

// Groups made by inserts: floors below the layer groups.
int gruppiInserto(QGraphicsItem* g, int profondita = 0)
{
    int n = 0;
    for (QGraphicsItem* f : g->childItems())
        if (dynamic_cast<CustomGraphicFloor*>(f)) {
            n += profondita >= 1;
            n += gruppiInserto(f, profondita + 1);
        }
    return n;
}

QStringList testi(QGraphicsItem* g)
{
    QStringList r;
    for (auto* t : tutti<QGraphicsSimpleTextItem>(g))
        r << t->text();
    return r;
}

bool vicini(QPointF a, QPointF b, double tolleranza = 1e-6)
{
    return QLineF(a, b).length() < tolleranza;
}

// Where a text item's glyphs lie, in the root's coordinates: the left and
// right ends of its baseline and the top of a capital over the left end.
struct Cornice {
    QPointF base, fine, alto;
    double altezza() const { return QLineF(base, alto).length(); }
    double lunghezza() const { return QLineF(base, fine).length(); }
    // The angle of the baseline in the drawing (y up), degrees.
    double angolo() const { return std::atan2(-(fine.y() - base.y()), fine.x() - base.x()) * 180.0 / M_PI; }
    // Zero when the glyphs are not sheared.
    double taglio() const
    {
        const QPointF a = fine - base, b = alto - base;
        return (a.x() * b.x() + a.y() * b.y()) / (lunghezza() * altezza());
    }
};

Cornice corniceTesto(QGraphicsItem* r, QGraphicsSimpleTextItem* t)
{
    const QFontMetricsF m(t->font());
    const double a = m.ascent();
    return {r->mapFromItem(t, QPointF(0, a)), r->mapFromItem(t, QPointF(m.horizontalAdvance(t->text()), a)),
            r->mapFromItem(t, QPointF(0, a - m.capHeight()))};
}

QPointF inizioLineaDiBase(CustomGraphicFloor* r, QGraphicsSimpleTextItem* t)
{
    return corniceTesto(r, t).base;
}

// The width factor the glyphs are drawn with: their advance against their
// capital height, to the font's own.
double fattoreLarghezza(QGraphicsSimpleTextItem* t, const Cornice& c)
{
    const QFontMetricsF m(t->font());
    return (c.lunghezza() / m.horizontalAdvance(t->text())) / (c.altezza() / m.capHeight());
}

// A database with one block record, a layout's block when asked.
struct Blocco {
    OdDbDatabase db;
    OdDbObjectId id;
    explicit Blocco(bool layout)
    {
        auto b = std::make_unique<OdDbBlockTableRecord>();
        auto* p = b.get();
        id = db.aggiungi(std::move(b));
        if (layout)
            p->m_layout = db.aggiungi(std::make_unique<OdDbLayout>());
    }
};

}  // namespace

void TestTestiBlocchi::codiciDelTesto_data()
{
    QTest::addColumn<QString>("stringa");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("diametro") << "%%c20" << QString::fromUtf8("Ø20");
    QTest::newRow("diametro maiuscolo") << "%%C20" << QString::fromUtf8("Ø20");
    QTest::newRow("gradi") << "30%%d" << QString::fromUtf8("30°");
    QTest::newRow("più o meno") << "%%p0.5" << QString::fromUtf8("±0.5");
    QTest::newRow("U+00B0") << "\\U+00B0" << QString::fromUtf8("°");
    QTest::newRow("U+00B1") << "\\U+00B1" << QString::fromUtf8("±");
    QTest::newRow("U+2205") << "\\U+2205" << QString::fromUtf8("Ø");
    QTest::newRow("minuscolo resta") << "\\u+00b0" << "\\u+00b0";
    QTest::newRow("sottolineato") << "%%uA%%u" << "A";
    QTest::newRow("sopralineato") << "%%oB%%O" << "B";
    QTest::newRow("percento") << "50%%%" << "50%";
    QTest::newRow("insieme vuoto come diametro") << QString(QChar(0x2205)) + "12" << QString::fromUtf8("Ø12");
    QTest::newRow("vuoto") << "" << "";
}

void TestTestiBlocchi::codiciDelTesto()
{
    // The handler's own table, on the text as it comes from the layer.
    QFETCH(QString, stringa);
    QFETCH(QString, atteso);
    OdDbText testo;
    testo.m_testo = OdString::daQString(stringa);
    testo.m_altezza = 10;
    testo.m_colore.setColorIndex(5);
    CustomGraphicFloor gruppo;
    OdDbText_Dumper().dump(&testo, 0, &gruppo);
    const auto t = tutti<QGraphicsSimpleTextItem>(&gruppo);
    QCOMPARE(t.size(), 1);
    QCOMPARE(t.first()->text(), atteso);
    QCOMPARE(t.first()->font().underline(), stringa.contains(QLatin1String("%%u")));
    QCOMPARE(t.first()->font().overline(), stringa.contains(QLatin1String("%%o")));
    QCOMPARE(t.first()->brush().color(), QColor(0, 0, 255));
    QCOMPARE(t.first()->brush().style(), Qt::SolidPattern);
}

void TestTestiBlocchi::testoCollocato_data()
{
    // One text on layer MURI; where its anchor lies on the glyphs (fraction
    // of the baseline's length, fraction of a capital's height above it),
    // the drawn capital height, the baseline's angle and the width factor.
    QTest::addColumn<QByteArray>("entita");
    QTest::addColumn<double>("scala");
    QTest::addColumn<QPointF>("ancora");  // drawing units
    QTest::addColumn<double>("lungo");
    QTest::addColumn<double>("su");
    QTest::addColumn<double>("altezza");  // drawing units
    QTest::addColumn<double>("rotazione");
    QTest::addColumn<double>("larghezza");
    QTest::newRow("altezza 25 in cm") << QByteArray("10\n3\n20\n4\n40\n25\n1\nT\n") << 1.0 << QPointF(3, 4) << 0.0 << 0.0 << 25.0 << 0.0 << 1.0;
    QTest::newRow("altezza 25 in mm") << QByteArray("10\n3\n20\n4\n40\n25\n1\nT\n") << 0.1 << QPointF(3, 4) << 0.0 << 0.0 << 25.0 << 0.0 << 1.0;
    QTest::newRow("0.5 mm in mm") << QByteArray("10\n3\n20\n4\n40\n0.5\n1\nT\n") << 0.1 << QPointF(3, 4) << 0.0 << 0.0 << 0.5 << 0.0 << 1.0;
    QTest::newRow("3 mm in mm") << QByteArray("10\n3\n20\n4\n40\n3\n1\nT\n") << 0.1 << QPointF(3, 4) << 0.0 << 0.0 << 3.0 << 0.0 << 1.0;
    QTest::newRow("ruotato di 90 gradi") << QByteArray("10\n3\n20\n4\n40\n1\n50\n90\n1\nT\n") << 100.0 << QPointF(3, 4) << 0.0 << 0.0 << 1.0 << 90.0 << 1.0;
    QTest::newRow("largo il doppio") << QByteArray("10\n3\n20\n4\n40\n1\n41\n2\n1\nT\n") << 100.0 << QPointF(3, 4) << 0.0 << 0.0 << 1.0 << 0.0 << 2.0;
    QTest::newRow("45 gradi, larghezza 0.5") << QByteArray("10\n3\n20\n4\n40\n2\n41\n0.5\n50\n45\n1\nTesto\n") << 1.0 << QPointF(3, 4) << 0.0 << 0.0 << 2.0 << 45.0 << 0.5;
    QTest::newRow("centrato") << QByteArray("10\n0\n20\n0\n11\n10\n21\n5\n40\n2\n72\n1\n1\nTesto\n") << 1.0 << QPointF(10, 5) << 0.5 << 0.0 << 2.0 << 0.0 << 1.0;
    QTest::newRow("a destra") << QByteArray("10\n0\n20\n0\n11\n10\n21\n5\n40\n2\n72\n2\n1\nTesto\n") << 1.0 << QPointF(10, 5) << 1.0 << 0.0 << 2.0 << 0.0 << 1.0;
    QTest::newRow("in mezzo") << QByteArray("10\n0\n20\n0\n11\n10\n21\n5\n40\n2\n72\n4\n1\nTesto\n") << 1.0 << QPointF(10, 5) << 0.5 << 0.5 << 2.0 << 0.0 << 1.0;
    QTest::newRow("in alto a destra, ruotato") << QByteArray("10\n0\n20\n0\n11\n10\n21\n5\n40\n2\n50\n30\n72\n2\n73\n3\n1\nTesto\n") << 1.0 << QPointF(10, 5) << 1.0 << 1.0 << 2.0 << 30.0 << 1.0;
}

void TestTestiBlocchi::testoCollocato()
{
    QFETCH(QByteArray, entita);
    QFETCH(double, scala);
    QFETCH(QPointF, ancora);
    QFETCH(double, lungo);
    QFETCH(double, su);
    QFETCH(double, altezza);
    QFETCH(double, rotazione);
    QFETCH(double, larghezza);
    MainWindow w;
    DXFGraphicsItem* l = costruisci(w, dxf("0\nTEXT\n8\nMURI\n" + entita + "0\nTEXT\n8\nMURI\n60\n1\n10\n0\n20\n0\n40\n1\n1\nNascosto\n"), scala);
    const auto t = tutti<QGraphicsSimpleTextItem>(radice(l));
    QCOMPARE(t.size(), 1);  // the invisible text makes none
    const Cornice c = corniceTesto(radice(l), t.first());
    // The capital height is the drawing's, at any size.
    QVERIFY2(qAbs(c.altezza() / (altezza * scala) - 1) < 1e-9, qPrintable(QString::number(c.altezza())));
    QVERIFY(qAbs(c.angolo() - rotazione) < 1e-9);
    QVERIFY(qAbs(c.taglio()) < 1e-9);
    QVERIFY(qAbs(fattoreLarghezza(t.first(), c) - larghezza) < 1e-9);
    const QPointF punto = c.base + lungo * (c.fine - c.base) + su * (c.alto - c.base);
    QVERIFY2(vicini(punto, QPointF(ancora.x() * scala, -ancora.y() * scala), 1e-9 * (1 + scala)),
             qPrintable(QStringLiteral("%1,%2").arg(punto.x()).arg(punto.y())));
    QCOMPARE(t.first()->brush().color(), QColor(0, 0, 255));  // by layer: MURI is blue
    // A style that names no font draws in the program's own face, never in
    // whichever one the system happens to list first.
    QCOMPARE(QFontInfo(t.first()->font()).family(), QFontInfo(QFont()).family());
}

void TestTestiBlocchi::testoAllineato_data()
{
    // Aligned (3) and fit (5) texts run from the first point to the second.
    QTest::addColumn<int>("modo");
    QTest::newRow("allineato") << 3;
    QTest::newRow("adattato") << 5;
}

void TestTestiBlocchi::testoAllineato()
{
    QFETCH(int, modo);
    MainWindow w;
    const QByteArray e = QStringLiteral("0\nTEXT\n8\nMURI\n10\n0\n20\n0\n11\n30\n21\n40\n40\n2\n72\n%1\n1\nTesto\n").arg(modo).toLatin1();
    DXFGraphicsItem* l = costruisci(w, dxf(e), 1.0);
    const auto t = tutti<QGraphicsSimpleTextItem>(radice(l));
    QCOMPARE(t.size(), 1);
    const Cornice c = corniceTesto(radice(l), t.first());
    QVERIFY(vicini(c.base, QPointF(0, 0), 1e-9));
    QVERIFY(vicini(c.fine, QPointF(30, -40), 1e-9));
    QVERIFY(qAbs(c.taglio()) < 1e-9);
    if (modo == 5)
        QVERIFY(qAbs(c.altezza() - 2.0) < 1e-9);
    else
        QVERIFY(qAbs(fattoreLarghezza(t.first(), c) - 1.0) < 1e-9);
}

void TestTestiBlocchi::definizioniAttributo()
{
    auto definizione = [](const Blocco& b, const char* tag, int flag, const char* valore = "") {
        auto d = std::make_unique<OdDbAttributeDefinition>();
        d->m_etichetta = OdString(tag);
        d->m_testo = OdString(valore);
        d->m_flag = flag;
        d->m_altezza = 1;
        d->m_bloccoProprietario = b.id;
        return d;
    };
    Blocco inBlocco(false), inLayout(true);
    CustomGraphicFloor gruppo;
    const OdDbText_Dumper gestore;
    // Inside a block only a constant definition shows (its value): each
    // insert draws its own attributes. In a layout, or in no block, the tag.
    for (const auto& d : {definizione(inBlocco, "P1", 0), definizione(inBlocco, "NASCOSTO", 1),
                          definizione(inBlocco, "COST", 2, "valore"), definizione(inBlocco, "COSTNASCOSTO", 3, "x"),
                          definizione(inLayout, "COSTL", 2, "valore"), definizione(inLayout, "VARL", 0)})
        gestore.dump(d.get(), 0, &gruppo);
    OdDbAttributeDefinition senzaBlocco;
    senzaBlocco.m_etichetta = OdString("X");
    senzaBlocco.m_altezza = 1;
    gestore.dump(&senzaBlocco, 0, &gruppo);
    QCOMPARE(testi(&gruppo), (QStringList{"valore", "COSTL", "VARL", "X"}));
}

void TestTestiBlocchi::frammenti_data()
{
    // Each code the fragmenter honours, on a text of height 2 in cm: the
    // fragments' texts, then the last fragment's size, bold, italic, width
    // and colour.
    QTest::addColumn<QString>("contenuto");
    QTest::addColumn<QStringList>("attesi");
    QTest::addColumn<double>("altezza");
    QTest::addColumn<bool>("grassetto");
    QTest::addColumn<bool>("corsivo");
    QTest::addColumn<double>("larghezza");
    QTest::addColumn<QColor>("colore");
    const QColor blu(0, 0, 255);
    QTest::newRow("a capo") << "uno\\Pdue" << QStringList{"uno", "due"} << 2.0 << false << false << 1.0 << blu;
    QTest::newRow("carattere") << "a{\\fDejaVu Sans|b1|i1;b}c" << QStringList{"a", "b", "c"} << 2.0 << false << false << 1.0 << blu;
    QTest::newRow("grassetto corsivo") << "a\\fDejaVu Sans|b1|i1;b" << QStringList{"a", "b"} << 2.0 << true << true << 1.0 << blu;
    QTest::newRow("altezza") << "a\\H3;b" << QStringList{"a", "b"} << 3.0 << false << false << 1.0 << blu;
    QTest::newRow("altezza relativa") << "a\\H0.5x;b" << QStringList{"a", "b"} << 1.0 << false << false << 1.0 << blu;
    QTest::newRow("larghezza") << "a\\W2;b" << QStringList{"a", "b"} << 2.0 << false << false << 2.0 << blu;
    QTest::newRow("colore indice") << "a\\C1;b" << QStringList{"a", "b"} << 2.0 << false << false << 1.0 << QColor(255, 0, 0);
    QTest::newRow("colore vero") << "a\\c65280;b" << QStringList{"a", "b"} << 2.0 << false << false << 1.0 << QColor(0, 255, 0);
    QTest::newRow("frazione") << "1\\S1^2;" << QStringList{"11/2"} << 2.0 << false << false << 1.0 << blu;
    QTest::newRow("carattere unicode") << "30\\U+00B0" << QStringList{QString::fromUtf8("30°")} << 2.0 << false << false << 1.0 << blu;
    QTest::newRow("spazio e barre") << "a\\~\\\\\\{\\}" << QStringList{"a \\{}"} << 2.0 << false << false << 1.0 << blu;
    QTest::newRow("codici %%") << "%%c%%d%%p" << QStringList{QString::fromUtf8("Ø°±")} << 2.0 << false << false << 1.0 << blu;
    QTest::newRow("sotto e sopra linea, barrato tolto") << "\\La\\l\\Ob\\o\\Kc\\k" << QStringList{"a", "b", "c"} << 2.0 << false << false << 1.0 << blu;
    QTest::newRow("valori tolti") << "\\A1;\\Q15;\\T2;\\pi1;x" << QStringList{"x"} << 2.0 << false << false << 1.0 << blu;
}

void TestTestiBlocchi::frammenti()
{
    QFETCH(QString, contenuto);
    QFETCH(QStringList, attesi);
    QFETCH(double, altezza);
    QFETCH(bool, grassetto);
    QFETCH(bool, corsivo);
    QFETCH(double, larghezza);
    QFETCH(QColor, colore);
    MainWindow w;
    const QByteArray e = "0\nMTEXT\n8\nMURI\n10\n0\n20\n0\n40\n2\n1\n" + contenuto.toUtf8() + "\n";
    DXFGraphicsItem* l = costruisci(w, dxf(e), 1.0);
    const auto t = tutti<QGraphicsSimpleTextItem>(radice(l));
    QCOMPARE(testi(radice(l)), attesi);
    QGraphicsSimpleTextItem* ultimo = t.last();
    const Cornice c = corniceTesto(radice(l), ultimo);
    QVERIFY2(qAbs(c.altezza() - altezza) < 1e-9, qPrintable(QString::number(c.altezza())));
    QCOMPARE(ultimo->font().bold(), grassetto);
    QCOMPARE(ultimo->font().italic(), corsivo);
    QVERIFY(qAbs(fattoreLarghezza(ultimo, c) - larghezza) < 1e-9);
    QCOMPARE(ultimo->brush().color(), colore);
    QCOMPARE(ultimo->pen().style(), Qt::NoPen);
    if (grassetto)
        QCOMPARE(ultimo->font().family(), QStringLiteral("DejaVu Sans"));
}

void TestTestiBlocchi::lineeSopraESotto()
{
    // Underline and overline, by their codes and by the %% switches, each
    // on its own run; %%% is the percent sign.
    MainWindow w;
    DXFGraphicsItem* l = costruisci(
        w, dxf("0\nMTEXT\n8\nMURI\n10\n0\n20\n0\n40\n2\n1\n\\Lsotto\\l %%usotto%%u %%osopra%%o \\Osopra\\o 5%%%\n"),
        1.0);
    const auto t = tutti<QGraphicsSimpleTextItem>(radice(l));
    QCOMPARE(testi(radice(l)), (QStringList{"sotto", " ", "sotto", " ", "sopra", " ", "sopra", " 5%"}));
    const QString attese = "u-u-o-o-";
    for (int i = 0; i < t.size(); ++i) {
        QCOMPARE(t[i]->font().underline(), attese[i] == QLatin1Char('u'));
        QCOMPARE(t[i]->font().overline(), attese[i] == QLatin1Char('o'));
    }
}

void TestTestiBlocchi::testoMultiploRuotato()
{
    // Three fragments, all turned by the text's rotation; each baseline
    // starts on its fragment's location. An
    // invisible text and one with empty contents make nothing.
    MainWindow w;
    DXFGraphicsItem* l = costruisci(
        w,
        dxf("0\nMTEXT\n8\nMURI\n10\n5\n20\n7\n40\n1\n50\n90\n1\nuno\\Pdue\\Ptre\n"
            "0\nMTEXT\n8\nMURI\n60\n1\n10\n0\n20\n0\n40\n1\n1\nnascosto\n"
            "0\nMTEXT\n8\nMURI\n10\n0\n20\n0\n40\n1\n1\n\n"),
        100.0);
    const auto t = tutti<QGraphicsSimpleTextItem>(radice(l));
    QCOMPARE(testi(radice(l)), (QStringList{"uno", "due", "tre"}));
    QVector<OdGePoint3d> luoghi;
    OdDbMText m;
    m.m_posizione = {5, 7, 0};
    m.m_altezza = 1;
    m.m_rotazione = M_PI / 2;
    m.m_testo = OdString("uno\\Pdue\\Ptre");
    m.explodeFragments([](OdDbMTextFragment* f, void* p) {
        static_cast<QVector<OdGePoint3d>*>(p)->push_back(f->location);
        return 1;
    }, &luoghi);
    QCOMPARE(luoghi.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Cornice c = corniceTesto(radice(l), t[i]);
        QVERIFY(qAbs(c.angolo() - 90.0) < 1e-9);
        QVERIFY2(vicini(c.base, QPointF(luoghi[i].x * 100, -luoghi[i].y * 100), 1e-6),
                 qPrintable(QStringLiteral("%1,%2").arg(c.base.x()).arg(c.base.y())));
    }
}

void TestTestiBlocchi::collocazioneInserto_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("inserto");
    QTest::addColumn<double>("scala");
    QTest::addColumn<QPointF>("punto");  // where block point (1, 0) lands, drawing coordinates
    QTest::newRow("metri, 90 gradi, scala 2") << QByteArray("10\n0\n20\n0\n") << QByteArray("10\n100\n20\n50\n41\n2\n42\n2\n50\n90\n")
                                              << 100.0 << QPointF(10000, -5200);
    QTest::newRow("base sul punto d'inserimento") << QByteArray("10\n10\n20\n0\n") << QByteArray("10\n10\n20\n0\n50\n90\n")
                                                  << 1.0 << QPointF(10, -1);
    QTest::newRow("specchiato") << QByteArray("10\n0\n20\n0\n") << QByteArray("10\n5\n20\n0\n41\n-1\n") << 1.0 << QPointF(4, 0);
}

void TestTestiBlocchi::collocazioneInserto()
{
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, inserto);
    QFETCH(double, scala);
    QFETCH(QPointF, punto);
    // The block's line runs from its base point to the block point (1, 0)
    // plus the base's x, so its end shows the placement.
    const QByteArray b = blocco("P", "0\nLINE\n8\n0\n" + base + "11\n" + (base.startsWith("10\n10") ? "11" : "1") + "\n21\n0\n", base);
    MainWindow w;
    DXFGraphicsItem* l = costruisci(w, dxf("0\nINSERT\n8\nMURI\n2\nP\n" + inserto + "0\nINSERT\n8\nMURI\n2\nP\n" + inserto, b), scala);
    const auto linee = lineeDisegno(radice(l));
    QCOMPARE(linee.size(), 2);  // one copy per insert
    QCOMPARE(gruppiInserto(radice(l)), 2);
    QVERIFY(linee[0].item->parentItem() != linee[1].item->parentItem());
    // In the drawing's own coordinates, before the shift to the extents'
    // corner: those of the extents frame.
    QGraphicsItem* cornice = nullptr;
    for (QGraphicsItem* f : l->childItems())
        if (qgraphicsitem_cast<QGraphicsRectItem*>(f))
            cornice = f;
    QVERIFY(cornice);
    const QPointF fine = cornice->mapFromItem(linee[0].item, linee[0].linea.p2());
    QVERIFY2(vicini(fine, punto, 1e-9), qPrintable(QStringLiteral("%1,%2").arg(fine.x()).arg(fine.y())));
}

void TestTestiBlocchi::proprietaEreditate()
{
    // An insert hands its colour down to the block's by-block line; by layer
    // it hands its layer's; the by-block entities after a nested insert
    // inherit from their own insert again; an empty block still gives its
    // group.
    const QByteArray linea = "0\nLINE\n8\n0\n62\n0\n10\n0\n20\n0\n11\n1\n21\n0\n";
    const QByteArray b = blocco("L", linea) + blocco("N", "0\nINSERT\n8\n0\n62\n3\n2\nVUOTO\n10\n0\n20\n0\n" + linea)
                         + blocco("VUOTO", "");
    MainWindow w;
    DXFGraphicsItem* l = costruisci(w,
                                    dxf("0\nINSERT\n8\n0\n62\n1\n2\nL\n10\n0\n20\n0\n"
                                        "0\nINSERT\n8\nMURI\n2\nL\n10\n0\n20\n0\n"
                                        "0\nINSERT\n8\n0\n62\n1\n2\nN\n10\n0\n20\n0\n",
                                        b),
                                    1.0);
    QStringList colori;
    for (const LineaDisegno& x : lineeDisegno(radice(l)))
        colori << x.penna.color().name();
    // Layer "0" holds the first and third inserts, MURI the second; the
    // nested insert's green holds for its own block only.
    QCOMPARE(colori, (QStringList{"#ff0000", "#ff0000", "#0000ff"}));
    QCOMPARE(gruppiInserto(radice(l)), 4);
    QCOMPARE(AvanzamentoImport::passi(), 3 + 3);
}

void TestTestiBlocchi::layerZeroENascosti()
{
    // A block's by-layer line on layer "0" takes the colour of the layer
    // its insert lies on; what lies on a layer that is off or frozen, or is
    // marked invisible, is not drawn, in a block or outside.
    const QByteArray layer = "0\nLAYER\n2\n0\n70\n0\n62\n7\n0\nLAYER\n2\nMURI\n70\n0\n62\n5\n"
                             "0\nLAYER\n2\nSPENTO\n70\n0\n62\n-3\n0\nLAYER\n2\nGELO\n70\n1\n62\n3\n";
    const QByteArray linea = "10\n0\n20\n0\n11\n1\n21\n0\n";
    const QByteArray dati = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n" + layer
                            + "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n"
                            + blocco("B", "0\nLINE\n8\n0\n" + linea + "0\nLINE\n8\nSPENTO\n" + linea
                                              + "0\nLINE\n8\n0\n60\n1\n" + linea)
                            + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                              "0\nINSERT\n8\nMURI\n2\nB\n10\n0\n20\n0\n"
                              "0\nINSERT\n8\nGELO\n2\nB\n10\n0\n20\n0\n"
                              "0\nINSERT\n8\nSPENTO\n2\nB\n10\n0\n20\n0\n"
                              "0\nLINE\n8\nGELO\n" + linea + "0\nLINE\n8\nMURI\n60\n1\n" + linea
                            + "0\nLINE\n8\n0\n" + linea + "0\nENDSEC\n0\nEOF\n";
    MainWindow w;
    DXFGraphicsItem* l = costruisci(w, dati, 1.0);
    QStringList colori;
    for (const LineaDisegno& x : lineeDisegno(radice(l)))
        colori << x.penna.color().name();
    // The free line on layer 0 (white drawn black), then the block's line
    // through the insert on MURI, blue.
    QCOMPARE(colori, (QStringList{"#000000", "#0000ff"}));
}

void TestTestiBlocchi::fixtureTestiBlocchi()
{
    // The fixture in metres through the import command.
    MainWindow w;
    CatturaDialoghiFile file_({fixture("testi_blocchi.dxf")});
    CatturaDialoghi dialoghi([](QDialog& d) {
        d.findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(2);
        return int(QDialog::Accepted);
    });
    CatturaMessaggi messaggi;
    w.ui->actionDWG_DXF->trigger();
    QCOMPARE(messaggi.quanti(), 0);
    CustomGraphicFloor* r = radice(ultimoLivello(w.piani.at(w.pianoCorrente - 1)));
    QVERIFY(r);
    // Layer groups in table order: the inserts on MURI, then the texts.
    // Each insert shows its own attributes; the nested one has none, so
    // only the constant definition shows there.
    QCOMPARE(testi(r), (QStringList{"costante", "A1", "B2", "costante", QString::fromUtf8("Ø20"), "Pianta", "piano",
                                    " terra"}));
    const auto t = tutti<QGraphicsSimpleTextItem>(r);
    // The single-line text: bold typeface of its style, capitals 0.25 m.
    QGraphicsSimpleTextItem* diametro = t[4];
    QCOMPARE(diametro->font().family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(diametro->font().bold());
    QVERIFY(qAbs(corniceTesto(r, diametro).altezza() - 25.0) < 1e-9);
    QVERIFY(vicini(inizioLineaDiBase(r, diametro), QPointF(100, -200)));
    QCOMPARE(diametro->brush().color(), QColor(0, 255, 0));
    // Attribute texts stand where the drawing put them: (5, 5) and (6, 6).
    QVERIFY(vicini(inizioLineaDiBase(r, t[1]), QPointF(500, -500), 1e-9));
    QVERIFY(vicini(inizioLineaDiBase(r, t[2]), QPointF(600, -600), 1e-9));
    // The constant one at its definition's place: block point (10, 3)
    // turned by 90 degrees about the base (10, 0) set on (10, 0) lands on
    // drawing point (7, 0).
    QVERIFY(vicini(inizioLineaDiBase(r, t[0]), QPointF(700, 0), 1e-9));
    // The window's line is red from its insert; in the nested block the
    // inner insert's line is green, and the outer block's own line red from
    // the outer insert, each placed by its groups.
    const auto linee = lineeDisegno(r);
    QCOMPARE(linee.size(), 3);
    QCOMPARE(linee[0].penna.color(), QColor(255, 0, 0));
    QCOMPARE(linee[1].penna.color(), QColor(0, 255, 0));
    QCOMPARE(linee[2].penna.color(), QColor(255, 0, 0));
    QVERIFY(vicini(r->mapFromItem(linee[0].item, linee[0].linea.p2()), QPointF(1000, -100), 1e-9));
    QVERIFY(vicini(r->mapFromItem(linee[1].item, linee[1].linea.p2()), QPointF(3100, 0), 1e-9));
    QVERIFY(vicini(r->mapFromItem(linee[2].item, linee[2].linea.p2()), QPointF(2100, 0), 1e-9));
    // The multi-line text's bold fragment.
    QVERIFY(t[6]->font().bold());
    QVERIFY(!t[5]->font().bold() && !t[7]->font().bold());
}

void TestTestiBlocchi::attributiDelProprioInserto()
{
    // One surplus attribute on the first insert does not shift the values
    // of the next: each insert shows its own attributes, at their own
    // places, the invisible one hidden; an insert without any shows no tag.
    const QByteArray def = "0\nATTDEF\n8\n0\n10\n0\n20\n0\n40\n1\n1\n\n2\nTAG\n70\n0\n";
    auto attributo = [](const char* valore, int x, int flag = 0) {
        return QStringLiteral("0\nATTRIB\n8\n0\n10\n%1\n20\n0\n40\n1\n2\nTAG\n70\n%2\n1\n%3\n").arg(x).arg(flag).arg(valore).toLatin1();
    };
    MainWindow w;
    DXFGraphicsItem* l = costruisci(w, dxf("0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n66\n1\n" + attributo("uno", 1) + attributo("due", 2)
                                               + attributo("nascosto", 3, 1) + "0\nSEQEND\n8\n0\n"
                                               "0\nINSERT\n8\n0\n2\nB\n10\n50\n20\n0\n66\n1\n" + attributo("tre", 51)
                                               + "0\nSEQEND\n8\n0\n0\nINSERT\n8\n0\n2\nB\n10\n90\n20\n0\n",
                                           blocco("B", def)),
                                    1.0);
    QCOMPARE(testi(radice(l)), (QStringList{"uno", "due", "tre"}));
    const auto t = tutti<QGraphicsSimpleTextItem>(radice(l));
    QVERIFY(vicini(inizioLineaDiBase(radice(l), t[1]), QPointF(2, 0), 1e-9));
    QVERIFY(vicini(inizioLineaDiBase(radice(l), t[2]), QPointF(51, 0), 1e-9));
}

void TestTestiBlocchi::cicliELimite_data()
{
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<qint64>("massimo");
    QTest::addColumn<int>("linee");
    QTest::addColumn<QString>("avviso");
    QFile f(fixture("blocco_ricorsivo.dxf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A inserts itself; B and C insert each other: each stops at the repeat.
    QTest::newRow("ricorsivo") << f.readAll() << qint64(0) << 2 << "2 inserimenti";
    // 3,000 lines through a block inserted 30 times: within the import's
    // budget, the limit set on the builder ends the tree.
    QByteArray linee;
    for (int i = 0; i < 100; ++i)
        linee += QStringLiteral("0\nLINE\n8\n0\n10\n%1\n20\n0\n11\n%1\n21\n1\n").arg(i).toLatin1();
    QByteArray inserti;
    for (int i = 0; i < 30; ++i)
        inserti += QStringLiteral("0\nINSERT\n8\n0\n2\nL\n10\n0\n20\n%1\n").arg(2 * i).toLatin1();
    QTest::newRow("albero, limite piccolo") << dxf(inserti, blocco("L", linee)) << qint64(1000) << -1 << "1000";
}

void TestTestiBlocchi::cicliELimite()
{
    QFETCH(QByteArray, dati);
    QFETCH(qint64, massimo);
    QFETCH(int, linee);
    QFETCH(QString, avviso);
    MainWindow w;
    CatturaMessaggi messaggi;
    QElapsedTimer tempo;
    tempo.start();
    DXFGraphicsItem* l = costruisci(w, dati, 1.0, massimo);
    QVERIFY(tempo.elapsed() < 60000);
    const auto x = lineeDisegno(radice(l));
    const qint64 limite = massimo > 0 ? massimo : BudgetImportazione::massimoEntita;
    // Groups and lines together stay within the budget.
    QVERIFY(gruppiInserto(radice(l)) + x.size() <= limite);
    if (linee >= 0)
        QCOMPARE(x.size(), linee);
    else
        QVERIFY(x.size() > limite / 4);
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY2(messaggi.boxes().first().informativo.contains(avviso), qPrintable(messaggi.boxes().first().informativo));
    QVERIFY(messaggi.boxes().first().testo.contains(QStringLiteral("solo in parte")));
    // The next import starts with a whole budget and nothing open.
    messaggi.svuota();
    l = costruisci(w, dxf("0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"), 1.0);
    QCOMPARE(lineeDisegno(radice(l)).size(), 1);
    QCOMPARE(messaggi.quanti(), 0);
}

void TestTestiBlocchi::alberoOltreIlBudget()
{
    // 2^24 copies of a line: refused before anything is built, with the
    // limit named.
    QFile f(fixture("blocchi_doppi.dxf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    MainWindow w;
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    const int prima = piano->childItems().size();
    QElapsedTimer tempo;
    tempo.start();
    QString errore;
    const auto db = LetturaDxf::leggi(f.readAll());
    ExProtocolExtension registro;
    registro.initialize();
    try {
        DbDumper d(w.scene, piano, w.statusBar(), QCoreApplication::instance(), QStringLiteral("doppi.dxf"), 1.0,
                   OdString("*Model_Space"));
        d.dump(db.get(), 0);
    } catch (const OdError& e) {
        errore = e.description();
    }
    registro.uninitialize();
    QVERIFY(tempo.elapsed() < 2000);
    QVERIFY2(errore.contains(QLocale(QLocale::Italian).toString(qint64(BudgetImportazione::massimoEntita))),
             qPrintable(errore));
    QCOMPARE(piano->childItems().size(), prima);
}

void TestTestiBlocchi::copieDanneggiate()
{
    // Mutated copies of the fixtures with texts and blocks: whatever still
    // reads is built without a crash and within the time.
    MainWindow w;
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    CatturaMessaggi messaggi;
    QRandomGenerator caso(34);
    QElapsedTimer tempo;
    tempo.start();
    int costruite = 0;
    for (const QString& nome : {QStringLiteral("testi_blocchi.dxf"), QStringLiteral("blocco_ricorsivo.dxf"),
                               QStringLiteral("pianta_architettonica.dxf"), QStringLiteral("blocchi_doppi.dxf")}) {
        QFile f(fixture(nome));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray originale = f.readAll();
        const int copie = nome == QLatin1String("blocchi_doppi.dxf") ? 20 : 400;
        for (int i = 0; i < copie; ++i) {
            QByteArray copia = originale;
            for (int g = 0; g < 2; ++g) {
                const int pos = int(caso.bounded(copia.size()));
                if (caso.bounded(2))
                    copia[pos] = "0123456789-.eE"[caso.bounded(14)];
                else
                    copia.remove(pos, 1 + int(caso.bounded(4)));
            }
            ExProtocolExtension registro;
            try {
                const auto db = LetturaDxf::leggi(copia);
                registro.initialize();
                DbDumper d(w.scene, piano, nullptr, nullptr, nome, 100.0, OdString("*Model_Space"));
                d.impostaMassimoEntita(5000);
                d.dump(db.get(), 0);
                ++costruite;
            } catch (const OdError&) {
            }
            registro.uninitialize();
            for (QGraphicsItem* x : piano->childItems())
                if (dynamic_cast<DXFGraphicsItem*>(x))
                    delete x;
        }
    }
    QVERIFY(costruite > 0);
    QVERIFY2(tempo.elapsed() < 120000, "le copie danneggiate hanno preso troppo tempo");
}

void TestTestiBlocchi::sottofondoArchitettonico()
{
    // A small plan imported under the floor: it sits under the floor's
    // elements, can be locked, faded in the transformation dialog, and a
    // point near a wall corner snaps onto it.
    MainWindow w;
    w.graphicsView->setTransform(QTransform());
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    CatturaDialoghiFile file_({fixture("pianta_architettonica.dxf")});
    CatturaDialoghi dialoghi([](QDialog& d) {
        d.findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(2);
        return int(QDialog::Accepted);
    });
    CatturaMessaggi messaggi;
    w.ui->actionDWG_DXF->trigger();
    QCOMPARE(messaggi.quanti(), 0);
    DXFGraphicsItem* l = ultimoLivello(piano);
    QVERIFY(l);
    QCOMPARE(l->zValue(), -10000.0);
    QCOMPARE(l->opacity(), DXFGraphicsItem::opacitaIniziale);
    CustomGraphicFloor* r = radice(l);
    QCOMPARE(testi(r), (QStringList{"90", "Soggiorno", "Superficie", QString::fromUtf8("36 m²")}));
    QCOMPARE(lineeDisegno(r).size(), 9);

    // Locked: the drawing takes no input.
    w.scene->bloccaElementiGrafici(false);
    QVERIFY(!l->isEnabled());
    w.scene->bloccaElementiGrafici(true);
    QVERIFY(l->isEnabled());

    // Faded through the dialog's slider.
    DialogParametriTrasformazione d(&w);
    d.InitDialog(l);
    d.findChild<QSlider*>(QStringLiteral("trasparenza"))->setValue(30);
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(l->opacity(), 0.3);

    // The inner corner (7.7, 4.7) m of the walls, off the 50 cm grid,
    // wherever the layer lies.
    w.passoGriglia = 50;
    const QPointF angolo = r->mapToScene(QPointF(770, -470));
    const QPointF agganciato = w.scene->aggiustaPunto(angolo + QPointF(1.3, -0.7));
    QVERIFY2(vicini(agganciato, angolo, 1e-6), qPrintable(QStringLiteral("%1,%2").arg(agganciato.x()).arg(agganciato.y())));
}

PILASTRIX_TEST_MAIN(TestTestiBlocchi)
#include "tst_testiblocchi.moc"
