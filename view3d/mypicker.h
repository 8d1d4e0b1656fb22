#pragma once

#include <QPointer>
#include <Qt3DRender/QObjectPicker>

#include <functional>

class QGraphicsItem;
class Scene;
namespace Qt3DRender {
class QPickEvent;
}

// The picker of one element entity of the 3D view. It refers to the plan item
// the entity was built from without owning it: a press reaches the item only
// while the item is still in the plan scene, and the view forgets every item
// before the plan's items are destroyed.
class myPicker : public Qt3DRender::QObjectPicker
{
    Q_OBJECT

public:
    myPicker(Qt3DCore::QNode* parent, QGraphicsItem* item, Scene* scena = nullptr);

    QGraphicsItem* elemento() const { return item; }
    // The item is about to be destroyed: later presses do nothing.
    void dimentica() { item = nullptr; }

    // Milliseconds of a monotonic clock; tests put their own in its place
    // (an empty function restores the real one).
    using Orologio = std::function<qint64()>;
    static void impostaOrologio(Orologio o);
    // The press of any picker of any document: the first of a pair.
    static void dimenticaPressione();

public slots:
    // Selects the element in the plan and names it in the panel; a second
    // press on the same wall or load polygon within 400 ms opens its dialog.
    void pressedpick1(Qt3DRender::QPickEvent* event);

private:
    QGraphicsItem* item;
    QPointer<Scene> scena;
};
