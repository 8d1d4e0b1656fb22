#pragma once

#include <QColor>
#include <QObject>

class CustomLineItem;
class CustomPolygonItem;
class MainWindow;
class MaterialePhong;
class QPolygonF;
class Scene;
class TPolCar;
class Tfondrec;
class Tsetto;
namespace Qt3DCore {
class QEntity;
}
namespace Qt3DExtras {
class QFirstPersonCameraController;
class QOrbitCameraController;
class Qt3DWindow;
}
namespace mesh3d {
struct Tessellazione;
}

// Holds and changes the content of one 3D window's scene: the camera
// controllers, the camera tied to the plan's camera item, and the entities
// built from the plan.
class SceneModifier : public QObject
{
    Q_OBJECT

public:
    SceneModifier(Qt3DCore::QEntity* root, Qt3DExtras::Qt3DWindow* view);
    ~SceneModifier() override;

    // The ground plane and one entity per element of the plan.
    void addMyScene(Scene* scene);
    void addBase();
    void addSetto(Tsetto* wall, double base);
    void addFondazione(Tfondrec* strip);
    void addCustomLine(CustomLineItem* line);
    void addGeneralPolygon(CustomPolygonItem* polygon);
    void addGeneralPoligonoCarico(TPolCar* load, double elevation);
    // Two-sided lighting: the fragment code and the render states of every
    // pass of the material.
    void adjustPhongMaterial(MaterialePhong* material);

    // Plan camera item to 3D camera: eye, view centre, up vector.
    void setCameraUpdate();

    // Panel operations.
    void orbitalClicked();
    void personalClicked();
    void prospettivaClicked();
    void assonometriaClicked();
    void sectionChanged(int value);
    void angoloChanged(int value);
    void rotationChanged(int value);
    void copiaVista3D();
    void parametriCamera();

    Qt3DCore::QEntity* radice;
    Qt3DCore::QEntity* terreno = nullptr;
    Scene* scene = nullptr;
    Qt3DExtras::Qt3DWindow* vista3D;
    Qt3DExtras::QFirstPersonCameraController* controlloreInterno;
    Qt3DExtras::QOrbitCameraController* controlloreOrbitale;
    CustomPolygonItem* elementoCorrente = nullptr;

public slots:
    // Every picker forgets its plan item: the plan is about to destroy them.
    void dimenticaElementi();
    // 3D camera to plan camera item, after every change of the camera's view.
    void cameraUpdate();
    void vistaChanged(int index);
    void affiancaFinestre();

private:
    MainWindow* finestra() const;
    void aggiungiPrisma(CustomLineItem* item, double b, double t, const QColor& colore, const char* nome,
                        const char* proprieta, bool ambienteDefault);
    void createPolygonTriangleFan(const mesh3d::Tessellazione& t, const QColor& colore);
    void aggiungiPoligono(CustomPolygonItem* item, double elevazione, const QColor& colore);
};
