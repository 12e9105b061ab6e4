/*
 * Squeezes or mirrors an item about its vertical middle, and updates when the turn or the item's
 * width changes.
 */
#include "story/actors/TurnTransform.h"

#include <QMatrix4x4>

namespace story {

TurnTransform::TurnTransform(QQuickItem& item) : QQuickTransform(&item), _item(item) {
    appendToItem(&item);
    connect(&item, &QQuickItem::widthChanged, this, [this] { update(); });
}

void TurnTransform::SetTurn(double turn) {
    if (turn != _turn) {
        _turn = turn;
        update();
    }
}

void TurnTransform::applyTo(QMatrix4x4* matrix) const {
    if (_turn == 1) {
        return;
    }
    const auto middle = static_cast<float>(_item.width() / 2);
    // Applied to a point in reverse order: at width 200 and turn -1, x = 50 becomes -50, 50, then
    // 150.
    matrix->translate(middle, 0);
    matrix->scale(static_cast<float>(_turn), 1);
    matrix->translate(-middle, 0);
}

} // namespace story
