/*
 * Turns frame time into steps of a counter that runs up and down, and colours the child pictures
 * below that count as filled. Disabling resets the counter and direction, and enabling paints that
 * empty state at once without taking a step.
 */
#include "platform/scene/HeartUIElement.h"

#include "platform/scene/Picture.h"

namespace scene {

void HeartUIElement::OnEnabled() {
    _sinceStep = Seconds(0);
    Pass(true);
}

void HeartUIElement::OnFrame(Seconds deltaTime) {
    // Without a positive delay the loop below would not end, so one step is made per frame.
    if (_delay <= 0) {
        Pass(false);
        return;
    }
    _sinceStep += deltaTime;
    // A long frame makes several steps, as the waits of a loop would.
    while (_sinceStep.count() >= _delay) {
        // Keeps the remainder: with a delay of 0.25, a 0.6 s frame makes two steps and carries 0.1
        // over.
        _sinceStep -= Seconds(_delay);
        Pass(false);
    }
}

void HeartUIElement::OnDisabled() {
    _reverse = false;
    _counter = 0;
}

void HeartUIElement::Pass(bool first) {
    const QList<QQuickItem*> children = Object() != nullptr ? Object()->childItems() : QList<QQuickItem*>();
    if (!first) {
        _counter += _reverse ? -1 : 1;
        // The counter goes one past the number of children before turning: with three it runs 1,
        // 2, 3, 4, 3, 2, 1, 0, 1. Children that are not pictures take a place too.
        if (_counter > children.size()) {
            _reverse = true;
        }
        if (_counter <= 0) {
            _reverse = false;
        }
    }
    for (qsizetype i = 0; i < children.size(); ++i) {
        if (auto* picture = qobject_cast<Picture*>(children[i])) {
            picture->SetColor(i < _counter ? _filledColor : _defaultColor);
        }
    }
}

} // namespace scene
