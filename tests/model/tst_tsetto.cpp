/*
 * Exercises wall and foundation strip items inside a real main window: creation from the window's
 * defaults, derived geometry, binary record, assignment, label, dragging and painting. Each test
 * builds items on a floor of that window, changes fields or calls an editing method, then compares
 * fields or counts pixels. Drawing coordinates are hundredths of the stored lengths and y grows
 * downwards, so an axis from (0, 0) to (200, 0) gives Lx 2.0 and a midpoint lower on the drawing
 * gives a smaller Yg. The window's flags for visible names, hatches and stale results are shared
 * state that painting and labels read, so tests set the ones they depend on.
 */
#include <QDataStream>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <cmath>
#include <memory>
#include <vector>

#include "app/mainwindow.h"
#include "model/depositorisultati.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "editor/listaretini.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/contestodisegno.h"
#include "model/customgraphicfloor.h"
#include "model/labelitem.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// The stream version is pinned so that the bytes do not change with the Qt version in use; leggi
// must use the same one, or strings and numbers could be decoded differently.
QByteArray scrivi(const Tsetto& t)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << t;
    return bytes;
}

// Returns the stream status instead of checking it, because the tests of damaged records expect a
// failure. The caller sets versioneFile on the wall before calling, since the reader chooses how
// to obtain the angle from it.
QDataStream::Status leggi(const QByteArray& bytes, Tsetto& t)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    in >> t;
    return in.status();
}

// A wall record with distinct values, written field by field from the layout.
QByteArray bytesSetto()
{
    // The adjacent literals join into one hex string of 155 bytes. Offsets matter to
    // recordGuasto_data: axis and position take 48 bytes, NumMat 4, so Lx starts at byte 52.
    // Adding or moving a field here means recomputing those offsets.
    return QByteArray::fromHex(
        "0000000000000000" "0000000000000000"   // axis first end (0, 0)
        "c059000000000000" "c059000000000000"   // axis second end (-100, -100)
        "4059000000000000" "c069000000000000"   // position (100, -200)
        "00000002"                              // NumMat 2
        "3ff8000000000000"                      // Lx 1.5
        "4008000000000000"                      // Lz 3
        "3fe0000000000000"                      // Ly 0.5
        "4000000000000000"                      // Xg 2
        "bff0000000000000"                      // Yg -1
        "3fd0000000000000"                      // PrPermanente 0.25
        "3fc0000000000000"                      // PrEsercizio 0.125
        "3fb0000000000000"                      // risega 0.0625
        "3ff8000000000000"                      // angolo 1.5
        "4010000000000000"                      // ForzaSuperioreResistente 4
        "4014000000000000"                      // ForzaSuperioreSpingente 5
        "00000001"                              // vincolo 1
        "01"                                    // esterno
        "00000006" "0031002d0032");             // nome "1-2"
}

// Looks only at direct children and returns the first label, or nullptr when the item has none.
// The type check comes before the static_cast, which does not verify anything itself. The item
// keeps ownership of the label.
LabelItem* etichetta(QGraphicsItem* item)
{
    for (QGraphicsItem* f : item->childItems())
        if (eDiTipo(f, TipoElemento::LabelItem))
            return static_cast<LabelItem*>(f);
    return nullptr;
}

}  // namespace

// QtTest runs the private slots as tests, pairs each one with the slot of the same name ending in
// _data, and treats init and cleanup specially. Helpers therefore stay in the plain private
// section, where they are not run as tests.
class TestTsetto : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so defaults, counters and
    // flags changed by one row do not reach the next.
    void init();
    void cleanup();

    void nuovoSetto();
    void nuovaFondazione();
    void ordineZ();
    void contaElementiVivi();
    void geometriaDerivata();
    void geometriaAsseNullo();
    void angoloDopoLettura_data();
    void angoloDopoLettura();
    void recordSetto();
    void recordVersioneNuova();
    void recordGuasto_data();
    void recordGuasto();
    void assegnazione();
    void nomeEEtichetta();
    void etichettaDisegnata();
    void maniglieEEtichetta();
    void facciaAggiornaIDati();
    void estremoLungoAngoloInvertito();
    void trascinamentoAggiornaIDati();

    void retinoDallaScalaColori_data();
    void retinoDallaScalaColori();
    void retinoGrigioSuPianoAttenuato();
    void senzaRetini();
    void retinoDalMateriale();
    void materialeMancante();
    void settoSelezionato();
    void disegnoFondazione();

private:
    Tsetto* setto(QLineF asse, double spessore = 60);
    QImage disegna(QGraphicsItem* item);
    int conta(const QImage& img, QColor c);

    // Valid only between init and cleanup. Tests reach the defaults, floors, materials, colour
    // scale and scene through it.
    MainWindow* w = nullptr;
};

void TestTsetto::init()
{
    w = new MainWindow;
}

void TestTsetto::cleanup()
{
    delete w;
    w = nullptr;
}

// The constructor takes its thickness from the window's defaults, so the value has to be stored
// there before the wall is created. The outline is built afterwards from axis and half-width:
// thickness 60 gives 30 on either side. The floor is the parent item and owns the wall.
Tsetto* TestTsetto::setto(QLineF asse, double spessore)
{
    w->defaultSetto.spessore = spessore;
    auto* s = new Tsetto(asse, w->piani.first());
    s->createSelectionPolygon();
    return s;
}

// Calls paint directly, without a view, so item coordinates are pixel coordinates: an axis at y 50
// with thickness 60 covers rows 20 to 80. The item's own position is not applied. The white
// background lets a test tell unpainted pixels apart.
QImage TestTsetto::disegna(QGraphicsItem* item)
{
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QStyleOptionGraphicsItem opzione;
    item->paint(&p, &opzione, nullptr);
    p.end();
    return img;
}

// Counts exact matches only, so a pixel blended with its neighbour by antialiasing is not counted.
// That is why tests ask for more than 50 pixels of an expected colour but for exactly 0 of an
// unwanted one.
int TestTsetto::conta(const QImage& img, QColor c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y).rgb() == c.rgb() ? 1 : 0;
    return n;
}

void TestTsetto::nuovoSetto()
{
    w->defaultSetto = {45.0, 3.5, 2, 1, true};
    // Both flags are cleared first, so that finding them set below proves that creating the wall
    // raised them.
    w->setWindowModified(false);
    w->daRicalcolare = false;

    auto* s = new Tsetto(QLineF(0, 0, 300, 0), w->piani.first());
    QCOMPARE(s->type(), QGraphicsItem::UserType + 6);
    QCOMPARE(s->NumMat, 2);
    QCOMPARE(s->Lz, 3.5);
    // The default thickness is 45 drawing units: Ly holds it as 0.45, while semiLarghezza stays in
    // drawing units as 45 / 2 = 22.5.
    QCOMPARE(s->Ly, 0.45);
    QCOMPARE(s->semiLarghezza, 22.5);
    QCOMPARE(s->vincolo, 1);
    QVERIFY(s->esterno);
    QCOMPARE(s->nome, QStringLiteral("p.n"));
    QCOMPARE(s->classeColore, 5);
    QVERIFY(!s->cancellato);
    QVERIFY(w->isWindowModified());
    QVERIFY(w->daRicalcolare);

    // A wall made without floor or axis takes nothing from the window's defaults and gets no
    // stacking order, but starts with the same colour class 5 as a drawn one.
    Tsetto vuoto;
    QVERIFY(vuoto.nome.isEmpty());
    QCOMPARE(vuoto.classeColore, 5);
    QCOMPARE(vuoto.Ly, 0.0);
    QCOMPARE(vuoto.zValue(), 0.0);
    QVERIFY(!(vuoto.flags() & QGraphicsItem::ItemNegativeZStacksBehindParent));

    // Results start at zero, verdicts false, for a drawn and a read wall.
    for (const Tsetto* t : {static_cast<const Tsetto*>(s), static_cast<const Tsetto*>(&vuoto)}) {
        int numeri = 0;
        perOgniNumero(t->risultati, [&](const char* nome, double v) {
            ++numeri;
            QVERIFY2(v == 0.0, nome);
        });
        // Guards the loop itself: a visitor that reached few or no numbers would otherwise pass
        // with every visited value at zero.
        QVERIFY(numeri > 500);
        QVERIFY(!t->risultati.solaioSx && !t->risultati.verificatoVentoNormale);
        QVERIFY(!t->risultati.datiTaglio[3].verificato && !t->risultati.datiArmatura.verificatoOrtogonale[3]);
    }
}

void TestTsetto::nuovaFondazione()
{
    // A strip takes constraint and external flag from the wall defaults.
    w->defaultSetto = {30.0, 3.0, 1, 1, true};
    // The two defaults differ in every field, so each check shows its source: material 0, height
    // 2.0 and thickness 120 come from the foundation defaults, while constraint 1 and the external
    // flag come from the wall ones, not the 2 and false given here.
    w->defaultFondazione = {120.0, 2.0, 0, 2, false};
    auto* f = new Tfondrec(QLineF(0, 0, 300, 0), w->pianoFondazioni);
    QCOMPARE(f->type(), QGraphicsItem::UserType + 7);
    QCOMPARE(f->vincolo, 1);
    QVERIFY(f->esterno);
    QCOMPARE(f->NumMat, 0);
    QCOMPARE(f->Lz, 2.0);
    QCOMPARE(f->Ly, 1.2);
    QCOMPARE(f->semiLarghezza, 60.0);
    QCOMPARE(f->nome, QStringLiteral("f.n"));
}

void TestTsetto::ordineZ()
{
    CustomGraphicFloor* piano = w->piani.first();
    auto* a = new Tsetto(QLineF(0, 0, 100, 0), piano);
    auto* b = new Tsetto(QLineF(0, 100, 100, 100), piano);
    auto* c = new Tsetto(QLineF(0, 200, 100, 200), piano);
    QCOMPARE(a->zValue(), 1.0);
    QCOMPARE(b->zValue(), 2.0);
    QCOMPARE(c->zValue(), 3.0);
    QVERIFY(c->flags() & QGraphicsItem::ItemNegativeZStacksBehindParent);

    // A deleted wall stays a child of the floor and its number is not reused: with three walls
    // made and one deleted, the next gets 4. Counting live walls instead would give 3 again, a tie
    // with c.
    b->cancellato = true;
    b->hide();
    auto* d = new Tsetto(QLineF(0, 300, 100, 300), piano);
    QCOMPARE(d->zValue(), 4.0);
    QCOMPARE(piano->contatoreSetti, 4.0);

    // Strips count on the foundation floor.
    auto* f = new Tfondrec(QLineF(0, 0, 100, 0), w->pianoFondazioni);
    QCOMPARE(f->zValue(), 1.0);
    QCOMPARE(piano->childItems().indexOf(a) < piano->childItems().indexOf(d), true);
}

void TestTsetto::contaElementiVivi()
{
    CustomGraphicFloor* piano = w->piani.first();
    new Tsetto(QLineF(0, 0, 100, 0), piano);
    auto* cancellato = new Tsetto(QLineF(0, 100, 100, 100), piano);
    auto* nascosto = new Tsetto(QLineF(0, 200, 100, 200), piano);
    new CustomLineItem(QLineF(0, 300, 100, 300), piano);
    cancellato->cancellato = true;
    cancellato->hide();
    nascosto->hide();
    QCOMPARE(piano->NumOfElements(), 2);

    new Tfondrec(QLineF(0, 0, 100, 0), w->pianoFondazioni);
    auto* via = new Tfondrec(QLineF(0, 100, 100, 100), w->pianoFondazioni);
    // This strip is flagged but never hidden, so the count of 1 shows that the cancellato flag
    // alone removes an element, whatever its visibility.
    via->cancellato = true;
    QCOMPARE(w->pianoFondazioni->NumOfElements(), 1);
    QVERIFY(eCancellato(via));
}

void TestTsetto::geometriaDerivata()
{
    auto* s = setto(QLineF(0, 0, 200, 0), 30);
    // The centre combines position and axis midpoint: x is (100 + 100) / 100 = 2.0, and y is
    // -(-200 + 0) / 100 = 2.0, with the sign turned because the drawing's y points down.
    s->setPos(100, -200);
    s->aggiornaGeometria();
    QCOMPARE(s->Ly, 0.3);
    QCOMPARE(s->Lx, 2.0);
    QCOMPARE(s->Xg, 2.0);
    QCOMPARE(s->Yg, 2.0);
    QCOMPARE(s->angolo, 0.0);

    s->setLine(QLineF(0, 0, -100, -100));
    s->aggiornaGeometria();
    // The axis runs up and to the left, so atan2(-100, -100) gives -3π/4, an angle measured in the
    // drawing's downward y.
    QVERIFY(qFuzzyCompare(s->angolo, -3 * M_PI / 4));
}

// A wall with coincident ends has no direction to derive, so the angle keeps its earlier 0.7 while
// length and centre are still updated: 50 drawing units become Xg 0.5.
void TestTsetto::geometriaAsseNullo()
{
    auto* s = setto(QLineF(0, 0, 200, 0));
    s->angolo = 0.7;
    s->setLine(QLineF(50, 50, 50, 50));
    s->aggiornaGeometria();
    QCOMPARE(s->Lx, 0.0);
    QCOMPARE(s->angolo, 0.7);
    QCOMPARE(s->Xg, 0.5);
}

void TestTsetto::angoloDopoLettura_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::addColumn<double>("derivato");
    QTest::addColumn<double>("letto");
    // The two columns differ only here: geometry gives -3π/4 and reading gives 5π/4, the same
    // direction one full turn apart. Code comparing the angles of drawn and loaded walls has to
    // allow for that.
    QTest::newRow("verso l'alto a sinistra") << QLineF(0, 0, -100, -100) << -3 * M_PI / 4 << 5 * M_PI / 4;
    QTest::newRow("da destra a sinistra") << QLineF(100, 0, 0, 0) << M_PI << M_PI;
    QTest::newRow("verticale in giu") << QLineF(0, 0, 0, 100) << M_PI / 2 << M_PI / 2;
    QTest::newRow("verticale in su") << QLineF(0, 0, 0, -100) << -M_PI / 2 << -M_PI / 2;
    QTest::newRow("obliquo") << QLineF(0, 0, 100, 50) << std::atan2(50.0, 100.0) << std::atan2(50.0, 100.0);
    // No direction: both keep what the wall carried before.
    QTest::newRow("lunghezza nulla") << QLineF(10, 10, 10, 10) << 0.7 << 0.7;
}

void TestTsetto::angoloDopoLettura()
{
    QFETCH(QLineF, asse);
    QFETCH(double, derivato);
    QFETCH(double, letto);

    auto* s = setto(QLineF(0, 0, 1, 0));
    s->angolo = 0.7;
    s->setLine(asse);
    if (asse.length() == 0)
        s->angolo = 0.7;
    s->aggiornaGeometria();
    QVERIFY2(std::fabs(s->angolo - derivato) < 1e-12, qPrintable(QString::number(s->angolo)));

    // The second half sends the wall through its record and reads it as version 103, where the
    // angle is worked out again from the axis. For a zero-length axis the finite check matters,
    // since a division by the length would give NaN.
    Tsetto riletto;
    riletto.versioneFile = 103;
    QCOMPARE(leggi(scrivi(*s), riletto), QDataStream::Ok);
    QVERIFY(std::isfinite(riletto.angolo));
    QVERIFY2(std::fabs(riletto.angolo - letto) < 1e-12, qPrintable(QString::number(riletto.angolo)));
}

void TestTsetto::recordSetto()
{
    // Lx is deliberately at odds with the axis, whose length of about 141 drawing units would give
    // 1.41 and not 1.5. Its return as 1.5 proves that the record stores it and that reading does
    // not recompute it.
    Tsetto s;
    s.setLine(QLineF(0, 0, -100, -100));
    s.setPos(100, -200);
    s.NumMat = 2;
    s.Lx = 1.5;
    s.Lz = 3;
    s.Ly = 0.5;
    s.Xg = 2;
    s.Yg = -1;
    s.PrPermanente = 0.25;
    s.PrEsercizio = 0.125;
    s.risega = 0.0625;
    s.angolo = 1.5;
    s.ForzaSuperioreResistente = 4;
    s.ForzaSuperioreSpingente = 5;
    s.vincolo = 1;
    s.esterno = true;
    s.nome = QStringLiteral("1-2");
    s.classeColore = 3;  // not in the record
    // Compared as hex so that a mismatch prints readable text. Fixing the bytes, and not just a
    // round trip, catches a change of layout made in writer and reader together, which would leave
    // saved files unreadable.
    QCOMPARE(scrivi(s).toHex(), bytesSetto().toHex());

    // Read as a file of version 103: the angle comes from the axis, the
    // half-width from the thickness, the rest as stored.
    Tfondrec letto;
    letto.versioneFile = 103;
    QCOMPARE(leggi(bytesSetto(), letto), QDataStream::Ok);
    QCOMPARE(letto.line(), QLineF(0, 0, -100, -100));
    QCOMPARE(letto.pos(), QPointF(100, -200));
    QCOMPARE(letto.NumMat, 2);
    QCOMPARE(letto.Lx, 1.5);
    QCOMPARE(letto.Lz, 3.0);
    QCOMPARE(letto.Ly, 0.5);
    // Derived from the stored thickness: 0.5 is 50 drawing units, so the half-width is 25.
    QCOMPARE(letto.semiLarghezza, 25.0);
    QCOMPARE(letto.Xg, 2.0);
    QCOMPARE(letto.Yg, -1.0);
    QCOMPARE(letto.PrPermanente, 0.25);
    QCOMPARE(letto.PrEsercizio, 0.125);
    QCOMPARE(letto.risega, 0.0625);
    QVERIFY(qFuzzyCompare(letto.angolo, 5 * M_PI / 4));
    QCOMPARE(letto.ForzaSuperioreResistente, 4.0);
    QCOMPARE(letto.ForzaSuperioreSpingente, 5.0);
    QCOMPARE(letto.vincolo, 1);
    QVERIFY(letto.esterno);
    QCOMPARE(letto.nome, QStringLiteral("1-2"));
    // The class was 3 on the written wall, but a fresh item keeps its initial 5 because the record
    // does not carry it.
    QCOMPARE(letto.classeColore, 5);
}

void TestTsetto::recordVersioneNuova()
{
    Tsetto letto;
    // From version 104 the stored angle is trusted: the same bytes that gave 5π/4 as version 103
    // now give back their own 1.5.
    letto.versioneFile = 104;
    QCOMPARE(leggi(bytesSetto(), letto), QDataStream::Ok);
    QCOMPARE(letto.angolo, 1.5);
}

void TestTsetto::recordGuasto_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray buono = bytesSetto();
    // The cuts fall at different depths. Dropping 2 bytes loses half of nothing but the last
    // character of the name, while keeping 60 bytes ends the record right after Lx. The other two
    // rows have full length but hold a number that is not finite.
    QTest::newRow("troncato nel nome") << buono.left(buono.size() - 2);
    QTest::newRow("troncato nei numeri") << buono.left(60);
    QByteArray conNaN = buono;
    conNaN.replace(52, 8, QByteArray::fromHex("7ff8000000000000"));  // Lx
    QTest::newRow("Lx NaN") << conNaN;
    QByteArray asseInf = buono;
    // Byte 16 is the x of the axis' second end, after the two doubles of the first.
    asseInf.replace(16, 8, QByteArray::fromHex("fff0000000000000"));
    QTest::newRow("asse infinito") << asseInf;
}

void TestTsetto::recordGuasto()
{
    QFETCH(QByteArray, bytes);
    auto* s = setto(QLineF(0, 0, 300, 0), 30);
    s->aggiornaGeometria();
    s->nome = QStringLiteral("1-1");
    s->versioneFile = 103;
    // A failed read must leave the wall as it was, so the reader may store fields only once the
    // whole record has been read and checked. With the name cut at the very end, storing on the
    // way would already have replaced the axis and Lx.
    QVERIFY(leggi(bytes, *s) != QDataStream::Ok);
    QCOMPARE(s->line(), QLineF(0, 0, 300, 0));
    QCOMPARE(s->Lx, 3.0);
    QCOMPARE(s->Ly, 0.3);
    QCOMPARE(s->nome, QStringLiteral("1-1"));
    QCOMPARE(s->semiLarghezza, 15.0);
}

void TestTsetto::assegnazione()
{
    // This wall belongs to a floor and has its own class and stacking order. Together with the
    // results and the deleted flag, these are what the assignment must not take from the copy; the
    // record fields are what it must.
    auto* vivo = setto(QLineF(0, 0, 100, 0));
    vivo->classeColore = 2;
    vivo->setZValue(7);

    Tsetto copia;
    copia.setLine(QLineF(10, 20, 30, 40));
    copia.setPos(5, 6);
    copia.NumMat = 3;
    copia.Lz = 4;
    copia.Ly = 0.2;
    copia.semiLarghezza = 10;
    copia.angolo = 0.5;
    copia.risega = 0.1;
    copia.esterno = true;
    copia.vincolo = 1;
    copia.nome = QStringLiteral("1-9");
    copia.cancellato = true;
    copia.classeColore = 6;
    vivo->risultati.N[0] = 3;
    copia.risultati.N[0] = 9;

    *vivo = copia;
    // Each wall keeps results of its own, which an assignment leaves alone.
    QVERIFY(&vivo->risultati != &copia.risultati);
    QCOMPARE(vivo->risultati.N[0], 3.0);
    QCOMPARE(copia.risultati.N[0], 9.0);

    // The results' store gives its groups back once their walls are gone,
    // and a wall made in a freed place starts again from zero.
    const int gruppiPrima = DepositoRisultati::gruppi();
    {
        std::vector<std::unique_ptr<Tsetto>> molti;
        for (int i = 0; i < 1000; ++i) {
            // Each wall carries a number of its own, i + 1, so that a place shared by two walls
            // would show up as a wrong value.
            molti.push_back(std::make_unique<Tsetto>());
            molti.back()->risultati.CsTaglio[2] = i + 1;
        }
        QVERIFY(DepositoRisultati::gruppi() > gruppiPrima);
        // Freeing every second wall leaves holes among live ones. The new walls may land in those
        // holes and must read 0, while the odd ones must still hold their numbers: wall 1 has 2,
        // wall 3 has 4.
        for (int i = 0; i < 1000; i += 2)
            molti[size_t(i)].reset();
        for (int i = 0; i < 1000; i += 2) {
            molti[size_t(i)] = std::make_unique<Tsetto>();
            QCOMPARE(molti[size_t(i)]->risultati.CsTaglio[2], 0.0);
        }
        for (int i = 1; i < 1000; i += 2)
            QCOMPARE(molti[size_t(i)]->risultati.CsTaglio[2], double(i + 1));
    }
    QCOMPARE(DepositoRisultati::gruppi(), gruppiPrima);
    QCOMPARE(vivo->line(), QLineF(10, 20, 30, 40));
    QCOMPARE(vivo->pos(), QPointF(5, 6));
    QCOMPARE(vivo->NumMat, 3);
    QCOMPARE(vivo->Lz, 4.0);
    QCOMPARE(vivo->semiLarghezza, 10.0);
    QCOMPARE(vivo->angolo, 0.5);
    QCOMPARE(vivo->risega, 0.1);
    QVERIFY(vivo->esterno);
    QCOMPARE(vivo->vincolo, 1);
    QCOMPARE(vivo->nome, QStringLiteral("1-9"));
    QVERIFY(!vivo->cancellato);
    QCOMPARE(vivo->classeColore, 2);
    QCOMPARE(vivo->zValue(), 7.0);
    // The copy has no parent, so this shows that assigning does not take the wall off its floor.
    QCOMPARE(vivo->parentItem(), w->piani.first());
}

void TestTsetto::nomeEEtichetta()
{
    auto* s = setto(QLineF(0, 0, 100, 0));
    auto* f = new Tfondrec(QLineF(0, 0, 100, 0), w->pianoFondazioni);
    // The handles are added first because the label is looked up among the children afterwards.
    s->addHandles();
    f->addHandles();

    // Walls and strips follow separate flags. With opposite values, a strip reading the wall flag
    // would be caught. The text is updated even when the label is hidden.
    w->vediNumeriSetti = true;
    w->vediNumeriFondazioni = false;
    s->setNome(QStringLiteral("1-4"));
    f->setNome(QStringLiteral("f-2"));
    QCOMPARE(s->nome, QStringLiteral("1-4"));
    QCOMPARE(etichetta(s)->toPlainText(), QStringLiteral("1-4"));
    QVERIFY(etichetta(s)->isVisible());
    QCOMPARE(etichetta(f)->toPlainText(), QStringLiteral("f-2"));
    QVERIFY(!etichetta(f)->isVisible());

    w->vediNumeriSetti = false;
    s->setNome(QStringLiteral("1-5"));
    QVERIFY(!etichetta(s)->isVisible());
}

void TestTsetto::maniglieEEtichetta()
{
    auto* s = setto(QLineF(0, 0, 200, 0));
    s->nome = QStringLiteral("1-1");
    s->addHandles();
    int grips = 0;
    for (QGraphicsItem* f : s->childItems())
        grips += eDiTipo(f, TipoElemento::rectHandle) ? 1 : 0;
    QCOMPARE(grips, 6);
    LabelItem* e = etichetta(s);
    QVERIFY(e);
    QCOMPARE(e->toPlainText(), QStringLiteral("1-1"));
    const QRectF r = e->boundingRect();
    // At first the label is centred: its corner sits half its size up and left of the midpoint
    // (100, 0).
    QCOMPARE(e->pos(), QPointF(100 - r.width() / 2, -r.height() / 2));

    // A rebuilt outline puts the label's corner on the midpoint.
    s->updateCustomItem(1, QPointF(400, 0));
    QCOMPARE(e->pos(), QPointF(200, 0));

    // A new wall's label follows the name flag from the start.
    w->vediNumeriSetti = false;
    auto* t = setto(QLineF(0, 100, 200, 100));
    t->addHandles();
    QVERIFY(!etichetta(t)->isVisible());
}

// The label draws its name in red inside its box, and a longer name widens
// the box.
void TestTsetto::etichettaDisegnata()
{
    LabelItem e(QStringLiteral("1-1"), nullptr);
    const QRectF corto = e.boundingRect();
    QVERIFY(corto.width() > 8 && corto.height() > 8);
    QImage immagine(200, 60, QImage::Format_ARGB32);
    immagine.fill(Qt::white);
    {
        QPainter p(&immagine);
        e.paint(&p, nullptr, nullptr);
    }
    QRect rossi;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            // The thresholds are loose because antialiasing blends the red strokes with the white
            // background.
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                rossi |= QRect(x, y, 1, 1);
        }
    QVERIFY(!rossi.isEmpty());
    // toAlignedRect rounds outwards, so a pixel only partly covered by the box still counts as
    // inside.
    QVERIFY(corto.toAlignedRect().contains(rossi));

    e.setPlainText(QStringLiteral("1-100"));
    QCOMPARE(e.toPlainText(), QStringLiteral("1-100"));
    QVERIFY(e.boundingRect().width() > corto.width());
    QCOMPARE(e.boundingRect().height(), corto.height());
}

void TestTsetto::facciaAggiornaIDati()
{
    auto* s = setto(QLineF(0, 0, 200, 0), 20);
    s->aggiornaGeometria();
    // Moving one face keeps the other in place. The faces start at y -10 and 10; dragging to 30
    // leaves -10 to 30, so the half-width becomes 20, the thickness 0.4, the axis moves to y 10
    // and Yg to -0.1.
    s->aggiustaLineaPerp(0, QPointF(0, 30));
    QCOMPARE(s->semiLarghezza, 20.0);
    QCOMPARE(s->Ly, 0.4);
    QCOMPARE(s->line(), QLineF(0, 10, 200, 10));
    QCOMPARE(s->Yg, -0.1);

    // Across the axis: nothing changes.
    s->aggiustaLineaPerp(2, QPointF(100, 50));
    QCOMPARE(s->semiLarghezza, 20.0);
    QCOMPARE(s->line(), QLineF(0, 10, 200, 10));
}

void TestTsetto::estremoLungoAngoloInvertito()
{
    // A wall whose angle points from the second end to the first, as the
    // JSON import leaves it, still follows the pointer.
    auto* s = setto(QLineF(0, 0, 100, 0));
    s->angolo = M_PI;
    s->aggiustaLineaPerpSpessoreCostante(1, QPointF(150, 30));
    // The pointer is projected on the axis, so (150, 30) lands at (150, 0) and the thickness does
    // not change. Distance is compared instead of equality because the projection leaves rounding
    // residue.
    QVERIFY(QLineF(s->line().p2(), QPointF(150, 0)).length() < 1e-9);

    s->angolo = 0;
    s->aggiustaLineaPerpSpessoreCostante(0, QPointF(-20, -8));
    QVERIFY(QLineF(s->line().p1(), QPointF(-20, 0)).length() < 1e-9);
    QCOMPARE(s->semiLarghezza, 30.0);
}

void TestTsetto::trascinamentoAggiornaIDati()
{
    auto* s = setto(QLineF(0, 0, 100, 0));
    s->aggiornaGeometria();
    w->scene->setMode(Scene::Selezione);

    // The events go straight to the item, without a view. The press falls 1 unit from the second
    // end at (100, 0) to pick up that end, and the move keeps the left button in its state, as a
    // real drag would.
    QGraphicsSceneMouseEvent premi(QEvent::GraphicsSceneMousePress);
    premi.setScenePos(QPointF(99, 0));
    premi.setButton(Qt::LeftButton);
    premi.setButtons(Qt::LeftButton);
    w->scene->sendEvent(s, &premi);
    QGraphicsSceneMouseEvent muovi(QEvent::GraphicsSceneMouseMove);
    muovi.setScenePos(QPointF(0, 300));
    muovi.setButtons(Qt::LeftButton);
    w->scene->sendEvent(s, &muovi);

    QCOMPARE(s->line(), QLineF(0, 0, 0, 300));
    QCOMPARE(s->Lx, 3.0);
    QVERIFY(qFuzzyCompare(s->angolo, M_PI / 2));
    // The midpoint is now (0, 150), which gives -1.5. The fields have to be current during the
    // move itself, since no release is sent.
    QCOMPARE(s->Yg, -1.5);
}

void TestTsetto::retinoDallaScalaColori_data()
{
    QTest::addColumn<int>("classe");
    QTest::addColumn<bool>("daRicalcolare");
    QTest::addColumn<int>("voce");
    QTest::newRow("classe 2") << 2 << false << 2;
    QTest::newRow("classe 0") << 0 << false << 0;
    // Classes outside 0 to 5 fall back to entry 5, the last of the scale. Stale results do the
    // same whatever the class, so old verdicts are not shown as current.
    QTest::newRow("classe 6 su voce 5") << 6 << false << 5;
    QTest::newRow("classe negativa su voce 5") << -1 << false << 5;
    QTest::newRow("risultati superati") << 2 << true << 5;
}

void TestTsetto::retinoDallaScalaColori()
{
    QFETCH(int, classe);
    QFETCH(bool, daRicalcolare);
    QFETCH(int, voce);

    // Distinct colours, none of them a colour the wall uses otherwise.
    auto& scala = w->calcoliOrdinaria->scalaColori;
    // For example entry 2 becomes (90, 140, 14) and entry 5 (210, 50, 35), far enough apart for
    // exact matching to tell them from each other.
    for (int i = 0; i < 6; ++i)
        scala[size_t(i)].colore = QColor(10 + 40 * i, 200 - 30 * i, 7 * i);

    auto* s = setto(QLineF(20, 50, 180, 50));
    s->classeColore = classe;
    w->daRicalcolare = daRicalcolare;
    // A dimmed floor paints its walls in greys, so it has to be at full strength for any scale
    // colour to appear.
    w->piani.first()->setAttenuato(false);

    const QImage img = disegna(s);
    for (int i = 0; i < 6; ++i) {
        const int n = conta(img, scala[size_t(i)].colore);
        if (i == voce)
            QVERIFY2(n > 50, qPrintable(QString::number(n)));
        else
            QCOMPARE(n, 0);
    }
    // The hatch leaves gaps where the fill shows through.
    QVERIFY(img.pixelColor(100, 35) != QColor(Qt::white));
}

void TestTsetto::retinoGrigioSuPianoAttenuato()
{
    w->daRicalcolare = false;
    auto* s = setto(QLineF(20, 50, 180, 50));
    s->classeColore = 2;
    w->piani.first()->setAttenuato(true);

    const QImage img = disegna(s);
    QCOMPARE(conta(img, w->calcoliOrdinaria->scalaColori[2].colore), 0);
    QCOMPARE(conta(img, w->calcoliOrdinaria->scalaColori[5].colore), 0);
    // Inside the outline everything is a shade of grey.
    for (int y = 25; y < 75; ++y)
        for (int x = 30; x < 170; ++x) {
            const QColor c = img.pixelColor(x, y);
            QVERIFY2(c.red() == c.green() && c.green() == c.blue(), qPrintable(c.name()));
        }
}

void TestTsetto::senzaRetini()
{
    w->vediRetiniSetti = false;
    auto* s = setto(QLineF(20, 50, 180, 50));
    const QImage img = disegna(s);
    QCOMPARE(img.pixelColor(100, 35), QColor(Qt::white));
    QCOMPARE(conta(img, w->calcoliOrdinaria->scalaColori[5].colore), 0);
    // The outline is still drawn.
    QVERIFY(img.pixelColor(100, 20) != QColor(Qt::white));
}

void TestTsetto::retinoDalMateriale()
{
    // With results marked stale the wall uses entry 5, so the expected colour does not depend on
    // its class and only the material's hatch varies.
    w->daRicalcolare = true;
    const QColor voce5 = w->calcoliOrdinaria->scalaColori[5].colore;
    auto* s = setto(QLineF(20, 50, 180, 50));
    s->NumMat = 1;
    QCOMPARE(materialeDi(s), w->materiali.at(1));

    // Solid hatch: the whole body takes the colour of the scale.
    w->materiali.at(1)->retino = 0;
    QImage img = disegna(s);
    QCOMPARE(img.pixelColor(100, 35), voce5);
    QCOMPARE(img.pixelColor(60, 70), voce5);

    // Qt's NoBrush entry: no hatch at all.
    w->materiali.at(1)->retino = 47;
    img = disegna(s);
    QCOMPARE(conta(img, voce5), 0);
}

void TestTsetto::materialeMancante()
{
    // The material list can shrink under a wall: it paints as a wall of
    // the fallback hatch does.
    auto* s = setto(QLineF(20, 50, 180, 50));
    s->NumMat = 0;
    w->materiali.at(0)->retino = RetinoDiRiserva;
    const QImage riserva = disegna(s);
    // Without this check, two drawings that both lacked a hatch would compare equal and the loop
    // below would prove nothing.
    QVERIFY(conta(riserva, w->calcoliOrdinaria->scalaColori[5].colore) > 50);
    for (int numMat : {3, 99, -1}) {
        s->NumMat = numMat;
        QCOMPARE(materialeDi(s), nullptr);
        QCOMPARE(disegna(s), riserva);
    }
}

void TestTsetto::settoSelezionato()
{
    auto* s = setto(QLineF(20, 50, 180, 50));
    // Selection replaces the scale colour with a tint in which red is lower than equal green and
    // blue. setSelected does nothing on an item that is not selectable, so this relies on that
    // flag too.
    s->setSelected(true);
    const QImage img = disegna(s);
    const QColor dentro = img.pixelColor(100, 35);
    QVERIFY2(dentro.red() < dentro.green() && dentro.green() == dentro.blue(), qPrintable(dentro.name()));
    QCOMPARE(conta(img, w->calcoliOrdinaria->scalaColori[5].colore), 0);
}

void TestTsetto::disegnoFondazione()
{
    // The setto helper cannot be used here, because a strip takes its thickness from the
    // foundation defaults. The geometry is still the same: edges at y 20 and 80.
    w->defaultFondazione.spessore = 60;
    auto* f = new Tfondrec(QLineF(20, 50, 180, 50), w->pianoFondazioni);
    f->createSelectionPolygon();
    const QImage img = disegna(f);
    QCOMPARE(img.pixelColor(100, 35), QColor(Qt::white));
    QCOMPARE(conta(img, w->calcoliOrdinaria->scalaColori[5].colore), 0);
    const QColor bordo = img.pixelColor(100, 20);
    QVERIFY2(bordo.red() < 100 && bordo.green() < 100, qPrintable(bordo.name()));

    // Being the scene's current element is enough to turn part of the strip's drawing red; nothing
    // on the strip itself is changed.
    w->scene->settoCorrente = f;
    const QImage corrente = disegna(f);
    int rossi = 0;
    for (int y = 0; y < corrente.height(); ++y)
        for (int x = 0; x < corrente.width(); ++x) {
            const QColor c = corrente.pixelColor(x, y);
            rossi += c.red() > 200 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
        }
    QVERIFY(rossi > 50);
    // Cleared so that the scene does not keep pointing at the strip while cleanup tears the window
    // down.
    w->scene->settoCorrente = nullptr;
}

PILASTRIX_TEST_MAIN(TestTsetto)
#include "tst_tsetto.moc"
