#include "platform/scene/Picture.h"

namespace scene {

Picture::Picture(QQuickItem* parent) : Widget(parent) {}

void Picture::SetSource(const QUrl& source) {
    if (_source == source) {
        return;
    }
    _source = source;
    Q_EMIT sourceChanged();
}

void Picture::SetColor(const QColor& color) {
    if (_color == color) {
        return;
    }
    _color = color;
    Q_EMIT colorChanged();
}

} // namespace scene
