/*
 * Stores which axes scroll, and reads and writes the position and content size as named properties
 * of the flickable item.
 */
#include "platform/scene/ScrollView.h"

namespace scene {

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
    // The pointer also becomes null when the surface is deleted, not only before SetFlickable.
    if (_flickable == nullptr) {
        return {};
    }
    return {_flickable->property("contentX").toReal(), _flickable->property("contentY").toReal()};
}

void ScrollView::ScrollTo(QPointF position) {
    // Without a surface the position is dropped, not remembered for a later one.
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

} // namespace scene
