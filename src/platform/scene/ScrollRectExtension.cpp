/*
 * Watches the pointer events of child items and decides once per drag whether this view or the
 * views above it scroll. childMouseEventFilter notes the press, hands the first movement beyond
 * the drag distance to BeginDrag and resets the state through EndDrag. It returns false on every
 * path, so it observes events without taking them from the children.
 */
#include "platform/scene/ScrollRectExtension.h"

#include <QGuiApplication>
#include <QPointerEvent>
#include <QStyleHints>
#include <cmath>

namespace scene {

ScrollRectExtension::ScrollRectExtension(QQuickItem* parent) : ScrollView(parent) {
    // Qt calls childMouseEventFilter only for items that have this set.
    setFiltersChildMouseEvents(true);
}

bool ScrollRectExtension::GoesToParent(bool scrollsHorizontally, bool scrollsVertically, QPointF movement) {
    const double dx = std::abs(movement.x());
    const double dy = std::abs(movement.y());
    // For a view that scrolls only vertically, a movement of (12, 5) goes to the parent, while (5,
    // 12) stays.
    return (!scrollsHorizontally && dx > dy) || (!scrollsVertically && dx < dy);
}

bool ScrollRectExtension::childMouseEventFilter(QQuickItem* /*item*/, QEvent* event) {
    const auto* pointer = dynamic_cast<const QPointerEvent*>(event);
    if (pointer == nullptr || pointer->points().isEmpty()) {
        return false;
    }
    const QPointF at = pointer->points().first().scenePosition();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        _pressed = true;
        _decided = false;
        _routeToParent = false;
        _pressAt = at;
        break;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        if (_pressed && !_decided) {
            const QPointF movement = at - _pressAt;
            const int threshold = QGuiApplication::styleHints()->startDragDistance();
            if (std::abs(movement.x()) > threshold || std::abs(movement.y()) > threshold) {
                BeginDrag(movement);
            }
        }
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::UngrabMouse:
        EndDrag();
        break;
    default:
        break;
    }
    return false;
}

void ScrollRectExtension::BeginDrag(QPointF movement) {
    _decided = true;
    _routeToParent = GoesToParent(Horizontal(), Vertical(), movement);
    // The surface sits still for the rest of this drag, so the views above can take it.
    if (_routeToParent && Flickable() != nullptr) {
        Flickable()->setProperty("interactive", false);
    }
}

void ScrollRectExtension::EndDrag() {
    // Switched back on only if this drag switched it off, so _routeToParent must be read before
    // the reset below.
    if (_routeToParent && Flickable() != nullptr) {
        Flickable()->setProperty("interactive", true);
    }
    _pressed = false;
    _decided = false;
    _routeToParent = false;
}

} // namespace scene
