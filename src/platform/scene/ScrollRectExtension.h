#pragma once

#include "platform/scene/ScrollView.h"

#include <QPointF>

namespace scene {

/// A scroll view that hands a drag across the axis it does not scroll to the scroll views and drag handlers above
/// it, so a list inside a carousel still lets the carousel swipe: the first movement of a drag decides, and the
/// decision holds until the drag ends. A view that scrolls both ways keeps every drag.
///
/// The views above take a handed-on drag through the toolkit's own event filtering: while the drag is theirs, this
/// view's surface stands still and lets them steal it.
class ScrollRectExtension : public ScrollView {
    Q_OBJECT

public:
    explicit ScrollRectExtension(QQuickItem* parent = nullptr);

    /// Whether the drag under way belongs to the views above.
    bool RoutesToParent() const { return _routeToParent; }

    /// The rule for a drag's first movement: whether it goes to the views above. A movement as wide as it is tall
    /// stays with the view.
    static bool GoesToParent(bool scrollsHorizontally, bool scrollsVertically, QPointF movement);

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void BeginDrag(QPointF movement);
    void EndDrag();

    bool _pressed = false;
    bool _decided = false;
    bool _routeToParent = false;
    QPointF _pressAt;
};

} // namespace scene
