#include "view3d/mypicker.h"

#include <QLabel>
#include <Qt3DRender/QPickEvent>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "view3d/gl3dwindow.h"

myPicker::myPicker(Qt3DCore::QNode* parent, QGraphicsItem* item, Scene* scena)
    : QObjectPicker(parent)
    , item(item)
    , scena(scena)
{
}

void myPicker::pressedpick1(Qt3DRender::QPickEvent* event)
{
    Q_UNUSED(event);
    // The address is compared with the scene's items before it is used: an
    // item taken out of the plan since the view was built is not touched.
    if (!item || !scena || !scena->items().contains(item))
        return;
    scena->clearSelection();
    item->setSelected(true);
    auto* w = qobject_cast<MainWindow*>(scena->parent());
    gl3DWindow* finestra = w ? w->finestra3D.data() : nullptr;
    if (!finestra)
        return;
    if (eDiTipo(item, TipoElemento::Tsetto))
        finestra->etichettaElemento->setText(QStringLiteral("Setto ") + static_cast<Tsetto*>(item)->nome);
    else if (eDiTipo(item, TipoElemento::TPolCar))
        finestra->etichettaElemento->setText(QStringLiteral("Carico ") + static_cast<TPolCar*>(item)->nome);
}
