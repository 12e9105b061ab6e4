/*
 * Helpers for menu screens: clearing a container item, and turning addresses and standard strings
 * into their Qt forms.
 */
#include "menus/SceneObjects.h"

#include "platform/scene/Scene.h"

namespace menus {

void DestroyChildren(QQuickItem* parent) {
    if (parent == nullptr) {
        return;
    }
    scene::Scene* owner = scene::Scene::Of(parent);
    // childItems returns its list by value, so children can leave the parent during the loop.
    for (QQuickItem* child : parent->childItems()) {
        child->setVisible(false);
        if (owner != nullptr) {
            owner->Destroy(child);
        } else {
            child->deleteLater();
        }
    }
}

QUrl SpriteUrl(const std::string& address) {
    return QUrl(QStringLiteral("image://sprites/") + ToQString(address));
}

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace menus
