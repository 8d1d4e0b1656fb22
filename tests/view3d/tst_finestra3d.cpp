// The 3D window built from a real document: which elements get an entity and
// where, the refresh, the camera kept in step with the plan's camera line,
// and rendered frames.
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTransform>
#include <QVector4D>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <Qt3DCore/QEntity>
#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QPlaneMesh>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QCameraLens>
#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>
#include <Qt3DRender/QPickTriangleEvent>
#include <Qt3DRender/QEffect>
#include <Qt3DRender/QShaderProgram>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "editor/scene.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/cameraitem.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/custompolygonitem.h"
#include "model/gridrect.h"
#include "model/tfondrec.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "view3d/camera3d.h"
#include "view3d/gl3dwindow.h"
#include "view3d/materialephong.h"
#include "view3d/mypicker.h"
#include "view3d/scenemodifier.h"

namespace {

// The root's own entities (the light) and those of the model subtree that
// each build makes.
QList<Qt3DCore::QEntity*> entita(gl3DWindow* f, const QString& nome)
{
    QList<Qt3DCore::QEntity*> r;
    QVector<Qt3DCore::QNode*> nodi = f->radice->childNodes();
    if (Qt3DCore::QEntity* m = f->modificatore->modello)
        nodi += m->childNodes();
    for (Qt3DCore::QNode* n : nodi) {
        if (auto* e = qobject_cast<Qt3DCore::QEntity*>(n); e && e->objectName() == nome)
            r << e;
    }
    return r;
}

template <class T>
T* componente(Qt3DCore::QEntity* e)
{
    for (Qt3DCore::QComponent* c : e->components()) {
        if (auto* t = qobject_cast<T*>(c))
            return t;
    }
    return nullptr;
}

// One plan element in the view: the entity that draws it with the other
// elements of its kind and colour, and its place in that entity's picker.
struct Elemento3D {
    Qt3DCore::QEntity* entita = nullptr;
    int k = 0;
    myPicker* picker() const { return componente<myPicker>(entita); }
};

// The elements of the entities of one name, entity after entity.
QList<Elemento3D> elementi(gl3DWindow* f, const QString& nome)
{
    QList<Elemento3D> r;
    for (Qt3DCore::QEntity* e : entita(f, nome)) {
        for (int k = 0; k < componente<myPicker>(e)->numeroElementi(); ++k)
            r << Elemento3D{e, k};
    }
    return r;
}

const Qt3DRender::QAttribute* attributoDi(Qt3DCore::QEntity* e, const QString& nome, bool indice = false)
{
    auto* r = componente<Qt3DRender::QGeometryRenderer>(e);
    for (Qt3DRender::QAttribute* a : r->geometry()->attributes()) {
        if (indice ? a->attributeType() == Qt3DRender::QAttribute::IndexAttribute : a->name() == nome)
            return a;
    }
    return nullptr;
}

// Lowest and highest 3D y of the vertices of an element's triangles.
QPair<float, float> quote(const Elemento3D& el)
{
    const QByteArray posizioni =
        attributoDi(el.entita, Qt3DRender::QAttribute::defaultPositionAttributeName())->buffer()->data();
    const QByteArray indici = attributoDi(el.entita, QString(), true)->buffer()->data();
    const float* f = reinterpret_cast<const float*>(posizioni.constData());
    const quint32* i = reinterpret_cast<const quint32*>(indici.constData());
    myPicker* p = el.picker();
    float basso = 1e30f, alto = -1e30f;
    for (int t = 3 * p->primoTriangolo(el.k); t < 3 * (p->primoTriangolo(el.k) + p->triangoliDi(el.k)); ++t) {
        basso = std::min(basso, f[6 * i[t] + 1]);
        alto = std::max(alto, f[6 * i[t] + 1]);
    }
    return {basso, alto};
}

QGraphicsItem* elementoDi(const Elemento3D& el)
{
    return el.picker()->elemento(el.k);
}

MaterialePhong* materialeDi(const Elemento3D& el)
{
    return componente<MaterialePhong>(el.entita);
}

// The shader programs of the view's Phong materials, each counted once.
int programmiPhong(gl3DWindow* f)
{
    QSet<Qt3DRender::QShaderProgram*> programmi;
    for (MaterialePhong* m : f->radice->findChildren<MaterialePhong*>()) {
        for (Qt3DRender::QShaderProgram* p : m->effect()->findChildren<Qt3DRender::QShaderProgram*>())
            programmi.insert(p);
    }
    return programmi.size();
}

void eseguiCancellazioni()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "Vista 3D" as the user asks for it; the entities the refresh replaced go
// when control returns to the event loop.
gl3DWindow* apri(MainWindow& w)
{
    w.on_actionVista_3D_2_triggered();
    eseguiCancellazioni();
    return w.finestra3D;
}

// Share of the frame's pixels whose colour is near c in hue and saturation;
// the lighting changes their brightness.
double quotaDiColore(const QImage& img, const QColor& c)
{
    int n = 0, totale = 0;
    for (int y = 0; y < img.height(); y += 2) {
        for (int x = 0; x < img.width(); x += 2) {
            const QColor p = img.pixelColor(x, y);
            ++totale;
            if (p.saturationF() > 0.5 && p.valueF() > 0.15 && qAbs(p.hueF() - c.hueF()) < 0.04)
                ++n;
        }
    }
    return totale ? double(n) / totale : 0.0;
}

// Frames are rendered on their own time: the first ones may come before the
// scene's buffers reach the renderer, so frames are taken until one shows the
// colour or ten seconds have passed.
bool mostra(gl3DWindow* f, const QColor& colore, double quota)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        const QImage img = f->catturaFotogramma();
        if (!img.isNull() && quotaDiColore(img, colore) > quota)
            return true;
    }
    return false;
}

}  // namespace

class TestFinestra3D : public QObject
{
    Q_OBJECT

private slots:
    void quoteDeiPiani_data()
    {
        QTest::addColumn<bool>("interrato");
        QTest::addColumn<bool>("secondoCancellato");
        QTest::addColumn<float>("terra");
        QTest::addColumn<float>("baseUltimo");
        QTest::newRow("primo interrato") << true << false << 3.0f << 3.0f;
        QTest::newRow("primo fuori terra") << false << false << 0.0f << 3.0f;
        QTest::newRow("secondo cancellato") << false << true << 0.0f << 3.0f;
    }

    // Floors at 3, 6 and 9 m: each live floor's walls stand on the live floor
    // below; the ground lies at an underground lowest floor's level.
    void quoteDeiPiani()
    {
        QFETCH(bool, interrato);
        QFETCH(bool, secondoCancellato);
        QFETCH(float, terra);
        QFETCH(float, baseUltimo);
        MainWindow w;
        Edificio b(w);
        b.piano(3.0).setto({0, 0}, {400, 0});
        b.piano(6.0).setto({0, 100}, {400, 100});
        if (secondoCancellato)
            b.cancellato();
        b.piano(9.0).setto({0, 200}, {400, 200});
        w.piani.first()->interrato = interrato;
        gl3DWindow* f = apri(w);
        QVERIFY(f);

        const QList<Qt3DCore::QEntity*> terre = entita(f, "terra");
        QCOMPARE(terre.size(), 1);
        QCOMPARE(componente<Qt3DCore::QTransform>(terre.first())->translation().y(), terra);
        const QList<Elemento3D> muri = elementi(f, "Setto");
        QCOMPARE(muri.size(), secondoCancellato ? 2 : 3);
        QCOMPARE(quote(muri.first()).first, 0.0f);
        QCOMPARE(quote(muri.last()).first, secondoCancellato ? baseUltimo : 6.0f);
        QCOMPARE(quote(muri.last()).second, quote(muri.last()).first + 3.0f);
        QCOMPARE(elementoDi(muri.first()), b.settoDi(0, 0));
    }

    void tuttiICasiDelPianoInterrato()
    {
        MainWindow w;
        Edificio b(w);
        b.piano(1.0).setto({0, 0}, {400, 0}).cancellato();
        b.piano(2.0).setto({0, 0}, {400, 0}).cancellato();
        b.piano(2.5).setto({0, 0}, {400, 0});
        w.piani.last()->interrato = true;
        gl3DWindow* f = apri(w);
        QCOMPARE(componente<Qt3DCore::QTransform>(entita(f, "terra").first())->translation().y(), 2.5f);
        QCOMPARE(elementi(f, "Setto").size(), 1);
        QCOMPARE(quote(elementi(f, "Setto").first()).first, 0.0f);
    }

    // Load polygons lie on the top of their wall; those of a deleted wall,
    // deleted ones, and deleted strips get no entity.
    void carichiFondazioniEElementiCancellati()
    {
        MainWindow w;
        Edificio b(w);
        b.piano(3.25).setto({0, 0}, {400, 0}, 30, 3.0);
        b.piano(6.0).setto({0, 0}, {400, 0}, 30, 2.5).carico(Edificio::rettangolo(0, 0, 400, 300), 0.5, 0.2, 0.3);
        TPolCar* vivo = b.ultimoCarico();
        b.setto({0, 300}, {400, 300}).carico(Edificio::rettangolo(0, 300, 400, 300), 0.5, 0.2, 0.3);
        b.ultimoSetto()->cancellato = true;
        b.fondazione({0, 0}, {400, 0}, 80, 0.8);
        b.fondazione({0, 300}, {400, 300}, 80, 0.8);
        b.ultimaFondazione()->cancellato = true;
        // A free line the user deleted is only hidden in the plan.
        auto* linea = new CustomLineItem(QLineF(0, 500, 400, 500), b.ultimoPiano());
        auto* lineaCancellata = new CustomLineItem(QLineF(0, 600, 400, 600), b.ultimoPiano());
        lineaCancellata->setVisible(false);
        auto* libero = new CustomPolygonItem(Edificio::rettangolo(500, 0, 100, 100), nullptr);
        w.scene->addItem(libero);
        gl3DWindow* f = apri(w);

        const QList<Elemento3D> poligoni = elementi(f, "Poligono di carico");
        QCOMPARE(poligoni.size(), 2);
        QList<QGraphicsItem*> disegnati;
        for (const Elemento3D& e : poligoni)
            disegnati << elementoDi(e);
        QVERIFY(disegnati.contains(vivo));
        QVERIFY(disegnati.contains(libero));
        for (const Elemento3D& e : poligoni) {
            const float y = elementoDi(e) == vivo ? 5.75f : 0.0f;
            QCOMPARE(quote(e).first, y);
            QCOMPARE(quote(e).second, y);
        }
        const QList<Elemento3D> linee = elementi(f, "Custom Mesh Line");
        QCOMPARE(linee.size(), 1);
        QCOMPARE(elementoDi(linee.first()), linea);
        QCOMPARE(quote(linee.first()), qMakePair(0.0f, 5.0f));
        // Two live walls and one live strip.
        const QList<Elemento3D> setti = elementi(f, "Setto");
        QCOMPARE(setti.size(), 3);
        int strisce = 0;
        for (const Elemento3D& e : setti) {
            if (elementoDi(e) == b.ultimaFondazione())
                QFAIL("deleted strip drawn");
            if (elementoDi(e)->type() == QGraphicsItem::UserType + 7) {
                ++strisce;
                QCOMPARE(quote(e), qMakePair(-0.8f, 0.0f));
            }
        }
        QCOMPARE(strisce, 1);
    }

    void coloriDeiMuri()
    {
        MainWindow w;
        Edificio b(w);
        b.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300}).setto({0, 600}, {400, 600});
        b.settoDi(0, 0)->classeColore = 2;
        b.settoDi(0, 1)->classeColore = 6;
        b.settoDi(0, 2)->classeColore = 5;
        w.daRicalcolare = false;
        apri(w);
        const auto& scala = w.calcoliOrdinaria->scalaColori;
        const QList<Elemento3D> muri = elementi(w.finestra3D, "Setto");
        QCOMPARE(muri.size(), 3);
        QHash<QGraphicsItem*, MaterialePhong*> materiali;
        for (const Elemento3D& e : muri)
            materiali.insert(elementoDi(e), materialeDi(e));
        QCOMPARE(materiali.value(b.settoDi(0, 0))->diffuse(), scala[2].colore);
        QCOMPARE(materiali.value(b.settoDi(0, 1))->diffuse(), scala[5].colore);
        QCOMPARE(materiali.value(b.settoDi(0, 2))->diffuse(), scala[5].colore);
        QCOMPARE(materiali.value(b.settoDi(0, 0))->ambient(), scala[2].colore.darker(250));
        // One material and one entity per colour, and the shader programs
        // (one a technique) loaded once for the whole view.
        QCOMPARE(materiali.value(b.settoDi(0, 1)), materiali.value(b.settoDi(0, 2)));
        QCOMPARE(entita(w.finestra3D, "Setto").size(), 2);
        QCOMPARE(programmiPhong(w.finestra3D), 3);
        // Results out of date: every wall in entry 5, as the plan paints them.
        w.daRicalcolare = true;
        w.on_actionAggiorna_Vista_3D_2_triggered();
        eseguiCancellazioni();
        const QList<Elemento3D> aggiornati = elementi(w.finestra3D, "Setto");
        QCOMPARE(aggiornati.size(), 3);
        for (const Elemento3D& e : aggiornati)
            QCOMPARE(materialeDi(e)->diffuse(), scala[5].colore);
        QCOMPARE(programmiPhong(w.finestra3D), 3);
        QCOMPARE(w.finestra3D->radice->findChildren<MaterialePhong*>().size(), 1);
    }

    void dueAggiornamentiLascianoUnaSerie()
    {
        MainWindow w;
        Edificio b(w);
        b.piano(3.0).setto({0, 0}, {400, 0}).carico(Edificio::rettangolo(0, 0, 400, 300), 0.5, 0.2, 0.3);
        w.on_actionAggiorna_Vista_3D_2_triggered();  // no window yet: nothing
        QVERIFY(!w.finestra3D);
        w.on_actionVista_3D_2_triggered();
        gl3DWindow* f = w.finestra3D;
        w.on_actionVista_3D_2_triggered();
        QCOMPARE(w.finestra3D.data(), f);
        w.on_actionAggiorna_Vista_3D_2_triggered();
        eseguiCancellazioni();
        QCOMPARE(entita(f, "terra").size(), 1);
        QCOMPARE(elementi(f, "Setto").size(), 1);
        QCOMPARE(elementi(f, "Poligono di carico").size(), 1);
        QCOMPARE(entita(f, "Luce").size(), 1);
        QCOMPARE(f->finestraVista->windowTitle(), QStringLiteral("Vista 3D: ") + w.windowTitle());
    }

    void pianoDiTerraSulFoglio()
    {
        MainWindow w;
        w.foglio->setRect(0, -2970, 4200, 2970);
        apri(w);
        auto* terra = entita(w.finestra3D, "terra").first();
        QCOMPARE(componente<Qt3DExtras::QPlaneMesh>(terra)->width(), 42.0f);
        const QVector3D t = componente<Qt3DCore::QTransform>(terra)->translation();
        QCOMPARE(t.x(), 21.0f);
        QCOMPARE(t.z(), -14.85f);
    }

    // Opening a project destroys the plan's items: no picker keeps them.
    void apertura()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("p.pltw");
        {
            MainWindow altro;
            Edificio(altro).piano(3.0).setto({0, 0}, {400, 0});
            QVERIFY(CSerialize::saveGraphics(percorso, &altro));
        }
        MainWindow w;
        Edificio(w).piano(3.0).setto({0, 0}, {400, 0});
        apri(w);
        const QList<myPicker*> prima = w.finestra3D->radice->findChildren<myPicker*>();
        QVERIFY(!prima.isEmpty());
        QVERIFY(w.loadFile(percorso));
        for (myPicker* p : prima) {
            for (int k = 0; k < p->numeroElementi(); ++k)
                QVERIFY(!p->elemento(k));
        }
        w.on_actionAggiorna_Vista_3D_2_triggered();
        eseguiCancellazioni();
        QCOMPARE(elementi(w.finestra3D, "Setto").size(), 1);
        QVERIFY(elementoDi(elementi(w.finestra3D, "Setto").first()));
    }

    // Camera and plan camera line follow each other with the worked numbers.
    void cameraEPianta()
    {
        MainWindow w;
        w.camera->setPos(0, 0);
        w.camera->setLine(QLineF(1000, 500, 3000, 500));
        w.camera->quotaCamera = 1.8;
        w.camera->quotaOsservato = 1.5;
        w.on_actionVista_3D_2_triggered();
        Qt3DRender::QCamera* c = w.finestra3D->vista3D->camera();
        QCOMPARE(c->position(), QVector3D(10, 1.8f, 5));
        QCOMPARE(c->viewCenter(), QVector3D(30, 1.5f, 5));
        QCOMPARE(c->upVector(), QVector3D(0, 1, 0));

        c->setPosition(QVector3D(12.5f, 3.0f, -4.0f));
        c->setViewCenter(QVector3D(10, 1.8f, 5));
        QVERIFY(qAbs(w.camera->line().p1().x() - 1250) < 1e-3);
        QVERIFY(qAbs(w.camera->line().p1().y() + 400) < 1e-3);
        QVERIFY(qAbs(w.camera->line().p2().x() - 1000) < 1e-3);
        QCOMPARE(w.camera->quotaCamera, 3.0);
        QVERIFY(qAbs(w.camera->quotaOsservato - 1.8) < 1e-6);

        w.camera->posizioneLuce = QPointF(-100, 100);
        w.camera->quotaLuce = 30;
        w.finestra3D->trasformaLuce->setRotationX(30);
        w.finestra3D->luceUpdate();
        QCOMPARE(w.finestra3D->trasformaLuce->translation(), QVector3D(-1, 30, 1));
        QCOMPARE(w.finestra3D->trasformaLuce->rotationX(), 0.0f);
    }

    // Dragging the plan's camera grip moves the 3D camera, whose write-back
    // puts the grips where the camera now looks from: the exchange settles.
    void manigliaDellaCameraInPianta()
    {
        MainWindow w;
        gl3DWindow* f = apri(w);
        QGraphicsItem* occhio = nullptr;
        for (QGraphicsItem* g : w.camera->childItems()) {
            if (g->type() == QGraphicsItem::UserType + 9) {
                occhio = g;
                break;
            }
        }
        QVERIFY(occhio);
        w.scene->clearSelection();
        occhio->setSelected(true);
        const QPointF meta = w.camera->mapFromScene(QPointF(700, 300));
        occhio->setPos(meta);
        Qt3DRender::QCamera* c = f->vista3D->camera();
        QVERIFY((c->position() - QVector3D(7, float(w.camera->quotaCamera), 3)).length() < 1e-4f);
        QVERIFY((w.camera->mapToScene(w.camera->line().p1()) - QPointF(700, 300)).manhattanLength() < 1e-3);
        QVERIFY((occhio->pos() - meta).manhattanLength() < 1e-3);
    }

    void presetDelleViste_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QVector3D>("occhio");
        QTest::newRow("Fronte") << 0 << QVector3D(20, 2, 20);
        QTest::newRow("Sinistra") << 1 << QVector3D(-15, 2, -15);
        QTest::newRow("Destra") << 2 << QVector3D(55, 2, -15);
        QTest::newRow("Dietro") << 3 << QVector3D(20, 2, -50);
        QTest::newRow("Alto") << 4 << QVector3D(20.01f, 37, -15);
    }

    void presetDelleViste()
    {
        QFETCH(int, indice);
        QFETCH(QVector3D, occhio);
        MainWindow w;
        w.foglio->setRect(0, -3000, 4000, 3000);
        w.on_actionVista_3D_2_triggered();
        w.finestra3D->modificatore->vistaChanged(indice);
        Qt3DRender::QCamera* c = w.finestra3D->vista3D->camera();
        QVERIFY2((c->position() - occhio).length() < 1e-3f, qPrintable(QString("%1 %2 %3")
                                                                           .arg(c->position().x())
                                                                           .arg(c->position().y())
                                                                           .arg(c->position().z())));
        QVERIFY((c->viewCenter() - QVector3D(20, 2, -15)).length() < 1e-4f);
        QVERIFY(qAbs(w.camera->mapToScene(w.camera->line().p2()).x() - 2000) < 0.1);
        QVERIFY(qAbs(w.camera->mapToScene(w.camera->line().p2()).y() + 1500) < 0.1);
    }

    void cursoriDelPannello()
    {
        QCOMPARE(camera3d::ampiezzaDaCursore(60, 30.0), 30.0);
        QCOMPARE(camera3d::ampiezzaDaCursore(20, 30.0), 6.0);
        QVERIFY(qAbs(camera3d::ampiezzaDaCursore(120, 30.0) - 66.0) < 1e-12);
        QCOMPARE(camera3d::pianoVicino(50, 1000.0, 0.5), 5.0);
        // Back at 0 the section never collapses the perspective depth.
        QCOMPARE(camera3d::pianoVicino(0, 1000.0, 0.5), 0.5);

        MainWindow w;
        w.on_actionVista_3D_2_triggered();
        SceneModifier* m = w.finestra3D->modificatore;
        Qt3DRender::QCameraLens* lente = w.finestra3D->vista3D->camera()->lens();
        m->angoloChanged(90);
        QCOMPARE(lente->fieldOfView(), 90.0f);
        QCOMPARE(w.camera->angoloDiCampo, 90.0);
        m->assonometriaClicked();
        QCOMPARE(lente->projectionType(), Qt3DRender::QCameraLens::OrthographicProjection);
        QCOMPARE(w.finestra3D->gruppoAngolo->title(), QStringLiteral("Ampiezza di campo"));
        m->angoloChanged(20);
        QCOMPARE(lente->right() - lente->left(), float(w.camera->ampiezzaCampo / 5));
        m->prospettivaClicked();
        QCOMPARE(lente->fieldOfView(), 90.0f);
        QCOMPARE(lente->projectionType(), Qt3DRender::QCameraLens::PerspectiveProjection);
    }

    void doppiaPressione_data()
    {
        QTest::addColumn<QString>("sequenza");  // elements pressed: A and B walls, C a load polygon
        QTest::addColumn<QVector<int>>("istanti");
        QTest::addColumn<QStringList>("dialoghi");
        QTest::newRow("399 ms") << "AA" << QVector<int>{0, 399} << QStringList{"ParametriSettoDialog"};
        QTest::newRow("400 ms") << "AA" << QVector<int>{0, 400} << QStringList{};
        QTest::newRow("A B B") << "ABB" << QVector<int>{0, 100, 200} << QStringList{"ParametriSettoDialog"};
        QTest::newRow("A B A") << "ABA" << QVector<int>{0, 100, 200} << QStringList{};
        QTest::newRow("carico") << "CC" << QVector<int>{0, 10} << QStringList{"DialogCarPol"};
        QTest::newRow("tre pressioni") << "AAA" << QVector<int>{0, 100, 200}
                                       << QStringList{"ParametriSettoDialog", "ParametriSettoDialog"};
    }

    // The press rule with a clock of the test's own; the dialogs are
    // cancelled, and a cancelled edit leaves no trace.
    void doppiaPressione()
    {
        QFETCH(QString, sequenza);
        QFETCH(QVector<int>, istanti);
        QFETCH(QStringList, dialoghi);
        MainWindow w;
        Edificio b(w);
        b.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300});
        b.carico(Edificio::rettangolo(0, 300, 400, 300), 0.5, 0.2, 0.3);
        gl3DWindow* f = apri(w);
        QMap<QChar, Elemento3D> picker;
        for (const Elemento3D& e : elementi(f, "Setto") + elementi(f, "Poligono di carico")) {
            if (elementoDi(e) == b.settoDi(0, 0))
                picker['A'] = e;
            else if (elementoDi(e) == b.settoDi(0, 1))
                picker['B'] = e;
            else if (elementoDi(e) == b.ultimoCarico())
                picker['C'] = e;
        }
        QCOMPARE(picker.size(), 3);
        qint64 adesso = 0;
        myPicker::impostaOrologio([&adesso] { return adesso + 100000; });
        myPicker::dimenticaPressione();
        CatturaDialoghi catturati(CatturaDialoghi::annulla);
        const int passi = w.undoStack->count();
        for (int i = 0; i < sequenza.size(); ++i) {
            adesso = istanti.at(i);
            picker[sequenza.at(i)].picker()->premi(picker[sequenza.at(i)].k);
        }
        myPicker::impostaOrologio({});
        QCOMPARE(catturati.classi(), dialoghi);
        QCOMPARE(w.undoStack->count(), passi);
        // The element pressed last is the only one selected, and named.
        QGraphicsItem* ultimo = elementoDi(picker[sequenza.back()]);
        QCOMPARE(w.scene->selectedItems(), QList<QGraphicsItem*>{ultimo});
        QVERIFY(f->etichettaElemento->text().startsWith(sequenza.back() == 'C' ? "Carico " : "Setto "));
    }

    // An accepted edit from a double press is one undo step that marks the
    // document and puts the results out of date, like the plan's double click.
    void doppiaPressioneAccettata()
    {
        MainWindow w;
        Edificio b(w);
        b.piano(3.0).setto({0, 0}, {400, 0});
        gl3DWindow* f = apri(w);
        myPicker* p = f->radice->findChildren<myPicker*>().first();
        w.daRicalcolare = false;
        w.setWindowModified(false);
        myPicker::dimenticaPressione();
        CatturaDialoghi catturati(CatturaDialoghi::premiOk);
        const int passi = w.undoStack->count();
        p->premi(0);
        p->premi(0);
        QCOMPARE(catturati.quanti(), 1);
        QCOMPARE(w.undoStack->count(), passi + 1);
        QVERIFY(w.daRicalcolare);
        QVERIFY(w.isWindowModified());
    }

    // Element k of a picker owns its own run of triangles; one without
    // triangles is never reported.
    void triangoliDegliElementi()
    {
        myPicker p(nullptr);
        QGraphicsRectItem a, b, c;
        p.aggiungi(&a, 12);
        p.aggiungi(&b, 0);
        p.aggiungi(&c, 4);
        QCOMPARE(p.numeroElementi(), 3);
        const QVector<QPair<int, int>> casi = {{0, 0}, {11, 0}, {12, 2}, {15, 2}, {16, -1}, {-1, -1}};
        for (const auto& caso : casi)
            QCOMPARE(p.elementoDelTriangolo(caso.first), caso.second);
        QCOMPARE(p.triangoliDi(1), 0);
        p.dimentica();
        QVERIFY(!p.elemento(0) && !p.elemento(2));
    }

    // With the plan on the second floor, a press on a wall of the third
    // brings the plan to the third floor and selects the wall there (the
    // other floors' items are locked); a strip and a free polygon are
    // selected and named, or leave the panel blank.
    void sceltaSuUnAltroPiano()
    {
        MainWindow w;
        Edificio b(w);
        b.piano(3.0).setto({0, 0}, {400, 0});
        b.piano(6.0).setto({0, 0}, {400, 0});
        b.piano(9.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300});
        b.fondazione({0, 0}, {400, 0});
        auto* libero = new CustomPolygonItem(Edificio::rettangolo(500, 0, 100, 100), nullptr);
        w.scene->addItem(libero);
        w.aggiornaMenuPiani();
        w.comboPiani->setCurrentIndex(w.comboPiani->findData(1));
        QCOMPARE(w.pianoCorrente, 2);
        w.daRicalcolare = false;
        gl3DWindow* f = apri(w);
        QHash<QGraphicsItem*, Elemento3D> viste;
        for (const QString& nome : {QStringLiteral("Setto"), QStringLiteral("Poligono di carico")}) {
            for (const Elemento3D& e : elementi(f, nome))
                viste.insert(elementoDi(e), e);
        }
        // As a press in the view reports it: a triangle of the entity.
        const auto premi = [&](QGraphicsItem* item) {
            const Elemento3D e = viste.value(item);
            QVERIFY(e.entita);
            const uint t = uint(e.picker()->primoTriangolo(e.k) + e.picker()->triangoliDi(e.k) - 1);
            Qt3DRender::QPickTriangleEvent evento(QPointF(), QVector3D(), QVector3D(), 1.0f, t, 0, 1, 2);
            e.picker()->pressedpick1(&evento);
        };
        myPicker::dimenticaPressione();
        Tsetto* muro = b.settoDi(2, 1);
        premi(muro);
        QCOMPARE(w.pianoCorrente, 3);
        QCOMPARE(w.comboPiani->currentData().toInt(), 2);
        QCOMPARE(w.scene->selectedItems(), QList<QGraphicsItem*>{muro});
        QCOMPARE(f->etichettaElemento->text(), QStringLiteral("Setto ") + muro->nome);

        Tfondrec* striscia = b.ultimaFondazione();
        premi(striscia);
        QCOMPARE(w.pianoCorrente, 3);
        QCOMPARE(w.scene->selectedItems(), QList<QGraphicsItem*>{striscia});
        QCOMPARE(f->etichettaElemento->text(), QStringLiteral("Fondazione ") + striscia->nome);

        premi(libero);
        QCOMPARE(w.scene->selectedItems(), QList<QGraphicsItem*>{libero});
        QCOMPARE(f->etichettaElemento->text(), QStringLiteral("-"));

        premi(b.settoDi(0, 0));
        QCOMPARE(w.pianoCorrente, 1);
        QCOMPARE(w.scene->selectedItems(), QList<QGraphicsItem*>{b.settoDi(0, 0)});
    }

    // A load polygon whose outline every line across meets at every tooth is
    // left out of the view with a message, and the rest is built.
    void poligonoTroppoComplesso()
    {
        MainWindow w;
        Edificio b(w);
        QPolygonF pettine;
        const int denti = 10000;
        pettine << QPointF(0.0, 100.0) << QPointF(denti * 2.0, 100.0);
        for (int i = denti - 1; i >= 0; --i)
            pettine << QPointF((i + 1) * 2.0 - 1.0, -1.0e6) << QPointF(i * 2.0, 0.0);
        QTransform giro;
        giro.rotate(45.0);
        b.piano(3.0).setto({0, 0}, {400, 0}).carico(giro.map(pettine), 0.5, 0.2, 0.3);
        b.carico(Edificio::rettangolo(0, 0, 400, 300), 0.5, 0.2, 0.3);
        CatturaMessaggi messaggi(QMessageBox::Ok);
        gl3DWindow* f = apri(w);
        QCOMPARE(messaggi.quanti(), 1);
        QVERIFY(messaggi.boxes().first().testo.contains(QStringLiteral("non sono disegnati")));
        QCOMPARE(elementi(f, "Poligono di carico").size(), 1);
        QCOMPARE(elementoDi(elementi(f, "Poligono di carico").first()), b.ultimoCarico());
        QCOMPARE(elementi(f, "Setto").size(), 1);
    }

    // A press on a wall in the rendered view selects it in the plan and names
    // it in the panel.
    void sceltaNellaVista()
    {
        MainWindow w;
        Edificio b(w);
        b.piano(3.0).setto({1500, -1500}, {2500, -1500}, 40).setto({1500, -700}, {2500, -700}, 40);
        w.daRicalcolare = false;
        gl3DWindow* f = apri(w);
        QVERIFY(QTest::qWaitForWindowExposed(f->finestraVista));
        f->modificatore->vistaChanged(0);
        QVERIFY(mostra(f, w.calcoliOrdinaria->scalaColori[5].colore, 0.001));
        // Where the middle of the nearer wall's face falls in the view.
        Qt3DRender::QCamera* c = f->vista3D->camera();
        const QVector4D punto = c->projectionMatrix() * c->viewMatrix() * QVector4D(20, 1.5f, -6.8f, 1);
        const QPointF ndc(punto.x() / punto.w(), punto.y() / punto.w());
        const QPoint pixel(int((ndc.x() + 1) / 2 * f->vista3D->width()),
                           int((1 - ndc.y()) / 2 * f->vista3D->height()));
        myPicker::dimenticaPressione();
        QTest::mousePress(f->vista3D, Qt::LeftButton, Qt::NoModifier, pixel);
        QTest::mouseRelease(f->vista3D, Qt::LeftButton, Qt::NoModifier, pixel);
        QTRY_COMPARE_WITH_TIMEOUT(w.scene->selectedItems(), QList<QGraphicsItem*>{b.settoDi(0, 1)}, 10000);
        QCOMPARE(f->etichettaElemento->text(), QStringLiteral("Setto ") + b.settoDi(0, 1)->nome);
    }

    // A rendered frame shows the walls in their result colour and the load
    // polygon on top of them, from the default camera and from above.
    void fotogramma()
    {
        MainWindow w;
        Edificio b(w);
        b.piano(3.0)
            .setto({600, -1800}, {1400, -1800}, 40)
            .setto({600, -1800}, {600, -1100}, 40)
            .setto({1400, -1800}, {1400, -1100}, 40)
            .setto({600, -1100}, {1400, -1100}, 40)
            .carico(Edificio::rettangolo(600, -1800, 800, 700), 0.5, 0.2, 0.3);
        b.ultimoCarico()->colore = QColor(0, 200, 0);
        for (Tsetto* s : b.settiDi(0))
            s->classeColore = 2;
        w.daRicalcolare = false;
        gl3DWindow* f = apri(w);
        QVERIFY(QTest::qWaitForWindowExposed(f->finestraVista));
        const QColor muro = w.calcoliOrdinaria->scalaColori[2].colore;
        QVERIFY2(mostra(f, muro, 0.005), "the walls' colour is not in the frame from the default camera");
        f->modificatore->vistaChanged(0);
        QVERIFY2(mostra(f, muro, 0.01), "the walls' colour is not in the frame from the front");
        f->modificatore->vistaChanged(4);
        QVERIFY2(mostra(f, QColor(0, 200, 0), 0.005), "the load polygon is not in the frame from above");
        QVERIFY(mostra(f, muro, 0.001));
        // "Copia immagine": the view's own frame on the clipboard.
        QApplication::clipboard()->clear();
        f->modificatore->copiaVista3D();
        const QImage copia = QApplication::clipboard()->image();
        QVERIFY(!copia.isNull());
        QCOMPARE(copia.size(), f->vista3D->size() * f->vista3D->devicePixelRatio());
    }
};

PILASTRIX_TEST_MAIN(TestFinestra3D)
#include "tst_finestra3d.moc"
