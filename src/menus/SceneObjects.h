#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <string>

namespace scene {
class Scene;
}

namespace menus {

/// The first object of type T declared on `object` or anywhere below it; null when there is none.
template <typename T> T* FindComponent(const QQuickItem* object) {
    return object != nullptr ? object->findChild<T*>() : nullptr;
}

/// Destroys every child object of `parent` at the end of the frame; they stop showing and taking room at once.
void DestroyChildren(QQuickItem* parent);

/// How a picture shows a loaded sprite.
QUrl SpriteUrl(const std::string& address);

QString ToQString(const std::string& text);

} // namespace menus
