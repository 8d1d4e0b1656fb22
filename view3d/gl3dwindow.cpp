/*
 * Builds the 3D view of a document and its side panel, and keeps camera and light in step with the
 * plan. The constructor reads the plan's camera item into the Qt 3D camera and light, has
 * SceneModifier build the model, then wires the panel's controls to that same modifier, which
 * carries out their actions. updateScene rebuilds the model from the plan, while luceUpdate moves
 * just the light. The frame graph starts with a capture node, which catturaFotogramma uses to
 * fetch a rendered frame.
 */
#include "view3d/gl3dwindow.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QDial>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <Qt3DCore/QEntity>
#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QForwardRenderer>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QPickingSettings>
#include <Qt3DRender/QPointLight>
#include <Qt3DRender/QRenderCapture>
#include <Qt3DRender/QRenderSettings>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/cameraitem.h"
#include "view3d/camera3d.h"
#include "view3d/scenemodifier.h"

namespace {

// Makes a titled box and hands its layout back through contenuto, so the caller can fill it next.
// The box has no parent until a layout takes it.
QGroupBox* gruppo(const QString& titolo, QVBoxLayout*& contenuto)
{
    auto* g = new QGroupBox(titolo);
    contenuto = new QVBoxLayout(g);
    contenuto->setContentsMargins(4, 4, 4, 4);
    return g;
}

QPushButton* bottone(const QString& testo)
{
    auto* b = new QPushButton(testo);
    b->setContentsMargins(4, 4, 4, 4);
    return b;
}

}  // namespace

gl3DWindow::gl3DWindow(Scene* s)
    : QWindow(static_cast<QWindow*>(nullptr))
    , scene(s)
{
    // The scene's parent must be a MainWindow whose camera item already exists, since both are
    // used at once.
    auto* w = qobject_cast<MainWindow*>(scene->parent());
    const cameraItem* c = w->camera;

    vista3D = new Qt3DExtras::Qt3DWindow;
    // A capture node at the head of the frame graph lets the image copy take
    // the view's own frame rather than whatever covers it on the screen.
    cattura = new Qt3DRender::QRenderCapture;
    Qt3DRender::QFrameGraphNode* grafo = vista3D->activeFrameGraph();
    // The default graph goes on working as the capture node's child, so the clear colour set on it
    // below still applies.
    grafo->setParent(cattura);
    vista3D->setActiveFrameGraph(cattura);
    vista3D->defaultFrameGraph()->setClearColor(c->coloreSfondo);

    // The container takes ownership of the view, which is why vista3D is a guarded pointer.
    contenitoreVista = QWidget::createWindowContainer(vista3D);
    contenitoreVista->setMinimumSize(200, 100);
    if (QScreen* schermo = vista3D->screen())
        contenitoreVista->setMaximumSize(schermo->size());

    finestraVista = new QWidget;
    auto* riga = new QHBoxLayout(finestraVista);
    riga->addWidget(contenitoreVista, 1);
    auto* pannello = new QVBoxLayout;
    riga->addLayout(pannello, 0);
    riga->setAlignment(pannello, Qt::AlignTop);
    finestraVista->setWindowTitle(QStringLiteral("3D View"));

    radice = new Qt3DCore::QEntity;

    Qt3DRender::QCamera* camera = vista3D->camera();
    camera->lens()->setPerspectiveProjection(float(c->angoloDiCampo), 16.0f / 9.0f, float(c->distanzaMinima),
                                             float(c->distanzaMassima));
    camera->setPosition(camera3d::daPiano(c->mapToScene(c->line().p1()), c->quotaCamera));
    camera->setUpVector(QVector3D(0, 1, 0));
    camera->setViewCenter(camera3d::daPiano(c->mapToScene(c->line().p2()), c->quotaOsservato));

    auto* luce = new Qt3DCore::QEntity(radice);
    luce->setObjectName(QStringLiteral("Luce"));
    auto* puntiforme = new Qt3DRender::QPointLight(luce);
    puntiforme->setColor(QColor(QStringLiteral("white")));
    puntiforme->setIntensity(1.0f);
    luce->addComponent(puntiforme);
    // Kept as a member because luceUpdate moves the light through it.
    trasformaLuce = new Qt3DCore::QTransform(luce);
    trasformaLuce->setTranslation(camera3d::daPiano(c->posizioneLuce, c->quotaLuce));
    luce->addComponent(trasformaLuce);

    // The window's own render settings: Qt's 3D window keeps them on a root
    // of its own and ignores a second node under the scene.
    Qt3DRender::QPickingSettings* scelta = vista3D->renderSettings()->pickingSettings();
    // Picks test triangles rather than bounding volumes, report the nearest hit and count faces
    // seen from behind too.
    scelta->setPickMethod(Qt3DRender::QPickingSettings::TrianglePicking);
    scelta->setPickResultMode(Qt3DRender::QPickingSettings::NearestPick);
    scelta->setFaceOrientationPickingMode(Qt3DRender::QPickingSettings::FrontAndBackFace);

    modificatore = new SceneModifier(radice, vista3D);
    modificatore->scene = scene;
    // The model is built before the root is handed to the view, so the view receives a whole tree.
    modificatore->addMyScene(scene);
    vista3D->setRootEntity(radice);

    // This button joins no layout here and has no parent, so the destructor deletes it by hand.
    bottoneElemento = new QCommandLinkButton(tr("Elemento selezionato"));
    bottoneElemento->setDescription(QStringLiteral("------------------------------ -------------------"));
    bottoneElemento->setIconSize(QSize(0, 0));

    QVBoxLayout* l = nullptr;
    pannello->addWidget(gruppo(tr("Elemento"), l));
    etichettaElemento = new QLabel(tr("-"));
    l->addWidget(etichettaElemento);

    pannello->addWidget(gruppo(tr("Navigazione"), l));
    auto* attorno = new QRadioButton(tr("Muovi &attorno"));
    auto* dentro = new QRadioButton(tr("Muovi &dentro"));
    // Radio buttons exclude one another within their parent box, so navigation and projection keep
    // separate choices.
    attorno->setChecked(true);
    l->addWidget(attorno);
    l->addWidget(dentro);

    pannello->addWidget(gruppo(tr("Proiezione"), l));
    auto* prospettiva = new QRadioButton(tr("Prospettiva"));
    auto* assonometria = new QRadioButton(tr("Assonometria"));
    prospettiva->setChecked(true);
    l->addWidget(prospettiva);
    l->addWidget(assonometria);

    pannello->addWidget(gruppo(tr("Vista"), l));
    auto* viste = new QComboBox;
    // The combo box signals the index, 0 for Fronte up to 6 for Vedi tutto, so a reordered list
    // would change what vistaChanged receives.
    viste->addItems({QStringLiteral("Fronte"), QStringLiteral("Sinistra"), QStringLiteral("Destra"),
                     QStringLiteral("Dietro"), QStringLiteral("Alto"), QStringLiteral("Obliqua"),
                     QStringLiteral("Vedi tutto")});
    l->addWidget(viste);

    pannello->addWidget(gruppo(tr("Rotazione"), l));
    auto* ghiera = new QDial;
    ghiera->setWrapping(true);
    ghiera->setRange(0, 360);
    ghiera->setValue(0);
    l->addWidget(ghiera);

    gruppoAngolo = gruppo(tr("Angolo di campo"), l);
    pannello->addWidget(gruppoAngolo);
    auto* angolo = new QSlider(Qt::Horizontal);
    // At 60 camera3d::ampiezzaDaCursore returns the stored width unchanged: (60 - 20) / 50 + 0.2
    // is 1.
    angolo->setRange(20, 120);
    angolo->setValue(60);
    l->addWidget(angolo);

    pannello->addWidget(gruppo(tr("Sezione"), l));
    // The range is left at QSlider's default of 0 to 99, in line with the percentage
    // camera3d::pianoVicino takes.
    auto* sezione = new QSlider(Qt::Horizontal);
    sezione->setValue(0);
    l->addWidget(sezione);

    QPushButton* copia = bottone(tr("Copia immagine"));
    QPushButton* parametri = bottone(tr("Camera"));
    QPushButton* affianca = bottone(tr("Affianca"));
    pannello->addWidget(copia);
    pannello->addWidget(parametri);
    pannello->addWidget(affianca);

    // Connected last, once every control holds its first value, so that
    // building the panel calls no slot.
    SceneModifier* m = modificatore;
    // With m as context object, the connections end when the modifier is deleted.
    connect(attorno, &QRadioButton::pressed, m, [m] { m->orbitalClicked(); });
    connect(dentro, &QRadioButton::pressed, m, [m] { m->personalClicked(); });
    connect(sezione, &QSlider::valueChanged, m, [m](int v) { m->sectionChanged(v); });
    connect(ghiera, &QDial::valueChanged, m, [m](int v) { m->rotationChanged(v); });
    connect(prospettiva, &QRadioButton::pressed, m, [m] { m->prospettivaClicked(); });
    connect(assonometria, &QRadioButton::pressed, m, [m] { m->assonometriaClicked(); });
    connect(angolo, &QSlider::valueChanged, m, [m](int v) { m->angoloChanged(v); });
    connect(copia, &QPushButton::clicked, m, [m] { m->copiaVista3D(); });
    connect(parametri, &QPushButton::clicked, m, [m] { m->parametriCamera(); });
    connect(affianca, &QPushButton::clicked, m, &SceneModifier::affiancaFinestre);
    connect(viste, QOverload<int>::of(&QComboBox::currentIndexChanged), m, &SceneModifier::vistaChanged);

    finestraVista->show();
    finestraVista->resize(800, 600);
}

gl3DWindow::~gl3DWindow()
{
    // The model first, in one step, while the view still runs: Qt 3D then
    // unregisters it in one walk rather than entity by entity.
    if (modificatore)
        modificatore->svuota();
    // The container owns the view; both go with the top-level widget.
    delete finestraVista;
    // Already null if the container deleted the view, and deleting null does nothing.
    delete vista3D.data();
    delete modificatore;
    delete bottoneElemento;
}

void gl3DWindow::updateScene()
{
    // addMyScene removes the old model whole before it builds the new one.
    modificatore->addMyScene(scene);
    modificatore->setCameraUpdate();
}

void gl3DWindow::luceUpdate()
{
    auto* w = qobject_cast<MainWindow*>(scene->parent());
    if (!w || !w->camera)
        return;
    // The identity clears any rotation or scale before the new position is set.
    trasformaLuce->setMatrix(QMatrix4x4());
    trasformaLuce->setTranslation(camera3d::daPiano(w->camera->posizioneLuce, w->camera->quotaLuce));
}

// Requests a capture and waits in a local event loop until the reply completes or the timer fires.
// Other events are handled meanwhile, so the caller must allow for changes made during the wait.
QImage gl3DWindow::catturaFotogramma(int millisecondi)
{
    Qt3DRender::QRenderCaptureReply* risposta = cattura->requestCapture();
    QEventLoop attesa;
    QObject::connect(risposta, &Qt3DRender::QRenderCaptureReply::completed, &attesa, &QEventLoop::quit);
    QTimer::singleShot(millisecondi, &attesa, &QEventLoop::quit);
    // A reply already complete will not signal again, and waiting would last the whole timeout.
    if (!risposta->isComplete())
        attesa.exec();
    const QImage immagine = risposta->isComplete() ? risposta->image() : QImage();
    // The reply belongs to whoever called requestCapture; the image holds its own share of the
    // pixel data and outlives it.
    delete risposta;
    return immagine;
}
