#pragma once

#include <QPointer>
#include <QWindow>

class QCommandLinkButton;
class QGroupBox;
class QImage;
class QLabel;
class QWidget;
class Scene;
class SceneModifier;
namespace Qt3DCore {
class QEntity;
class QTransform;
}
namespace Qt3DExtras {
class Qt3DWindow;
}
namespace Qt3DRender {
class QRenderCapture;
}

// The document's three-dimensional view: a top-level widget holding a Qt 3D
// view next to a column of controls. The window object itself is never shown.
class gl3DWindow : public QWindow
{
public:
    explicit gl3DWindow(Scene* scene);
    ~gl3DWindow() override;

    // Deletes the model subtree and builds it again from the plan; the
    // camera goes back where the plan's camera item says.
    void updateScene();
    // The light follows the plan's light marker.
    void luceUpdate();
    // The next rendered frame of the view, or a null image when none comes
    // within the time given.
    QImage catturaFotogramma(int millisecondi = 5000);

    QGroupBox* gruppoAngolo = nullptr;
    QWidget* finestraVista = nullptr;
    QPointer<Qt3DExtras::Qt3DWindow> vista3D;
    Qt3DCore::QEntity* radice = nullptr;
    SceneModifier* modificatore = nullptr;
    Scene* scene = nullptr;
    Qt3DCore::QTransform* trasformaLuce = nullptr;
    QCommandLinkButton* bottoneElemento = nullptr;
    QLabel* etichettaElemento = nullptr;
    QWidget* contenitoreVista = nullptr;
    Qt3DRender::QRenderCapture* cattura = nullptr;
};
