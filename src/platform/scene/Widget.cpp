/*
 * Ties widgets to their scene, which is looked up again on each OwnerScene call.
 */
#include "platform/scene/Widget.h"

#include "platform/scene/Scene.h"

namespace scene {

Widget::Widget(QQuickItem* parent) : QQuickItem(parent) {}

Scene* Widget::OwnerScene() const {
    return Scene::Of(this);
}

} // namespace scene
