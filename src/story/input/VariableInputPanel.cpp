/*
 * Takes a text from the player, writes it into a script variable and lets the script go on. Show
 * prepares the field; the button and the engine's submit input both lead to HandleSubmit, which
 * stores the value, hides the window and puts the card back after a delay. Value decides what
 * counts as input, for the submit and for the button's state alike. OnFrame lifts the card once,
 * until a submit brings it back.
 */
#include "story/input/VariableInputPanel.h"

#include "base/Awaitables.h"
#include "base/Listener.h"
#include "platform/scene/VirtualKeyboarding.h"
#include "platform/script/Engine.h"
#include "platform/script/ManagedUI.h"
#include "story/input/IOnScreenKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace story {

namespace {

class SystemKeyboard final : public IOnScreenKeyboard {
public:
    bool IsVisible() const override {
        const QInputMethod* input = QGuiApplication::inputMethod();
        return input != nullptr && input->isVisible();
    }
    float HeightRatio() const override { return scene::VirtualKeyboarding::GetKeyboardHeightRatio(); }
};

const SystemKeyboard& System() {
    // Lives until the program ends, so the pointer that a panel takes in its constructor stays
    // valid.
    static const SystemKeyboard keyboard;
    return keyboard;
}

// Searches depth first and returns the first descendant that accepts an input method; the item
// itself is not tested. Null when there is none, which the callers check.
QQuickItem* FindEditor(const QQuickItem& item) {
    for (QQuickItem* child : item.childItems()) {
        if (child->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)) {
            return child;
        }
        if (QQuickItem* found = FindEditor(*child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

VariableInputPanel::VariableInputPanel(QObject* parent) : scene::Component(parent), _keyboard(&System()) {}

// Defined here because the header only declares base::Listener, and destroying the unique_ptr
// needs the complete type.
VariableInputPanel::~VariableInputPanel() = default;

void VariableInputPanel::Show(std::string variableName, std::optional<std::string>,
                              std::optional<std::string> predefinedValue, bool playOnSubmit) {
    _playOnSubmit = playOnSubmit;
    _variableName = std::move(variableName);
    if (predefinedValue) {
        _inputField->SetPlaceholderTerm(QString::fromStdString(*predefinedValue));
    } else {
        _inputField->SetText({});
    }
    RefreshSubmitButton();
    if (_managedWindow != nullptr) {
        _managedWindow->Show();
    }
    if (_activateOnShow) {
        if (QQuickItem* editor = Editor()) {
            editor->forceActiveFocus(Qt::OtherFocusReason);
        }
    }
}

void VariableInputPanel::OnCreated() {
    // The field's return key is the story's submit input.
    _inputField->OnSubmitted(this, [this](const QString&) {
        if (_managedWindow != nullptr && _managedWindow->IsVisible()) {
            // Goes through the engine instead of calling HandleSubmit, which follows only if
            // OnEnabled has subscribed to SubmitPressed.
            _managedWindow->GetEngine().Input().Submit();
        }
    });
    // Value draws on both the text and the placeholder, so a change of either can turn the button
    // on or off.
    connect(_inputField, &scene::InputField::textChanged, this, &VariableInputPanel::RefreshSubmitButton);
    connect(_inputField, &scene::InputField::placeholderChanged, this, &VariableInputPanel::RefreshSubmitButton);
}

void VariableInputPanel::OnEnabled() {
    _submitButton->OnClick(this, [this] { base::Forget(HandleSubmit()); });
    // Enabled only once the engine's window has shown it: while its template is made it has no engine yet.
    if (_submitOnInput && _managedWindow != nullptr) {
        _submitListener = std::make_unique<base::Listener>();
        _managedWindow->GetEngine().Input().SubmitPressed.Connect(*_submitListener,
                                                                  [this] { base::Forget(HandleSubmit()); });
    }
}

void VariableInputPanel::OnDisabled() {
    // OnEnabled adds a handler each time; one left here would make a single press submit twice
    // after the panel is enabled again.
    _submitButton->RemoveClickHandlers();
    // Dropping the listener ends the subscription without touching the engine, which may already be gone.
    _submitListener.reset();
}

void VariableInputPanel::OnStarted() {
    _startWindowPosition = _window->AnchoredY();
}

void VariableInputPanel::OnFrame(Seconds) {
    const QQuickItem* editor = Editor();
    if (editor != nullptr && editor->hasActiveFocus() && _keyboard->IsVisible() && !_windowTransition) {
        PanelTransition();
    }
}

void VariableInputPanel::PanelTransition() {
    // At a ratio of 0.30 nothing changes and OnFrame tries again on the next frame, as for a
    // keyboard still sliding in; at 0.40 the card is lifted.
    if (_keyboard->HeightRatio() > LiftingKeyboardRatio) {
        _window->SetAnchoredY(LiftedAnchoredY);
        _windowTransition = true;
    }
}

base::Task<> VariableInputPanel::HandleSubmit() {
    if (_managedWindow == nullptr || !_managedWindow->IsVisible()) {
        co_return;
    }
    const QString value = Value();
    // Trimming serves only this test: a typed name with spaces around it is stored with them.
    if (value.trimmed().isEmpty()) {
        co_return;
    }
    script::Engine& engine = _managedWindow->GetEngine();
    if (engine.State().HasRollbackSnapshot()) {
        engine.State().AllowPlayerRollback();
    }
    // Set before playback goes on, so that the commands that follow already read the new value.
    engine.GetVariables().Set(_variableName, script::Value(value.toStdString()));
    if (QQuickItem* editor = Editor()) {
        // Without the focus, OnFrame cannot lift the card again once the flag below is cleared.
        editor->setFocus(false);
    }
    _managedWindow->Hide();
    if (_playOnSubmit) {
        // Continues after the command already played: with a played index of 7, from 8.
        engine.MainPlayer().PlayFrom(engine.MainPlayer().PlayedIndex() + 1);
    }
    // The keyboard closes meanwhile; the window goes back down only once it has.
    co_await base::Delay(ReturnDelay);
    _window->SetAnchoredY(_startWindowPosition);
    _windowTransition = false;
}

QQuickItem* VariableInputPanel::Editor() const {
    return FindEditor(*_inputField);
}

QString VariableInputPanel::Value() const {
    const QString typed = _inputField->Text();
    // Two spaces typed over the placeholder "Ann" give "Ann"; with a blank placeholder the result
    // is blank, and HandleSubmit refuses it.
    return typed.trimmed().isEmpty() ? _inputField->Placeholder() : typed;
}

void VariableInputPanel::RefreshSubmitButton() {
    _submitButton->SetInteractable(!Value().trimmed().isEmpty());
}

void VariableInputPanel::SerializeState(script::StateMap& state) const {
    // The summary is never shown, so it is saved empty.
    const GameState saved{_variableName, "", _inputField->Text().toStdString(), _playOnSubmit,
                          _inputField->PlaceholderTerm().toStdString()};
    // The placeholder is saved as its term, not as the translated text. It was filled just above,
    // so the dereference holds even for an empty term.
    state.Set(StateKey, {{"VariableName", saved.VariableName},
                         {"SummaryText", saved.SummaryText},
                         {"InputFieldText", saved.InputFieldText},
                         {"PlayOnSubmit", saved.PlayOnSubmit},
                         {"PlaceholderTerm", *saved.PlaceholderTerm}});
}

void VariableInputPanel::DeserializeState(const script::StateMap& state) {
    const nlohmann::json* record = state.Find(StateKey);
    if (record == nullptr || !record->is_object()) {
        // State without this panel's record leaves the field and the variable name as they are.
        return;
    }
    GameState saved;
    saved.VariableName = record->value("VariableName", "");
    saved.InputFieldText = record->value("InputFieldText", "");
    saved.PlayOnSubmit = record->value("PlayOnSubmit", true);
    // Looked up by hand, not with a default, because a missing term must stay distinct from an
    // empty one: only a stored term replaces the placeholder.
    if (const auto placeholder = record->find("PlaceholderTerm");
        placeholder != record->end() && placeholder->is_string()) {
        saved.PlaceholderTerm = placeholder->get<std::string>();
    }
    _variableName = saved.VariableName;
    _inputField->SetText(QString::fromStdString(saved.InputFieldText));
    _playOnSubmit = saved.PlayOnSubmit;
    // The suggestion too, so that the window comes back as it was left; saves made before it was kept keep the
    // one on screen.
    if (saved.PlaceholderTerm) {
        _inputField->SetPlaceholderTerm(QString::fromStdString(*saved.PlaceholderTerm));
    }
}

} // namespace story
