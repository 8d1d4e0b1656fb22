// The scene modifier: its controllers, the camera kept in step with the
// plan's camera item, and the operations of the 3D window's panel.
#include "view3d/scenemodifier.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLineF>
#include <QScreen>
#include <Qt3DCore/QEntity>
#include <Qt3DExtras/QFirstPersonCameraController>
#include <Qt3DExtras/QOrbitCameraController>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QCameraLens>

#include <cmath>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/cameraitem.h"
#include "model/gridrect.h"
#include "model/tipoelemento.h"
#include "view3d/camera3d.h"
#include "view3d/gl3dwindow.h"
#include "view3d/materialephong.h"

// Starts with the orbit controller holding the camera; the first-person one has none until
// personalClicked. The object has no parent, so its creator must delete it. While `scene` is null
// the panel operations that need the main window return at once.
SceneModifier::SceneModifier(Qt3DCore::QEntity* root, Qt3DExtras::Qt3DWindow* view)
    : QObject(nullptr)
    , radice(root)
    , vista3D(view)
    , controlloreInterno(new Qt3DExtras::QFirstPersonCameraController(root))
    , controlloreOrbitale(new Qt3DExtras::QOrbitCameraController(root))
{
    effetto = MaterialePhong::nuovoEffetto(root);
    // Done once, before any material exists: each call adds another pair of render states to the
    // effect's passes.
    adjustPhongMaterial(effetto);
    controlloreOrbitale->setCamera(vista3D->camera());
    controlloreInterno->setLinearSpeed(controlloreInterno->linearSpeed() * 2.0f);
    // Movements by a controller and by the setters below both arrive here, so the plan's camera
    // item follows either one.
    connect(vista3D->camera(), &Qt3DRender::QCamera::viewMatrixChanged, this, &SceneModifier::cameraUpdate);
}

SceneModifier::~SceneModifier() = default;

// The main window is found as the parent of the scene; the result is null without a scene or with
// another kind of parent, and callers must test it.
MainWindow* SceneModifier::finestra() const
{
    return scene ? qobject_cast<MainWindow*>(scene->parent()) : nullptr;
}

void SceneModifier::setCameraUpdate()
{
    MainWindow* w = finestra();
    if (!w || !w->camera)
        return;
    const cameraItem* c = w->camera;
    // Both ends are read before the first setter, since moving the camera runs cameraUpdate, which
    // rewrites the item's line.
    const QPointF e = c->mapToScene(c->line().p1());
    const QPointF t = c->mapToScene(c->line().p2());
    Qt3DRender::QCamera* cam = vista3D->camera();
    cam->setPosition(camera3d::daPiano(e, c->quotaCamera));
    cam->setViewCenter(camera3d::daPiano(t, c->quotaOsservato));
    cam->setUpVector(QVector3D(0, 1, 0));
}

// The reverse of setCameraUpdate: plan positions go back into the item's own coordinates, while
// the heights, which a plan line cannot hold, are kept apart in metres.
void SceneModifier::cameraUpdate()
{
    MainWindow* w = finestra();
    if (!w || !w->camera)
        return;
    cameraItem* c = w->camera;
    const QVector3D p = vista3D->camera()->position();
    const QVector3D v = vista3D->camera()->viewCenter();
    const QPointF p1 = c->mapFromScene(camera3d::versoPiano(p));
    const QPointF p2 = c->mapFromScene(camera3d::versoPiano(v));
    c->setLine(QLineF(p1, p2));
    c->quotaCamera = double(p.y());
    c->quotaOsservato = double(v.y());
    // The first handle among the children takes the eye's end and a later one the target's, so the
    // order of the children matters. Child positions are in the item's coordinates, like p1 and
    // p2.
    bool primo = true;
    for (QGraphicsItem* figlio : c->childItems()) {
        if (!eDiTipo(figlio, TipoElemento::cameraHandle))
            continue;
        figlio->setPos(primo ? p1 : p2);
        primo = false;
    }
}

void SceneModifier::orbitalClicked()
{
    // The other controller lets go of the camera first, so that the two never drive it together.
    controlloreInterno->setCamera(nullptr);
    controlloreOrbitale->setCamera(vista3D->camera());
}

void SceneModifier::personalClicked()
{
    controlloreOrbitale->setCamera(nullptr);
    controlloreInterno->setCamera(vista3D->camera());
}

void SceneModifier::prospettivaClicked()
{
    MainWindow* w = finestra();
    if (!w || !w->camera)
        return;
    Qt3DRender::QCameraLens* lente = vista3D->camera()->lens();
    lente->setFieldOfView(float(w->camera->angoloDiCampo));
    lente->setProjectionType(Qt3DRender::QCameraLens::PerspectiveProjection);
    if (w->finestra3D && w->finestra3D->gruppoAngolo)
        w->finestra3D->gruppoAngolo->setTitle(QObject::tr("Angolo di campo"));
}

void SceneModifier::assonometriaClicked()
{
    MainWindow* w = finestra();
    if (!w || !w->camera)
        return;
    const float a = float(w->camera->ampiezzaCampo);
    Qt3DRender::QCameraLens* lente = vista3D->camera()->lens();
    // A square window centred on the view axis: a width of 20 gives -10 to 10 both ways. The call
    // also sets the near plane back to 0.5, replacing one chosen with sectionChanged.
    lente->setOrthographicProjection(-a / 2, a / 2, -a / 2, a / 2, 0.5f, 1000.0f);
    lente->setProjectionType(Qt3DRender::QCameraLens::OrthographicProjection);
    if (w->finestra3D && w->finestra3D->gruppoAngolo)
        w->finestra3D->gruppoAngolo->setTitle(QObject::tr("Ampiezza di campo"));
}

// One slider serves both projections. In perspective its value is the angle and is stored in the
// plan's camera; in the orthographic case ampiezzaCampo is only read, so repeated moves always
// scale from the same width.
void SceneModifier::angoloChanged(int value)
{
    MainWindow* w = finestra();
    if (!w || !w->camera)
        return;
    Qt3DRender::QCameraLens* lente = vista3D->camera()->lens();
    if (lente->projectionType() != Qt3DRender::QCameraLens::OrthographicProjection) {
        lente->setFieldOfView(float(value));
        w->camera->angoloDiCampo = value;
    } else {
        const float larghezza = float(camera3d::ampiezzaDaCursore(value, w->camera->ampiezzaCampo));
        lente->setOrthographicProjection(-larghezza / 2, larghezza / 2, -larghezza / 2, larghezza / 2, 0.5f,
                                         1000.0f);
    }
}

void SceneModifier::sectionChanged(int value)
{
    MainWindow* w = finestra();
    if (!w || !w->camera)
        return;
    const cameraItem* c = w->camera;
    // The distance from eye to target is measured in the plan, in scene centimetres, without their
    // difference in height.
    const double d = QLineF(c->mapToScene(c->line().p1()), c->mapToScene(c->line().p2())).length();
    vista3D->camera()->lens()->setNearPlane(float(camera3d::pianoVicino(value, d, c->distanzaMinima)));
}

// Only the eye moves; the view centre stays where it is, and the up vector is set upright again.
void SceneModifier::rotationChanged(int value)
{
    MainWindow* w = finestra();
    if (!w || !w->camera)
        return;
    const cameraItem* c = w->camera;
    const QPointF e = c->mapToScene(c->line().p1());
    const QPointF t = c->mapToScene(c->line().p2());
    vista3D->camera()->setPosition(camera3d::occhioRuotato(e, t, value, c->quotaCamera));
    vista3D->camera()->setUpVector(QVector3D(0, 1, 0));
}

void SceneModifier::vistaChanged(int index)
{
    MainWindow* w = finestra();
    if (!w || !w->foglio)
        return;
    const double larghezza = w->foglio->rect().width() / 100.0;
    const double altezza = w->foglio->rect().height() / 100.0;
    Qt3DRender::QCamera* cam = vista3D->camera();
    // Each preset starts from the same pose. For a sheet of 3000 by 2000 cm the eye is at (15, 2,
    // 15) and the centre at (15, 2, -10), over the middle of the ground plane. The setters run
    // cameraUpdate, which writes this pose into the plan's camera item, where rotationChanged then
    // reads it.
    cam->setPosition(QVector3D(float(larghezza / 2), 2.0f, float(larghezza / 2)));
    cam->setUpVector(QVector3D(0, 1, 0));
    cam->setViewCenter(QVector3D(float(larghezza / 2), 2.0f, float(-altezza / 2)));
    switch (index) {
    case 0: rotationChanged(0); break;
    case 1: rotationChanged(90); break;
    case 2: rotationChanged(270); break;
    case 3: rotationChanged(180); break;
    // From above: the eye goes over the centre at the same distance, in the example (15.01, 27,
    // -10). The 0.01 in x keeps the view direction from being parallel to the up vector, which
    // would leave the view without a defined orientation.
    case 4: {
        const QVector3D c = cam->viewCenter();
        const float d = c.distanceToPoint(cam->position());
        cam->setPosition(QVector3D(float(double(c.x()) + 0.01), c.y() + d, c.z()));
        break;
    }
    // An oblique view: turned by 45, lifted to 20 m, then fitted to a sphere of 20 m radius around
    // the centre.
    case 5: {
        rotationChanged(45);
        const QVector3D p = cam->position();
        cam->setPosition(QVector3D(p.x(), 20.0f, p.z()));
        cam->viewSphere(cam->viewCenter(), 20.0f);
        break;
    }
    case 6: cam->viewSphere(cam->viewCenter(), 20.0f); break;
    default: break;
    }
}

// This and the two operations below are passed on to the main window, and do nothing without one.
void SceneModifier::copiaVista3D()
{
    if (MainWindow* w = finestra())
        w->copiaVista3D();
}

void SceneModifier::affiancaFinestre()
{
    if (MainWindow* w = finestra())
        w->affiancaFinestre();
}

void SceneModifier::parametriCamera()
{
    if (MainWindow* w = finestra())
        w->on_actionParametri_Camera_triggered();
}
