#include "platform/scene/ScrollView.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlProperty>
#include <QStyleHints>
#include <QTouchEvent>
#include <cmath>

namespace scene {

ScrollView::ScrollView(QQuickItem* parent) : Widget(parent) {
    setFiltersChildMouseEvents(true);
}

void ScrollView::SetHorizontal(bool scrolls) {
    _horizontal = scrolls;
    Q_EMIT directionChanged();
}

void ScrollView::SetVertical(bool scrolls) {
    _vertical = scrolls;
    Q_EMIT directionChanged();
}

void ScrollView::SetFlickable(QQuickItem* flickable) {
    _flickable = flickable;
    Q_EMIT flickableChanged();
}

QPointF ScrollView::ContentPosition() const {
    if (_flickable == nullptr) {
        return {};
    }
    return {_flickable->property("contentX").toReal(), _flickable->property("contentY").toReal()};
}

void ScrollView::ScrollTo(QPointF position) {
    if (_flickable != nullptr) {
        _flickable->setProperty("contentX", position.x());
        _flickable->setProperty("contentY", position.y());
    }
}

QSizeF ScrollView::ContentSize() const {
    if (_flickable == nullptr) {
        return {};
    }
    return {_flickable->property("contentWidth").toReal(), _flickable->property("contentHeight").toReal()};
}

void ScrollView::SetContentSize(QSizeF size) {
    if (_flickable != nullptr) {
        // Written as a template would write it, which ends the theme's binding to what the content holds.
        QQmlProperty::write(_flickable, QStringLiteral("contentWidth"), size.width());
        QQmlProperty::write(_flickable, QStringLiteral("contentHeight"), size.height());
    }
}

bool ScrollView::GoesToParent(bool scrollsHorizontally, bool scrollsVertically, QPointF movement) {
    const double dx = std::abs(movement.x());
    const double dy = std::abs(movement.y());
    return (!scrollsHorizontally && dx > dy) || (!scrollsVertically && dx < dy);
}

bool ScrollView::childMouseEventFilter(QQuickItem* /*item*/, QEvent* event) {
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
                _decided = true;
                _routeToParent = GoesToParent(_horizontal, _vertical, movement);
                // The surface sits still for the rest of this drag, so the views above can take it.
                if (_routeToParent && _flickable != nullptr) {
                    _flickable->setProperty("interactive", false);
                }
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

void ScrollView::EndDrag() {
    if (_routeToParent && _flickable != nullptr) {
        _flickable->setProperty("interactive", true);
    }
    _pressed = false;
    _decided = false;
    _routeToParent = false;
}

} // namespace scene
