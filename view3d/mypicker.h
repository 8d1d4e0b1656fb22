#pragma once

#include <QPointer>
#include <QVector>
#include <Qt3DRender/QObjectPicker>

#include <functional>

class QGraphicsItem;
class Scene;
namespace Qt3DRender {
class QPickEvent;
}

// The picker of one entity of the 3D view, which holds the meshes of many
// plan elements one after another: element k owns the triangles from its
// first one to the next element's first. It refers to the plan items without
// owning them: a press reaches an item only while the item is still in the
// plan scene, and the view forgets every item before the plan's items are
// destroyed.
class myPicker : public Qt3DRender::QObjectPicker
{
    Q_OBJECT

public:
    myPicker(Qt3DCore::QNode* parent, Scene* scena = nullptr);

    // The next element, drawn by the next `triangoli` triangles.
    void aggiungi(QGraphicsItem* item, int triangoli);
    int numeroElementi() const { return elementi.size(); }
    QGraphicsItem* elemento(int k) const { return elementi.at(k); }
    int primoTriangolo(int k) const { return inizi.at(k); }
    int triangoliDi(int k) const;
    // The element that owns triangle t, or -1.
    int elementoDelTriangolo(int t) const;
    // The items are about to be destroyed: later presses do nothing.
    void dimentica();

    // Milliseconds of a monotonic clock; tests put their own in its place
    // (an empty function restores the real one).
    using Orologio = std::function<qint64()>;
    static void impostaOrologio(Orologio o);
    // The press of any picker of any document: the first of a pair.
    static void dimenticaPressione();

    // A press on element k, as a press in the view on one of its triangles.
    void premi(int k);

public slots:
    // The element of the triangle pressed is selected in the plan, on its
    // floor, and named in the panel; a second press on the same wall or
    // load polygon within 400 ms opens its dialog.
    void pressedpick1(Qt3DRender::QPickEvent* event);

private:
    QVector<QGraphicsItem*> elementi;
    QVector<int> inizi;
    int totaleTriangoli = 0;
    QPointer<Scene> scena;
};
