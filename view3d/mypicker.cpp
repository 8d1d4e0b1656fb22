#include "view3d/mypicker.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QElapsedTimer>
#include <QLabel>
#include <Qt3DRender/QPickTriangleEvent>

#include <algorithm>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tfondrec.h"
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

// The plan shows the floor of the item, so that the selection is seen and
// can be taken: the other floors' items may be locked or hidden.
void mostraPianoDi(MainWindow* w, const QGraphicsItem* item)
{
    for (const QGraphicsItem* p = item->parentItem(); p; p = p->parentItem()) {
        for (int i = 0; i < w->piani.size(); ++i) {
            if (static_cast<const QGraphicsItem*>(w->piani.at(i)) != p)
                continue;
            if (i == w->pianoCorrente - 1 || !w->comboPiani)
                return;
            const int voce = w->comboPiani->findData(i);
            if (voce < 0)
                return;
            if (voce == w->comboPiani->currentIndex())
                w->changeLayer(voce);
            else
                w->comboPiani->setCurrentIndex(voce);
            return;
        }
    }
}

}  // namespace

myPicker::myPicker(Qt3DCore::QNode* parent, Scene* scena)
    : QObjectPicker(parent)
    , scena(scena)
{
}

void myPicker::aggiungi(QGraphicsItem* item, int triangoli)
{
    elementi.append(item);
    inizi.append(totaleTriangoli);
    totaleTriangoli += triangoli;
}

int myPicker::triangoliDi(int k) const
{
    return (k + 1 < inizi.size() ? inizi.at(k + 1) : totaleTriangoli) - inizi.at(k);
}

int myPicker::elementoDelTriangolo(int t) const
{
    if (t < 0 || t >= totaleTriangoli)
        return -1;
    // The last element that starts at or before t; elements without
    // triangles share their start with the next one and are passed over.
    return int(std::upper_bound(inizi.begin(), inizi.end(), t) - inizi.begin()) - 1;
}

void myPicker::dimentica()
{
    elementi.fill(nullptr);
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
    const auto* triangolo = qobject_cast<Qt3DRender::QPickTriangleEvent*>(event);
    const int k = triangolo ? elementoDelTriangolo(int(triangolo->triangleIndex())) : -1;
    if (k >= 0)
        premi(k);
}

void myPicker::premi(int k)
{
    QGraphicsItem* item = k >= 0 && k < elementi.size() ? elementi.at(k) : nullptr;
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

    auto* w = qobject_cast<MainWindow*>(scena->parent());
    if (w)
        mostraPianoDi(w, item);
    scena->clearSelection();
    item->setSelected(true);
    gl3DWindow* finestra = w ? w->finestra3D.data() : nullptr;
    QString nome = QStringLiteral("-");
    if (eDiTipo(item, TipoElemento::Tsetto)) {
        auto* muro = static_cast<Tsetto*>(item);
        nome = QStringLiteral("Setto ") + muro->nome;
        // The same edit as a double click in the plan: one undo step when
        // accepted, the document marked and the results out of date.
        if (doppia)
            scena->apriDialogo(muro);
    } else if (eDiTipo(item, TipoElemento::Tfondrec)) {
        nome = QStringLiteral("Fondazione ") + static_cast<Tfondrec*>(item)->nome;
    } else if (eDiTipo(item, TipoElemento::TPolCar)) {
        auto* carico = static_cast<TPolCar*>(item);
        nome = QStringLiteral("Carico ") + carico->nome;
        if (doppia)
            scena->apriDialogo(carico);
    } else if (finestra && finestra->bottoneElemento) {
        finestra->bottoneElemento->setDescription(QStringLiteral("-----"));
    }
    // A dialog may have closed the document's 3D view meanwhile.
    if (w && w->finestra3D && w->finestra3D->etichettaElemento)
        w->finestra3D->etichettaElemento->setText(nome);
}
