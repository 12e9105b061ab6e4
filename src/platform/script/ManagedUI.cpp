#include "platform/script/ManagedUI.h"

namespace script {

namespace {
constexpr std::string_view RecordKey = "ManagedUI";
}

void ManagedUI::SetVisible(bool visible) {
    if (visible == _visible) {
        return;
    }
    _visible = visible;
    OnVisibilityChanged(visible);
    VisibilityChanged.Emit(visible);
}

void ManagedUI::SerializeState(StateMap& state) const {
    state.Set(RecordKey, {{"visible", _visible}});
}

base::Task<> ManagedUI::DeserializeState(StateMap state) {
    if (const auto* record = state.Find(RecordKey); record && record->is_object()) {
        SetVisible(record->value("visible", false));
    }
    co_return;
}

} // namespace script
