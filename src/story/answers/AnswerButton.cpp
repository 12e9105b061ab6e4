/*
 * Carries a tap from the button, or a pick made through the choice, along one path: Tap checks
 * that the answer is free, the virtual OnClick decides, and PassTapOn takes it.
 */
#include "story/answers/AnswerButton.h"

#include "platform/scene/Scene.h"
#include "story/answers/AnswerPanel.h"

namespace story {

AnswerChoice::AnswerChoice(scene::Scene& scene, AnswerButton& button, AnswerPanel& panel, QQuickItem* object)
    : _scene(scene), _button(&button), _panel(&panel), _object(object) {}

AnswerChoice::~AnswerChoice() {
    // Cleared before the object is destroyed, so a late tap finds no choice and does nothing.
    if (_button) {
        _button->_choice = nullptr;
    }
    if (_object) {
        _scene.Destroy(_object.data());
    }
}

AnswerPanel* AnswerChoice::Panel() const {
    return _panel;
}

void AnswerChoice::OnClick() {
    if (_button) {
        _button->Tap();
    }
}

void AnswerButton::Bind(AnswerChoice* choice, const script::ChoiceOption& option) {
    _choice = choice;
    if (_label != nullptr) {
        _label->SetText(QString::fromStdString(option.text));
    }
    _button->OnClick(this, [this] { Tap(); });
}

void AnswerButton::Tap() {
    // Without a panel the answers count as free.
    if (_choice == nullptr || (Panel() != nullptr && Panel()->AreAnswersHeld())) {
        return;
    }
    OnClick();
}

void AnswerButton::PassTapOn() {
    if (_choice != nullptr) {
        _choice->Take();
    }
}

script::Engine* AnswerButton::GetEngine() const {
    return _choice ? &_choice->GetEngine() : nullptr;
}

} // namespace story
