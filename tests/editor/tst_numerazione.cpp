/*
 * Checks how the scene numbers walls, foundation strips and load polygons, and when their labels
 * show. A test builds its items straight into a fresh MainWindow, calls one of the scene's
 * numbering methods and compares the names left on the items. The window starts with one floor, so
 * a floor added by nuovoPiano() comes second. Names do not follow changes by themselves here:
 * after a deletion, a restore or a new stacking order the test numbers again before it compares.
 */
#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/labelitem.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// Returns the first label among the direct children, or nullptr when there is none. Callers
// dereference the result at once, so the item must already carry its label.
LabelItem* etichetta(QGraphicsItem* item)
{
    for (QGraphicsItem* f : item->childItems())
        if (eDiTipo(f, TipoElemento::LabelItem))
            return static_cast<LabelItem*>(f);
    return nullptr;
}

void cancella(QGraphicsItem* item)
{
    // A cross-cast from the graphics item to its other base. The result is not tested for null, so
    // the item must also be a Cancellabile.
    dynamic_cast<Cancellabile*>(item)->cancellato = true;
    item->hide();
}

void ripristina(QGraphicsItem* item)
{
    dynamic_cast<Cancellabile*>(item)->cancellato = false;
    item->show();
}

}  // namespace

class TestNumerazione : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pianiCancellatiNonContano();
    void settiCancellatiENascosti();
    void cancellazioneEAnnullamento();
    void fondazioniSoloAllAggiunta();
    void carichiSuTuttoIlPiano();
    void carichiDelSettoCancellato();
    void visibilitaDelleEtichette();

private:
    CustomGraphicFloor* nuovoPiano();
    Tsetto* setto(CustomGraphicFloor* piano);
    TPolCar* carico(Tsetto* s);

    MainWindow* w = nullptr;
};

void TestNumerazione::init()
{
    w = new MainWindow;
}

void TestNumerazione::cleanup()
{
    delete w;
    w = nullptr;
}

CustomGraphicFloor* TestNumerazione::nuovoPiano()
{
    auto* p = new CustomGraphicFloor;
    w->piani.append(p);
    w->scene->addItem(p);
    return p;
}

// Adds a wall as a child of the floor, with no undo command. The walls share one axis, which does
// not matter because numbering follows child order.
Tsetto* TestNumerazione::setto(CustomGraphicFloor* piano)
{
    auto* s = new Tsetto(QLineF(0, 0, 300, 0), piano);
    s->createSelectionPolygon();
    s->addHandles();
    return s;
}

TPolCar* TestNumerazione::carico(Tsetto* s)
{
    auto* c = new TPolCar(QPolygonF({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), s);
    c->addHandles();
    return c;
}

// The live floors are the first and the third, so the third counts as floor 2 and its walls become
// 2-1 and 2-2. Setting the flag without hiding the floor is enough to leave it out.
void TestNumerazione::pianiCancellatiNonContano()
{
    // Floors: live (no walls), deleted, live.
    CustomGraphicFloor* secondo = nuovoPiano();
    CustomGraphicFloor* terzo = nuovoPiano();
    Tsetto* sulCancellato = setto(secondo);
    Tsetto* a = setto(terzo);
    Tsetto* b = setto(terzo);
    secondo->cancellato = true;

    w->scene->NumeraSetti();
    QCOMPARE(a->nome, QStringLiteral("2-1"));
    QCOMPARE(b->nome, QStringLiteral("2-2"));
    QCOMPARE(etichetta(b)->toPlainText(), QStringLiteral("2-2"));
    QCOMPARE(sulCancellato->nome, QStringLiteral("p.n"));
}

// With wall 0 deleted, the other ten take the numbers 1 to 10: index 1 becomes 1-1 and index 10
// becomes 1-10.
void TestNumerazione::settiCancellatiENascosti()
{
    CustomGraphicFloor* piano = w->piani.first();
    QList<Tsetto*> setti;
    for (int i = 0; i < 11; ++i)
        setti << setto(piano);
    cancella(setti[0]);
    setti[1]->hide();  // hidden but live: still counted
    // A strip under a floor is not a wall for the numbering.
    auto* striscia = new Tfondrec(QLineF(0, 0, 100, 0), piano);

    w->scene->NumeraSetti();
    QCOMPARE(setti[0]->nome, QStringLiteral("p.n"));
    QCOMPARE(setti[1]->nome, QStringLiteral("1-1"));
    QCOMPARE(setti[10]->nome, QStringLiteral("1-10"));
    QCOMPARE(striscia->nome, QStringLiteral("f.n"));
}

void TestNumerazione::cancellazioneEAnnullamento()
{
    CustomGraphicFloor* piano = w->piani.first();
    Tsetto* a = setto(piano);
    Tsetto* b = setto(piano);
    Tsetto* c = setto(piano);

    cancella(b);
    w->scene->NumeraSetti();
    QCOMPARE(a->nome, QStringLiteral("1-1"));
    QCOMPARE(c->nome, QStringLiteral("1-2"));

    // The restored wall kept its place among the floor's children, so it returns between a and c,
    // and c moves on to 1-3.
    ripristina(b);
    w->scene->NumeraSetti();
    QCOMPARE(b->nome, QStringLiteral("1-2"));
    QCOMPARE(c->nome, QStringLiteral("1-3"));

    // Bringing a wall to the back changes its place in the child order.
    c->setZValue(-1);
    w->scene->NumeraSetti();
    QCOMPARE(c->nome, QStringLiteral("1-1"));
    QCOMPARE(a->nome, QStringLiteral("1-2"));
}

// Strips are counted in one run without a floor number. Once the middle one is deleted, the live
// strips read f-1, f-2 and f-3 while the deleted one still reads f-2, so names can repeat across
// deleted strips.
void TestNumerazione::fondazioniSoloAllAggiunta()
{
    QList<Tfondrec*> f;
    for (int i = 0; i < 3; ++i)
        f << new Tfondrec(QLineF(0, 100 * i, 300, 100 * i), w->pianoFondazioni);
    w->scene->NumeraFondazioni();
    QCOMPARE(f[2]->nome, QStringLiteral("f-3"));

    cancella(f[1]);
    auto* nuova = new Tfondrec(QLineF(0, 500, 300, 500), w->pianoFondazioni);
    w->scene->NumeraFondazioni();
    QCOMPARE(f[0]->nome, QStringLiteral("f-1"));
    QCOMPARE(f[1]->nome, QStringLiteral("f-2"));  // deleted: keeps its old name
    QCOMPARE(f[2]->nome, QStringLiteral("f-2"));
    QCOMPARE(nuova->nome, QStringLiteral("f-3"));

    // Walls are no strips.
    Tsetto* s = setto(w->piani.first());
    w->scene->NumeraFondazioni();
    QCOMPARE(s->nome, QStringLiteral("p.n"));
}

// Loads are counted over the whole floor, not per wall: a holds 2-1 and 2-2, and b goes on with
// 2-3. Another floor has its own count.
void TestNumerazione::carichiSuTuttoIlPiano()
{
    CustomGraphicFloor* secondo = nuovoPiano();
    Tsetto* a = setto(secondo);
    Tsetto* b = setto(secondo);
    TPolCar* a1 = carico(a);
    TPolCar* a2 = carico(a);
    TPolCar* b1 = carico(b);
    TPolCar* sulPrimo = carico(setto(w->piani.first()));

    w->scene->NumeraCarichi();
    QCOMPARE(sulPrimo->nome, QStringLiteral("(1-1)"));
    QCOMPARE(a1->nome, QStringLiteral("(2-1)"));
    QCOMPARE(a2->nome, QStringLiteral("(2-2)"));
    QCOMPARE(b1->nome, QStringLiteral("(2-3)"));
    QCOMPARE(etichetta(b1)->toPlainText(), QStringLiteral("(2-3)"));

    cancella(a1);
    w->scene->NumeraCarichi();
    QCOMPARE(a2->nome, QStringLiteral("(2-1)"));
    QCOMPARE(b1->nome, QStringLiteral("(2-2)"));
}

void TestNumerazione::carichiDelSettoCancellato()
{
    CustomGraphicFloor* piano = w->piani.first();
    Tsetto* a = setto(piano);
    Tsetto* b = setto(piano);
    TPolCar* a1 = carico(a);
    TPolCar* b1 = carico(b);
    TPolCar* b2 = carico(b);
    w->scene->NumeraCarichi();
    QCOMPARE(b2->nome, QStringLiteral("(1-3)"));

    // The flag is set on the wall alone, not on its load. The load is skipped all the same, so b1
    // takes number 1 although a1 still shows it.
    cancella(a);
    w->scene->NumeraCarichi();
    QCOMPARE(a1->nome, QStringLiteral("(1-1)"));  // left as it was
    QCOMPARE(b1->nome, QStringLiteral("(1-1)"));
    QCOMPARE(b2->nome, QStringLiteral("(1-2)"));
}

void TestNumerazione::visibilitaDelleEtichette()
{
    Tsetto* s = setto(w->piani.first());
    Tsetto* cancellato = setto(w->piani.first());
    TPolCar* c = carico(s);
    auto* f = new Tfondrec(QLineF(0, 0, 300, 0), w->pianoFondazioni);
    f->createSelectionPolygon();
    f->addHandles();
    CustomGraphicFloor* pianoCancellato = nuovoPiano();
    Tsetto* sulCancellato = setto(pianoCancellato);
    pianoCancellato->cancellato = true;
    cancella(cancellato);

    w->vediNumeriSetti = true;
    w->vediNumeriCarichi = false;
    w->vediNumeriFondazioni = false;
    w->scene->AggiornaVisibilitaNumeri();
    // Asked against the parent, isVisibleTo() reads the label's own setting. isVisible() would
    // also be false whenever the parent is hidden, as the deleted wall is further down.
    QVERIFY(etichetta(s)->isVisibleTo(s));
    QVERIFY(!etichetta(c)->isVisibleTo(c));
    QVERIFY(!etichetta(f)->isVisibleTo(f));

    // A renamed load polygon keeps its label hidden.
    w->scene->NumeraCarichi();
    QVERIFY(!etichetta(c)->isVisibleTo(c));

    w->vediNumeriSetti = false;
    w->vediNumeriFondazioni = true;
    w->scene->AggiornaVisibilitaNumeri();
    QVERIFY(!etichetta(s)->isVisibleTo(s));
    QVERIFY(etichetta(f)->isVisibleTo(f));
    // Deleted walls get their labels set for when undo shows them again;
    // labels under a deleted floor are left alone.
    QVERIFY(!etichetta(cancellato)->isVisibleTo(cancellato));
    QVERIFY(etichetta(sulCancellato)->isVisibleTo(sulCancellato));
}

PILASTRIX_TEST_MAIN(TestNumerazione)
#include "tst_numerazione.moc"
