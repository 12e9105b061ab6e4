/*
 * Keeps the list of options and the chosen place, and tells apart two kinds of change. A change
 * from code goes through SetIndex and raises only indexChanged; a pick by the player enters
 * through choose, which also raises chosen.
 */
#include "platform/scene/Dropdown.h"

#include "platform/scene/Canvas.h"

namespace scene {

Dropdown::Dropdown(QQuickItem* parent) : Widget(parent) {}

void Dropdown::SetOptions(const QStringList& options) {
    _options = options;
    Q_EMIT optionsChanged();
    // Forgetting the old place first makes SetIndex(0) count as a change even when place 0 was
    // already chosen.
    _index = -1;
    SetIndex(options.isEmpty() ? -1 : 0);
    // With no options SetIndex(-1) finds nothing to change, so this signal is what reports the
    // lost choice.
    Q_EMIT indexChanged();
}

void Dropdown::SetIndex(int index) {
    const int kept = index >= 0 && index < _options.size() ? index : -1;
    if (kept != _index) {
        _index = kept;
        Q_EMIT indexChanged();
    }
}

void Dropdown::OnChosen(QObject* listener, std::function<void(int)> handler) {
    connect(this, &Dropdown::chosen, listener, std::move(handler));
}

void Dropdown::choose(int index) {
    if (!IsInteractable() || !isVisible() || index < 0 || index >= _options.size()) {
        return;
    }
    // The place is stored before chosen goes out, so a handler that reads Index() sees the new
    // one. Picking the same option again still raises chosen.
    SetIndex(index);
    Q_EMIT chosen(index);
}

double Dropdown::CanvasScale() const {
    for (QQuickItem* item = parentItem(); item != nullptr; item = item->parentItem()) {
        if (qobject_cast<Canvas*>(item) != nullptr) {
            return item->scale();
        }
    }
    return 1;
}

void Dropdown::itemChange(ItemChange change, const ItemChangeData& value) {
    Widget::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemParentHasChanged) {
        Q_EMIT canvasScaleChanged();
    }
}

} // namespace scene
