#pragma once

#include "platform/script/ChoiceButton.h"
#include "platform/script/ManagedUI.h"

#include <memory>
#include <optional>
#include <vector>

namespace script {

/// The window that offers a choice's answers as buttons. The stage derives its panels from it and builds a
/// button for each answer; the player waits until an answer is taken.
class ChoicePanel : public ManagedUI {
public:
    void AddChoice(ChoiceOption option);
    /// Removes every answer and button.
    void ClearChoices();
    const std::vector<ChoiceOption>& Choices() const { return _choices; }
    /// The buttons in the order of their answers.
    std::vector<ChoiceButton*> Buttons() const;

    /// Takes the answer at the index, exactly as a tap on its button that the button agrees to.
    void Take(std::size_t index);
    /// The answer taken since the answers were added, if any.
    const std::optional<ChoiceOption>& Taken() const { return _taken; }

    /// An answer was taken; raised once per choice.
    base::Signal<const ChoiceOption&> ChoiceTaken;

    void SerializeState(StateMap& state) const override;
    base::Task<> DeserializeState(StateMap state) override;

protected:
    /// Builds the button of an answer from its template (Option().buttonTemplate) or the panel's own.
    virtual std::unique_ptr<ChoiceButton> CreateButton(const ChoiceOption& option) = 0;

private:
    std::vector<ChoiceOption> _choices;
    std::vector<std::unique_ptr<ChoiceButton>> _buttons;
    std::optional<ChoiceOption> _taken;
};

} // namespace script
