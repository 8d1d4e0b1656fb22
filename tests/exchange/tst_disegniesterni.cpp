#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QPen>
#include <QBrush>
#include <functional>
#include <QTemporaryDir>

#include <cmath>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "exchange/dbdumper.h"
#include "exchange/exprotocolextension.h"
#include "exchange/interpolazionespline.h"
#include "exchange/letturadxf.h"
#include "exchange/oddbentity.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "lineedisegno.h"
#include "model/lineeimportate.h"
#include "model/tipoelemento.h"
#include "testmain.h"

// Drawings written by another program (ezdxf, through
// tests/generafixturedxf.py): each is imported and its items are checked
// against the positions ezdxf itself reads from it (the .attesi beside it).
class TestDisegniEsterni : public QObject
{
    Q_OBJECT

private slots:
    void ellisseIntera();
    void coordinateDelPiano();
    void curvaturaComeArco();
    void splineDaiPuntiDiPassaggio();
    void collocazioneInserti();
    void quoteEMatrici();
    void testoMultiplo();
    void salvaERiapri();
};

namespace {

QString fixture(const QString& nome)
{
    return QFINDTESTDATA("../data/importazione/" + nome);
}

// "chiave x y ..." per line.
QHash<QString, QVector<double>> attesi(const QString& nome)
{
    QFile f(fixture(nome + ".attesi"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("valori attesi mancanti: %s", qPrintable(nome));
    QHash<QString, QVector<double>> r;
    for (const QByteArray& riga : f.readAll().split('\n')) {
        const QList<QByteArray> parti = riga.split(' ');
        if (parti.size() < 2)
            continue;
        QVector<double> v;
        for (int i = 1; i < parti.size(); ++i)
            v << parti[i].toDouble();
        r.insert(QString::fromLatin1(parti[0]), v);
    }
    return r;
}

QPointF xy(const QVector<double>& v, int da = 0)
{
    return QPointF(v.value(da), v.value(da + 1));
}

CustomGraphicFloor* radice(DXFGraphicsItem* l)
{
    for (QGraphicsItem* f : l->childItems())
        if (auto* g = dynamic_cast<CustomGraphicFloor*>(f))
            return g;
    return nullptr;
}

// Imports the fixture in drawing units (factor 1) and gives the root group.
CustomGraphicFloor* importa(MainWindow& w, const QString& nome)
{
    const auto db = LetturaDxf::leggiFile(fixture(nome + ".dxf"));
    ExProtocolExtension registro;
    registro.initialize();
    {
        DbDumper d(w.scene, w.piani.at(w.pianoCorrente - 1), w.statusBar(), nullptr, nome, 1.0,
                   OdString("*Model_Space"));
        d.dump(db.get(), 0);
    }
    registro.uninitialize();
    DXFGraphicsItem* l = nullptr;
    for (QGraphicsItem* f : w.piani.at(w.pianoCorrente - 1)->childItems())
        if (auto* d = dynamic_cast<DXFGraphicsItem*>(f))
            l = d;
    return l ? radice(l) : nullptr;
}

template <class T>
QList<T*> tutti(QGraphicsItem* g)
{
    QList<T*> r;
    for (QGraphicsItem* f : g->childItems()) {
        if (auto* x = qgraphicsitem_cast<T*>(f))
            r << x;
        r << tutti<T>(f);
    }
    return r;
}

// The frame of the drawing's extents: its items stand shifted to the
// extents' corner, the frame with them, so in its coordinates they are where
// the drawing put them (y down).
QGraphicsItem* disegno(QGraphicsItem* r)
{
    for (QGraphicsItem* f : r->parentItem()->childItems())
        if (qgraphicsitem_cast<QGraphicsRectItem*>(f))
            return f;
    return r;
}

// A drawing point as the drawing's frame holds it (y down).
QPointF suRadice(QPointF p)
{
    return QPointF(p.x(), -p.y());
}

bool vicini(QPointF a, QPointF b, double tolleranza = 1e-6)
{
    return QLineF(a, b).length() < tolleranza;
}

QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
}

// Left end of the baseline and its direction (drawing, y up) of a text item.
QPointF baseTesto(QGraphicsItem* r, QGraphicsSimpleTextItem* t, QPointF* direzione = nullptr)
{
    const QFontMetricsF m(t->font());
    const QPointF a = disegno(r)->mapFromItem(t, QPointF(0, m.ascent()));
    const QPointF b = disegno(r)->mapFromItem(t, QPointF(100, m.ascent()));
    if (direzione) {
        const QPointF d = b - a;
        const double l = std::hypot(d.x(), d.y());
        *direzione = QPointF(d.x() / l, -d.y() / l);
    }
    return a;
}

// The lines each multi-line text of a fixture wraps to ("mK<tab>line").
QVector<QStringList> righeAttese(const QString& nome)
{
    QFile f(fixture(nome + ".righe"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("righe attese mancanti: %s", qPrintable(nome));
    QVector<QStringList> r;
    for (const QString& riga : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int k = riga.section(QLatin1Char('\t'), 0, 0).mid(1).toInt();
        if (k >= r.size())
            r.resize(k + 1);
        r[k] << riga.section(QLatin1Char('\t'), 1);
    }
    return r;
}

QPointF unitario(QPointF d)
{
    const double l = std::hypot(d.x(), d.y());
    return l > 0.0 ? d / l : d;
}

// Every drawn item of the layer, in tree order, as text of its geometry
// mapped to the root: what must survive a save and a reopening.
QStringList impronta(QGraphicsItem* r)
{
    QStringList v;
    std::function<void(QGraphicsItem*)> visita = [&](QGraphicsItem* g) {
        for (QGraphicsItem* f : g->childItems()) {
            const QTransform m = f->itemTransform(r);
            auto punto = [&](QPointF p) { return testo(m.map(p)); };
            if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(f))
                v << "linea " + punto(l->line().p1()) + punto(l->line().p2()) + l->pen().color().name();
            else if (eDiTipo(f, TipoElemento::LineeImportate))
                for (const QLineF& l : static_cast<LineeImportate*>(f)->linee())
                    v << "linea " + punto(l.p1()) + punto(l.p2())
                             + static_cast<LineeImportate*>(f)->pen().color().name();
            else if (auto* p = qgraphicsitem_cast<QGraphicsPathItem*>(f))
                v << QStringLiteral("percorso %1 ").arg(p->path().elementCount()) + punto(p->path().pointAtPercent(0))
                         + punto(p->path().pointAtPercent(1)) + p->pen().color().name();
            else if (auto* e = qgraphicsitem_cast<QGraphicsEllipseItem*>(f))
                v << "ellisse " + punto(e->rect().topLeft()) + punto(e->rect().bottomRight());
            else if (auto* t = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(f))
                v << "testo " + t->text() + punto(QPointF(0, 0)) + punto(QPointF(100, 100)) + t->brush().color().name()
                         + t->font().toString();
            if (dynamic_cast<CustomGraphicFloor*>(f))
                visita(f);
        }
    };
    visita(r);
    return v;
}

}  // namespace

void TestDisegniEsterni::ellisseIntera()
{
    // The end parameter 6.28318530718 is 2π as the writer rounded it.
    MainWindow w;
    CatturaMessaggi messaggi;
    CustomGraphicFloor* r = importa(w, QStringLiteral("ellisse_intera"));
    const auto a = attesi(QStringLiteral("ellisse_intera"));
    const auto p = tutti<QGraphicsPathItem>(r);
    QCOMPARE(p.size(), 1);
    const QPainterPath percorso = p.first()->path();
    QCOMPARE(percorso.elementCount(), 121);
    QVERIFY(vicini(percorso.elementAt(0), percorso.elementAt(120), 1e-9));
    QVERIFY2(vicini(percorso.elementAt(30), suRadice(xy(a["quarto"])), 1e-9), qPrintable(testo(percorso.elementAt(30))));
    QCOMPARE(messaggi.quanti(), 0);
}

void TestDisegniEsterni::coordinateDelPiano()
{
    // Normal (0, 0, -1): the insert, the text, the circle and the
    // multi-line text land where ezdxf puts them in world coordinates.
    MainWindow w;
    CustomGraphicFloor* r = importa(w, QStringLiteral("estrusione_negativa"));
    const auto a = attesi(QStringLiteral("estrusione_negativa"));
    const auto linee = lineeDisegno(r);
    QCOMPARE(linee.size(), 1);
    const QPointF p1 = disegno(r)->mapFromItem(linee[0].item, linee[0].linea.p1());
    const QPointF p2 = disegno(r)->mapFromItem(linee[0].item, linee[0].linea.p2());
    QVERIFY2(vicini(p1, suRadice(xy(a["inserto_inizio"]))), qPrintable(testo(p1)));
    QVERIFY2(vicini(p2, suRadice(xy(a["inserto_fine"]))), qPrintable(testo(p2)));
    const auto cerchi = tutti<QGraphicsEllipseItem>(r);
    QCOMPARE(cerchi.size(), 1);
    QVERIFY(vicini(disegno(r)->mapFromItem(cerchi[0], cerchi[0]->rect().center()), suRadice(xy(a["cerchio"]))));
    const auto testi = tutti<QGraphicsSimpleTextItem>(r);
    QCOMPARE(testi.size(), 2);
    QPointF direzione;
    const QPointF base = baseTesto(r, testi[0], &direzione);
    QVERIFY2(vicini(base, suRadice(xy(a["testo"]))), qPrintable(testo(base)));
    QVERIFY2(vicini(direzione, xy(a["testo_direzione"])), qPrintable(testo(direzione)));
    // The first line's baseline lies one text height (2.5) below the
    // multi-line text's insertion point.
    const QPointF baseM = baseTesto(r, testi[1], &direzione);
    QVERIFY2(qAbs(QLineF(baseM, suRadice(xy(a["mtesto"]))).length() - 2.5) < 1e-9, qPrintable(testo(baseM)));
    QVERIFY2(vicini(direzione, xy(a["mtesto_direzione"])), qPrintable(testo(direzione)));
}

void TestDisegniEsterni::curvaturaComeArco()
{
    // Bulge 1 from (0, 0) to (40, 0): the half circle of radius 20, drawn
    // every 3 degrees as the ellipses are.
    MainWindow w;
    CustomGraphicFloor* r = importa(w, QStringLiteral("curvatura"));
    const auto a = attesi(QStringLiteral("curvatura"));
    const auto p = tutti<QGraphicsPathItem>(r);
    QCOMPARE(p.size(), 1);
    const QPainterPath percorso = p.first()->path();
    QCOMPARE(percorso.elementCount(), 61);
    const QPointF centro = suRadice(xy(a["centro"]));
    for (int i = 0; i < percorso.elementCount(); ++i)
        QVERIFY(qAbs(QLineF(centro, percorso.elementAt(i)).length() - a["raggio"][0]) < 1e-9);
    QVERIFY2(vicini(percorso.elementAt(30), suRadice(xy(a["medio"])), 1e-9), qPrintable(testo(percorso.elementAt(30))));
}

void TestDisegniEsterni::splineDaiPuntiDiPassaggio()
{
    // Fit points only, with and without end tangents: the control points
    // and the curve are ezdxf's (global interpolation, chord parameters).
    const auto db = LetturaDxf::leggiFile(fixture(QStringLiteral("spline_passaggio.dxf")));
    const auto a = attesi(QStringLiteral("spline_passaggio"));
    auto* t = OdDbSymbolTable::cast(db->getBlockTableId().openObject());
    auto* modello = OdDbBlockTableRecord::cast(t->getAt(OdString("*Model_Space")).openObject());
    QCOMPARE(int(modello->entita().size()), 2);
    for (int s = 0; s < 2; ++s) {
        auto* spline = OdDbSpline::cast(modello->entita().at(size_t(s)).openObject());
        QVERIFY(spline);
        int grado = 0;
        std::vector<OdGePoint3d> controllo;
        std::vector<double> nodi, pesi;
        spline->getNurbsData(grado, controllo, nodi, pesi);
        QCOMPARE(grado, 3);
        for (size_t k = 0;; ++k) {
            const QString chiave = QStringLiteral("s%1_controllo%2").arg(s).arg(k);
            if (!a.contains(chiave)) {
                QCOMPARE(controllo.size(), k);
                break;
            }
            QVERIFY(k < controllo.size());
            QVERIFY2(vicini(QPointF(controllo[k].x, controllo[k].y), xy(a[chiave]), 1e-9), qPrintable(chiave));
        }
        for (int k = 0; k < 4; ++k) {
            OdGePoint3d q;
            QCOMPARE(spline->getPointAtParam(a[QStringLiteral("s%1_parametro%2").arg(s).arg(k)][0], q), eOk);
            QVERIFY(vicini(QPointF(q.x, q.y), xy(a[QStringLiteral("s%1_punto%2").arg(s).arg(k)]), 1e-9));
        }
    }
    // Two points make the straight segment; one point or one place none.
    int grado = 0;
    std::vector<OdGePoint3d> controllo;
    std::vector<double> nodi;
    QVERIFY(InterpolazioneSpline::daPuntiDiPassaggio({{0, 0, 0}, {3, 4, 0}}, nullptr, nullptr, grado, controllo, nodi));
    QCOMPARE(grado, 1);
    QCOMPARE(int(controllo.size()), 2);
    QVERIFY(!InterpolazioneSpline::daPuntiDiPassaggio({{1, 1, 0}, {1, 1, 0}}, nullptr, nullptr, grado, controllo, nodi));
}

void TestDisegniEsterni::collocazioneInserti()
{
    // Scales 2 and -3, then -1.5 and 0.5 (mirrored), turned by 30 and -45
    // degrees, the block's base point at (5, 5), with a nested insert.
    MainWindow w;
    CustomGraphicFloor* r = importa(w, QStringLiteral("inserti"));
    const auto a = attesi(QStringLiteral("inserti"));
    const auto linee = lineeDisegno(r);
    QCOMPARE(linee.size(), 6);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k) {
            const LineaDisegno& l = linee[i * 3 + k];
            const QVector<double> v = a[QStringLiteral("i%1_linea%2").arg(i).arg(k)];
            const QPointF p1 = disegno(r)->mapFromItem(l.item, l.linea.p1());
            const QPointF p2 = disegno(r)->mapFromItem(l.item, l.linea.p2());
            QVERIFY2(vicini(p1, suRadice(xy(v, 0))) && vicini(p2, suRadice(xy(v, 3))),
                     qPrintable(QStringLiteral("%1 %2: %3 %4").arg(i).arg(k).arg(testo(p1), testo(p2))));
        }
}

void TestDisegniEsterni::quoteEMatrici()
{
    // A dimension draws its own block; an array insert one copy per row and
    // column; points, hatches and 3D faces are named in the closing box.
    MainWindow w;
    CatturaMessaggi messaggi;
    CustomGraphicFloor* r = importa(w, QStringLiteral("quote_matrici"));
    const auto a = attesi(QStringLiteral("quote_matrici"));
    QStringList chiavi;
    for (int k = 0; k < 4; ++k)
        chiavi << QStringLiteral("quota_linea%1").arg(k);
    for (int k = 0; k < 6; ++k)
        chiavi << QStringLiteral("matrice_linea%1").arg(k);
    const auto linee = lineeDisegno(r);
    QCOMPARE(linee.size(), chiavi.size());
    for (int i = 0; i < linee.size(); ++i) {
        const QVector<double> v = a[chiavi[i]];
        const QPointF p1 = disegno(r)->mapFromItem(linee[i].item, linee[i].linea.p1());
        const QPointF p2 = disegno(r)->mapFromItem(linee[i].item, linee[i].linea.p2());
        QVERIFY2(vicini(p1, suRadice(xy(v, 0))) && vicini(p2, suRadice(xy(v, 3))),
                 qPrintable(chiavi[i] + ": " + testo(p1) + testo(p2)));
    }
    QCOMPARE(messaggi.quanti(), 1);
    const QString avviso = messaggi.boxes().first().informativo;
    QVERIFY2(avviso.startsWith(QStringLiteral("Non disegnati: ")) && avviso.contains(QStringLiteral("1 tratteggio"))
                 && avviso.contains(QStringLiteral("1 faccia 3D")) && avviso.contains(QStringLiteral(" punti")),
             qPrintable(avviso));
    QVERIFY(!avviso.contains(QStringLiteral("quot")));
}

void TestDisegniEsterni::testoMultiplo()
{
    // Multi-line texts wrapped at their reference width (the paragraph
    // breaks kept, a word longer than the width alone on its line), under
    // the top, middle and bottom attachments, with a spacing factor, width
    // and height codes, in its style's typeface, in a plane seen from below
    // and in a mirrored insert.
    // Each line's baseline has its anchor (left end, middle or right end by
    // the attachment) where the format puts it, its glyphs run along the
    // text's axis and stand up its own up, and it is no wider than the
    // reference width unless it is a single word.
    MainWindow w;
    CatturaMessaggi messaggi;
    CustomGraphicFloor* r = importa(w, QStringLiteral("testo_multiplo"));
    const auto a = attesi(QStringLiteral("testo_multiplo"));
    const QVector<QStringList> righe = righeAttese(QStringLiteral("testo_multiplo"));
    QCOMPARE(righe.size(), 10);
    const auto testi = tutti<QGraphicsSimpleTextItem>(r);
    QGraphicsItem* d = disegno(r);
    int t = 0;
    for (int k = 0; k < righe.size(); ++k) {
        const QString m = QStringLiteral("m%1_").arg(k);
        const int orizzontale = (int(a[m + "attacco"].value(0)) - 1) % 3;
        const double larghezza = a[m + "larghezza"].value(0);
        const QPointF asse = xy(a[m + "asse"]), su = xy(a[m + "su"]);
        const QString famiglia = a[m + "serif"].value(0) != 0.0 ? QStringLiteral("DejaVu Serif") : QString();
        for (int i = 0; i < righe[k].size(); ++i) {
            const QString attesa = righe[k][i];
            const QString dove = QStringLiteral("%1riga%2").arg(m).arg(i);
            QString letta;
            QPointF inizio, fine;
            double misurata = 0.0;
            while (letta.size() < attesa.size() && t < testi.size()) {
                QGraphicsSimpleTextItem* x = testi[t++];
                if (!famiglia.isEmpty())
                    QCOMPARE(x->font().family(), famiglia);
                const QFontMetricsF metriche(x->font());
                const double base = metriche.ascent();
                const QPointF p0 = d->mapFromItem(x, QPointF(0, base));
                const QPointF p1 = d->mapFromItem(x, QPointF(metriche.horizontalAdvance(x->text()), base));
                const QPointF sopra = d->mapFromItem(x, QPointF(0, 0)) - p0;
                QVERIFY2(vicini(unitario(QPointF(sopra.x(), -sopra.y())), su, 1e-9), qPrintable(dove));
                QVERIFY2(vicini(unitario(QPointF(p1.x() - p0.x(), p0.y() - p1.y())), asse, 1e-9), qPrintable(dove));
                if (letta.isEmpty())
                    inizio = p0;
                else
                    QVERIFY2(vicini(p0, fine, 1e-6), qPrintable(dove));
                fine = p1;
                misurata += QLineF(p0, p1).length();
                letta += x->text();
            }
            QCOMPARE(letta, attesa);
            const QPointF ancora = orizzontale == 0 ? inizio : orizzontale == 1 ? (inizio + fine) / 2.0 : fine;
            QVERIFY2(vicini(ancora, suRadice(xy(a[dove])), 1e-6), qPrintable(dove + ": " + testo(ancora)));
            QVERIFY2(misurata <= larghezza || !attesa.contains(QLatin1Char(' ')),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(dove).arg(misurata).arg(larghezza)));
        }
    }
    QCOMPARE(t, testi.size());
    QCOMPARE(messaggi.quanti(), 0);
}

void TestDisegniEsterni::salvaERiapri()
{
    // An underlay of every drawn kind, nested inserts included, saves and
    // reopens with the same items in the same places.
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("sottofondo.pltw"));
    QStringList prima;
    {
        MainWindow a;
        CatturaMessaggi messaggi;
        QStringList tutte;
        for (const char* nome :
             {"inserti", "estrusione_negativa", "curvatura", "spline_passaggio", "ellisse_intera", "quote_matrici",
              "testo_multiplo"})
            tutte << impronta(importa(a, QString::fromLatin1(nome)));
        prima = tutte;
        QVERIFY(CSerialize::saveGraphics(percorso, &a));
    }
    MainWindow b;
    CatturaMessaggi messaggi;
    QVERIFY(b.loadFile(percorso));
    QStringList dopo;
    for (QGraphicsItem* f : b.piani.at(b.pianoCorrente - 1)->childItems())
        if (auto* d = dynamic_cast<DXFGraphicsItem*>(f))
            dopo << impronta(radice(d));
    QVERIFY(prima.size() >= 24);
    QCOMPARE(dopo, prima);
}

PILASTRIX_TEST_MAIN(TestDisegniEsterni)
#include "tst_disegniesterni.moc"
