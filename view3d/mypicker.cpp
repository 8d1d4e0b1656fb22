#include "view3d/mypicker.h"

#include <QCommandLinkButton>
#include <QElapsedTimer>
#include <QLabel>
#include <Qt3DRender/QPickEvent>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "view3d/gl3dwindow.h"

namespace {

qint64 orologioVero()
{
    static QElapsedTimer t = [] {
        QElapsedTimer avvio;
        avvio.start();
        return avvio;
    }();
    return t.elapsed();
}

myPicker::Orologio& orologio()
{
    static myPicker::Orologio o;
    return o;
}

// The latest press of the whole program: its item is only compared, never
// dereferenced.
struct Pressione {
    const QGraphicsItem* item = nullptr;
    qint64 istante = 0;
    bool valida = false;
};
Pressione& ultima()
{
    static Pressione p;
    return p;
}

}  // namespace

myPicker::myPicker(Qt3DCore::QNode* parent, QGraphicsItem* item, Scene* scena)
    : QObjectPicker(parent)
    , item(item)
    , scena(scena)
{
}

void myPicker::impostaOrologio(Orologio o)
{
    orologio() = std::move(o);
}

void myPicker::dimenticaPressione()
{
    ultima() = Pressione();
}

void myPicker::pressedpick1(Qt3DRender::QPickEvent* event)
{
    Q_UNUSED(event);
    // The address is compared with the scene's items before it is used: an
    // item taken out of the plan since the view was built is not touched.
    if (!item || !scena || !scena->items().contains(item))
        return;
    const qint64 adesso = orologio() ? orologio()() : orologioVero();
    Pressione& p = ultima();
    const bool doppia = p.valida && p.item == item && adesso - p.istante >= 0 && adesso - p.istante < 400;
    p.item = item;
    p.istante = adesso;
    p.valida = true;

    scena->clearSelection();
    item->setSelected(true);
    auto* w = qobject_cast<MainWindow*>(scena->parent());
    gl3DWindow* finestra = w ? w->finestra3D.data() : nullptr;
    if (eDiTipo(item, TipoElemento::Tsetto)) {
        auto* muro = static_cast<Tsetto*>(item);
        if (finestra)
            finestra->etichettaElemento->setText(QStringLiteral("Setto ") + muro->nome);
        // The same edit as a double click in the plan: one undo step when
        // accepted, the document marked and the results out of date.
        if (doppia)
            scena->apriDialogo(muro);
    } else if (eDiTipo(item, TipoElemento::TPolCar)) {
        auto* carico = static_cast<TPolCar*>(item);
        if (finestra)
            finestra->etichettaElemento->setText(QStringLiteral("Carico ") + carico->nome);
        if (doppia)
            scena->apriDialogo(carico);
    } else if (finestra && finestra->bottoneElemento) {
        finestra->bottoneElemento->setDescription(QStringLiteral("-----"));
    }
}
