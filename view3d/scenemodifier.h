#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QVector>

#include "view3d/mesh3d.h"

class CustomLineItem;
class CustomPolygonItem;
class MainWindow;
class MaterialePhong;
class QPolygonF;
class Scene;
class TPolCar;
class Tfondrec;
class Tsetto;
class myPicker;
namespace Qt3DCore {
class QEntity;
class QNode;
}
namespace Qt3DRender {
class QEffect;
}
namespace Qt3DExtras {
class QFirstPersonCameraController;
class QOrbitCameraController;
class Qt3DWindow;
}

// Holds and changes the content of one 3D window's scene: the camera
// controllers, the camera tied to the plan's camera item, and the entities
// built from the plan. The elements of one kind and one colour share one
// entity, whose picker tells them apart by triangle: Qt 3D unregisters
// removed nodes with a search of all the changes of the frame each, so the
// time to close or rebuild a view grows with the square of its nodes.
class SceneModifier : public QObject
{
    Q_OBJECT

public:
    SceneModifier(Qt3DCore::QEntity* root, Qt3DExtras::Qt3DWindow* view);
    ~SceneModifier() override;

    // The ground plane and one entity per element of the plan, in a new
    // model subtree that takes the place of the one built before.
    void addMyScene(Scene* scene);
    // Removes the model subtree in one step: Qt 3D unregisters a whole
    // subtree in one walk, while entities deleted one by one each search
    // the pending changes of all the others. The light, the controllers and
    // the shared effect stay.
    void svuota();
    void addBase();
    void addSetto(Tsetto* wall, double base);
    void addFondazione(Tfondrec* strip);
    void addCustomLine(CustomLineItem* line);
    void addGeneralPolygon(CustomPolygonItem* polygon);
    void addGeneralPoligonoCarico(TPolCar* load, double elevation);
    // Two-sided lighting: the fragment code and the render states of every
    // pass of the effect that the materials share.
    void adjustPhongMaterial(Qt3DRender::QEffect* effect);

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
    // The entities of the last build: a child of radice holding the ground
    // and the elements, and, first of all, the nodes they share.
    Qt3DCore::QEntity* modello = nullptr;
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
    // The material of one colour pair, made on its first use in a build.
    MaterialePhong* materiale(const QColor& diffusa, const QColor& ambiente);
    void aggiungiPrisma(CustomLineItem* item, double b, double t, const QColor& colore, const char* nome,
                        bool ambienteDefault);
    void createPolygonTriangleFan(const mesh3d::Tessellazione& t, const QColor& colore);
    void aggiungiPoligono(CustomPolygonItem* item, double elevazione, const QColor& colore);
    // The elements of the plan, after the ground.
    void percorriPianta(Scene* scene);

    // The meshes of the elements of one kind (the entity's name) and colour.
    struct Gruppo {
        QString nome;
        MaterialePhong* materiale = nullptr;
        myPicker* picker = nullptr;
        QVector<mesh3d::Vertice> vertici;
        QVector<quint32> indici;
    };
    Gruppo& gruppo(const char* nome, const QColor& diffusa, const QColor& ambiente);
    // One entity per group, under the model.
    void chiudiGruppi();
    QVector<Gruppo> gruppi;
    QHash<QString, int> indiceGruppi;
    void avvisaPoligoniEsclusi();

    // Made once with the modifier: the shader programs of every build.
    Qt3DRender::QEffect* effetto = nullptr;
    // Nodes of the current build that its entities share: the materials.
    // Their holder is the model's first child, so that they go before the
    // entities that use them.
    Qt3DCore::QNode* condivisi = nullptr;
    QHash<QPair<QRgb, QRgb>, MaterialePhong*> materiali;
    // Polygons of the current build left out for the size of their outline.
    int poligoniEsclusi = 0;
};
