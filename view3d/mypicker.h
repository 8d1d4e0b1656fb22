#pragma once

#include <QPointer>
#include <Qt3DRender/QObjectPicker>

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

public slots:
    void pressedpick1(Qt3DRender::QPickEvent* event);

private:
    QGraphicsItem* item;
    QPointer<Scene> scena;
};
