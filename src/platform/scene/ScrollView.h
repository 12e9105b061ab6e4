#pragma once

#include "platform/scene/Widget.h"

#include <QPointF>
#include <QPointer>

namespace scene {

/// A scrolled area. A drag across the axis it does not scroll belongs to the scroll views and drag handlers above
/// it, so a list inside a carousel still lets the carousel swipe: the first movement of a drag decides, and the
/// decision holds until the drag ends. A view that scrolls both ways keeps every drag.
class ScrollView : public Widget {
    Q_OBJECT
    Q_PROPERTY(bool horizontal READ Horizontal WRITE SetHorizontal NOTIFY directionChanged)
    Q_PROPERTY(bool vertical READ Vertical WRITE SetVertical NOTIFY directionChanged)
    /// The theme's scrolling surface.
    Q_PROPERTY(QQuickItem* flickable READ Flickable WRITE SetFlickable NOTIFY flickableChanged)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);

    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetHorizontal(bool scrolls);
    void SetVertical(bool scrolls);

    /// How far the content is scrolled, in canvas units from its top-left corner.
    QPointF ContentPosition() const;
    void ScrollTo(QPointF position);
    QSizeF ContentSize() const;
    /// Fixes the content's size instead of following what it holds.
    void SetContentSize(QSizeF size);

    /// Whether the drag under way belongs to the views above.
    bool RoutesToParent() const { return _routeToParent; }

    /// The rule for a drag's first movement: whether it goes to the views above.
    static bool GoesToParent(bool scrollsHorizontally, bool scrollsVertically, QPointF movement);

    QQuickItem* Flickable() const { return _flickable; }
    void SetFlickable(QQuickItem* flickable);

Q_SIGNALS:
    void directionChanged();
    void flickableChanged();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void EndDrag();

    QPointer<QQuickItem> _flickable;
    bool _horizontal = false;
    bool _vertical = true;
    bool _pressed = false;
    bool _decided = false;
    bool _routeToParent = false;
    QPointF _pressAt;
};

} // namespace scene
