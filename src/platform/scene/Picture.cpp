/*
 * Stores what the theme draws and signals each value only when it differs, so repeated writes
 * cause no new work in bindings. A sprite is reduced to its address and then takes the same path
 * as a plain source.
 */
#include "platform/scene/Picture.h"

#include "platform/assets/SpriteImageProvider.h"

namespace scene {

Picture::Picture(QQuickItem* parent) : Widget(parent) {}

void Picture::SetSource(const QUrl& source) {
    if (_source == source) {
        return;
    }
    _source = source;
    Q_EMIT sourceChanged();
}

void Picture::SetSprite(const assets::Asset* sprite) {
    // Null becomes an empty address, which clears the picture.
    SetSource(sprite != nullptr ? assets::SpriteImageProvider::UrlOf(*sprite) : QUrl());
}

void Picture::SetColor(const QColor& color) {
    if (_color == color) {
        return;
    }
    _color = color;
    Q_EMIT colorChanged();
}

void Picture::SetAsynchronous(bool asynchronous) {
    if (_asynchronous == asynchronous) {
        return;
    }
    _asynchronous = asynchronous;
    Q_EMIT asynchronousChanged();
}

} // namespace scene
