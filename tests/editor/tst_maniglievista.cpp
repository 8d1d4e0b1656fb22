// Grips driven through the real plan view at the window's own zoom: a drag,
// a click elsewhere, then undo and redo; the grip that a press takes where
// grips overlap; the coordinates typed in a grip's dialog; and the element
// dialogs that a double click opens and the user cancels.
#include <QGraphicsView>
#include <QLineEdit>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "model/cameraitem.h"
#include "model/dxfgraphicsitem.h"
#include "model/customgraphicfloor.h"
#include "model/labelitem.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "puntatorevista.h"
#include "testmain.h"

namespace {

// Everything a grip edit may change in an element, compared field by field.
struct Forma {
    QLineF linea;
    double semiLarghezza = 0;
    QPolygonF contorno;
    QPolygonF poligono;
    double Lx = 0, Ly = 0, Xg = 0, Yg = 0, angolo = 0;
    QVector<QPointF> figli;
};

Forma formaDi(const QGraphicsItem* e)
{
    Forma f;
    if (auto* l = dynamic_cast<const CustomLineItem*>(e)) {
        f.linea = l->line();
        f.semiLarghezza = l->semiLarghezza;
        f.contorno = l->selectionPolygon;
    }
    if (auto* m = dynamic_cast<const Tsetto*>(e)) {
        f.Lx = m->Lx;
        f.Ly = m->Ly;
        f.Xg = m->Xg;
        f.Yg = m->Yg;
        f.angolo = m->angolo;
    }
    if (auto* p = dynamic_cast<const CustomPolygonItem*>(e)) {
        f.poligono = p->polygon();
        f.contorno = p->selectionPolygon;
    }
    if (auto* c = dynamic_cast<const cameraItem*>(e))
        f.linea = c->line();
    for (const QGraphicsItem* figlio : e->childItems())
        f.figli.append(figlio->pos());
    return f;
}

// The first field that differs, empty when none does.
QString differenza(const Forma& a, const Forma& b)
{
    if (a.linea != b.linea)
        return QStringLiteral("asse");
    if (a.semiLarghezza != b.semiLarghezza)
        return QStringLiteral("semiLarghezza");
    if (a.contorno != b.contorno)
        return QStringLiteral("contorno");
    if (a.poligono != b.poligono)
        return QStringLiteral("poligono");
    if (a.Lx != b.Lx || a.Ly != b.Ly || a.Xg != b.Xg || a.Yg != b.Yg || a.angolo != b.angolo)
        return QStringLiteral("Lx, Ly, Xg, Yg o angolo");
    if (a.figli != b.figli)
        return QStringLiteral("maniglie o etichetta");
    return QString();
}

rectHandle* maniglia(const QGraphicsItem* elemento, int indice)
{
    for (QGraphicsItem* f : elemento->childItems()) {
        auto* h = dynamic_cast<rectHandle*>(f);
        if (h && h->index == indice)
            return h;
    }
    return nullptr;
}

}  // namespace

class TestManiglieVista : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void trascinaFaiClicAltroveAnnulla_data();
    void trascinaFaiClicAltroveAnnulla();
    void estremoSopraGliSpigoli();
    void dueManiglieDelloStessoSetto();
    void coordinateDigitate_data();
    void coordinateDigitate();
    void dialogoAnnullato_data();
    void dialogoAnnullato();
    void maniglieFatteAlBisogno_data();
    void maniglieFatteAlBisogno();
    void maniglieDellaSelezione();

private:
    Tsetto* setto(QLineF asse, double spessore = 30.0);
    QGraphicsItem* elemento(const QString& tipo);
    void centra(QPointF p);

    MainWindow* w = nullptr;
    PuntatoreVista* puntatore = nullptr;
};

void TestManiglieVista::init()
{
    // The view keeps the transformation the window gave it: the usual zoom.
    w = new MainWindow;
    w->scene->setMode(Scene::Selezione);
    w->passoGriglia = 10;
    puntatore = new PuntatoreVista(w->graphicsView);
}

void TestManiglieVista::cleanup()
{
    delete puntatore;
    delete w;
}

Tsetto* TestManiglieVista::setto(QLineF asse, double spessore)
{
    auto* m = new Tsetto(asse, w->piano(0));
    m->semiLarghezza = spessore / 2;
    m->createSelectionPolygon();
    m->addHandles();
    m->aggiornaGeometria();
    w->scene->NumeraSetti();
    w->scene->makeItemsControllable(true);
    return m;
}

void TestManiglieVista::centra(QPointF p)
{
    w->graphicsView->centerOn(p);
}

// Each grip kind on an element of its own, away from the camera line.
QGraphicsItem* TestManiglieVista::elemento(const QString& tipo)
{
    if (tipo == QLatin1String("fondazione")) {
        // Clear of the marker of the floor above, which stands on the origin.
        auto* f = new Tfondrec(QLineF(0, 300, 400, 300), w->pianoFondazioni);
        f->createSelectionPolygon();
        f->addHandles();
        f->aggiornaGeometria();
        w->scene->makeItemsControllable(true);
        return f;
    }
    if (tipo == QLatin1String("carico")) {
        Tsetto* m = setto(QLineF(0, 0, 400, 0));
        auto* c = new TPolCar(QPolygonF(QRectF(0, -300, 400, 200)), m);
        c->createSelectionPolygon();
        c->addHandles();
        w->scene->makeItemsControllable(true);
        return c;
    }
    if (tipo == QLatin1String("camera"))
        return w->camera;
    // Thick enough that its corner grips stand clear of its end grips.
    return setto(QLineF(0, 0, 400, 0), tipo == QLatin1String("spigolo") ? 60.0 : 30.0);
}

void TestManiglieVista::trascinaFaiClicAltroveAnnulla_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("indice");
    QTest::addColumn<QPointF>("spostamento");
    QTest::addColumn<bool>("calcolo");
    QTest::newRow("estremo di setto") << QStringLiteral("setto") << 1 << QPointF(200, -200) << true;
    QTest::newRow("spigolo di setto") << QStringLiteral("spigolo") << 2 << QPointF(0, -40) << true;
    QTest::newRow("estremo di fondazione") << QStringLiteral("fondazione") << 0 << QPointF(-100, 100) << true;
    QTest::newRow("vertice di carico") << QStringLiteral("carico") << 2 << QPointF(100, -100) << true;
    QTest::newRow("estremo della camera") << QStringLiteral("camera") << 0 << QPointF(-200, 100) << false;
}

// Undo after a click elsewhere, when the grip is no longer selected, gives
// the element back exactly; redo gives back exactly what the drag made.
void TestManiglieVista::trascinaFaiClicAltroveAnnulla()
{
    QFETCH(QString, tipo);
    QFETCH(int, indice);
    QFETCH(QPointF, spostamento);
    QFETCH(bool, calcolo);
    QGraphicsItem* e = elemento(tipo);
    rectHandle* h = maniglia(e, indice);
    QVERIFY(h);
    const QPointF da = h->scenePos();
    centra(da);
    const Forma prima = formaDi(e);
    w->daRicalcolare = false;

    puntatore->trascina(da, da + spostamento);
    QVERIFY(h->isSelected());
    const Forma dopo = formaDi(e);
    QVERIFY(!differenza(prima, dopo).isEmpty());
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Muovi elementi"));
    if (calcolo)
        QVERIFY(w->daRicalcolare);

    puntatore->clic(da + QPointF(-900, -900));
    QVERIFY(!h->isSelected());
    QCOMPARE(w->undoStack->index(), 1);

    w->daRicalcolare = false;
    w->undoStack->undo();
    QVERIFY2(differenza(formaDi(e), prima).isEmpty(), qPrintable(differenza(formaDi(e), prima)));
    QVERIFY(w->daRicalcolare);
    w->daRicalcolare = false;
    w->undoStack->redo();
    QVERIFY2(differenza(formaDi(e), dopo).isEmpty(), qPrintable(differenza(formaDi(e), dopo)));
    QVERIFY(w->daRicalcolare);
}

// At the usual zoom a 30 cm wall's end grip covers its corner grips: the
// press takes the end, so the drag lengthens the wall and keeps its
// thickness.
void TestManiglieVista::estremoSopraGliSpigoli()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    const double semi = m->semiLarghezza;
    centra(QPointF(400, 0));
    const QPoint estremo = puntatore->pixel(QPointF(400, 0));
    for (int spigolo : {4, 5})
        QVERIFY((puntatore->pixel(maniglia(m, spigolo)->scenePos()) - estremo).manhattanLength() < 10);

    puntatore->trascina(QPointF(400, 0), QPointF(500, 0));
    QVERIFY(maniglia(m, 1)->isSelected());
    QCOMPARE(m->line(), QLineF(0, 0, 500, 0));
    QCOMPARE(m->semiLarghezza, semi);
    QCOMPARE(m->Lx, 5.0);
}

// Two grips of one wall dragged together are one step: undo and redo give
// the whole wall back, not the shape between the two.
void TestManiglieVista::dueManiglieDelloStessoSetto()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    centra(QPointF(200, 0));
    const Forma prima = formaDi(m);
    maniglia(m, 0)->setSelected(true);
    puntatore->premi(QPointF(400, 0), Qt::ControlModifier);
    puntatore->rilascia(QPointF(400, 0), Qt::ControlModifier);
    QVERIFY(maniglia(m, 0)->isSelected() && maniglia(m, 1)->isSelected());
    w->undoStack->clear();

    puntatore->trascina(QPointF(400, 0), QPointF(400, -100));
    const Forma dopo = formaDi(m);
    QCOMPARE(m->line(), QLineF(0, -100, 400, -100));
    puntatore->clic(QPointF(-500, -900));
    w->undoStack->undo();
    QVERIFY2(differenza(formaDi(m), prima).isEmpty(), qPrintable(differenza(formaDi(m), prima)));
    w->undoStack->redo();
    QVERIFY2(differenza(formaDi(m), dopo).isEmpty(), qPrintable(differenza(formaDi(m), dopo)));
}

void TestManiglieVista::coordinateDigitate_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QLineF>("asse");
    QTest::newRow("sulla griglia") << QStringLiteral("6.00") << QLineF(0, 0, 600, 0);
    // The typed point snaps as a dragged one does.
    QTest::newRow("fuori griglia") << QStringLiteral("5.47") << QLineF(0, 0, 550, 0);
}

// A double click on the end grip opens its dialog; the typed X moves the
// end and reshapes the wall as one undoable step.
void TestManiglieVista::coordinateDigitate()
{
    QFETCH(QString, x);
    QFETCH(QLineF, asse);
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    centra(QPointF(400, 0));
    const Forma prima = formaDi(m);
    CatturaDialoghi dialoghi([x](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("x"))->setText(x);
        return CatturaDialoghi::premiOk(d);
    });
    w->daRicalcolare = false;
    w->setWindowModified(false);

    puntatore->doppioClic(QPointF(400, 0));
    QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("DialogCoordinate")});
    QCOMPARE(m->line(), asse);
    QCOMPARE(m->Lx, asse.length() / 100);
    QCOMPARE(m->Xg, asse.center().x() / 100);
    QCOMPARE(maniglia(m, 1)->scenePos(), asse.p2());
    QCOMPARE(maniglia(m, 2)->pos(), m->selectionPolygon.at(0));
    QVERIFY(w->daRicalcolare);
    QVERIFY(w->isWindowModified());
    QCOMPARE(w->undoStack->index(), 1);

    puntatore->clic(QPointF(-500, -900));
    w->undoStack->undo();
    QVERIFY2(differenza(formaDi(m), prima).isEmpty(), qPrintable(differenza(formaDi(m), prima)));
    w->undoStack->redo();
    QCOMPARE(m->line(), asse);
}

void TestManiglieVista::dialogoAnnullato_data()
{
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<QString>("dialogo");
    QTest::newRow("setto") << QPointF(200, 0) << QStringLiteral("ParametriSettoDialog");
    QTest::newRow("poligono di carico") << QPointF(200, -200) << QStringLiteral("DialogCarPol");
}

// Cancel leaves no trace: the history, the modified mark, the results' mark
// and the element as they were. OK is one undo step.
void TestManiglieVista::dialogoAnnullato()
{
    QFETCH(QPointF, punto);
    QFETCH(QString, dialogo);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    auto* c = new TPolCar(QPolygonF(QRectF(0, -300, 400, 200)), m);
    c->createSelectionPolygon();
    c->addHandles();
    // A wall whose stored fields are not those its axis gives: the wall's
    // dialog derives them again when it loads the wall.
    m->Xg = 1.5;
    w->scene->makeItemsControllable(true);
    centra(QPointF(200, -100));
    // The user's first click already picks the element, and leaves the
    // history as a click does.
    puntatore->clic(punto);
    const int quanti = w->undoStack->count();
    const int indice = w->undoStack->index();
    const QString ripeti = w->undoStack->redoText();
    const QString colore = c->colore.name();
    w->daRicalcolare = false;
    w->setWindowModified(false);

    CatturaDialoghi dialoghi(CatturaDialoghi::annulla);
    puntatore->doppioClic(punto);
    QCOMPARE(dialoghi.classi(), QStringList{dialogo});
    QCOMPARE(w->undoStack->count(), quanti);
    QCOMPARE(w->undoStack->index(), indice);
    QCOMPARE(w->undoStack->redoText(), ripeti);
    QVERIFY(!w->isWindowModified());
    QVERIFY(!w->daRicalcolare);
    QCOMPARE(m->Xg, 1.5);
    QCOMPARE(c->colore.name(), colore);

    // Accepted, the same dialog is one step that undo takes back.
    dialoghi.rispondi(CatturaDialoghi::premiOk);
    puntatore->doppioClic(punto);
    QCOMPARE(w->undoStack->index(), indice + 1);
    QVERIFY(w->isWindowModified());
    QVERIFY(w->daRicalcolare);
    w->undoStack->undo();
    QCOMPARE(m->Xg, 1.5);
}

PILASTRIX_TEST_MAIN(TestManiglieVista)
#include "tst_maniglievista.moc"

void TestManiglieVista::maniglieFatteAlBisogno_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::newRow("setto") << QStringLiteral("setto");
    QTest::newRow("carico") << QStringLiteral("carico");
    QTest::newRow("linea importata") << QStringLiteral("dxf");
}

// An element as a project file gives it back, label and no grips: the
// pointer near it makes them, snapping and dragging take them as grips made
// with the element, and they go once the pointer leaves unless one was
// picked.
void TestManiglieVista::maniglieFatteAlBisogno()
{
    QFETCH(QString, tipo);
    QGraphicsItem* e = nullptr;
    QPointF punto;
    int indice = 0;
    if (tipo == QLatin1String("setto")) {
        auto* m = new Tsetto(QLineF(0, 0, 400, 0), w->piano(0));
        m->createSelectionPolygon();
        m->aggiungiEtichetta();
        m->aggiornaGeometria();
        e = m;
        punto = QPointF(400, 0);
        indice = 1;
    } else if (tipo == QLatin1String("carico")) {
        Tsetto* m = setto(QLineF(0, 0, 400, 0));
        auto* c = new TPolCar(QPolygonF(QRectF(0, -300, 400, 200)), m);
        c->createSelectionPolygon();
        c->aggiungiEtichetta();
        e = c;
        punto = QPointF(400, -100);
        indice = 2;
    } else {
        auto* livello = new DXFGraphicsItem(w->piano(0));
        e = new QGraphicsLineItem(QLineF(0, -500, 300, -500), livello);
        punto = QPointF(300, -500);
        indice = 1;
    }
    w->scene->makeItemsControllable(true);
    centra(punto);
    QVERIFY(!maniglia(e, indice));

    puntatore->muovi(punto + QPointF(2, 1));
    rectHandle* h = maniglia(e, indice);
    QVERIFY(h);
    QCOMPARE(h->scenePos(), punto);
    QCOMPARE(w->scene->aggiustaPunto(punto + QPointF(1, -1)), punto);
    // Made whole, with the flags the mode gave the element.
    QCOMPARE(bool(h->flags() & QGraphicsItem::ItemIsSelectable), bool(e->flags() & QGraphicsItem::ItemIsSelectable));

    // Far from every element: taken back, and made again when needed.
    puntatore->muovi(punto + QPointF(-2000, -2000));
    QVERIFY(!maniglia(e, indice));
    QCOMPARE(w->scene->aggiustaPunto(punto + QPointF(1, -1)), punto);
    QVERIFY(maniglia(e, indice));
    puntatore->muovi(punto + QPointF(-2, 1));
    puntatore->muovi(punto + QPointF(-2000, -2000));
    QVERIFY(!maniglia(e, indice));
    if (tipo == QLatin1String("dxf"))
        return;

    // A drag of a grip made by the press itself, then a click elsewhere:
    // the grip picked stays for the history that holds it.
    puntatore->muovi(punto);
    const Forma prima = formaDi(e);
    puntatore->trascina(punto, punto + QPointF(100, -100));
    h = maniglia(e, indice);
    QVERIFY(h);
    QVERIFY(h->isSelected());
    QVERIFY(!differenza(prima, formaDi(e)).isEmpty());
    puntatore->clic(punto + QPointF(-2000, -2000));
    puntatore->muovi(punto + QPointF(-2100, -2000));
    QCOMPARE(maniglia(e, indice), h);
    w->undoStack->undo();
    QVERIFY2(differenza(formaDi(e), prima).isEmpty(), qPrintable(differenza(formaDi(e), prima)));
}

// A selected element shows its grips; they are not the pointer's to take
// back.
void TestManiglieVista::maniglieDellaSelezione()
{
    auto* m = new Tsetto(QLineF(0, 0, 400, 0), w->piano(0));
    m->createSelectionPolygon();
    m->aggiungiEtichetta();
    w->scene->makeItemsControllable(true);
    QCOMPARE(m->childItems().size(), 1);
    m->setSelected(true);
    QCOMPARE(m->childItems().size(), 7);
    for (int i = 0; i < 6; ++i) {
        QVERIFY(maniglia(m, i));
        QVERIFY(!maniglia(m, i)->delPuntatore);
    }
    centra(QPointF(400, 0));
    puntatore->muovi(QPointF(400, 0));
    puntatore->muovi(QPointF(-2000, -2000));
    QCOMPARE(m->childItems().size(), 7);
    // Selected again: no second set.
    m->setSelected(false);
    m->setSelected(true);
    QCOMPARE(m->childItems().size(), 7);
}
