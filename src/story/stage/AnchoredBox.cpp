/*
 * Keeps the item's y in step with its anchoring: a change of its own height, of its parent or the
 * parent's height, or of either property ends in Place.
 */
#include "story/stage/AnchoredBox.h"

namespace story {

AnchoredBox::AnchoredBox(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::heightChanged, this, &AnchoredBox::Place);
}

void AnchoredBox::SetAnchoredY(double anchoredY) {
    if (anchoredY == _anchoredY) {
        return;
    }
    _anchoredY = anchoredY;
    Place();
    Q_EMIT anchoredYChanged();
}

void AnchoredBox::SetPivotY(double pivotY) {
    if (pivotY == _pivotY) {
        return;
    }
    _pivotY = pivotY;
    Place();
    Q_EMIT pivotYChanged();
}

void AnchoredBox::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemParentHasChanged) {
        return;
    }
    disconnect(_parentWatch);
    if (value.item != nullptr) {
        _parentWatch = connect(value.item, &QQuickItem::heightChanged, this, &AnchoredBox::Place);
    }
    Place();
}

void AnchoredBox::Place() {
    const double parentHeight = parentItem() ? parentItem()->height() : 0;
    // With a parent 800 high, a box 200 high, anchoredY 100 and pivotY 0.5, y is 400 - 100 - 100 =
    // 200, so the box's centre lies at 300.
    setY(parentHeight / 2 - _anchoredY - (1 - _pivotY) * height());
}

} // namespace story
