#pragma once

#include "platform/scene/Widget.h"

#include <QColor>
#include <QUrl>

namespace assets {
class Asset;
}

namespace scene {

/// An image or a coloured shape; the colour tints what the theme draws.
class Picture : public Widget {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(bool asynchronous READ Asynchronous WRITE SetAsynchronous NOTIFY asynchronousChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    QUrl Source() const { return _source; }
    /// An empty source shows no image.
    void SetSource(const QUrl& source);
    /// Shows a loaded sprite (or a sprite of a loaded atlas) for as long as its loader holds it; null shows none.
    void SetSprite(const assets::Asset* sprite);
    QColor Color() const { return _color; }
    void SetColor(const QColor& color);
    /// A picture that the first frame of its screen does not show loads off the main thread and appears once
    /// drawn, so that the frame does not wait for it. Off by default: the picture is there in the next frame.
    bool Asynchronous() const { return _asynchronous; }
    void SetAsynchronous(bool asynchronous);

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void asynchronousChanged();

private:
    QUrl _source;
    QColor _color{Qt::white};
    bool _asynchronous = false;
};

} // namespace scene
