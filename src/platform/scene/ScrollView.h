#pragma once

#include "platform/scene/Widget.h"

#include <QPointF>
#include <QPointer>

namespace scene {

/// A scrolled area over the theme's scrolling surface: which axes it scrolls and how far its content is scrolled.
class ScrollView : public Widget {
    Q_OBJECT
    Q_PROPERTY(bool horizontal READ Horizontal WRITE SetHorizontal NOTIFY directionChanged)
    Q_PROPERTY(bool vertical READ Vertical WRITE SetVertical NOTIFY directionChanged)
    /// The theme's scrolling surface.
    Q_PROPERTY(QQuickItem* flickable READ Flickable WRITE SetFlickable NOTIFY flickableChanged)

public:
    explicit ScrollView(QQuickItem* parent = nullptr) : Widget(parent) {}

    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetHorizontal(bool scrolls);
    void SetVertical(bool scrolls);

    /// How far the content is scrolled, in canvas units from its top-left corner.
    QPointF ContentPosition() const;
    void ScrollTo(QPointF position);
    QSizeF ContentSize() const;

    QQuickItem* Flickable() const { return _flickable; }
    void SetFlickable(QQuickItem* flickable);

Q_SIGNALS:
    void directionChanged();
    void flickableChanged();

private:
    QPointer<QQuickItem> _flickable;
    bool _horizontal = false;
    bool _vertical = true;
};

} // namespace scene
