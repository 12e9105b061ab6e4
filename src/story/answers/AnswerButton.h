#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/script/ChoiceButton.h"

#include <QPointer>

namespace scene {
class Scene;
}

namespace story {

class AnswerPanel;
class AnswerButton;

/// The engine's side of an answer button: it hands taps to the button's component and takes the answer when the
/// component agrees.
class AnswerChoice final : public script::ChoiceButton {
public:
    AnswerChoice(scene::Scene& scene, AnswerButton& button, AnswerPanel& panel, QQuickItem* object);
    ~AnswerChoice() override;

    /// A tap on the button, or the timed panel's pick, exactly as a tap.
    void OnClick() override;
    void Take() { Choose(); }
    AnswerPanel* Panel() const;

private:
    scene::Scene& _scene;
    QPointer<AnswerButton> _button;
    QPointer<AnswerPanel> _panel;
    QPointer<QQuickItem> _object;
};

/// The component of a plain answer button's template, and the base of the buttons that decide before they take
/// their answer (paid, locked). A tap that comes while the panel's answers are held is ignored.
class AnswerButton : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(scene::Label* label MEMBER _label)

public:
    explicit AnswerButton(QObject* parent = nullptr) : scene::Component(parent) {}

    /// Ties the button to its answer, whose text it shows.
    void Bind(AnswerChoice* choice, const script::ChoiceOption& option);
    /// A tap, as the player's finger or the timer gives it.
    void Tap();
    const script::ChoiceOption* Option() const { return _choice ? &_choice->Option() : nullptr; }

protected:
    /// What a tap does when the answers are free; the base takes the answer.
    virtual void OnClick() { PassTapOn(); }
    /// The base click handling: the engine takes this answer.
    void PassTapOn();
    AnswerPanel* Panel() const { return _choice ? _choice->Panel() : nullptr; }
    /// The engine that offers the answer; none once the answer is gone.
    script::Engine* GetEngine() const;

private:
    friend class AnswerChoice;
    scene::Button* _button = nullptr;
    scene::Label* _label = nullptr;
    AnswerChoice* _choice = nullptr;
};

} // namespace story
