/*
 * Holds a panel's answers and their buttons in two parallel lists and records the one answer that
 * is taken. A tap reaches Take through ChoiceButton::Choose, with the index the button got when it
 * was added. Take stores the answer, asks for a frame so that the waiting side looks again, and
 * then raises ChoiceTaken. Loading rebuilds the buttons by sending each saved answer through
 * AddChoice.
 */
#include "platform/script/ChoicePanel.h"

#include "base/FrameClock.h"

#include <stdexcept>

namespace script {

namespace {
constexpr std::string_view RecordKey = "ChoicePanel";
}

Engine& ChoiceButton::GetEngine() const {
    if (!_panel) {
        throw std::logic_error("the button belongs to no panel");
    }
    return _panel->GetEngine();
}

void ChoiceButton::Choose() {
    if (_panel) {
        _panel->Take(_index);
    }
}

void ChoicePanel::AddChoice(ChoiceOption option) {
    // The first answer of a new choice drops the one taken before; until then Taken still returns
    // it.
    if (_choices.empty()) {
        _taken.reset();
    }
    auto button = CreateButton(option);
    if (button) {
        button->_panel = this;
        button->_index = _choices.size();
        button->_option = option;
    }
    _choices.push_back(std::move(option));
    // A null button is stored as well, so that an index means the same answer in both lists.
    _buttons.push_back(std::move(button));
}

void ChoicePanel::ClearChoices() {
    _buttons.clear();
    _choices.clear();
}

std::vector<ChoiceButton*> ChoicePanel::Buttons() const {
    std::vector<ChoiceButton*> buttons;
    for (const auto& button : _buttons) {
        if (button) {
            buttons.push_back(button.get());
        }
    }
    return buttons;
}

void ChoicePanel::Take(std::size_t index) {
    if (_taken || index >= _choices.size()) {
        return;
    }
    _taken = _choices[index];
    base::FrameClock::Main().RequestFrame(); // the wait for an answer takes it up in the next frame
    // The listeners may clear the answers, and with them the button that called.
    ChoiceOption taken = *_taken;
    ChoiceTaken.Emit(taken);
}

void ChoicePanel::SerializeState(StateMap& state) const {
    ManagedUI::SerializeState(state);
    auto choices = nlohmann::json::array();
    for (const ChoiceOption& choice : _choices) {
        choices.push_back({{"text", choice.text},
                           {"target", choice.target},
                           {"button", choice.buttonTemplate},
                           {"set", choice.assignments}});
    }
    state.Set(RecordKey, {{"choices", std::move(choices)}});
}

base::Task<> ChoicePanel::DeserializeState(StateMap state) {
    ClearChoices();
    // Needed besides the reset in AddChoice, which a saved state without answers never reaches.
    _taken.reset();
    if (const auto* record = state.Find(RecordKey); record && record->is_object()) {
        for (const auto& choice : record->value("choices", nlohmann::json::array())) {
            if (choice.is_object()) {
                AddChoice({choice.value("text", ""), choice.value("target", ""), choice.value("button", ""),
                           choice.value("set", "")});
            }
        }
    }
    co_await ManagedUI::DeserializeState(std::move(state));
}

} // namespace script
