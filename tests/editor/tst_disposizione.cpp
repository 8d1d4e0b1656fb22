/*
 * Checks the scene commands that act on the selection or on whole floors: stacking order, the
 * external flag, merging two walls, the font of texts, locking of graphic elements and the
 * completion of elements read from a file. The tests build items directly under a floor, select
 * what the command needs, run it and inspect z values, geometry, parents and names. Two marks on
 * the window tell how far a change reaches: stacking and font changes mark the document as
 * modified, while flipping or merging walls also asks for a new calculation. Both marks are
 * cleared just before the command, since the setup could have raised them.
 */
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "model/gridrect.h"
#include "model/labelitem.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"

class TestDisposizione : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void primoEUltimoSetto();
    void portaAvanti_data();
    void portaAvanti();
    void portaDietro();
    void dopoLApertura();
    void elementiGraficiTraISetti();
    void esterniInterni();
    void unisciCollineari();
    void unisciAdElle();
    void unisciSuDuePiani();
    void unisciNonDueSetti_data();
    void unisciNonDueSetti();
    void fontDeiTesti();
    void bloccoElementiGrafici();
    void poligoniDopoLaLettura();

private:
    Tsetto* setto(QLineF asse, CustomGraphicFloor* piano = nullptr);
    TPolCar* carico(Tsetto* s, const QPolygonF& poligono);
    QGraphicsPixmapItem* immagine(CustomGraphicFloor* piano);
    // Call it after the setup and the selection and before the command, so that a mark found
    // afterwards can only come from that command.
    void azzeraSegni();
    bool modificato() const { return w->isWindowModified(); }

    MainWindow* w = nullptr;
    CustomGraphicFloor* piano = nullptr;
};

void TestDisposizione::init()
{
    w = new MainWindow;
    // Borrowed from the window, which is rebuilt for each test; walls go on this floor unless
    // another one is passed.
    piano = w->piani.first();
    w->scene->setMode(Scene::Selezione);
}

void TestDisposizione::cleanup()
{
    delete w;
    w = nullptr;
}

Tsetto* TestDisposizione::setto(QLineF asse, CustomGraphicFloor* p)
{
    // The parameter p is optional and falls back to the first floor. The constructor takes the
    // wall's z from the floor's counter, so walls made in sequence on an empty floor stand at 1,
    // 2, 3.
    auto* s = new Tsetto(asse, p ? p : piano);
    s->addHandles();
    return s;
}

TPolCar* TestDisposizione::carico(Tsetto* s, const QPolygonF& poligono)
{
    auto* c = new TPolCar(poligono, s);
    c->createSelectionPolygon();
    c->addHandles();
    return c;
}

QGraphicsPixmapItem* TestDisposizione::immagine(CustomGraphicFloor* p)
{
    QPixmap pm(4, 4);
    pm.fill(Qt::gray);
    auto* i = new QGraphicsPixmapItem(pm, p);
    // Qt ignores setSelected(true) on an item without this flag, so a test would run on an empty
    // selection without noticing.
    i->setFlag(QGraphicsItem::ItemIsSelectable);
    return i;
}

void TestDisposizione::azzeraSegni()
{
    w->setWindowModified(false);
    w->daRicalcolare = false;
}

namespace {

QGraphicsItem* etichettaDi(QGraphicsItem* item)
{
    // Returns the first label among the direct children, or null if the item has none.
    for (QGraphicsItem* f : item->childItems()) {
        if (eDiTipo(f, TipoElemento::LabelItem))
            return f;
    }
    return nullptr;
}

// The walls among the selection, in the order the scene lists them.
QList<Tsetto*> settiSelezionati(Scene* scena)
{
    // selectedItems() promises no particular order, and the merge treats the first wall
    // differently from the second. Tests call this before the command to learn which wall is
    // first, instead of assuming it is the one created first.
    QList<Tsetto*> setti;
    for (QGraphicsItem* i : scena->selectedItems()) {
        if (eDiTipo(i, TipoElemento::Tsetto))
            setti.append(static_cast<Tsetto*>(i));
    }
    return setti;
}

QPolygonF inScena(const TPolCar* c)
{
    return c->mapToScene(c->polygon());
}

}  // namespace

void TestDisposizione::primoEUltimoSetto()
{
    Tsetto* a = setto(QLineF(0, 0, 100, 0));
    Tsetto* b = setto(QLineF(0, 100, 100, 100));
    Tsetto* c = setto(QLineF(0, 200, 100, 200));
    QCOMPARE(a->zValue(), 1.0);
    QCOMPARE(w->scene->GetFirstSetto(piano), a);
    QCOMPARE(w->scene->GetLastSetto(piano), c);

    // Deleted walls and strips do not count.
    c->cancellato = true;
    QCOMPARE(w->scene->GetLastSetto(piano), b);
    // The strip stands at z 50, above both live walls, and still must not be returned: the search
    // goes by type and not by height alone.
    auto* striscia = new Tfondrec(piano);
    striscia->setZValue(50);
    QCOMPARE(w->scene->GetLastSetto(piano), b);

    // On equal z values the wall met first wins both ways.
    a->setZValue(0);
    b->setZValue(0);
    QCOMPARE(w->scene->GetFirstSetto(piano), a);
    QCOMPARE(w->scene->GetLastSetto(piano), a);

    // With no live wall left both searches return null, so callers have to be ready for it.
    a->cancellato = b->cancellato = true;
    QVERIFY(!w->scene->GetFirstSetto(piano));
    QVERIFY(!w->scene->GetLastSetto(piano));
}

void TestDisposizione::portaAvanti_data()
{
    // The number chooses what gets selected: the wall, its label or its load polygon. Selecting a
    // child must raise the wall it belongs to, so the three rows share the same expected values.
    QTest::addColumn<int>("cosa");
    QTest::newRow("setto") << 0;
    QTest::newRow("etichetta del setto") << 1;
    QTest::newRow("poligono di carico del setto") << 2;
}

void TestDisposizione::portaAvanti()
{
    QFETCH(int, cosa);
    Tsetto* a = setto(QLineF(0, 0, 100, 0));
    TPolCar* c = carico(a, QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, -100)}));
    setto(QLineF(0, 100, 100, 100));
    Tsetto* ultimo = setto(QLineF(0, 200, 100, 200));
    QGraphicsItem* scelto = cosa == 0 ? static_cast<QGraphicsItem*>(a) : cosa == 1 ? etichettaDi(a) : c;
    scelto->setFlag(QGraphicsItem::ItemIsSelectable);
    scelto->setSelected(true);
    azzeraSegni();

    w->scene->PortaAvanti();
    // The walls stand at 1, 2 and 3, so the raised one goes to 4 and the floor's counter follows
    // it. If the counter stayed at 3, the next wall drawn would also get 4 and tie with this one.
    QCOMPARE(a->zValue(), 4.0);
    QCOMPARE(piano->contatoreSetti, 4.0);
    // The load polygon keeps its own z even when it is the selected item; the wall is what moves.
    QCOMPARE(c->zValue(), -1000.0);
    QVERIFY(modificato());
    QVERIFY(!w->daRicalcolare);

    // A wall drawn afterwards comes above it.
    Tsetto* nuovo = setto(QLineF(0, 300, 100, 300));
    QCOMPARE(nuovo->zValue(), 5.0);

    // The highest wall stays where it is, and nothing is marked.
    w->scene->clearSelection();
    nuovo->setSelected(true);
    azzeraSegni();
    w->scene->PortaAvanti();
    QCOMPARE(nuovo->zValue(), 5.0);
    QVERIFY(!modificato());
    Q_UNUSED(ultimo);
}

void TestDisposizione::portaDietro()
{
    Tsetto* a = setto(QLineF(0, 0, 100, 0));
    Tsetto* b = setto(QLineF(0, 100, 100, 100));
    b->setSelected(true);
    azzeraSegni();
    w->scene->PortaIndietro();
    // The lowest wall is at 1, so b goes to 0. The counter stays at 2, because it tracks the top
    // of the stack and not the bottom.
    QCOMPARE(b->zValue(), 0.0);
    QCOMPARE(piano->contatoreSetti, 2.0);
    QVERIFY(modificato());
    QVERIFY(!w->daRicalcolare);

    // A picture goes just below the lowest wall; on a floor without walls,
    // and for the sheet or a floor in the selection, nothing happens.
    w->scene->clearSelection();
    QGraphicsPixmapItem* foto = immagine(piano);
    // This floor is put in the scene but holds no walls, so there is no lowest wall to go below
    // and its picture must keep z 7.
    auto* vuoto = new CustomGraphicFloor;
    w->scene->addItem(vuoto);
    QGraphicsPixmapItem* fotoSola = immagine(vuoto);
    fotoSola->setZValue(7);
    foto->setSelected(true);
    fotoSola->setSelected(true);
    // Qt selects just items that are enabled, visible and flagged as selectable, so the sheet
    // needs both calls before it can take part in the selection.
    w->foglio->setEnabled(true);
    w->foglio->setFlag(QGraphicsItem::ItemIsSelectable);
    w->foglio->setSelected(true);
    vuoto->setFlag(QGraphicsItem::ItemIsSelectable);
    vuoto->setSelected(true);
    const double zFoglio = w->foglio->zValue();
    w->scene->PortaIndietro();
    // After the first part b is the lowest wall, at z 0, which puts the picture at -1.
    QCOMPARE(foto->zValue(), -1.0);
    QCOMPARE(fotoSola->zValue(), 7.0);
    QCOMPARE(w->foglio->zValue(), zFoglio);
    QCOMPARE(vuoto->zValue(), 0.0);
    Q_UNUSED(a);
}

void TestDisposizione::dopoLApertura()
{
    // Walls read from a file all stand at z 0: the one read first is the
    // highest by the first-met rule.
    Tsetto* primo = setto(QLineF(0, 0, 100, 0));
    Tsetto* secondo = setto(QLineF(0, 100, 100, 100));
    primo->setZValue(0);
    secondo->setZValue(0);
    piano->contatoreSetti = 0;

    primo->setSelected(true);
    w->scene->PortaAvanti();
    // Both walls are at 0 and primo is met first, so it already counts as the highest and does not
    // move. For secondo the highest is primo at 0, and it goes to 0 + 1 = 1.
    QCOMPARE(primo->zValue(), 0.0);

    w->scene->clearSelection();
    secondo->setSelected(true);
    w->scene->PortaAvanti();
    QCOMPARE(secondo->zValue(), 1.0);
}

void TestDisposizione::elementiGraficiTraISetti()
{
    setto(QLineF(0, 0, 100, 0));
    setto(QLineF(0, 100, 100, 100));
    auto* testo = new QGraphicsTextItem(QStringLiteral("nota"), piano);
    testo->setFlag(QGraphicsItem::ItemIsSelectable);
    auto* livello = new DXFGraphicsItem(piano);
    livello->setFlag(QGraphicsItem::ItemIsSelectable);
    livello->setZValue(-10000);
    auto* semplice = new QGraphicsSimpleTextItem(QStringLiteral("non un testo"), piano);
    semplice->setFlag(QGraphicsItem::ItemIsSelectable);
    semplice->setZValue(-3);
    testo->setSelected(true);
    livello->setSelected(true);
    semplice->setSelected(true);
    azzeraSegni();

    w->scene->PortaAvanti();
    // The highest wall is at 2, so the text and the drawing layer both land on 3, whatever z they
    // started from. They share that value and leave the walls' counter at 2. A simple text item is
    // not among the types moved.
    QCOMPARE(testo->zValue(), 3.0);
    QCOMPARE(livello->zValue(), 3.0);
    QCOMPARE(semplice->zValue(), -3.0);
    QCOMPARE(piano->contatoreSetti, 2.0);
    QVERIFY(modificato());

    w->scene->PortaIndietro();
    // The lowest wall is at 1, so both elements go to 0.
    QCOMPARE(testo->zValue(), 0.0);
    QCOMPARE(livello->zValue(), 0.0);
}

void TestDisposizione::esterniInterni()
{
    Tsetto* a = setto(QLineF(0, 0, 100, 0));
    Tsetto* b = setto(QLineF(0, 100, 100, 100));
    b->esterno = true;
    auto* striscia = new Tfondrec(QLineF(0, 0, 0, 100), w->pianoFondazioni);
    striscia->setFlag(QGraphicsItem::ItemIsSelectable);
    a->setSelected(true);
    b->setSelected(true);
    striscia->setSelected(true);
    azzeraSegni();

    w->scene->invertiEsternoInterno();
    // The flag is inverted wall by wall, not set to one common value: a and b start different and
    // end different. The strip is selected as well and must be passed over.
    QVERIFY(a->esterno);
    QVERIFY(!b->esterno);
    QVERIFY(!striscia->esterno);
    QVERIFY(modificato());
    // Unlike a change of stacking, this one makes the results out of date.
    QVERIFY(w->daRicalcolare);

    w->scene->invertiEsternoInterno();
    QVERIFY(!a->esterno);
    QVERIFY(b->esterno);

    // Nothing to flip marks nothing.
    w->scene->clearSelection();
    azzeraSegni();
    w->scene->invertiEsternoInterno();
    QVERIFY(!modificato());
    QVERIFY(!w->daRicalcolare);
}

void TestDisposizione::unisciCollineari()
{
    Tsetto* a = setto(QLineF(0, 0, 100, 0));
    Tsetto* b = setto(QLineF(150, 0, 300, 0));
    // The two walls get different heights and names, so the checks can tell whose data the merged
    // wall has kept.
    a->Lz = 3.5;
    a->NumMat = 2;
    a->nome = QStringLiteral("1-1");
    b->Lz = 2.0;
    b->nome = QStringLiteral("1-2");
    carico(a, QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, -50)}));
    carico(b, QPolygonF({QPointF(150, 0), QPointF(300, 0), QPointF(300, -50)}));
    TPolCar* trascinato = carico(b, QPolygonF({QPointF(200, 0), QPointF(250, 0), QPointF(250, -80)}));
    // A polygon moved away from the origin of its item. If b is the wall absorbed, its position
    // has to go back to zero and the shift into the points: the vertex (200, 0) becomes (215,
    // -25), so the load does not move in the plan.
    trascinato->setPos(15, -25);
    a->setSelected(true);
    b->setSelected(true);

    const QList<Tsetto*> ordine = settiSelezionati(w->scene);
    QCOMPARE(ordine.size(), 2);
    Tsetto* primo = ordine[0];
    Tsetto* secondo = ordine[1];
    const double altezza = primo->Lz;
    const QString nome = primo->nome;
    QList<TPolCar*> spostati;
    QList<QPolygonF> posti;
    // Loads and their places in the scene are recorded before the merge, since afterwards they are
    // mixed with the first wall's own children.
    for (QGraphicsItem* f : secondo->childItems()) {
        if (eDiTipo(f, TipoElemento::TPolCar)) {
            spostati.append(static_cast<TPolCar*>(f));
            posti.append(inScena(static_cast<TPolCar*>(f)));
        }
    }
    azzeraSegni();

    CatturaMessaggi messaggi;
    w->scene->UnisciSettiSelezionati();
    QCOMPARE(messaggi.quanti(), 0);

    // One wall over the whole length, with the first wall's data.
    const QLineF asse(primo->mapToScene(primo->line().p1()), primo->mapToScene(primo->line().p2()));
    // The axes cover 0 to 100 and 150 to 300. The merged wall runs from the lowest to the highest
    // end, closing the gap of 50 between them.
    QCOMPARE(asse, QLineF(0, 0, 300, 0));
    // A hundred scene units make one here: the length of 300 gives 3.0 and the midpoint at 150
    // gives 1.5. Both are derived from the axis and must be updated with it.
    QCOMPARE(primo->Lx, 3.0);
    QCOMPARE(primo->Xg, 1.5);
    QCOMPARE(primo->Lz, altezza);
    QCOMPARE(primo->nome, nome);
    QCOMPARE(primo->selectionPolygon.boundingRect().width(), 300.0);

    // The second wall's loads belong to the first and stay in place.
    for (int i = 0; i < spostati.size(); ++i) {
        QCOMPARE(spostati[i]->parentItem(), primo);
        QCOMPARE(spostati[i]->pos(), QPointF(0, 0));
        QCOMPARE(inScena(spostati[i]), posti[i]);
        // The outline used for selection has to be rebuilt along with the points, or the load
        // would be picked where its old coordinates lay.
        QCOMPARE(spostati[i]->selectionPolygon, spostati[i]->polygon());
    }
    // The absorbed wall is flagged and hidden, not destroyed, so pointers to it remain valid.
    QVERIFY(secondo->cancellato);
    QVERIFY(!secondo->isVisible());
    QVERIFY(modificato());
    QVERIFY(w->daRicalcolare);
}

void TestDisposizione::unisciAdElle()
{
    // The first wall alone decides the axis: along it the second wall adds
    // no extreme, so the first keeps its line.
    Tsetto* orizzontale = setto(QLineF(0, 0, 100, 0));
    Tsetto* verticale = setto(QLineF(100, 0, 100, 100));
    carico(verticale, QPolygonF({QPointF(100, 0), QPointF(150, 0), QPointF(150, 100)}));
    orizzontale->setSelected(true);
    verticale->setSelected(true);
    const QList<Tsetto*> ordine = settiSelezionati(w->scene);
    const QLineF prima = ordine[0]->line();

    w->scene->UnisciSettiSelezionati();
    // Projected on the horizontal axis, the vertical wall falls on x = 100, already an end. With
    // the walls in the other order, the horizontal one falls on y = 0, also an end. The check
    // therefore holds whichever comes first.
    QCOMPARE(ordine[0]->line(), prima);
    QVERIFY(ordine[1]->cancellato);
    // The load moves just when the horizontal wall is first, because it belongs to the vertical
    // one. Without six grips and one label, a single child remains: that load.
    if (ordine[0] == orizzontale)
        QCOMPARE(orizzontale->childItems().size() - 7, 1);
}

void TestDisposizione::unisciSuDuePiani()
{
    auto* sopra = new CustomGraphicFloor;
    w->piani.append(sopra);
    w->scene->addItem(sopra);
    Tsetto* a = setto(QLineF(0, 0, 100, 0));
    Tsetto* b = setto(QLineF(100, 0, 200, 0), sopra);
    TPolCar* ca = carico(a, QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, -50)}));
    TPolCar* cb = carico(b, QPolygonF({QPointF(100, 0), QPointF(200, 0), QPointF(200, -50)}));
    a->setSelected(true);
    b->setSelected(true);
    const QList<Tsetto*> ordine = settiSelezionati(w->scene);

    w->scene->UnisciSettiSelezionati();
    Tsetto* primo = ordine[0];
    // The load expected to move is the one on the absorbed wall, which depends on the selection
    // order. Its new parent may be on the other floor, so the load changes floor with it.
    TPolCar* mosso = primo == a ? cb : ca;
    QCOMPARE(mosso->parentItem(), primo);
    QCOMPARE(mosso->parentItem()->parentItem(), primo->parentItem());
    QVERIFY(ordine[1]->cancellato);
}

void TestDisposizione::unisciNonDueSetti_data()
{
    // An empty message means that the merge is expected to go through. Strips do not count as
    // walls: one wall and a strip are still too few, and two walls and a strip are not too many.
    QTest::addColumn<int>("setti");
    QTest::addColumn<bool>("conStriscia");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("un setto") << 1 << false << QStringLiteral("Devi selezionare almeno due setti per unirli");
    QTest::newRow("un setto e una striscia") << 1 << true
                                             << QStringLiteral("Devi selezionare almeno due setti per unirli");
    QTest::newRow("nessuno") << 0 << false << QStringLiteral("Devi selezionare almeno due setti per unirli");
    QTest::newRow("tre setti") << 3 << false << QStringLiteral("Devi selezionare solo due setti per unirli");
    QTest::newRow("due setti e una striscia") << 2 << true << QString();
}

void TestDisposizione::unisciNonDueSetti()
{
    QFETCH(int, setti);
    QFETCH(bool, conStriscia);
    QFETCH(QString, messaggio);
    QList<Tsetto*> creati;
    for (int i = 0; i < setti; ++i) {
        // The walls are parallel and 100 units apart. The row with two of them still expects a
        // merge, so lying on one line is not a condition.
        creati.append(setto(QLineF(0, 100 * i, 100, 100 * i)));
        creati.last()->setSelected(true);
    }
    if (conStriscia) {
        auto* striscia = new Tfondrec(QLineF(0, 0, 0, 100), w->pianoFondazioni);
        striscia->setFlag(QGraphicsItem::ItemIsSelectable);
        striscia->setSelected(true);
    }
    azzeraSegni();

    CatturaMessaggi messaggi;
    w->scene->UnisciSettiSelezionati();
    // Counting is enough, because which of the two walls gets cancelled depends on the order of
    // the selection.
    int cancellati = 0;
    for (Tsetto* s : creati)
        cancellati += s->cancellato ? 1 : 0;
    if (messaggio.isEmpty()) {
        QCOMPARE(messaggi.quanti(), 0);
        QCOMPARE(cancellati, 1);
        return;
    }
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, messaggio);
    QCOMPARE(messaggi.boxes().first().pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(cancellati, 0);
    QVERIFY(!modificato());
    QVERIFY(!w->daRicalcolare);
}

void TestDisposizione::fontDeiTesti()
{
    auto* testo = new QGraphicsTextItem(QStringLiteral("nota"), piano);
    testo->setFlag(QGraphicsItem::ItemIsSelectable);
    auto* semplice = new QGraphicsSimpleTextItem(QStringLiteral("quota"), piano);
    semplice->setFlag(QGraphicsItem::ItemIsSelectable);
    const QFont primaSemplice = semplice->font();
    Tsetto* s = setto(QLineF(0, 0, 100, 0));
    const QFont nuovo(QStringLiteral("Courier"), 21);

    // No text among the selection: nothing changes, the caller keeps the
    // font for new texts.
    s->setSelected(true);
    semplice->setSelected(true);
    azzeraSegni();
    QVERIFY(!w->scene->UpdateFontText(nuovo));
    QVERIFY(testo->font() != nuovo);
    QCOMPARE(semplice->font(), primaSemplice);
    QVERIFY(!modificato());

    testo->setSelected(true);
    // The return value tells whether some text took the font. The wall and the simple text are
    // still selected, and a mixed selection must not stop the real text from changing.
    QVERIFY(w->scene->UpdateFontText(nuovo));
    QCOMPARE(testo->font(), nuovo);
    QCOMPARE(semplice->font(), primaSemplice);
    QVERIFY(modificato());
    QVERIFY(!w->daRicalcolare);
}

void TestDisposizione::bloccoElementiGrafici()
{
    QGraphicsPixmapItem* foto = immagine(piano);
    auto* testo = new QGraphicsTextItem(QStringLiteral("nota"), piano);
    auto* livello = new DXFGraphicsItem(piano);
    auto* semplice = new QGraphicsSimpleTextItem(QStringLiteral("quota"), piano);
    Tsetto* s = setto(QLineF(0, 0, 100, 0));
    // Built without a parent and then attached to the wall, because the helper accepts floors and
    // not walls as parents.
    QGraphicsPixmapItem* fotoNelSetto = immagine(nullptr);
    fotoNelSetto->setParentItem(s);
    QGraphicsPixmapItem* fotoFondazioni = immagine(w->pianoFondazioni);
    auto* cancellato = new CustomGraphicFloor;
    cancellato->cancellato = true;
    w->piani.append(cancellato);
    w->scene->addItem(cancellato);
    QGraphicsPixmapItem* fotoCancellata = immagine(cancellato);

    // The argument is the enabled state to set, so false locks. The command reaches pictures,
    // texts and drawing layers that are direct children of a live floor; the picture inside the
    // wall, the one under the foundations and the one on the deleted floor stay enabled.
    w->scene->bloccaElementiGrafici(false);
    QVERIFY(!foto->isEnabled());
    QVERIFY(!testo->isEnabled());
    QVERIFY(!livello->isEnabled());
    QVERIFY(semplice->isEnabled());
    QVERIFY(s->isEnabled());
    QVERIFY(fotoNelSetto->isEnabled());
    QVERIFY(fotoFondazioni->isEnabled());
    QVERIFY(fotoCancellata->isEnabled());

    w->scene->bloccaElementiGrafici(true);
    QVERIFY(foto->isEnabled() && testo->isEnabled() && livello->isEnabled());
}

void TestDisposizione::poligoniDopoLaLettura()
{
    // The elements are built with just a parent and then filled through setters, so they start
    // without outline, grips or label, which preparaElementiLetti() has to supply.
    auto* vivo = new Tsetto(piano);
    vivo->setLine(QLineF(0, 0, 200, 0));
    vivo->semiLarghezza = 15;
    auto* morto = new Tsetto(piano);
    morto->setLine(QLineF(0, 100, 200, 100));
    morto->cancellato = true;
    auto* striscia = new Tfondrec(w->pianoFondazioni);
    striscia->setLine(QLineF(0, 0, 0, 300));
    striscia->semiLarghezza = 40;
    auto* carico = new TPolCar(vivo);
    carico->setPolygon(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}));
    w->scene->setMode(Scene::LetturaFile);
    azzeraSegni();

    w->vediNumeriSetti = true;
    w->vediNumeriCarichi = false;
    w->scene->preparaElementiLetti();
    QCOMPARE(vivo->selectionPolygon.size(), 4);
    // The outline spans the axis lengthwise and semiLarghezza on either side of it: with 15 it
    // runs from -15 to 15, hence a height of 30.
    QCOMPARE(vivo->selectionPolygon.boundingRect(), QRectF(0, -15, 200, 30));
    // Labels now, grips when the editor first needs them.
    QCOMPARE(vivo->childItems().size(), 1 + 1);
    QVERIFY(vivo->maniglieAttese());
    QVERIFY(vivo->aggiungiManiglie());
    QCOMPARE(vivo->childItems().size(), 1 + 6 + 1);
    QCOMPARE(striscia->selectionPolygon.size(), 4);
    QCOMPARE(striscia->childItems().size(), 1);
    QVERIFY(striscia->aggiungiManiglie());
    QCOMPARE(striscia->childItems().size(), 6 + 1);
    // A deleted wall gets neither outline nor children, and it is left out of the numbering as
    // well.
    QVERIFY(morto->selectionPolygon.isEmpty());
    QVERIFY(morto->childItems().isEmpty());
    QVERIFY(carico->childItems().isEmpty());
    // Names as the renumbering gives them, counted over the live elements.
    QCOMPARE(vivo->nome, QStringLiteral("1-1"));
    QCOMPARE(carico->nome, QStringLiteral("(1-1)"));
    // Completing what was read is not an edit, so a document that has just been opened must not
    // appear modified.
    QVERIFY(!modificato());
}

PILASTRIX_TEST_MAIN(TestDisposizione)
#include "tst_disposizione.moc"
