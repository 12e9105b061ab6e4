/*
 * Connects the engine's managed window to the panel and its item: show calls and saved state go to
 * the panel, visibility changes to the item. After construction each use checks its pointer first,
 * and the destructor removes the item through the scene.
 */
#include "story/input/VariableInputWindow.h"

#include "platform/scene/Scene.h"
#include "story/input/VariableInputPanel.h"

namespace story {

VariableInputWindow::VariableInputWindow(scene::Scene& scene, QQuickItem* object, VariableInputPanel& panel)
    : _scene(scene), _object(object), _panel(&panel) {
    _object->setVisible(false);
    panel.Attach(*this);
}

VariableInputWindow::~VariableInputWindow() {
    if (_panel) {
        // Clears the panel's pointer to this window, so that a later submit returns early instead
        // of reaching a destroyed object.
        _panel->Detach();
    }
    if (_object) {
        _scene.Destroy(_object.data());
    }
}

void VariableInputWindow::Show(std::string variableName, std::optional<std::string> summary,
                               std::optional<std::string> predefinedValue, bool playOnSubmit) {
    if (_panel) {
        _panel->Show(std::move(variableName), std::move(summary), std::move(predefinedValue), playOnSubmit);
    }
}

void VariableInputWindow::SerializeState(script::StateMap& state) const {
    ManagedUI::SerializeState(state);
    if (_panel) {
        _panel->SerializeState(state);
    }
}

// The map is taken by value because it is read again after the wait, when a caller's own could be
// gone.
base::Task<> VariableInputWindow::DeserializeState(script::StateMap state) {
    co_await ManagedUI::DeserializeState(state);
    if (_panel) {
        _panel->DeserializeState(state);
    }
}

void VariableInputWindow::OnVisibilityChanged(bool visible) {
    if (_object) {
        _object->setVisible(visible);
    }
}

} // namespace story
