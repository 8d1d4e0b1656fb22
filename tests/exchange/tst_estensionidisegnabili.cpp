#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "costruzionedxf.h"
#include "edificio.h"
#include "editor/scene.h"
#include "exchange/dbdumper.h"
#include "exchange/letturadxf.h"
#include "exchange/oddbentity.h"
#include "model/corniceestensione.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "testmain.h"

// A drawing whose entities reach beyond what the plan can draw: each such
// entity is left out and counted in the import's one box, the rest of the
// drawing imports, within a second or two, and its frame paints quickly at
// any zoom.
class TestEstensioniDisegnabili : public QObject
{
    Q_OBJECT

private slots:
    void entitaOltreIlPiano_data();
    void entitaOltreIlPiano();
    void corniceDipintaInFretta_data();
    void corniceDipintaInFretta();
};

namespace {

// A benign line 100 long that every drawing holds, and what follows it.
QByteArray dxf(const QByteArray& entita, const QByteArray& blocchi = QByteArray())
{
    QByteArray r = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
                   "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\n0\n70\n0\n62\n7\n0\nENDTAB\n0\nENDSEC\n";
    if (!blocchi.isEmpty())
        r += "0\nSECTION\n2\nBLOCKS\n" + blocchi + "0\nENDSEC\n";
    return r + "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n100\n" + entita
           + "0\nENDSEC\n0\nEOF\n";
}

QByteArray blocco(const char* nome, const QByteArray& entita)
{
    return QByteArray("0\nBLOCK\n8\n0\n2\n") + nome + "\n70\n0\n10\n0\n20\n0\n" + entita + "0\nENDBLK\n8\n0\n";
}

const QByteArray lineaCorta = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n";

QGraphicsRectItem* cornice(DXFGraphicsItem* l)
{
    for (QGraphicsItem* f : l->childItems())
        if (auto* r = qgraphicsitem_cast<QGraphicsRectItem*>(f))
            return r;
    return nullptr;
}

void costruisci(MainWindow& w, const QByteArray& dati)
{
    const auto db = LetturaDxf::leggi(dati);
    costruisciDisegno(w, db.get());
}

// The invalid entries the box counts; 0 without the line.
int nonValide(const CatturaMessaggi& messaggi)
{
    static const QRegularExpression voce(QStringLiteral("Voci non valide tralasciate: (\\d+)\\."));
    int n = 0;
    for (const CatturaMessaggi::Box& b : messaggi.boxes()) {
        const auto m = voce.match(b.informativo);
        if (m.hasMatch())
            n += m.captured(1).toInt();
    }
    return n;
}

// Paints the scene's `sorgente` into an image of `lato` pixels a side.
qint64 dipingi(QGraphicsScene* scena, const QRectF& sorgente, int lato)
{
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::white);
    QElapsedTimer t;
    t.start();
    {
        QPainter p(&immagine);
        scena->render(&p, QRectF(0, 0, lato, lato), sorgente, Qt::IgnoreAspectRatio);
    }
    return t.elapsed();
}

}  // namespace

void TestEstensioniDisegnabili::entitaOltreIlPiano_data()
{
    QTest::addColumn<QByteArray>("entita");
    QTest::addColumn<QByteArray>("blocchi");
    QTest::addColumn<int>("tralasciate");

    const QByteArray nessuno;
    QTest::newRow("cerchio di raggio 1e11") << QByteArray("0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n1e11\n") << nessuno << 1;
    QTest::newRow("arco di raggio 1e11")
        << QByteArray("0\nARC\n8\n0\n10\n0\n20\n0\n40\n1e11\n50\n0\n51\n90\n") << nessuno << 1;
    QTest::newRow("ellisse di asse 1e11")
        << QByteArray("0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n1e11\n21\n0\n40\n0.5\n41\n0\n42\n6.283185307179586\n")
        << nessuno << 1;
    QTest::newRow("spline con un punto a 1e11")
        << QByteArray("0\nSPLINE\n8\n0\n71\n1\n72\n4\n73\n2\n40\n0\n40\n0\n40\n1\n40\n1\n10\n0\n20\n0\n10\n1e11\n20\n0\n")
        << nessuno << 1;
    QTest::newRow("testo alto 1e10") << QByteArray("0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n1e10\n1\nA\n") << nessuno << 1;
    QTest::newRow("testo largo 1e11")
        << QByteArray("0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n41\n1e11\n1\nA\n") << nessuno << 1;
    QTest::newRow("testo multiplo alto 1e10")
        << QByteArray("0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n1e10\n1\nA\n") << nessuno << 1;
    QTest::newRow("testo multiplo con altezze annidate")
        << QByteArray("0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n1\n{\\H99999x;{\\H99999x;{\\H99999x;A}}}\n") << nessuno
        << 1;
    QTest::newRow("testo multiplo con altezze e barre")
        << QByteArray("0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n1\nC:\\\\H\\H2x;A\\PB\n") << nessuno << 0;
    QTest::newRow("curvatura 1e6 su corda 1e11")
        << QByteArray("0\nLWPOLYLINE\n8\n0\n90\n2\n10\n0\n20\n0\n42\n1000000\n10\n100000000000\n20\n0\n")
        << nessuno << 1;
    const QByteArray b = blocco("B", lineaCorta);
    QTest::newRow("inserto in scala 1e11")
        << QByteArray("0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n41\n1e11\n42\n1e11\n") << b << 1;
    QTest::newRow("inserto in scala 1e-9")
        << QByteArray("0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n41\n1e-9\n42\n1e-9\n") << b << 1;
    // Each scale alone is drawable; their product is not. The outer insert
    // draws, the inner one is left out.
    const QByteArray annidati =
        blocco("P", "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n0.000000001\n21\n0\n")
        + blocco("A", "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n0.001\n21\n0\n"
                      "0\nINSERT\n8\n0\n2\nP\n10\n0\n20\n0\n41\n100000\n42\n100000\n");
    QTest::newRow("scale annidate")
        << QByteArray("0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n41\n100000\n42\n100000\n") << annidati << 1;
    QTest::newRow("matrice a passo 1e11")
        << QByteArray("0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n70\n2\n71\n1\n44\n1e11\n45\n0\n") << b << 1;
    const QByteArray conAttributo = blocco("T", lineaCorta);
    QTest::newRow("attributo alto 1e10")
        << QByteArray("0\nINSERT\n8\n0\n66\n1\n2\nT\n10\n0\n20\n0\n"
                      "0\nATTRIB\n8\n0\n10\n0\n20\n0\n40\n1e10\n1\nV\n2\nTAG\n70\n0\n0\nSEQEND\n8\n0\n")
        << conAttributo << 1;
    QTest::newRow("campitura lontana, non disegnata")
        << QByteArray("0\nSOLID\n8\n0\n10\n1e11\n20\n0\n11\n1e11\n21\n1\n12\n0\n22\n1\n13\n0\n23\n1\n") << nessuno << 0;
    QTest::newRow("nulla di ostile") << QByteArray() << nessuno << 0;
}

void TestEstensioniDisegnabili::entitaOltreIlPiano()
{
    QFETCH(QByteArray, entita);
    QFETCH(QByteArray, blocchi);
    QFETCH(int, tralasciate);
    MainWindow w;
    Edificio e{w};
    e.piano(3.0);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    QElapsedTimer t;
    t.start();
    costruisci(w, dxf(entita, blocchi));
    QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(nonValide(messaggi), tralasciate);

    // The drawing imports, framed by what it draws: the benign line.
    DXFGraphicsItem* l = ultimoLivello(w.piani.at(w.pianoCorrente - 1));
    QVERIFY(l);
    QGraphicsRectItem* c = cornice(l);
    QVERIFY(c);
    QVERIFY(dynamic_cast<CorniceEstensione*>(c));
    const QRectF r = c->rect().normalized();
    QVERIFY2(r.width() <= 100.0 + 1e-9 && r.height() <= 100.0 + 1e-9,
             qPrintable(QStringLiteral("%1 x %2").arg(r.width()).arg(r.height())));
    // No drawn item reaches far: the markers, drawn at a fixed size on
    // screen, are left out, and a cosmetic pen's width counts in the
    // item's own units.
    QRectF tutto = r;
    QList<QGraphicsItem*> coda{l};
    while (!coda.isEmpty()) {
        QGraphicsItem* x = coda.takeFirst();
        if (x->type() == QGraphicsItem::UserType + 12 || (x->flags() & QGraphicsItem::ItemIgnoresTransformations))
            continue;
        coda += x->childItems();
        tutto |= x->mapRectToScene(x->boundingRect());
    }
    QVERIFY2(tutto.width() < 1e6 && tutto.height() < 1e6,
             qPrintable(QStringLiteral("%1 x %2").arg(tutto.width()).arg(tutto.height())));

    // The floor paints at once, whole and at a high zoom on a corner.
    QVERIFY(dipingi(w.scene, tutto.adjusted(-10, -10, 10, 10), 400) < 2000);
    QVERIFY(dipingi(w.scene, QRectF(tutto.topLeft(), QSizeF(0.01, 0.01)), 400) < 2000);
}

void TestEstensioniDisegnabili::corniceDipintaInFretta_data()
{
    QTest::addColumn<double>("lato");
    QTest::newRow("un metro") << 100.0;
    QTest::newRow("cinquecento chilometri") << 5e7;
}

// A drawing as wide as the plan allows, framed by a dashed rectangle: seen
// whole, and at a high zoom where its sides run for billions of pixels.
void TestEstensioniDisegnabili::corniceDipintaInFretta()
{
    QFETCH(double, lato);
    MainWindow w;
    Edificio e{w};
    e.piano(3.0);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    const QByteArray lontana = QStringLiteral("0\nLINE\n8\n0\n10\n%1\n20\n%1\n11\n%2\n21\n%2\n")
                                   .arg(lato - 10, 0, 'f', 1)
                                   .arg(lato, 0, 'f', 1)
                                   .toLatin1();
    costruisci(w, dxf(lontana));
    QCOMPARE(messaggi.quanti(), 0);
    DXFGraphicsItem* l = ultimoLivello(w.piani.at(w.pianoCorrente - 1));
    QVERIFY(l);
    QGraphicsRectItem* c = cornice(l);
    QVERIFY(c);
    const QRectF r = c->mapRectToScene(c->rect().normalized());
    QVERIFY(r.width() >= lato);

    QElapsedTimer t;
    t.start();
    QVERIFY(dipingi(w.scene, r.adjusted(-r.width() / 10, -r.height() / 10, r.width() / 10, r.height() / 10), 600) < 2000);
    // A thousandth of a centimetre per pixel on the frame's corner and on
    // the middle of a side: the frame is still drawn there.
    QImage immagine(400, 400, QImage::Format_ARGB32_Premultiplied);
    for (const QPointF& p : {r.topLeft(), QPointF(r.center().x(), r.top())}) {
        immagine.fill(Qt::white);
        QElapsedTimer u;
        u.start();
        {
            QPainter pittore(&immagine);
            w.scene->render(&pittore, QRectF(0, 0, 400, 400), QRectF(p - QPointF(0.2, 0.2), QSizeF(0.4, 0.4)));
        }
        QVERIFY2(u.elapsed() < 2000, qPrintable(QString::number(u.elapsed())));
        bool tinto = false;
        for (int y = 0; y < 400 && !tinto; ++y)
            for (int x = 0; x < 400 && !tinto; ++x)
                tinto = immagine.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(tinto);
    }
    QVERIFY(t.elapsed() < 4000);

    // The frame a project reads back paints the same way.
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("cornice.pltw"));
    QVERIFY(CSerialize::saveGraphics(percorso, &w));
    MainWindow riaperta;
    QVERIFY(riaperta.loadFile(percorso));
    DXFGraphicsItem* letto = ultimoLivello(riaperta.piani.at(riaperta.pianoCorrente - 1));
    QVERIFY(letto);
    auto* riletta = dynamic_cast<CorniceEstensione*>(cornice(letto));
    QVERIFY(riletta);
    QCOMPARE(riletta->mapRectToScene(riletta->rect().normalized()), r);
    QVERIFY(dipingi(riaperta.scene, QRectF(QPointF(r.center().x(), r.top()) - QPointF(0.2, 0.2), QSizeF(0.4, 0.4)), 400)
            < 2000);
}

PILASTRIX_TEST_MAIN(TestEstensioniDisegnabili)
#include "tst_estensionidisegnabili.moc"
