/*
 * Drives the scene with simulated pointer gestures and drop events and checks what they leave
 * behind: undo steps, the modified and recalculation marks, opened dialogs and the scene's own
 * pointers. Tests put walls on floor 0 directly, so the undo stack stays empty unless a test
 * pushes an AddCommand itself. A press on an item in select mode opens a move step, and the
 * release or double click has to take it back when nothing moved, without touching the step before
 * it.
 */
#include <QAction>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "editor/addcommand.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/custompolygonitem.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "puntatorescena.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// Finishing gestures in select mode, double clicks, the zoom window, drops,
// and gesture pointers that must not outlive their items.
class TestRilascio : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clicSenzaMovimento();
    void manigliaDiLineaImportata();
    void trascinamentoRegistrato();
    void doppioClicNonPerdeIlComandoPrecedente_data();
    void doppioClicNonPerdeIlComandoPrecedente();
    void doppioClicSuSetto();
    void nuovoSettoAnnullato_data();
    void nuovoSettoAnnullato();
    void doppioClicSuCarico_data();
    void doppioClicSuCarico();
    void doppioClicSuManiglia();
    void doppioClicSuFigura();
    void finestraDiZoom_data();
    void finestraDiZoom();
    void rilascioDiQuarantaFile();
    void fileNonImmagineFermaIlRilascio();
    void rilascioDiDatiImmagine();
    void rilascioSenzaPiano();
    void puntatoriDopoLUscita_data();
    void puntatoriDopoLUscita();
    void svuotataAMetaGesto();

private:
    Tsetto* setto(QLineF asse);
    int rilascia(QMimeData* dati, QPointF punto);
    QList<QGraphicsPixmapItem*> figure() const;

    MainWindow* w = nullptr;
    PuntatoreScena* puntatore = nullptr;
    QTemporaryDir cartella;
};

void TestRilascio::init()
{
    w = new MainWindow;
    w->graphicsView->setTransform(QTransform());
    puntatore = new PuntatoreScena(w->scene);
}

void TestRilascio::cleanup()
{
    // The pointer was built on the window's scene, so it goes before the window.
    delete puntatore;
    delete w;
}

// Adds a wall to floor 0 without an undo step. The first wall of a test is numbered 1-1. The
// parent floor holds it, so callers may ignore the result.
Tsetto* TestRilascio::setto(QLineF asse)
{
    auto* m = new Tsetto(asse, w->piano(0));
    m->createSelectionPolygon();
    m->addHandles();
    m->aggiornaGeometria();
    w->scene->NumeraSetti();
    return m;
}

// Sends a drop; the result is the drop action when the scene accepted it,
// -1 otherwise.
int TestRilascio::rilascia(QMimeData* dati, QPointF punto)
{
    // The event is sent straight to the scene and lives on the stack, since sendEvent() returns
    // after delivery and takes no ownership. The mime data stay with the caller, who deletes them.
    QGraphicsSceneDragDropEvent e(QEvent::GraphicsSceneDrop);
    e.setMimeData(dati);
    e.setScenePos(punto);
    e.setPossibleActions(Qt::CopyAction);
    e.setProposedAction(Qt::CopyAction);
    // Events start out accepted. Without this reset a scene that ignored the drop would look as if
    // it had taken it.
    e.setAccepted(false);
    QCoreApplication::sendEvent(w->scene, &e);
    return e.isAccepted() ? int(e.dropAction()) : -1;
}

// Keeps the direct children of floor 0 that are pixmaps. The floor is dereferenced without a test,
// so it must exist.
QList<QGraphicsPixmapItem*> TestRilascio::figure() const
{
    QList<QGraphicsPixmapItem*> r;
    for (QGraphicsItem* f : w->piano(0)->childItems())
        if (f->type() == QGraphicsPixmapItem::Type)
            r.append(static_cast<QGraphicsPixmapItem*>(f));
    return r;
}

void TestRilascio::clicSenzaMovimento()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    w->undoStack->push(new AddCommand(m, w->scene, w->piano(0)));
    w->scene->setMode(Scene::Selezione);
    w->daRicalcolare = false;
    const int indice = w->undoStack->index();

    // A press and a release that snap to the same point move nothing.
    w->passoGriglia = 10;
    puntatore->premi(QPointF(80, 5));
    puntatore->muovi(QPointF(83, 6));
    puntatore->rilascia(QPointF(83, 6));

    // The press pushed a move step and the release undid it, so the AddCommand is on top again.
    // The emptied step remains on the redo side, without a text.
    QCOMPARE(w->undoStack->index(), indice);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Aggiungi setto"));
    QCOMPARE(w->undoStack->redoText(), QString());
    QCOMPARE(m->pos(), QPointF(0, 0));
    QVERIFY(!w->daRicalcolare);
    QCOMPARE(w->scene->settoCorrente, m);
    // The length is the axis divided by 100: 400 scene units read 4.00. The name 1-1 comes from
    // the numbering in setto().
    QCOMPARE(w->statusBar()->currentMessage(),
             QStringLiteral("Setto 1-1 s:   0.30 l:  4.00 h:   3.00 mat: Materiale 2"));
    // Redo offers only the empty step, which changes nothing.
    w->undoStack->redo();
    QCOMPARE(m->pos(), QPointF(0, 0));
}

void TestRilascio::manigliaDiLineaImportata()
{
    auto* linea = new QGraphicsLineItem(QLineF(0, -500, 300, -500), w->piano(0));
    w->scene->dxfLineAddHandles(linea);
    w->scene->setMode(Scene::Selezione);
    puntatore->premi(QPointF(300, -500));
    // Picking the snap grip takes the imported line with it.
    QVERIFY(linea->isSelected());
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Muovi elementi"));
    puntatore->rilascia(QPointF(300, -500));
    QCOMPARE(w->undoStack->index(), 0);
}

void TestRilascio::trascinamentoRegistrato()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    w->scene->setMode(Scene::Selezione);
    w->daRicalcolare = false;
    puntatore->premi(QPointF(80, 5));
    puntatore->muovi(QPointF(180, -95));
    puntatore->rilascia(QPointF(180, -95));
    QCOMPARE(m->pos(), QPointF(100, -100));
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Muovi elementi"));
    QVERIFY(w->daRicalcolare);
    // The wall's data follow its new place.
    QCOMPARE(m->Xg, 3.0);
    // Centre of the moved wall: x is (200 + 100) / 100 = 3, and y is -100 / -100 = 1, since scene
    // y grows downwards and the model's grows upwards.
    QCOMPARE(m->Yg, 1.0);
    w->undoStack->undo();
    QCOMPARE(m->pos(), QPointF(0, 0));
}

void TestRilascio::doppioClicNonPerdeIlComandoPrecedente_data()
{
    QTest::addColumn<bool>("poligono");
    QTest::newRow("linea libera") << false;
    QTest::newRow("poligono libero") << true;
}

void TestRilascio::doppioClicNonPerdeIlComandoPrecedente()
{
    QFETCH(bool, poligono);
    CatturaDialoghi dialoghi;
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    QGraphicsItem* bersaglio = nullptr;
    // Both targets lie under (100, -250): the polygon spans x 0 to 200 and y -300 to -200, and the
    // line runs along y = -250. One is a child of the wall, the other of the floor.
    if (poligono)
        bersaglio = new CustomPolygonItem(QPolygonF(QRectF(0, -300, 200, 100)), m);
    else
        bersaglio = new CustomLineItem(QLineF(0, -250, 200, -250), w->piano(0));
    // The user's previous step.
    w->undoStack->push(new AddCommand(m, w->scene, w->piano(0)));
    w->scene->setMode(Scene::Selezione);

    puntatore->doppioClic(QPointF(100, -250));
    QVERIFY(bersaglio->isSelected());
    QCOMPARE(dialoghi.quanti(), 0);
    // The double click may undo its own move step but no more. One undo too many would take back
    // the AddCommand and leave index 0.
    QCOMPARE(w->undoStack->index(), 1);
    QCOMPARE(w->undoStack->undoText(), QStringLiteral("Aggiungi setto"));
    QCOMPARE(m->scene(), w->scene);
    // A second double click changes nothing either.
    puntatore->doppioClic(QPointF(100, -250));
    QCOMPARE(w->undoStack->index(), 1);
    QCOMPARE(m->scene(), w->scene);
}

void TestRilascio::doppioClicSuSetto()
{
    CatturaDialoghi dialoghi(CatturaDialoghi::annulla);
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    w->scene->setMode(Scene::Selezione);
    w->setWindowModified(false);
    w->daRicalcolare = false;
    puntatore->doppioClic(QPointF(80, 5));
    QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("ParametriSettoDialog")});
    // Cancel leaves no step to undo and neither mark.
    QCOMPARE(w->undoStack->index(), 0);
    QVERIFY(!w->isWindowModified());
    QVERIFY(!w->daRicalcolare);
    QCOMPARE(m->line(), QLineF(0, 0, 400, 0));

    // An accepted dialog is undone as one step.
    CatturaMessaggi messaggi;
    // Replaces the answer for the next dialog: a length of 2.00 gives an axis of 200 units. The
    // field is found by its object name, so renaming it breaks this test.
    dialoghi.rispondi([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("lunghezza"))->setText(QStringLiteral("2.00"));
        return CatturaDialoghi::premiOk(d);
    });
    puntatore->doppioClic(QPointF(80, 5));
    QCOMPARE(m->line().length(), 200.0);
    w->undoStack->undo();
    QCOMPARE(m->line().length(), 400.0);
}

void TestRilascio::nuovoSettoAnnullato_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("segni");
    QTest::newRow("setto, documento intatto") << int(Scene::Setti) << false;
    // With the marks already set, the test also catches code that clears them instead of putting
    // back their earlier values.
    QTest::newRow("setto, documento modificato") << int(Scene::Setti) << true;
    QTest::newRow("fondazione, documento intatto") << int(Scene::Fondazioni) << false;
}

// A wall drawn and then cancelled in its dialog leaves the document and the
// results as the press found them.
void TestRilascio::nuovoSettoAnnullato()
{
    QFETCH(int, modo);
    QFETCH(bool, segni);
    CatturaDialoghi dialoghi(CatturaDialoghi::annulla);
    w->scene->setMode(Scene::Mode(modo));
    w->setWindowModified(segni);
    w->daRicalcolare = segni;
    // A wall would go to the floor and a strip to the foundation plan. Counting the children of
    // both lets one comparison serve both modes, and it would notice a hidden leftover too.
    const int figli = w->piano(0)->childItems().size() + w->pianoFondazioni->childItems().size();

    puntatore->trascina(QPointF(0, 0), QPointF(400, 0));

    QCOMPARE(dialoghi.quanti(), 1);
    QCOMPARE(w->isWindowModified(), segni);
    QCOMPARE(w->daRicalcolare, segni);
    QCOMPARE(w->undoStack->index(), 0);
    QCOMPARE(w->piano(0)->childItems().size() + w->pianoFondazioni->childItems().size(), figli);
}

void TestRilascio::doppioClicSuCarico_data()
{
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("comando");
    // Both points lie in the load, which spans x 50 to 250 and y -200 to 50. The first is also
    // within the wall's thickness, and there the wall wins although the load is on top.
    QTest::newRow("sul setto") << QPointF(120, 5) << QStringLiteral("ParametriSettoDialog")
                               << QStringLiteral("Modifica setto");
    QTest::newRow("fuori dal setto") << QPointF(120, -100) << QStringLiteral("DialogCarPol")
                                     << QStringLiteral("Modifica poligono di carico");
}

void TestRilascio::doppioClicSuCarico()
{
    QFETCH(QPointF, punto);
    QFETCH(QString, dialogo);
    QFETCH(QString, comando);
    CatturaDialoghi dialoghi;
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    auto* c = new TPolCar(QPolygonF(QRectF(50, -200, 200, 250)), m);
    c->addHandles();
    c->setZValue(10);  // above its wall, so it is the topmost item hit
    w->scene->setMode(Scene::Selezione);
    puntatore->doppioClic(punto);
    QCOMPARE(dialoghi.classi(), QStringList{dialogo});
    QCOMPARE(w->undoStack->undoText(), comando);
}

void TestRilascio::doppioClicSuManiglia()
{
    CatturaDialoghi dialoghi;
    setto(QLineF(0, 0, 400, 0));
    w->scene->setMode(Scene::Selezione);
    puntatore->doppioClic(QPointF(400, 0));
    QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("DialogCoordinate")});
    QCOMPARE(w->undoStack->index(), 0);
}

void TestRilascio::doppioClicSuFigura()
{
    CatturaDialoghi dialoghi;
    setto(QLineF(0, 0, 400, 0));
    QImage immagine(100, 100, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    auto* f = new QGraphicsPixmapItem(QPixmap::fromImage(immagine), w->piano(0));
    // From here the picture covers x 50 to 150 and y -50 to 50, so the point (80, 5) is on the
    // picture and on the wall.
    f->setPos(50, -50);
    f->setZValue(100);
    w->scene->setMode(Scene::Selezione);
    // The picture is topmost: its transformation opens, not the wall beneath.
    puntatore->doppioClic(QPointF(80, 5));
    QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("DialogParametriTrasformazione")});
    QCOMPARE(w->undoStack->index(), 0);
}

void TestRilascio::finestraDiZoom_data()
{
    QTest::addColumn<QPointF>("da");
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<bool>("cambiaVista");
    QTest::newRow("verso basso destra") << QPointF(0, -300) << QPointF(400, 0) << true;
    QTest::newRow("verso alto sinistra") << QPointF(400, 0) << QPointF(0, -300) << true;
    QTest::newRow("senza area") << QPointF(100, -100) << QPointF(100, -100) << false;
    // A window with width but no height gives no usable scale, so the view must stay as it was.
    QTest::newRow("senza altezza") << QPointF(0, -100) << QPointF(400, -100) << false;
}

void TestRilascio::finestraDiZoom()
{
    QFETCH(QPointF, da);
    QFETCH(QPointF, a);
    QFETCH(bool, cambiaVista);
    w->graphicsView->setTransform(QTransform::fromScale(0.25, 0.25));
    w->ui->actionIntroduzione_setti->trigger();
    w->ui->actionZoom_finestra->trigger();
    QCOMPARE(w->scene->mode, Scene::ZoomFinestra);
    QVERIFY(w->ui->actionZoom_finestra->isChecked());

    puntatore->premi(da);
    QVERIFY(w->scene->rettangoloSelezione);
    puntatore->muovi(a);
    const QPointF d = a - da;
    // Dragging up and left gives a negative size: from (400, 0) to (0, -300) it is (-400, -300).
    // Normalizing turns it into the same 400 by 300 rectangle as the opposite drag.
    QCOMPARE(w->scene->rettangoloSelezione->rect().normalized(), QRectF(da, QSizeF(d.x(), d.y())).normalized());
    puntatore->rilascia(a);

    QCOMPARE(w->graphicsView->transform() != QTransform::fromScale(0.25, 0.25), cambiaVista);
    if (cambiaVista) {
        const QRectF visto = w->graphicsView->mapToScene(w->graphicsView->viewport()->rect()).boundingRect();
        QVERIFY(visto.contains(QRectF(0, -300, 400, 300).adjusted(2, 2, -2, -2)));
    }
    QVERIFY(!w->scene->rettangoloSelezione);
    // The null pointer alone does not prove that the rubber band is gone, so the scene is searched
    // for a rectangle item without a parent.
    for (QGraphicsItem* item : w->scene->items())
        QVERIFY(item->type() != QGraphicsRectItem::Type || item->parentItem());
    QCOMPARE(w->scene->mode, Scene::Setti);
    QVERIFY(!w->ui->actionZoom_finestra->isChecked());
    QCOMPARE(w->statusBar()->currentMessage(), QString());
}

void TestRilascio::rilascioDiQuarantaFile()
{
    QImage immagine(8, 8, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    QList<QUrl> indirizzi;
    for (int i = 0; i < 40; ++i) {
        const QString nome = cartella.filePath(QStringLiteral("figura%1.png").arg(i));
        QVERIFY(immagine.save(nome));
        indirizzi.append(QUrl::fromLocalFile(nome));
    }
    w->setWindowModified(false);
    w->daRicalcolare = false;
    auto* dati = new QMimeData;
    dati->setUrls(indirizzi);
    QCOMPARE(rilascia(dati, QPointF(120, -80)), int(Qt::CopyAction));
    delete dati;

    const QList<QGraphicsPixmapItem*> f = figure();
    // One drop takes at most 32 pictures: eight of the 40 files are passed over, and the drop
    // still counts as accepted.
    QCOMPARE(f.size(), 32);
    for (QGraphicsPixmapItem* p : f) {
        QCOMPARE(p->pos(), QPointF(120, -80));
        QVERIFY(p->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(p->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(p->isEnabled());
    }
    // A drop changes the document, though it records no undo step and
    // leaves the results as they were.
    QVERIFY(w->isWindowModified());
    QVERIFY(!w->daRicalcolare);
    QCOMPARE(w->undoStack->count(), 0);
}

void TestRilascio::fileNonImmagineFermaIlRilascio()
{
    QImage immagine(8, 8, QImage::Format_RGB32);
    immagine.fill(Qt::blue);
    const QString prima = cartella.filePath(QStringLiteral("prima.png"));
    // The name promises a PNG but the content is plain text, so it is the decoding that must fail.
    // It sits between two good files to show where the loading stops.
    const QString testo = cartella.filePath(QStringLiteral("note.png"));
    const QString terza = cartella.filePath(QStringLiteral("terza.png"));
    QVERIFY(immagine.save(prima));
    QVERIFY(immagine.save(terza));
    QFile f(testo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("non sono un'immagine");
    f.close();

    w->bloccoElementiGrafici = true;
    auto* dati = new QMimeData;
    dati->setUrls({QUrl::fromLocalFile(prima), QUrl::fromLocalFile(testo), QUrl::fromLocalFile(terza)});
    QCOMPARE(rilascia(dati, QPointF(0, 0)), -1);
    delete dati;
    // The drop is refused, yet the picture before the bad file stays on the floor and the one
    // after it is not added: one picture, not zero or two.
    QCOMPARE(figure().size(), 1);
    // Locked graphic items: the dropped picture is locked from the start.
    QVERIFY(!figure().first()->isEnabled());
}

void TestRilascio::rilascioDiDatiImmagine()
{
    QImage immagine(8, 8, QImage::Format_RGB32);
    immagine.fill(Qt::green);
    w->setWindowModified(false);
    auto* dati = new QMimeData;
    dati->setImageData(immagine);
    // This file is never written, so the single picture found below can come from the image data
    // alone, even with a file list present.
    dati->setUrls({QUrl::fromLocalFile(cartella.filePath(QStringLiteral("assente.png")))});
    rilascia(dati, QPointF(300, -300));
    delete dati;
    const QList<QGraphicsPixmapItem*> f = figure();
    QCOMPARE(f.size(), 1);
    // Image data land at the floor's origin, not at the drop point (300, -300), and unlike dropped
    // files they are not selectable.
    QCOMPARE(f.first()->pos(), QPointF(0, 0));
    QCOMPARE(f.first()->pixmap().size(), QSize(8, 8));
    QVERIFY(!(f.first()->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(w->isWindowModified());
}

void TestRilascio::rilascioSenzaPiano()
{
    QImage immagine(8, 8, QImage::Format_RGB32);
    immagine.fill(Qt::green);
    // Two cases: a floor still in the list but marked deleted, then an empty list. figure() is
    // called in between, while floor 0 can still be reached.
    w->piano(0)->cancellato = true;
    auto* dati = new QMimeData;
    dati->setImageData(immagine);
    QCOMPARE(rilascia(dati, QPointF(0, 0)), -1);
    QCOMPARE(figure().size(), 0);
    w->piani.clear();
    QCOMPARE(rilascia(dati, QPointF(0, 0)), -1);
    delete dati;
}

void TestRilascio::puntatoriDopoLUscita_data()
{
    QTest::addColumn<QString>("come");
    QTest::newRow("aggiunta annullata") << QStringLiteral("annulla");
    QTest::newRow("setto cancellato") << QStringLiteral("cancella");
    QTest::newRow("setto unito a un altro") << QStringLiteral("unisci");
    QTest::newRow("piano cancellato") << QStringLiteral("piano");
}

// The current wall leaves the model: a load rectangle drawn afterwards must
// not land on it.
void TestRilascio::puntatoriDopoLUscita()
{
    QFETCH(QString, come);
    CatturaDialoghi dialoghi;
    CatturaMessaggi messaggi;
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    Tsetto* altro = setto(QLineF(400, 0, 800, 0));
    w->undoStack->push(new AddCommand(m, w->scene, w->piano(0)));
    w->scene->settoCorrente = m;

    if (come == QLatin1String("annulla")) {
        w->undoStack->undo();
    } else if (come == QLatin1String("cancella")) {
        m->setSelected(true);
        w->scene->deleteSelectedElements();
    } else if (come == QLatin1String("unisci")) {
        m->setSelected(true);
        altro->setSelected(true);
        w->scene->UnisciSettiSelezionati();
        // The merge may remove either wall, so the test finds it by its flag. It is then made
        // current by hand, so this row checks that the drawing gesture itself refuses a deleted
        // wall.
        Tsetto* tolto = m->cancellato ? m : altro;
        QVERIFY(tolto->cancellato);
        w->scene->settoCorrente = tolto;
        m = tolto;
    } else {
        w->cancellaPiano(0);
    }

    w->scene->setMode(Scene::RettangoliCarico);
    puntatore->trascina(QPointF(100, -50), QPointF(300, 50));
    QVERIFY(!w->scene->settoCorrente);
    QCOMPARE(dialoghi.quanti(), 0);
    // The wall has left the model but not memory, since its children are still read here. An empty
    // list would let the loop below pass without checking a single item.
    QVERIFY(m->childItems().size() > 0);
    for (QGraphicsItem* f : m->childItems())
        QVERIFY(!eDiTipo(f, TipoElemento::TPolCar));
}

void TestRilascio::svuotataAMetaGesto()
{
    Tsetto* m = setto(QLineF(0, 0, 400, 0));
    w->scene->settoCorrente = m;
    w->scene->setMode(Scene::RettangoliCarico);
    puntatore->premi(QPointF(100, -50));
    QVERIFY(w->scene->rettangoloSelezione);

    // What opening a project does to the window's model.
    w->undoStack->clear();
    w->scene->clear();
    w->piani.clear();
    w->pianoFondazioni = nullptr;
    w->foglio = nullptr;
    w->camera = nullptr;
    w->luce = nullptr;
    // The test does not reset these two itself. They must be null once the scene is empty, or the
    // rest of the gesture would work on freed items.
    QVERIFY(!w->scene->settoCorrente);
    QVERIFY(!w->scene->rettangoloSelezione);

    CatturaDialoghi dialoghi;
    puntatore->muovi(QPointF(300, 50));
    puntatore->rilascia(QPointF(300, 50));
    QCOMPARE(dialoghi.quanti(), 0);
    QVERIFY(w->scene->items().isEmpty());
    // With no floor and no foundation plan there is nothing to attach a new item to, so these
    // drawing modes must do nothing rather than leave a stray item in the scene.
    for (int modo : {int(Scene::Setti), int(Scene::Fondazioni), int(Scene::Testo)}) {
        w->scene->setMode(Scene::Mode(modo));
        puntatore->trascina(QPointF(0, 0), QPointF(100, 0));
    }
    QVERIFY(w->scene->items().isEmpty());
}

PILASTRIX_TEST_MAIN(TestRilascio)
#include "tst_rilascio.moc"
