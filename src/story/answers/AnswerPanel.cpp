/*
 * Counts the holds placed on a panel's answers, relays showing and hiding as signals, and matches
 * button components to the container's child items.
 */
#include "story/answers/AnswerPanel.h"

#include "platform/scene/Scene.h"
#include "story/answers/AnswerButton.h"

namespace story {

void AnswerPanel::Attach(script::ChoicePanel& panel) {
    _enginePanel = &panel;
}

void AnswerPanel::SetShown(bool shown) {
    if (shown) {
        Q_EMIT answersShown();
    } else {
        Q_EMIT answersGone();
    }
}

std::shared_ptr<void> AnswerPanel::HoldAnswers() {
    ++_holds;
    std::weak_ptr<bool> alive = _alive;
    // The pointer is null and owns nothing: its deleter lowers the count when the last copy goes.
    // The weak flag covers a hold that outlives the panel.
    return std::shared_ptr<void>(nullptr, [this, alive](void*) {
        if (!alive.expired()) {
            --_holds;
        }
    });
}

std::vector<AnswerButton*> AnswerPanel::Buttons() const {
    std::vector<AnswerButton*> buttons;
    if (OwnerScene() == nullptr) {
        return buttons;
    }
    const auto all = OwnerScene()->FindObjectsOfType<AnswerButton>(true);
    // Looping over the children outside and the components inside gives child order, whatever
    // order the scene search returns.
    for (QQuickItem* child : _container->childItems()) {
        for (AnswerButton* button : all) {
            if (button->Object() == child) {
                buttons.push_back(button);
            }
        }
    }
    return buttons;
}

} // namespace story
