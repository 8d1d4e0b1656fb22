/*
 * Drives the structure tree through a real main window and checks it against a small building made
 * anew for each test. A test opens the tree by triggering the window's action, reaches a row by
 * its path and emits the tree's double-click signal by hand, while a capture object answers the
 * dialog that opens. It then compares row texts, the model element, and the modified and
 * recalculation flags. Model coordinates are centimetres with y pointing down; rows show metres
 * with y pointing up, so scene point (400, 400) reads 4.00, -4.00.
 */
#include <QAction>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "dialogs/elements/dialogstruttura.h"
#include "edificio.h"
#include "editor/addcommand.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/labelitem.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// The structure tree: what it lists, the dialogs its rows open, and rows
// whose element has left the model.
class TestDialogStruttura : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, and around each row of a
    // data-driven one, so no test sees the edits of another.
    void init();
    void cleanup();

    void righe();
    void doppioClic_data();
    void doppioClic();
    void setto();
    void manigliaSpostaIlVertice();
    void elementoUscitoDallaScena();
    void aperturaProgettoChiudeLAlbero();

private:
    DialogStruttura* apri();
    QTreeWidgetItem* riga(const QString& percorso) const;

    MainWindow* w = nullptr;
    Edificio* e = nullptr;
    // The tree of the dialog opened last, set by apri. riga dereferences it without a check, so a
    // test has to call apri first.
    QTreeWidget* albero = nullptr;
};

namespace {

QStringList testi(const QTreeWidgetItem* r)
{
    QStringList t;
    for (int c = 0; c < 5; ++c)
        t << r->text(c);
    return t;
}

}  // namespace

// Floors: A live without walls, B with two live walls (the first carrying a
// four-vertex load polygon) and a deleted one, C hidden by the display
// settings, D deleted.
void TestDialogStruttura::init()
{
    w = new MainWindow;
    w->graphicsView->setTransform(QTransform());
    e = new Edificio(*w);
    e->piano(3.0);
    e->piano(6.0).setto({0, 100}, {400, 100}).carico(Edificio::rettangolo(0, 100, 400, 300), 0.5, 0.2, 0.3);
    e->ultimoCarico()->addHandles();
    e->ultimoSetto()->addHandles();  // a wall's own grips are not listed
    e->setto({0, 400}, {500, 400}, 40).setto({0, 700}, {300, 700});
    e->ultimoSetto()->cancellato = true;
    e->ultimoSetto()->hide();
    e->piano(9.0).setto({0, 0}, {400, 0});
    e->ultimoPiano()->visibile = false;
    e->ultimoPiano()->hide();
    e->piano(12.0).setto({0, 0}, {400, 0}).cancellato();
    // Numbering runs after the walls are built and deleted; the names 2-1 and 2-2 expected in
    // righe rest on it.
    w->scene->NumeraSetti();
    w->scene->NumeraCarichi();
    // The flags are reset last, so that a true found later can be put down to the edit under test
    // and not to building the model.
    w->setWindowModified(false);
    w->daRicalcolare = false;
}

void TestDialogStruttura::cleanup()
{
    // The builder was constructed on the window, so it goes first. The dialogs are the window's
    // children and are destroyed with it, which leaves albero dangling until it is reset.
    delete e;
    delete w;
    albero = nullptr;
}

DialogStruttura* TestDialogStruttura::apri()
{
    w->ui->actionStruttura->trigger();
    // Dialogs opened earlier stay among the window's children, closed ones included, so the list
    // can hold several. Children are kept in creation order, hence the last is the one just
    // opened.
    const QList<DialogStruttura*> aperti = w->findChildren<DialogStruttura*>();
    DialogStruttura* d = aperti.isEmpty() ? nullptr : aperti.last();
    albero = d ? d->findChild<QTreeWidget*>(QStringLiteral("treeWidget")) : nullptr;
    return d;
}

// "0/1/0": top-level row 0, its child 1, that child's child 0.
QTreeWidgetItem* TestDialogStruttura::riga(const QString& percorso) const
{
    // topLevelItem and child both return null for an index out of range, and the loop then stops,
    // so a path to a missing row gives null instead of following a bad pointer.
    const QStringList passi = percorso.split(QLatin1Char('/'));
    QTreeWidgetItem* r = albero->topLevelItem(passi.first().toInt());
    for (int i = 1; r && i < passi.size(); ++i)
        r = r->child(passi.at(i).toInt());
    return r;
}

void TestDialogStruttura::righe()
{
    DialogStruttura* d = apri();
    QVERIFY(d && albero);
    QVERIFY(d->isVisible());
    QVERIFY(!d->isModal());
    QCOMPARE(albero->headerItem()->text(0), QStringLiteral("Struttura"));

    const QString materiale = w->materiali.at(0)->nome;
    // Four floors give two rows: A has no walls and D is deleted.
    QCOMPARE(albero->topLevelItemCount(), 2);
    // B is the first floor with a row, though its walls' names count A.
    QCOMPARE(riga("0")->text(0), QStringLiteral("Piano 1 - ") + w->piani.at(1)->nome);
    QCOMPARE(riga("0")->background(4).color(), QColor(230, 230, 230));
    QCOMPARE(riga("0")->childCount(), 2);
    // Wall (0, 100)-(400, 100) has its centre at (200, 100) cm, hence 2.00 and -1.00, then length
    // 4.00 and thickness 0.30.
    QCOMPARE(testi(riga("0/0")),
             QStringList({"Setto 2-1 - " + materiale, "2.00", "-1.00", "4.00", "0.30"}));
    QCOMPARE(riga("0/0")->background(0).color(), QColor(230, 230, 255));
    QCOMPARE(testi(riga("0/1")),
             QStringList({"Setto 2-2 - " + materiale, "2.50", "-4.00", "5.00", "0.40"}));
    QCOMPARE(riga("0/0")->childCount(), 1);
    QCOMPARE(riga("0/0/0")->text(0), QStringLiteral("Carico (2-1) - Senza Nome"));
    QCOMPARE(riga("0/0/0")->childCount(), 4);
    // Vertex rows count from 1, so child 2 is vertex 3: the corner (400, 400) of a rectangle that
    // starts at (0, 100) and measures 400 by 300.
    QCOMPARE(testi(riga("0/0/0/2")), QStringList({"3", "4.00", "-4.00", "", ""}));
    // The hidden floor keeps its row, without walls.
    QCOMPARE(riga("1")->text(0), QStringLiteral("Piano 2 - ") + w->piani.at(2)->nome);
    QCOMPARE(riga("1")->childCount(), 0);
}

void TestDialogStruttura::doppioClic_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("dialogo");
    QTest::newRow("setto") << "0/0" << "ParametriSettoDialog";
    QTest::newRow("carico") << "0/0/0" << "DialogCarPol";
    QTest::newRow("maniglia") << "0/0/0/1" << "DialogCoordinate";
    QTest::newRow("piano") << "0" << "";
}

void TestDialogStruttura::doppioClic()
{
    QFETCH(QString, percorso);
    QFETCH(QString, dialogo);
    apri();
    CatturaDialoghi dialoghi(CatturaDialoghi::accetta);
    emit albero->itemDoubleClicked(riga(percorso), 0);
    QCOMPARE(dialoghi.classi(), dialogo.isEmpty() ? QStringList() : QStringList(dialogo));
    // An edit through the tree is an edit of the document and its input.
    QCOMPARE(w->isWindowModified(), !dialogo.isEmpty());
    QCOMPARE(bool(w->daRicalcolare), !dialogo.isEmpty());
    // Edits made through these dialogs do not go on the undo stack.
    QCOMPARE(w->undoStack->count(), 0);
}

void TestDialogStruttura::setto()
{
    apri();
    Tsetto* s = e->settoDi(1, 0);
    QTreeWidgetItem* r = riga("0/0");
    const QStringList prima = testi(r);
    {
        CatturaDialoghi annulla(CatturaDialoghi::annulla);
        emit albero->itemDoubleClicked(r, 3);
    }
    QCOMPARE(testi(r), prima);
    QVERIFY(!w->isWindowModified());

    CatturaDialoghi ok([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("lunghezza"))->setText(QStringLiteral("3"));
        return CatturaDialoghi::premiOk(d);
    });
    emit albero->itemDoubleClicked(r, 0);
    QCOMPARE(s->Lx, 3.0);
    QVERIFY(qAbs(s->line().length() - 300) < 1e-9);
    // The outline and the label followed the new axis.
    QCOMPARE(s->selectionPolygon.boundingRect().width(), 300.0);
    // A wall row rewritten after an edit drops trailing zeros: 2.00 becomes 2 and 0.30 becomes
    // 0.3. The name in column 0 is not compared.
    QCOMPARE(testi(r).mid(1), QStringList({"2", "-1", "3", "0.3"}));
    QVERIFY(w->isWindowModified() && w->daRicalcolare);
}

void TestDialogStruttura::manigliaSpostaIlVertice()
{
    apri();
    TPolCar* carico = e->ultimoCarico();
    QList<QPointF> maniglie;
    for (QGraphicsItem* f : carico->childItems())
        if (eDiTipo(f, TipoElemento::rectHandle))
            maniglie << f->pos();
    QGraphicsItem* etichetta = nullptr;
    for (QGraphicsItem* f : carico->childItems())
        if (eDiTipo(f, TipoElemento::LabelItem))
            etichetta = f;
    QVERIFY(etichetta);
    const QPointF posEtichetta = etichetta->pos();

    CatturaDialoghi ok([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("x"))->setText(QStringLiteral("1.5"));
        d.findChild<QLineEdit*>(QStringLiteral("y"))->setText(QStringLiteral("-2"));
        return CatturaDialoghi::premiOk(d);
    });
    QTreeWidgetItem* r = riga("0/0/0/0");
    emit albero->itemDoubleClicked(r, 1);

    // 1.5 m and -2 m give scene point (150, 200), as y changes sign. The outline has to follow the
    // polygon, while vertex 1 stays at (400, 100).
    QCOMPARE(carico->polygon().at(0), QPointF(150, 200));
    QCOMPARE(carico->selectionPolygon.at(0), QPointF(150, 200));
    QCOMPARE(carico->polygon().at(1), QPointF(400, 100));
    QList<QPointF> dopo;
    for (QGraphicsItem* f : carico->childItems())
        if (eDiTipo(f, TipoElemento::rectHandle))
            dopo << f->pos();
    QCOMPARE(dopo.mid(1), maniglie.mid(1));
    QCOMPARE(etichetta->pos(), posEtichetta);
    QCOMPARE(testi(r), QStringList({"1", "1.50", "-2.00", "", ""}));
    QVERIFY(w->isWindowModified() && w->daRicalcolare);
}

void TestDialogStruttura::elementoUscitoDallaScena()
{
    // A wall whose addition is undone after the tree was built.
    auto* nuovo = new Tsetto(QLineF(0, 1000, 400, 1000), w->piani.at(1));
    // push runs the command's redo at once, so the wall is in the scene before the tree is built
    // and takes the third wall row, 0/2.
    w->undoStack->push(new AddCommand(nuovo, w->scene, w->piani.at(1)));
    apri();
    QTreeWidgetItem* r = riga("0/2");
    QVERIFY(r);
    // Undo takes the wall out of the scene without destroying it. The row stays in the tree, and a
    // double click on it then has to open nothing.
    w->undoStack->undo();
    QVERIFY(!nuovo->scene());

    CatturaDialoghi dialoghi(CatturaDialoghi::accetta);
    emit albero->itemDoubleClicked(r, 0);
    QCOMPARE(dialoghi.quanti(), 0);
    // Back in the scene, the same row opens it again.
    w->undoStack->redo();
    emit albero->itemDoubleClicked(r, 0);
    QCOMPARE(dialoghi.classi(), QStringList({"ParametriSettoDialog"}));
}

void TestDialogStruttura::aperturaProgettoChiudeLAlbero()
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("altro.pltw"));
    {
        MainWindow altra;
        Edificio(altra).piano(3.0).setto({0, 0}, {300, 0});
        QVERIFY(CSerialize::saveGraphics(percorso, &altra));
    }
    // QPointer turns null when its dialog is destroyed, which is how the end of the test tells
    // destroyed from hidden.
    QPointer<DialogStruttura> primo = apri();
    QPointer<DialogStruttura> secondo = apri();
    QVERIFY(primo && secondo && primo != secondo);
    secondo->close();  // hidden, not destroyed

    CatturaMessaggi messaggi;
    QVERIFY(w->loadFile(percorso));
    QVERIFY(!primo->isVisible());
    // Deferred deletions wait for an event loop, and none runs inside a test function, so they are
    // delivered by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!primo);
    QVERIFY(!secondo);

    // A tree opened on the new project lists it.
    apri();
    QCOMPARE(albero->topLevelItemCount(), 1);
    QCOMPARE(albero->topLevelItem(0)->childCount(), 1);
}

PILASTRIX_TEST_MAIN(TestDialogStruttura)
#include "tst_dialogstruttura.moc"
