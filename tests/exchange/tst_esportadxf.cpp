#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QAbstractTextDocumentLayout>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QtEndian>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cmath>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "costruzionedxf.h"
#include "edificio.h"
#include "exchange/anteprimadxf.h"
#include "exchange/conversionikit.h"
#include "exchange/dbdumper.h"
#include "exchange/dbfiller.h"
#include "exchange/dialogexportdxfdwg.h"
#include "exchange/esportazionedxf.h"
#include "exchange/letturadxf.h"
#include "exchange/oddbentity.h"
#include "exchange/scritturadxf.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "model/gridrect.h"
#include "model/tfondrec.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// The model written as a drawing: what the drawing holds, byte for byte
// against stored files in every version, read back by the program's own
// reader, and the export command with its dialogs and failures. Every file
// written here is also left in build/tests/dxf-esportati for an independent
// reader to check.
class TestEsportaDxf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileDiRiferimento_data();
    void fileDiRiferimento();
    void andataRitorno_data();
    void andataRitorno();
    void griglia_data();
    void griglia();
    void decideIlFlagNonLaVista();
    void nomiDeiPiani_data();
    void nomiDeiPiani();
    void testiEscapati();
    void testoRuotato();
    void testoRuotatoNelFile();
    void testoRiletto_data();
    void testoRiletto();
    void testoLungoNelFile_data();
    void testoLungoNelFile();
    void nomiVuoti();
    void tratteggiLetti_data();
    void tratteggiLetti();
    void commentoEAnteprima_data();
    void commentoEAnteprima();
    void anteprimaMostraLaPianta();
    void rileggeCommento();
    void comandoEsporta();
    void nomiDelFile_data();
    void nomiDelFile();
    void estensione_data();
    void estensione();
    void erroriDelComando();
};

namespace {

const QDateTime dataFissa(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);

QString cartellaEsportati()
{
    const QString c = QCoreApplication::applicationDirPath() + QStringLiteral("/dxf-esportati");
    QDir().mkpath(c);
    return c;
}

void lascia(const QString& nome, const QByteArray& dati)
{
    QFile f(cartellaEsportati() + QLatin1Char('/') + nome);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// A small model: a sheet of 1000 x 500 with a 100 grid, a foundation
// strip, one floor with two walls, a load polygon and a free text.
struct Modello {
    MainWindow w;
    Edificio e{w};
    QGraphicsTextItem* testo = nullptr;

    explicit Modello(const QString& nomePiano = QStringLiteral("Piano terra"))
    {
        w.foglio->setRect(0, -500, 1000, 500);
        w.foglio->intervallo = 100.0;
        e.piano(3.0).setto({0, 0}, {400, 0}).carico(Edificio::rettangolo(0, 0, 400, 300), 0.5, 0.2, 0.3);
        e.ultimoSetto()->nome = QStringLiteral("S1");
        e.ultimoCarico()->nome = QStringLiteral("C1");
        e.setto({400, 0}, {400, 300});
        e.ultimoSetto()->nome = QStringLiteral("S2");
        e.ultimoPiano()->nome = nomePiano;
        e.fondazione({0, 0}, {400, 0});
        e.ultimaFondazione()->nome = QStringLiteral("F1");
        testo = new QGraphicsTextItem(QStringLiteral("Solaio\nlatero-cemento"), e.ultimoPiano());
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        testo->setFont(f);
        testo->setPos(50, 150);
    }

    std::shared_ptr<OdDbDatabase> riempi()
    {
        auto db = OdDbDatabase::nuovo();
        DbFiller().fillDatabase(db.get(), &w);
        return db;
    }
};

// What the export writes, head comment and preview included.
QByteArray scrivi(const OdDbDatabase& db, int versione, bool binario)
{
    return ScritturaDxf::scrivi(db, EsportazioneDxf::opzioni(db, binario ? 2 : 1, versione, dataFissa));
}

const OdDbBlockTableRecord* modelSpace(const OdDbDatabase& db)
{
    auto* t = OdDbSymbolTable::cast(db.getBlockTableId().openObject());
    return OdDbBlockTableRecord::cast(t->getAt(OdString("*Model_Space")).openObject());
}

template <class E>
std::vector<const E*> tutte(const OdDbDatabase& db)
{
    std::vector<const E*> r;
    for (const OdDbObjectId& id : modelSpace(db)->entita()) {
        auto* x = OdDbEntity::cast(id.openObject());
        if (x && x->isA() == E::desc())
            r.push_back(static_cast<const E*>(x));
    }
    return r;
}

QStringList layer(const OdDbDatabase& db)
{
    QStringList r;
    for (const OdDbObjectId& id : OdDbSymbolTable::cast(db.getLayerTableId().openObject())->record())
        r << toQString(OdDbSymbolTableRecord::cast(id.openObject())->getName());
    return r;
}

QString punti(const std::vector<OdGePoint3d>& v)
{
    QStringList r;
    for (const OdGePoint3d& p : v)
        r << QStringLiteral("%1,%2").arg(p.x, 0, 'f', 3).arg(p.y, 0, 'f', 3);
    return r.join(QLatin1Char(' '));
}

QString punti(const OdDbPolyline& p)
{
    std::vector<OdGePoint3d> v;
    for (const VerticePolilinea& x : p.m_vertici)
        v.push_back(x.punto);
    return punti(v);
}

// The groups of an ASCII file as written, in order.
struct Gruppo {
    int codice;
    QByteArray valore;
};
using Gruppi = std::vector<Gruppo>;

Gruppi gruppi(const QByteArray& dxf)
{
    Gruppi r;
    const QList<QByteArray> righe = dxf.split('\n');
    for (int k = 0; k + 1 < righe.size(); k += 2)
        r.push_back({righe[k].trimmed().toInt(), righe[k + 1]});
    return r;
}

// The entities of one kind as written: for each, the groups after its 0 group.
std::vector<Gruppi> entitaNelFile(const QByteArray& dxf, const char* tipo)
{
    std::vector<Gruppi> r;
    bool dentro = false;
    for (const Gruppo& g : gruppi(dxf)) {
        if (g.codice == 0) {
            dentro = g.valore == tipo;
            if (dentro)
                r.emplace_back();
        } else if (dentro) {
            r.back().push_back(g);
        }
    }
    return r;
}

const Gruppo* gruppo(const Gruppi& e, int codice)
{
    for (const Gruppo& g : e)
        if (g.codice == codice)
            return &g;
    return nullptr;
}

// A text group as the file means it: UTF-8 from R2007, before that
// Windows-1252 with \U+XXXX for what the code page lacks.
QString testoDi(const QByteArray& valore, bool utf8)
{
    if (utf8)
        return QString::fromUtf8(valore);
    const QString s = QTextCodec::codecForName("windows-1252")->toUnicode(valore);
    static const QRegularExpression escape(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
    QString r;
    int da = 0;
    for (auto it = escape.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch x = it.next();
        r += s.midRef(da, x.capturedStart() - da);
        r += QChar(ushort(x.captured(1).toUInt(nullptr, 16)));
        da = x.capturedEnd();
    }
    return r + s.midRef(da);
}

// No half of a surrogate pair alone and no replacement character: the
// text survived its encoding whole.
bool integro(const QString& s)
{
    for (int k = 0; k < s.size(); ++k) {
        const QChar c = s.at(k);
        if (c == QChar::ReplacementCharacter || c.isLowSurrogate())
            return false;
        if (c.isHighSurrogate()) {
            if (k + 1 >= s.size() || !s.at(k + 1).isLowSurrogate())
                return false;
            ++k;
        }
    }
    return true;
}

// The preview a file holds: the bytes of its THUMBNAILIMAGE section, the
// count its group 90 gives (-1 without one) and its chunks.
struct Anteprima {
    qint64 dichiarati = -1;
    QByteArray dati;
    int pezzi = 0;
    int pezzoMassimo = 0;  // characters of a text chunk, bytes of a binary one
};

Anteprima anteprimaDi(const QByteArray& file, bool binario)
{
    Anteprima a;
    auto pezzo = [&a](const QByteArray& x, int lunghezza) {
        a.dati += x;
        ++a.pezzi;
        a.pezzoMassimo = std::max(a.pezzoMassimo, lunghezza);
    };
    if (!binario) {
        bool dentro = false;
        for (const Gruppo& g : gruppi(file)) {
            if (g.codice == 0)
                dentro = false;
            else if (g.codice == 2 && g.valore == "THUMBNAILIMAGE")
                dentro = true;
            else if (dentro && g.codice == 90)
                a.dichiarati = g.valore.toLongLong();
            else if (dentro && g.codice == 310)
                pezzo(QByteArray::fromHex(g.valore), g.valore.size());
        }
        return a;
    }
    // Two-byte group codes from R2000; binary data behind its length byte.
    const QByteArray nome("THUMBNAILIMAGE\0", 15);
    int k = file.indexOf(nome);
    if (k < 0)
        return a;
    k += nome.size();
    while (k + 2 <= file.size()) {
        const int codice = qFromLittleEndian<quint16>(file.constData() + k);
        k += 2;
        if (codice == 90 && k + 4 <= file.size()) {
            a.dichiarati = qFromLittleEndian<qint32>(file.constData() + k);
            k += 4;
        } else if (codice == 310 && k < file.size()) {
            const int n = quint8(file.at(k));
            pezzo(file.mid(k + 1, n), n);
            k += 1 + n;
        } else {
            break;
        }
    }
    return a;
}

// A bitmap as an image reader takes it: a BMP file is the bitmap behind a
// 14-byte header giving the file's size and where the pixels start.
QImage decodifica(const QByteArray& dib)
{
    if (dib.size() < 40)
        return {};
    const quint32 colori = qFromLittleEndian<quint32>(dib.constData() + 32);
    QByteArray file("BM");
    auto parola = [&file](quint32 v) {
        for (int k = 0; k < 4; ++k)
            file.append(char((v >> (8 * k)) & 0xff));
    };
    parola(quint32(14 + dib.size()));
    parola(0);
    parola(14 + 40 + 4 * colori);
    return QImage::fromData(file + dib, "BMP");
}

QSet<QRgb> coloriDi(const QImage& immagine)
{
    const QImage x = immagine.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> r;
    for (int y = 0; y < x.height(); ++y)
        for (int k = 0; k < x.width(); ++k)
            r.insert(x.pixel(k, y));
    return r;
}

// The outline of a text's glyphs in scene units, from the left end of its
// first baseline: a capital's height is the box's height, whatever the code
// that placed the glyphs.
QRectF sagoma(const QGraphicsItem* item, const QFont& font, const QString& testo, QPointF origine)
{
    QPainterPath p;
    p.addText(origine, font, testo);
    return item->sceneTransform().map(p).boundingRect();
}

QRectF sagoma(const QGraphicsTextItem* item)
{
    const QTextBlock blocco = item->document()->begin();
    const QTextLine linea = blocco.layout()->lineAt(0);
    const QPointF inizio =
        item->document()->documentLayout()->blockBoundingRect(blocco).topLeft() + linea.position();
    return sagoma(item, item->font(), blocco.text(), inizio + QPointF(0.0, linea.ascent()));
}

QRectF sagoma(const QGraphicsSimpleTextItem* item)
{
    return sagoma(item, item->font(), item->text(), QPointF(0.0, QFontMetricsF(item->font()).ascent()));
}

const char* const nomiVersioni[8] = {"r12", "r13", "r14", "r2000", "r2004", "r2007", "r2010", "r2013"};

}  // namespace

void TestEsportaDxf::initTestCase()
{
    QVERIFY(QDir(cartellaEsportati()).exists());
}

void TestEsportaDxf::fileDiRiferimento_data()
{
    QTest::addColumn<int>("versione");
    QTest::addColumn<bool>("binario");
    for (int v : {0, 3, 4, 5, 6, 7})
        for (bool b : {false, true})
            QTest::addRow("%s%s", nomiVersioni[v], b ? " binario" : "") << v << b;
}

// Set PILASTRIX_RIGENERA=1 to write the stored files again after a wanted
// change of the output.
void TestEsportaDxf::fileDiRiferimento()
{
    QFETCH(int, versione);
    QFETCH(bool, binario);
    Modello m;
    const QByteArray dati = scrivi(*m.riempi(), versione, binario);
    const QString nome = QStringLiteral("%1%2.dxf").arg(nomiVersioni[versione], binario ? "_binario" : "");
    lascia(nome, dati);
    const QString cartella = QFINDTESTDATA("../data/esportazione");
    QVERIFY(!cartella.isEmpty());
    const QString percorso = cartella + QLatin1Char('/') + nome;
    if (qEnvironmentVariableIsSet("PILASTRIX_RIGENERA")) {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    QFile f(percorso);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(percorso));
    QCOMPARE(dati, f.readAll());
    // R13 and R14 are written as R2000.
    if (versione == 3) {
        const auto db = m.riempi();
        QCOMPARE(scrivi(*db, 1, binario), dati);
        QCOMPARE(scrivi(*db, 2, binario), dati);
    }
}

void TestEsportaDxf::andataRitorno_data()
{
    fileDiRiferimento_data();
}

void TestEsportaDxf::andataRitorno()
{
    QFETCH(int, versione);
    QFETCH(bool, binario);
    Modello m;
    const auto scritto = m.riempi();
    const auto letto = LetturaDxf::leggi(scrivi(*scritto, versione, binario));
    const bool r12 = versione == 0;

    QCOMPARE(letto->originalFileType(), binario ? 2 : 1);
    QCOMPARE(QString::fromLatin1(OdDb::DwgVersionToStr(letto->originalFileVersion())),
             QString::fromLatin1(OdDb::DwgVersionToStr(ScritturaDxf::versioneScritta(EsportazioneDxf::codiceVersione(versione)))));
    QCOMPARE(layer(*letto), r12 ? QStringList({"0", "FONDAZIONI", "PIANO_TERRA"})
                                : QStringList({"0", "Fondazioni", "Piano terra"}));
    const QString piano = r12 ? QStringLiteral("PIANO_TERRA") : QStringLiteral("Piano terra");

    // Outlines: the strip, the two walls and the load polygon, closed, with
    // the same vertices.
    const auto polilineeScritte = tutte<OdDbPolyline>(*scritto);
    std::vector<const OdDbPolyline*> polilineeLette;
    for (const OdDbObjectId& id : modelSpace(*letto)->entita())
        if (auto* p = OdDbPolyline::cast(id.openObject()))
            polilineeLette.push_back(p);
    QCOMPARE(polilineeLette.size(), size_t(4));
    for (size_t k = 0; k < 4; ++k) {
        QVERIFY(polilineeLette[k]->isClosed());
        QCOMPARE(punti(*polilineeLette[k]), punti(*polilineeScritte[k]));
        QCOMPARE(toQString(polilineeLette[k]->layer()), k == 0 ? (r12 ? "FONDAZIONI" : "Fondazioni") : piano);
    }
    QCOMPARE(polilineeLette[1]->lineWeight(), r12 ? OdDb::kLnWtByLayer : OdDb::LineWeight(18));

    // Hatches over the walls and the load polygon, on the outlines.
    const auto tratteggi = tutte<OdDbHatch>(*letto);
    if (r12) {
        QVERIFY(tratteggi.empty());
    } else {
        QCOMPARE(tratteggi.size(), size_t(3));
        QCOMPARE(toQString(tratteggi[0]->patternName()), QStringLiteral("ANGLE"));
        QCOMPARE(tratteggi[0]->patternScale(), 10.0);
        QVERIFY(std::fabs(tratteggi[0]->patternAngle() - 0.5) < 1e-12);
        QCOMPARE(toQString(tratteggi[1]->patternName()), QStringLiteral("ANSI31"));
        QCOMPARE(tratteggi[1]->patternScale(), 100.0);
        QCOMPARE(tratteggi[1]->numLoops(), 1);
        QCOMPARE(punti(tratteggi[1]->m_anelli[0]), punti(*polilineeScritte[2]));
        QCOMPARE(toQString(tratteggi[2]->layer()), piano);
        // Colours: true colour from R2004, the nearest index before.
        if (versione >= 4)
            QVERIFY(tratteggi[0]->color().isByColor() && tratteggi[0]->color().blue() == 200);
        else
            QCOMPARE(tratteggi[0]->color().colorIndex(), ScritturaDxf::indiceVicino(0, 0, 200));
    }

    // Names, and the free text: one multi-line text, or in R12 a text per line.
    QStringList testi;
    for (const OdDbText* t : tutte<OdDbText>(*letto))
        testi << toQString(t->textString());
    const auto multi = tutte<OdDbMText>(*letto);
    if (r12) {
        testi.sort();
        QCOMPARE(testi, QStringList({"C1", "F1", "S1", "S2", "Solaio", "latero-cemento"}));
        QVERIFY(multi.empty());
    } else {
        QCOMPARE(testi, QStringList({"F1", "S1", "C1", "S2"}));
        QCOMPARE(multi.size(), size_t(1));
        QCOMPARE(toQString(multi[0]->contents()), QStringLiteral("Solaio\\Platero-cemento"));
        // The first line's capitals hang from the text's point: inside the
        // item's margin, a capital's height under the line's top.
        QPainterPath h;
        h.addText(0, 0, m.testo->font(), QStringLiteral("H"));
        const double margine = m.testo->document()->documentMargin();
        const double alto = 150.0 + margine + QFontMetricsF(m.testo->font()).ascent() - h.boundingRect().height();
        QVERIFY(std::fabs(multi[0]->location().x - (50.0 + margine)) < 1e-9);
        QVERIFY2(std::fabs(multi[0]->location().y + alto) < 1e-9, qPrintable(QString::number(multi[0]->location().y)));
        QVERIFY(std::fabs(multi[0]->textHeight() - h.boundingRect().height()) < 1e-9);
        QCOMPARE(toQString(multi[0]->layer()), piano);
    }
}

void TestEsportaDxf::griglia_data()
{
    QTest::addColumn<QRectF>("foglio");
    QTest::addColumn<double>("passo");
    QTest::addColumn<int>("verticali");
    QTest::addColumn<int>("orizzontali");
    QTest::addColumn<double>("ultimaX");
    QTest::newRow("1000 x 500, passo 100") << QRectF(0, -500, 1000, 500) << 100.0 << 11 << 6 << 1000.0;
    QTest::newRow("larghezza 1050") << QRectF(0, -500, 1050, 500) << 100.0 << 11 << 6 << 1000.0;
    QTest::newRow("passo sotto 1 cm") << QRectF(0, -500, 1000, 500) << 0.5 << 0 << 0 << 0.0;
    QTest::newRow("passo nullo") << QRectF(0, -500, 1000, 500) << 0.0 << 0 << 0 << 0.0;
    // As the plan draws none: past the range, or denser than the screen.
    QTest::newRow("passo 1e300") << QRectF(0, -500, 1000, 500) << 1e300 << 0 << 0 << 0.0;
    QTest::newRow("foglio largo 1e20") << QRectF(0, -500, 1e20, 500) << 100.0 << 0 << 0 << 0.0;
    QTest::newRow("cento milioni di linee") << QRectF(0, -500, 1e8, 500) << 1.0 << 0 << 0 << 0.0;
}

void TestEsportaDxf::griglia()
{
    QFETCH(QRectF, foglio);
    QFETCH(double, passo);
    QFETCH(int, verticali);
    QFETCH(int, orizzontali);
    QFETCH(double, ultimaX);
    MainWindow w;
    w.foglio->setRect(foglio);
    w.foglio->intervallo = passo;
    w.foglio->setVisible(false);  // written whether or not the plan shows it
    auto db = OdDbDatabase::nuovo();
    DbFiller().fillDatabase(db.get(), &w);
    QCOMPARE(db->getEXTMIN().y, 0.0);
    QCOMPARE(db->getEXTMAX().x, foglio.width());
    QCOMPARE(db->getEXTMAX().y, 500.0);
    int v = 0, o = 0;
    double x = -1.0;
    for (const OdDbLine* l : tutte<OdDbLine>(*db)) {
        QCOMPARE(toQString(l->linetype()), QStringLiteral("DASHED"));
        if (l->m_inizio.x == l->m_fine.x) {
            ++v;
            x = l->m_inizio.x;
            QCOMPARE(l->m_fine.y - l->m_inizio.y, 500.0);
        } else {
            ++o;
        }
    }
    QCOMPARE(v, verticali);
    QCOMPARE(o, orizzontali);
    if (verticali)
        QCOMPARE(x, ultimaX);
    // A model without elements still gets the linetype, the style and the
    // empty layer "Fondazioni".
    QCOMPARE(layer(*db), QStringList({"0", "Fondazioni"}));
    QVERIFY(!OdDbSymbolTable::cast(db->getLinetypeTableId().openObject())->getAt(OdString("DASHED")).isNull());
    QVERIFY(!OdDbSymbolTable::cast(db->getTextStyleTableId().openObject())->getAt(OdString("OdaTtfStyle")).isNull());
}

void TestEsportaDxf::decideIlFlagNonLaVista()
{
    Modello m;
    CustomGraphicFloor* piano = m.e.ultimoPiano();
    // A floor the plan does not show, foundations hidden: all is written.
    piano->setVisible(false);
    m.w.pianoFondazioni->setVisible(false);
    auto db = m.riempi();
    QCOMPARE(tutte<OdDbPolyline>(*db).size(), size_t(4));
    QCOMPARE(tutte<OdDbHatch>(*db).size(), size_t(3));
    QCOMPARE(tutte<OdDbMText>(*db).size(), size_t(1));

    // Deleted elements and a text the user deleted (hidden) are left out.
    m.e.settoDi(0, 1)->cancellato = true;
    m.e.ultimoCarico()->cancellato = true;
    m.e.ultimaFondazione()->cancellato = true;
    m.testo->setVisible(false);
    db = m.riempi();
    QCOMPARE(tutte<OdDbPolyline>(*db).size(), size_t(1));
    QCOMPARE(tutte<OdDbHatch>(*db).size(), size_t(1));
    QVERIFY(tutte<OdDbMText>(*db).empty());
    QStringList nomi;
    for (const OdDbText* t : tutte<OdDbText>(*db))
        nomi << toQString(t->textString());
    QCOMPARE(nomi, QStringList({"S1"}));

    // A deleted floor gets no layer.
    piano->cancellato = true;
    db = m.riempi();
    QCOMPARE(layer(*db), QStringList({"0", "Fondazioni"}));
    QVERIFY(tutte<OdDbMText>(*db).empty());
}

void TestEsportaDxf::nomiDeiPiani_data()
{
    QTest::addColumn<QStringList>("nomi");
    QTest::addColumn<QStringList>("attesi");
    QTest::newRow("a capo, barre, accenti")
        << QStringList{"Piano\nprimo", "Sottotetto 1/2", "Città \\ è"}
        << QStringList{"0", "Fondazioni", "Piano_primo", "Sottotetto 1_2", "Città _ è"};
    QTest::newRow("vuoti, doppi, riservati")
        << QStringList{"", "", "Piano", "PIANO", "Fondazioni", "0"}
        << QStringList{"0", "Fondazioni", "_", "__2", "Piano", "PIANO_2", "Fondazioni_2", "0_2"};
}

void TestEsportaDxf::nomiDeiPiani()
{
    QFETCH(QStringList, nomi);
    QFETCH(QStringList, attesi);
    MainWindow w;
    Edificio e(w);
    for (int k = 0; k < nomi.size(); ++k) {
        e.piano(3.0 * (k + 1)).setto({0, 0}, {400, 0});
        e.ultimoPiano()->nome = nomi[k];
        auto* t = new QGraphicsTextItem(QStringLiteral("{\\testo %1}").arg(k), e.ultimoPiano());
        t->setPos(10, 10);
    }
    auto db = OdDbDatabase::nuovo();
    DbFiller().fillDatabase(db.get(), &w);
    QCOMPARE(layer(*db), attesi);
    // Every version reads back, with as many layers, each name unique.
    for (int v : {0, 3, 5, 7})
        for (bool b : {false, true}) {
            lascia(QStringLiteral("nomi_%1_%2%3.dxf").arg(QTest::currentDataTag()).arg(nomiVersioni[v]).arg(b ? "_binario" : "").replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(',')), scrivi(*db, v, b));
            std::unique_ptr<OdDbDatabase> letto;
            try {
                letto = LetturaDxf::leggi(scrivi(*db, v, b));
            } catch (const OdError& err) {
                QFAIL(qPrintable(err.description()));
            }
            const QStringList l = layer(*letto);
            QCOMPARE(l.size(), attesi.size());
            QSet<QString> unici;
            for (const QString& n : l)
                unici.insert(n.toUpper());
            QCOMPARE(unici.size(), l.size());
            if (v >= 5)
                QCOMPARE(l, attesi);  // UTF-8: the accents travel as they are
            else if (v == 3)
                QCOMPARE(l, attesi);  // Windows-1252 holds them too
        }
}

void TestEsportaDxf::testiEscapati()
{
    QCOMPARE(DbFiller::contenutoMText(QStringLiteral("a\\b{c}\nd\r\ne")), QStringLiteral("a\\\\b\\{c\\}\\Pd\\Pe"));

    Modello m;
    m.testo->setPlainText(QStringLiteral("C:\\dati\\{x}\nΩ riga"));
    m.e.ultimoSetto()->nome = QStringLiteral("S\n2\r0");
    const QString prima = m.testo->toHtml();
    const auto db = m.riempi();
    QCOMPARE(m.testo->toHtml(), prima);  // measuring left the item as it was
    for (int v : {0, 3, 5})
        for (bool b : {false, true}) {
            lascia(QStringLiteral("testi_%1%2.dxf").arg(nomiVersioni[v], b ? "_binario" : ""), scrivi(*db, v, b));
            const auto letto = LetturaDxf::leggi(scrivi(*db, v, b));
            QStringList testi;
            for (const OdDbText* t : tutte<OdDbText>(*letto))
                testi << toQString(t->textString());
            QVERIFY2(testi.contains(QStringLiteral("S 2 0")), qPrintable(testi.join('|')));
            if (v == 0) {
                QVERIFY2(testi.contains(QStringLiteral("C:\\dati\\{x}")), qPrintable(testi.join('|')));
                QVERIFY2(testi.contains(QStringLiteral("Ω riga")), qPrintable(testi.join('|')));
            } else {
                const auto multi = tutte<OdDbMText>(*letto);
                QCOMPARE(multi.size(), size_t(1));
                QCOMPARE(toQString(multi[0]->contents()), QStringLiteral("C:\\\\dati\\\\\\{x\\}\\PΩ riga"));
            }
        }
}

void TestEsportaDxf::testoRuotato()
{
    Modello m;
    const double diritto = tutte<OdDbMText>(*m.riempi())[0]->textHeight();
    QVERIFY(diritto > 0.0);
    // 30 degrees clockwise on screen, twice the size.
    m.testo->setTransform(QTransform().rotate(30).scale(2, 2));
    const auto db = m.riempi();
    const OdDbMText* t = tutte<OdDbMText>(*db)[0];
    QVERIFY(std::fabs(t->rotation() + M_PI / 6) < 1e-12);
    QVERIFY(std::fabs(t->textHeight() - 2 * diritto) < 1e-9);
}

// The angle a file holds is in degrees, in R12 texts as in multi-line
// texts: a slip to radians reads back unchanged through the program's own
// reader, so the groups themselves are checked.
void TestEsportaDxf::testoRuotatoNelFile()
{
    Modello m;
    m.testo->setTransform(QTransform().rotate(30).scale(2, 2));
    const auto db = m.riempi();

    const QByteArray r12 = scrivi(*db, 0, false);
    lascia(QStringLiteral("ruotato_r12.dxf"), r12);
    QHash<QString, Gruppi> testi;
    for (const Gruppi& e : entitaNelFile(r12, "TEXT"))
        testi.insert(QString::fromLatin1(gruppo(e, 1)->valore), e);
    QCOMPARE(testi.size(), 6);
    for (const char* riga : {"Solaio", "latero-cemento"}) {
        const Gruppi testo = testi.value(riga);
        const Gruppo* angolo = gruppo(testo, 50);
        QVERIFY2(angolo, riga);
        QVERIFY2(std::fabs(angolo->valore.toDouble() + 30.0) < 1e-9, angolo->valore.constData());
    }
    QVERIFY(!gruppo(testi.value(QStringLiteral("S1")), 50));  // names stay level
    // The second line lies under the first across the turned baseline.
    auto punto = [&](const char* riga) {
        const Gruppi& e = testi.value(riga);
        return QPointF(gruppo(e, 10)->valore.toDouble(), gruppo(e, 20)->valore.toDouble());
    };
    const QPointF passo = punto("latero-cemento") - punto("Solaio");
    const double a = -M_PI / 6;
    QVERIFY(std::fabs(passo.x() * std::cos(a) + passo.y() * std::sin(a)) < 1e-9);
    QVERIFY(passo.x() * std::sin(a) - passo.y() * std::cos(a) > 0.0);

    for (int v : {3, 5}) {
        const auto multi = entitaNelFile(scrivi(*db, v, false), "MTEXT");
        QCOMPARE(multi.size(), size_t(1));
        QVERIFY(std::fabs(gruppo(multi[0], 50)->valore.toDouble() + 30.0) < 1e-9);
    }
}

void TestEsportaDxf::testoRiletto_data()
{
    QTest::addColumn<int>("versione");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<double>("rotazione");
    for (int v : {0, 3, 7})
        for (int px : {12, 40})
            QTest::addRow("%s %d px", nomiVersioni[v], px) << v << px << 0.0;
    QTest::newRow("r2000 ruotato") << 3 << 40 << 30.0;
}

// A free text exported and imported again is the same text: its capitals
// as tall, its first line's baseline and left end where they were.
void TestEsportaDxf::testoRiletto()
{
    QFETCH(int, versione);
    QFETCH(int, pixel);
    QFETCH(double, rotazione);
    Modello m;
    m.testo->setPlainText(QStringLiteral("HHHH\nHH"));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixel);
    m.testo->setFont(f);
    m.testo->setTransform(QTransform().rotate(rotazione));
    const auto db = m.riempi();

    // The height written is a capital's of the font, as tall as the item
    // draws it.
    const QByteArray dati = scrivi(*db, versione, false);
    QPainterPath h;
    h.addText(0, 0, f, QStringLiteral("H"));
    bool trovato = false;
    for (const char* tipo : {"TEXT", "MTEXT"})
        for (const Gruppi& e : entitaNelFile(dati, tipo))
            if (gruppo(e, 1)->valore.trimmed().startsWith("HHHH")) {
                trovato = true;
                const double scritta = gruppo(e, 40)->valore.toDouble();
                QVERIFY2(std::fabs(scritta - h.boundingRect().height()) < 1e-6, gruppo(e, 40)->valore);
            }
    QVERIFY(trovato);

    MainWindow w;
    Edificio e{w};
    e.piano(3.0);
    CatturaMessaggi messaggi(QMessageBox::Ok);  // the hatches are not drawn, and the box says so
    const auto letto = LetturaDxf::leggi(dati);
    DXFGraphicsItem* livello = costruisciDisegno(w, letto.get());
    QVERIFY(livello);
    // The builder moves the drawing by the frame's offset.
    QPointF spostamento;
    QGraphicsSimpleTextItem* riletto = nullptr;
    QGraphicsSimpleTextItem* seconda = nullptr;
    QList<QGraphicsItem*> coda = livello->childItems();
    while (!coda.isEmpty()) {
        QGraphicsItem* x = coda.takeFirst();
        coda += x->childItems();
        if (auto* r = qgraphicsitem_cast<QGraphicsRectItem*>(x))
            spostamento = r->pos();
        if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(x)) {
            if (t->text() == QLatin1String("HHHH"))
                riletto = t;
            else if (t->text() == QLatin1String("HH"))
                seconda = t;
        }
    }
    QVERIFY(riletto);
    QVERIFY(seconda);

    // The imported glyphs come from the drawing's own font, another than
    // the item's: their capitals match, their side bearings and widths
    // differ by a few hundredths of the height.
    const QRectF prima = sagoma(m.testo);
    const QRectF dopo = sagoma(riletto).translated(-spostamento);
    const double altezza = h.boundingRect().height();
    const QString confronto = QStringLiteral("prima %1,%2 %3x%4 dopo %5,%6 %7x%8")
                                  .arg(prima.x()).arg(prima.y()).arg(prima.width()).arg(prima.height())
                                  .arg(dopo.x()).arg(dopo.y()).arg(dopo.width()).arg(dopo.height());
    if (rotazione == 0.0) {
        QVERIFY2(std::fabs(dopo.height() - prima.height()) < 0.01 * altezza, qPrintable(confronto));
        QVERIFY2(std::fabs(dopo.bottom() - prima.bottom()) < 0.01 * altezza, qPrintable(confronto));
        QVERIFY2(std::fabs(dopo.left() - prima.left()) < 0.15 * altezza, qPrintable(confronto));
        // The second line as far below the first as the plan spaces them.
        const QTextDocument* d = m.testo->document();
        const auto linea = [d](const QTextBlock& b) {
            return d->documentLayout()->blockBoundingRect(b).top() + b.layout()->lineAt(0).y()
                   + b.layout()->lineAt(0).ascent();
        };
        const double interlinea = linea(d->begin().next()) - linea(d->begin());
        const double riletta = sagoma(seconda).bottom() - sagoma(riletto).bottom();
        QVERIFY2(std::fabs(riletta - interlinea) < 0.01 * altezza,
                 qPrintable(QStringLiteral("%1 invece di %2").arg(riletta).arg(interlinea)));
    } else {
        QVERIFY2(std::fabs(dopo.center().x() - prima.center().x()) < 0.2 * altezza, qPrintable(confronto));
        QVERIFY2(std::fabs(dopo.center().y() - prima.center().y()) < 0.2 * altezza, qPrintable(confronto));
        QVERIFY2(std::fabs(dopo.height() - prima.height()) < 0.2 * altezza, qPrintable(confronto));
    }
}

void TestEsportaDxf::testoLungoNelFile_data()
{
    QTest::addColumn<int>("versione");
    for (int v : {0, 3, 5, 7})
        QTest::addRow("%s", nomiVersioni[v]) << v;
}

// A text of more than 250 characters with a character outside the basic
// plane where a group would end: no group holds half of it.
void TestEsportaDxf::testoLungoNelFile()
{
    QFETCH(int, versione);
    const bool utf8 = versione >= 5;
    Modello m;
    const QString testo = QString(249, QLatin1Char('a')) + QString::fromUtf8("\U0001F3E0") + QString(300, QLatin1Char('b'));
    QVERIFY(testo.at(249).isHighSurrogate());
    m.testo->setPlainText(testo);
    const QByteArray dati = scrivi(*m.riempi(), versione, false);
    lascia(QStringLiteral("lungo_%1.dxf").arg(nomiVersioni[versione]), dati);
    if (versione == 0) {
        // R12 texts hold at most 250 characters: the cut falls before the pair.
        const auto testi = entitaNelFile(dati, "TEXT");
        QString riga;
        for (const Gruppi& e : testi)
            if (gruppo(e, 1)->valore.startsWith("aaa"))
                riga = testoDi(gruppo(e, 1)->valore, false);
        QVERIFY(integro(riga));
        QCOMPARE(riga, QString(249, QLatin1Char('a')));
        return;
    }
    const auto multi = entitaNelFile(dati, "MTEXT");
    QCOMPARE(multi.size(), size_t(1));
    QString insieme;
    int pezzi = 0;
    for (const Gruppo& g : multi[0]) {
        if (g.codice != 3 && g.codice != 1)
            continue;
        const QString pezzo = testoDi(g.valore, utf8);
        QVERIFY2(integro(pezzo), qPrintable(QStringLiteral("gruppo %1 guasto: %2").arg(g.codice).arg(QString::fromLatin1(g.valore.left(20)))));
        QVERIFY(pezzo.size() <= 250);
        insieme += pezzo;
        ++pezzi;
    }
    QCOMPARE(pezzi, 3);
    QCOMPARE(insieme, testo);
}

// Unnamed elements write no text, in the drawing nor in any file.
void TestEsportaDxf::nomiVuoti()
{
    Modello m;
    m.e.settoDi(0, 1)->nome.clear();
    m.e.ultimoCarico()->nome = QStringLiteral("  ");
    m.e.ultimaFondazione()->nome.clear();
    const auto db = m.riempi();
    QStringList nomi;
    for (const OdDbText* t : tutte<OdDbText>(*db))
        nomi << toQString(t->textString());
    QCOMPARE(nomi, QStringList({"S1"}));
    for (int v : {0, 3, 5}) {
        const QByteArray dati = scrivi(*db, v, false);
        lascia(QStringLiteral("senza_nomi_%1.dxf").arg(nomiVersioni[v]), dati);
        const auto testi = entitaNelFile(dati, "TEXT");
        QCOMPARE(testi.size(), size_t(v == 0 ? 3 : 1));  // R12 also writes the free text's two lines
        for (const Gruppi& e : testi)
            QVERIFY(!gruppo(e, 1)->valore.trimmed().isEmpty());
    }
}

void TestEsportaDxf::tratteggiLetti_data()
{
    QTest::addColumn<QByteArray>("anelli");
    QTest::addColumn<QString>("punti");  // empty: the hatch is left out and counted
    QTest::newRow("nessun anello") << QByteArray() << "-";
    QTest::newRow("polilinea con curvature")
        << QByteArray("91\n1\n92\n3\n72\n1\n73\n1\n93\n3\n10\n0\n20\n0\n42\n0.5\n10\n4\n20\n0\n10\n4\n20\n3\n97\n0\n")
        << "0.000,0.000 4.000,0.000 4.000,3.000";
    QTest::newRow("lati")
        << QByteArray("91\n1\n92\n1\n93\n2\n72\n1\n10\n0\n20\n0\n11\n5\n21\n0\n72\n1\n10\n5\n20\n0\n11\n0\n21\n0\n97\n0\n")
        << "0.000,0.000 5.000,0.000";
    QTest::newRow("vertici oltre il file") << QByteArray("91\n1\n92\n2\n93\n1000000\n10\n0\n20\n0\n") << QString();
    QTest::newRow("anelli oltre il file") << QByteArray("91\n99999\n92\n2\n93\n0\n") << QString();
    QTest::newRow("sorgenti oltre il file") << QByteArray("91\n1\n92\n2\n93\n0\n97\n50\n") << QString();
}

void TestEsportaDxf::tratteggiLetti()
{
    QFETCH(QByteArray, anelli);
    QFETCH(QString, punti);
    const QByteArray dati = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                            "0\nHATCH\n8\n0\n100\nAcDbHatch\n2\nANSI31\n70\n0\n71\n1\n"
                            + anelli + "75\n0\n76\n1\n52\n45\n41\n2.5\n78\n1\n53\n45\n43\n0\n44\n0\n45\n1\n46\n1\n79\n0\n"
                            "0\nENDSEC\n0\nEOF\n";
    const std::unique_ptr<OdDbDatabase> db = LetturaDxf::leggi(dati);
    const auto h = tutte<OdDbHatch>(*db);
    if (punti.isEmpty()) {
        QVERIFY(h.empty());
        QCOMPARE(db->m_vociScartate, 1);
        return;
    }
    QCOMPARE(h.size(), size_t(1));
    QCOMPARE(toQString(h[0]->patternName()), QStringLiteral("ANSI31"));
    QCOMPARE(h[0]->patternScale(), 2.5);
    QVERIFY(std::fabs(h[0]->patternAngle() - M_PI / 4) < 1e-12);
    QVERIFY(h[0]->associative());
    if (punti == QLatin1String("-")) {
        QCOMPARE(h[0]->numLoops(), 0);
        return;
    }
    QCOMPARE(h[0]->numLoops(), 1);
    QCOMPARE(::punti(h[0]->m_anelli[0]), punti);
}

void TestEsportaDxf::commentoEAnteprima_data()
{
    fileDiRiferimento_data();
}

// Every export names the program in a comment at its head, and from R2000
// carries a preview that an image reader decodes to the picture drawn.
void TestEsportaDxf::commentoEAnteprima()
{
    QFETCH(int, versione);
    QFETCH(bool, binario);
    Modello m;
    const auto db = m.riempi();
    const QByteArray dati = scrivi(*db, versione, binario);
    const QByteArray commento("File was created by Pilastrix");
    if (!binario) {
        const Gruppi g = gruppi(dati);
        QCOMPARE(g.front().codice, 999);
        QCOMPARE(g.front().valore, commento);
    } else {
        // Group 999 after the sentinel: one byte 255 and two bytes in R12,
        // two bytes from R2000.
        const QByteArray codice = versione == 0 ? QByteArray("\xff\xe7\x03", 3) : QByteArray("\xe7\x03", 2);
        QCOMPARE(dati.mid(22, codice.size() + commento.size() + 1), codice + commento + QByteArray(1, '\0'));
    }
    const Anteprima a = anteprimaDi(dati, binario);
    if (versione == 0) {
        QVERIFY(!dati.contains("THUMBNAILIMAGE"));
        QCOMPARE(a.dichiarati, -1);
        return;
    }
    QCOMPARE(a.dati, AnteprimaDxf::anteprima(*db));
    QCOMPARE(a.dichiarati, qint64(a.dati.size()));
    QVERIFY(a.pezzi > 1);
    QCOMPARE(a.pezzoMassimo, binario ? 127 : 254);
    const QImage letta = decodifica(a.dati);
    QVERIFY(!letta.isNull());
    QCOMPARE(letta.size(), QSize(AnteprimaDxf::larghezza, AnteprimaDxf::altezza));
    QCOMPARE(letta.convertToFormat(QImage::Format_RGB32),
             AnteprimaDxf::disegna(*db).convertToFormat(QImage::Format_RGB32));
}

// The preview shows the plan: the dashed grid in a light tint, the strip,
// the walls and the load polygon in their colours, hatched areas tinted; entities of a
// layer that is off are left out, and an empty drawing gives a white picture.
void TestEsportaDxf::anteprimaMostraLaPianta()
{
    Modello m;
    auto db = m.riempi();
    const QSet<QRgb> colori = coloriDi(AnteprimaDxf::disegna(*db));
    for (const QRgb c : {qRgb(255, 255, 255), qRgb(241, 191, 191), qRgb(0, 0, 0), qRgb(0, 0, 200), qRgb(0, 200, 0),
                         qRgb(127, 127, 227), qRgb(127, 227, 127)})
        QVERIFY2(colori.contains(c), qPrintable(QString::number(c, 16)));

    // The floor's layer off: no wall or load polygon in the picture.
    for (const OdDbObjectId& id : OdDbSymbolTable::cast(db->getLayerTableId().openObject())->record()) {
        auto* l = OdDbLayerTableRecord::cast(id.openObject());
        if (toQString(l->getName()) == QLatin1String("Piano terra"))
            const_cast<OdDbLayerTableRecord*>(l)->m_spento = true;
    }
    const QSet<QRgb> senzaPiano = coloriDi(AnteprimaDxf::disegna(*db));
    QVERIFY(!senzaPiano.contains(qRgb(0, 0, 200)));
    QVERIFY(!senzaPiano.contains(qRgb(0, 200, 0)));
    QVERIFY(senzaPiano.contains(qRgb(241, 191, 191)));

    const auto vuoto = OdDbDatabase::nuovo();
    const QImage bianca = decodifica(AnteprimaDxf::anteprima(*vuoto));
    QCOMPARE(bianca.size(), QSize(AnteprimaDxf::larghezza, AnteprimaDxf::altezza));
    QCOMPARE(coloriDi(bianca), QSet<QRgb>({qRgb(255, 255, 255)}));
}

// The program's reader takes an export whole, with its head comment and
// its preview, as a text and as a binary file.
void TestEsportaDxf::rileggeCommento()
{
    Modello m;
    const auto db = m.riempi();
    for (int v : {0, 6})
        for (bool b : {false, true}) {
            std::unique_ptr<OdDbDatabase> letto;
            try {
                letto = LetturaDxf::leggi(scrivi(*db, v, b));
            } catch (const OdError& e) {
                QFAIL(qPrintable(QStringLiteral("%1%2: %3").arg(nomiVersioni[v], b ? " binario" : "", e.description())));
            }
            // R12 outlines come back as old-style polylines, a kind of polyline.
            size_t polilinee = 0;
            for (const OdDbObjectId& id : modelSpace(*letto)->entita())
                if (OdDbPolyline::cast(id.openObject()))
                    ++polilinee;
            QCOMPARE(polilinee, size_t(4));
            QCOMPARE(tutte<OdDbHatch>(*letto).size(), size_t(v == 0 ? 0 : 3));
        }
    // The file the command writes.
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("modello.dxf"));
    QCOMPARE(EsportazioneDxf::esporta(&m.w, 2, 6, percorso), QString());
    try {
        const auto letto = LetturaDxf::leggiFile(percorso);
        QCOMPARE(letto->originalFileType(), 2);
        QCOMPARE(letto->originalFileVersion(), OdDb::kDHL_1024);
        QCOMPARE(tutte<OdDbHatch>(*letto).size(), size_t(3));
    } catch (const OdError& e) {
        QFAIL(qPrintable(e.description()));
    }
}

void TestEsportaDxf::comandoEsporta()
{
    Modello m;
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("modello.dxf"));
    {
        QFile vecchio(percorso);
        QVERIFY(vecchio.open(QIODevice::WriteOnly));
        vecchio.write(QByteArray(100000, 'x'));
    }
    const int passi = m.w.undoStack->count();
    const bool daRicalcolare = m.w.daRicalcolare;
    m.w.daRicalcolare = !daRicalcolare;

    // The options dialog opens on "Dxf" with "Dwg" not selectable; choose
    // "Dxb" and "ACAD2010".
    int tipoIniziale = -1;
    bool dwgAbilitato = true;
    CatturaDialoghi dialoghi([&](QDialog& d) {
        auto* tipo = d.findChild<QComboBox*>(QStringLiteral("comboBox_Tipo"));
        tipoIniziale = tipo->currentIndex();
        dwgAbilitato = qobject_cast<QStandardItemModel*>(tipo->model())->item(0)->isEnabled();
        tipo->setCurrentIndex(2);
        d.findChild<QComboBox*>(QStringLiteral("comboBox_Versione"))->setCurrentIndex(6);
        return int(QDialog::Accepted);
    });
    // The name is typed without an extension: the file gets ".dxf" and
    // replaces the earlier one of that name.
    CatturaDialoghiFile file({dir.filePath(QStringLiteral("modello"))});
    CatturaMessaggi messaggi;
    m.w.ui->actionDWG_DXF_2->trigger();
    QCOMPARE(tipoIniziale, 1);
    QVERIFY(!dwgAbilitato);
    QCOMPARE(file.quante(), 1);
    QCOMPARE(file.richieste()[0].titolo, QStringLiteral("Salva documento DXF binario"));
    QCOMPARE(file.richieste()[0].filtro, QStringLiteral("Salva documento DXF binario (*.dxf)"));
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("modello"))));
    {
        // The earlier file is replaced by a binary R2010 drawing (read back
        // by rileggeCommento).
        QFile scritto(percorso);
        QVERIFY(scritto.open(QIODevice::ReadOnly));
        const QByteArray dati = scritto.readAll();
        QVERIFY(dati.startsWith(QByteArray("AutoCAD Binary DXF\r\n\x1a", 22)));
        QVERIFY(dati.contains("AC1024"));
        QVERIFY(!dati.contains("xxxx"));
    }
    // Only read: no undo step, the recalculation flag as it was.
    QCOMPARE(m.w.undoStack->count(), passi);
    QCOMPARE(bool(m.w.daRicalcolare), !daRicalcolare);

    // Cancelling the options asks for no file.
    dialoghi.rispondi(CatturaDialoghi::annulla);
    m.w.ui->actionDWG_DXF_2->trigger();
    QCOMPARE(file.quante(), 1);
}

void TestEsportaDxf::nomiDelFile_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("filtro");
    QTest::newRow("Dxf") << 1 << "Salva documento DXF" << "Salva documento DXF (*.dxf)";
    QTest::newRow("Dxb") << 2 << "Salva documento DXF binario" << "Salva documento DXF binario (*.dxf)";
}

// The save dialog names what is written, and both kinds of DXF propose
// ".dxf": the binary one is read back from the same filter.
void TestEsportaDxf::nomiDelFile()
{
    QFETCH(int, tipo);
    QFETCH(QString, titolo);
    QFETCH(QString, filtro);
    Modello m;
    CatturaDialoghi dialoghi([&](QDialog& d) {
        d.findChild<QComboBox*>(QStringLiteral("comboBox_Tipo"))->setCurrentIndex(tipo);
        return int(QDialog::Accepted);
    });
    CatturaDialoghiFile file;  // cancelled: nothing is written
    m.w.ui->actionDWG_DXF_2->trigger();
    QCOMPARE(file.quante(), 1);
    QCOMPARE(file.richieste()[0].titolo, titolo);
    QCOMPARE(file.richieste()[0].filtro, filtro);
    QCOMPARE(file.richieste()[0].cartella, QDir::homePath());
    QCOMPARE(EsportazioneDxf::titolo(tipo), titolo);
}

void TestEsportaDxf::estensione_data()
{
    QTest::addColumn<QString>("scelto");
    QTest::addColumn<QString>("scritto");
    QTest::newRow("senza estensione") << "/tmp/m_r12" << "/tmp/m_r12.dxf";
    QTest::newRow("con .dxf") << "/tmp/m.dxf" << "/tmp/m.dxf";
    QTest::newRow("maiuscola") << "/tmp/m.DXF" << "/tmp/m.DXF";
    QTest::newRow("altra estensione") << "/tmp/m.dxb" << "/tmp/m.dxb";
    QTest::newRow("punto nella cartella") << "/tmp/a.b/m" << "/tmp/a.b/m.dxf";
    QTest::newRow("annullato") << "" << "";
}

void TestEsportaDxf::estensione()
{
    QFETCH(QString, scelto);
    QFETCH(QString, scritto);
    QCOMPARE(EsportazioneDxf::conEstensione(scelto), scritto);
}

void TestEsportaDxf::erroriDelComando()
{
    Modello m;
    QTemporaryDir dir;
    // A DWG is refused, and nothing is written.
    const QString dwg = dir.filePath(QStringLiteral("x.dwg"));
    QVERIFY(!EsportazioneDxf::esporta(&m.w, 0, 0, dwg).isEmpty());
    QVERIFY(!QFile::exists(dwg));
    QCOMPARE(EsportazioneDxf::filtro(5), QString());
    QCOMPARE(EsportazioneDxf::codiceVersione(-1), 31);
    QCOMPARE(EsportazioneDxf::codiceVersione(8), 31);

    // A place where no file can be made: a box, and an earlier file under a
    // folder that cannot be written stays as it was.
    CatturaDialoghi dialoghi(CatturaDialoghi::accetta);
    CatturaDialoghiFile file({dir.filePath(QStringLiteral("manca/x.dxf"))});
    CatturaMessaggi messaggi(QMessageBox::Ok);
    m.w.ui->actionDWG_DXF_2->trigger();
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY(messaggi.boxes()[0].testo.contains(QStringLiteral("manca")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("manca/x.dxf"))));
}

PILASTRIX_TEST_MAIN(TestEsportaDxf)
#include "tst_esportadxf.moc"
