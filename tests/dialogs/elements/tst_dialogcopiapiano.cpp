/*
 * Exercises the copying of a floor's walls from the menu action down to the undo stack. Edificio
 * builds the floors, walls and load polygons, the action opens the dialog, and a CatturaDialoghi
 * created beforehand answers it while the action is still running. The tests then read the target
 * floor's child items to see what was copied, how it was named and what was left out. Deleted
 * elements remain in the model with a flag set, so much of the checking is about skipping them.
 */
#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "dialogs/elements/dialogcopiapiano.h"
#include "edificio.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/labelitem.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// "Copia piano": the walls of one floor, with their load polygons, copied
// onto a floor as new elements, as one undo step.
class TestDialogCopiaPiano : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void okSenzaToccareCopiaIlPrimoPianoSuSeStesso();
    void copiaSuUnAltroPiano();
    void nienteDaCopiare();

private:
    QList<Tsetto*> settiVivi(const CustomGraphicFloor* piano) const;

    // Created by init() and deleted by cleanup(), which Qt Test calls before and after each test
    // function, so every test starts with a new window.
    MainWindow* w = nullptr;
};

namespace {

QList<TPolCar*> carichiVivi(const Tsetto* s)
{
    QList<TPolCar*> c;
    // The type is checked before the static_cast, which would not be valid for the other children
    // a wall can have, such as grips and labels.
    for (QGraphicsItem* f : s->childItems())
        if (eDiTipo(f, TipoElemento::TPolCar) && !eCancellato(f))
            c << static_cast<TPolCar*>(f);
    return c;
}

// Counts deleted children too, unlike carichiVivi. Used side by side, the two show that a deleted
// polygon was not copied at all, not even as a deleted one.
int figliDiTipo(const QGraphicsItem* item, TipoElemento tipo)
{
    int n = 0;
    for (const QGraphicsItem* f : item->childItems())
        n += eDiTipo(f, tipo);
    return n;
}

}  // namespace

void TestDialogCopiaPiano::init()
{
    w = new MainWindow;
    w->graphicsView->setTransform(QTransform());
}

void TestDialogCopiaPiano::cleanup()
{
    delete w;
}

QList<Tsetto*> TestDialogCopiaPiano::settiVivi(const CustomGraphicFloor* piano) const
{
    QList<Tsetto*> s;
    // The scene check leaves out a wall that belongs to no scene, which is the state of a copy
    // after its step has been undone.
    for (QGraphicsItem* f : piano->childItems())
        if (eDiTipo(f, TipoElemento::Tsetto) && !eCancellato(f) && f->scene())
            s << static_cast<Tsetto*>(f);
    return s;
}

void TestDialogCopiaPiano::okSenzaToccareCopiaIlPrimoPianoSuSeStesso()
{
    Edificio e(*w);
    // The numbers return in the checks below: a width of 50 gives semiLarghezza 25, 3.3 is Lz, 2
    // is NumMat and 1.5 is PrPermanente.
    e.piano(3.0).setto({0, 0}, {400, 0}, 50, 3.3, 2).pressioni(1.5, 0.5).esterno();
    e.carico(Edificio::rettangolo(0, 0, 400, 200), 0.5, 0.2, 0.3, 0.8, 0.6);
    TPolCar* spostato = e.ultimoCarico();
    spostato->setPos(30, 20);
    spostato->Descrizione = QStringLiteral("Solaio");
    e.carico(Edificio::rettangolo(0, -200, 400, 200), 1, 1, 1);
    e.ultimoCarico()->cancellato = true;
    e.ultimoCarico()->hide();
    e.setto({0, 300}, {400, 300});
    e.setto({0, 600}, {400, 600}).carico(Edificio::rettangolo(0, 600, 400, 100), 1, 1, 1);
    // This wall is deleted but its polygon is not, so neither of them may turn up in the copy.
    e.ultimoSetto()->cancellato = true;
    e.ultimoSetto()->hide();
    // Numbering first gives the originals their names, 1-1 and 1-2 for the walls and (1-1) for the
    // polygon. The copies can then be seen to take the next ones.
    w->scene->NumeraSetti();
    w->scene->NumeraCarichi();
    w->setWindowModified(false);
    w->daRicalcolare = false;

    CatturaDialoghi ok(CatturaDialoghi::premiOk);
    w->ui->actionCopia_piano->trigger();
    QCOMPARE(ok.classi(), QStringList({"DialogCopiaPiano"}));

    const QList<Tsetto*> setti = settiVivi(w->piani.first());
    // Two live walls plus their two copies. The copies are appended in the order of the originals,
    // so entry 2 is the copy of entry 0.
    QCOMPARE(setti.size(), 4);
    QCOMPARE(setti.at(0)->nome, QStringLiteral("1-1"));
    QCOMPARE(setti.at(1)->nome, QStringLiteral("1-2"));
    QCOMPARE(setti.at(2)->nome, QStringLiteral("1-3"));
    QCOMPARE(setti.at(3)->nome, QStringLiteral("1-4"));

    const Tsetto* s = setti.at(0);
    const Tsetto* copia = setti.at(2);
    QCOMPARE(copia->line(), s->line());
    QCOMPARE(copia->semiLarghezza, 25.0);
    QCOMPARE(copia->selectionPolygon, s->selectionPolygon);
    QCOMPARE(copia->Lz, 3.3);
    QCOMPARE(copia->NumMat, 2);
    QCOMPARE(copia->PrPermanente, 1.5);
    QVERIFY(copia->esterno);
    QCOMPARE(copia->angolo, s->angolo);
    // The grips come when the editor first needs them.
    QCOMPARE(figliDiTipo(copia, TipoElemento::rectHandle), 0);
    QVERIFY(copia->maniglieAttese());
    QVERIFY(const_cast<Tsetto*>(copia)->aggiungiManiglie());
    QCOMPARE(figliDiTipo(copia, TipoElemento::rectHandle), 6);
    QCOMPARE(figliDiTipo(copia, TipoElemento::LabelItem), 1);

    // Only the live polygon, where it was moved to, with its loads and a
    // name of its own.
    const QList<TPolCar*> carichi = carichiVivi(copia);
    QCOMPARE(carichi.size(), 1);
    QCOMPARE(figliDiTipo(copia, TipoElemento::TPolCar), 1);
    const TPolCar* c = carichi.first();
    // The polygon is held in the item's own coordinates, so a moved item is copied correctly only
    // if both its shape and its position are carried over.
    QCOMPARE(c->pos(), QPointF(30, 20));
    QCOMPARE(c->polygon(), spostato->polygon());
    QCOMPARE(c->Descrizione, QStringLiteral("Solaio"));
    QCOMPARE(c->psiSisma, 0.8);
    QCOMPARE(c->psiVento, 0.6);
    QCOMPARE(c->CarichiEser, 0.3);
    QCOMPARE(c->nome, QStringLiteral("(1-2)"));
    QCOMPARE(spostato->nome, QStringLiteral("(1-1)"));
    QCOMPARE(figliDiTipo(c, TipoElemento::rectHandle), 0);
    QVERIFY(c->maniglieAttese());
    QVERIFY(const_cast<TPolCar*>(c)->aggiungiManiglie());
    QCOMPARE(figliDiTipo(c, TipoElemento::rectHandle), 4);
    QVERIFY(w->isWindowModified() && w->daRicalcolare);

    // A copy onto the wrong floor is taken back whole.
    QCOMPARE(w->undoStack->count(), 1);
    w->undoStack->undo();
    QCOMPARE(settiVivi(w->piani.first()).size(), 2);
    // copia is still read after the undo, which relies on the undo step keeping the removed wall
    // alive instead of deleting it.
    QVERIFY(!copia->scene());
}

void TestDialogCopiaPiano::copiaSuUnAltroPiano()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0).cancellato();
    e.piano(9.0).setto({0, 100}, {400, 100});
    w->scene->NumeraSetti();

    // The values are captured here and compared after the action returns, because QCOMPARE leaves
    // its function with a plain return and cannot be used in a lambda that returns a value.
    int offerti = 0;
    int indiceSecondo = -1;
    CatturaDialoghi ok([&](QDialog& d) {
        auto* origine = d.findChild<QComboBox*>(QStringLiteral("pianoOrigineCombo"));
        auto* destinazione = d.findChild<QComboBox*>(QStringLiteral("pianoDestinazioneCombo"));
        offerti = origine->count();
        indiceSecondo = destinazione->itemData(1).toInt();
        // Only the target is changed; the source stays on its first entry, the floor at 3.0.
        destinazione->setCurrentIndex(1);
        return CatturaDialoghi::premiOk(d);
    });
    w->ui->actionCopia_piano->trigger();
    // The deleted floor is not offered; the data index the floor list.
    QCOMPARE(offerti, 2);
    // With the middle floor deleted, row 1 of the list stands for index 2 in the floor list. Using
    // the row itself as the index would copy onto the deleted floor.
    QCOMPARE(indiceSecondo, 2);

    const QList<Tsetto*> destinazione = settiVivi(w->piani.at(2));
    QCOMPARE(destinazione.size(), 2);
    QCOMPARE(destinazione.at(1)->line(), QLineF(0, 0, 400, 0));
    // Floor numbers in names skip the deleted floor, so the third floor in the list counts as 2,
    // and the copy follows the wall already there.
    QCOMPARE(destinazione.at(1)->nome, QStringLiteral("2-2"));
    QCOMPARE(settiVivi(w->piani.first()).size(), 1);
}

void TestDialogCopiaPiano::nienteDaCopiare()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    {
        // The inner block ends this handler before the one that presses OK is created.
        CatturaDialoghi annulla([](QDialog& d) {
            d.reject();
            return d.result();
        });
        w->ui->actionCopia_piano->trigger();
    }
    QCOMPARE(settiVivi(w->piani.first()).size(), 1);

    // A floor without live walls: nothing made, nothing renamed, no step.
    e.ultimoSetto()->cancellato = true;
    // A marker name: renumbering would replace it, so finding it unchanged later shows that no
    // numbering took place.
    e.ultimoSetto()->nome = QStringLiteral("vecchio");
    CatturaDialoghi ok(CatturaDialoghi::premiOk);
    w->ui->actionCopia_piano->trigger();
    QCOMPARE(w->piani.first()->NumOfElements(), 0);
    QCOMPARE(e.ultimoSetto()->nome, QStringLiteral("vecchio"));

    // No live floor at all: empty lists, and OK reads no floor.
    w->piani.first()->cancellato = true;
    w->ui->actionCopia_piano->trigger();
    // The dialog opened both times, even when it had no floor to offer.
    QCOMPARE(ok.quanti(), 2);
    QCOMPARE(w->undoStack->count(), 0);
    DialogCopiaPiano d(w);
    // Called directly, past the lists, with a negative index and one beyond the single floor built
    // here: both have to be turned away without adding an undo step.
    d.CopiaPiano(-1, 5);
    QCOMPARE(w->undoStack->count(), 0);
}

PILASTRIX_TEST_MAIN(TestDialogCopiaPiano)
#include "tst_dialogcopiapiano.moc"
