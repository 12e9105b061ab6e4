#pragma once

#include "base/Task.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/InputField.h"
#include "platform/script/IInputWindow.h"
#include "platform/script/StateMap.h"
#include "story/stage/AnchoredBox.h"

#include <memory>
#include <optional>
#include <string>

namespace base {
class Listener;
}
namespace script {
class ManagedUI;
}

namespace story {

class IOnScreenKeyboard;

/// The story's text input ("@input G_PlayerName"): a field with a suggestion as its placeholder, which writes what
/// the player typed, or the suggestion, into the script's variable and lets the story play on. The window rises
/// while a tall on-screen keyboard would cover it, and what is typed goes into saved games.
class VariableInputPanel : public scene::Component, public script::IInputWindow {
    Q_OBJECT
    Q_PROPERTY(scene::InputField* inputField MEMBER _inputField REQUIRED)
    Q_PROPERTY(scene::Button* submitButton MEMBER _submitButton REQUIRED)
    /// The card that rises above the keyboard.
    Q_PROPERTY(story::AnchoredBox* window MEMBER _window REQUIRED)
    /// Focuses the field when shown, which opens the keyboard on a phone.
    Q_PROPERTY(bool activateOnShow MEMBER _activateOnShow)
    /// The story's submit input (the field's return key) submits as the button does.
    Q_PROPERTY(bool submitOnInput MEMBER _submitOnInput)

public:
    /// Where the window stands while it is lifted, and the keyboard share above which it is.
    static constexpr double LiftedAnchoredY = 300;
    static constexpr float LiftingKeyboardRatio = 0.35F;
    static constexpr auto ReturnDelay = std::chrono::milliseconds(1000);
    static constexpr const char* StateKey = "VariableInputPanel";

    /// What the panel keeps in the engine's saved state, one per state map.
    struct GameState {
        std::string VariableName;
        std::string SummaryText;
        std::string InputFieldText;
        bool PlayOnSubmit = true;
        /// None in saves made before the suggestion was kept.
        std::optional<std::string> PlaceholderTerm;
    };

    explicit VariableInputPanel(QObject* parent = nullptr);
    ~VariableInputPanel() override;

    /// The engine's window that shows and hides this panel; it calls these once each.
    void Attach(script::ManagedUI& window) { _managedWindow = &window; }
    void Detach() { _managedWindow = nullptr; }
    /// In place of the system's keyboard; it must outlive the panel.
    void UseKeyboard(const IOnScreenKeyboard& keyboard) { _keyboard = &keyboard; }

    /// A predefined value is a term whose translation becomes the placeholder; without one the field is emptied.
    /// The summary is not shown.
    void Show(std::string variableName, std::optional<std::string> summary, std::optional<std::string> predefinedValue,
              bool playOnSubmit) override;

    void SerializeState(script::StateMap& state) const;
    void DeserializeState(const script::StateMap& state);

    const std::string& VariableName() const { return _variableName; }
    bool IsLifted() const { return _windowTransition; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame(Seconds deltaTime) override;

private:
    void PanelTransition();
    base::Task<> HandleSubmit();
    /// The field's own text editor, which takes the focus and the keyboard.
    QQuickItem* Editor() const;
    /// What a submit would write: the typed text, or the placeholder's when nothing but spaces was typed.
    QString Value() const;
    /// A submit that would write no name at all is refused, so the button only works when there is one.
    void RefreshSubmitButton();

    scene::InputField* _inputField = nullptr;
    scene::Button* _submitButton = nullptr;
    AnchoredBox* _window = nullptr;
    bool _activateOnShow = true;
    bool _submitOnInput = true;

    script::ManagedUI* _managedWindow = nullptr;
    const IOnScreenKeyboard* _keyboard;
    std::unique_ptr<base::Listener> _submitListener;
    std::string _variableName;
    bool _playOnSubmit = true;
    double _startWindowPosition = 0;
    bool _windowTransition = false;
};

} // namespace story
