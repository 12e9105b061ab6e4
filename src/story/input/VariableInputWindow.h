#pragma once

#include "platform/script/IInputWindow.h"
#include "platform/script/ManagedUI.h"

#include <QPointer>
#include <QQuickItem>

namespace scene {
class Scene;
}

namespace story {

class VariableInputPanel;

/// The engine's side of a window whose template holds a text input: the window that "@input" shows. It shows and
/// hides the template's object, hands the input to its panel and keeps the panel's state in saved games.
class VariableInputWindow final : public script::ManagedUI, public script::IInputWindow {
public:
    VariableInputWindow(scene::Scene& scene, QQuickItem* object, VariableInputPanel& panel);
    ~VariableInputWindow() override;

    using ManagedUI::Show;
    void Show(std::string variableName, std::optional<std::string> summary, std::optional<std::string> predefinedValue,
              bool playOnSubmit) override;

    void SerializeState(script::StateMap& state) const override;
    base::Task<> DeserializeState(script::StateMap state) override;

protected:
    void OnVisibilityChanged(bool visible) override;

private:
    scene::Scene& _scene;
    QPointer<QQuickItem> _object;
    QPointer<VariableInputPanel> _panel;
};

} // namespace story
