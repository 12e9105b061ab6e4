/*
 * Keeps a window's visible flag, tells the window and then its listeners when it changes, and
 * writes the flag to a saved state or reads it back.
 */
#include "platform/script/ManagedUI.h"

#include <stdexcept>

namespace script {

namespace {
constexpr std::string_view RecordKey = "ManagedUI";
}

Engine& ManagedUI::GetEngine() const {
    if (!_engine) {
        throw std::logic_error("the window belongs to no engine");
    }
    return *_engine;
}

void ManagedUI::SetVisible(bool visible) {
    if (visible == _visible) {
        return;
    }
    // Set before the two calls, so that a handler asking IsVisible finds the new value.
    _visible = visible;
    OnVisibilityChanged(visible);
    VisibilityChanged.Emit(visible);
}

void ManagedUI::SerializeState(StateMap& state) const {
    state.Set(RecordKey, {{"visible", _visible}});
}

base::Task<> ManagedUI::DeserializeState(StateMap state) {
    // A window that the saved state does not mention was not on screen.
    const auto* record = state.Find(RecordKey);
    SetVisible(record && record->is_object() && record->value("visible", false));
    co_return;
}

} // namespace script
