/*
 * Ties a countdown to the engine panel's visibility and taken choices. The cancellation source
 * doubles as the counting state: it exists exactly while a countdown is under way.
 */
#include "story/answers/TimeLimitedPanel.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "platform/script/ChoicePanel.h"
#include "platform/script/Engine.h"
#include "story/answers/AnswerButton.h"

namespace story {

void TimeLimitedPanel::Attach(script::ChoicePanel& panel) {
    // The base stores the engine panel, which SelectAnyChoice later needs for its random numbers.
    AnswerPanel::Attach(panel);
    panel.VisibilityChanged.Connect(*this, [this](bool visible) { OnChangeVisiblity(visible); });
    panel.ChoiceTaken.Connect(*this, [this](const script::ChoiceOption&) { OnSelectedChoice(); });
}

void TimeLimitedPanel::OnChangeVisiblity(bool visible) {
    // Stopping first means that a repeated show restarts the count instead of running two.
    StopCountdown();
    if (!visible) {
        return;
    }
    _countdown.emplace();
    base::Forget(RunTimer(_timeForAnswer, _countdown->Token()));
}

void TimeLimitedPanel::OnSelectedChoice() {
    StopCountdown();
}

void TimeLimitedPanel::StopCountdown() {
    if (_countdown) {
        _countdown->Cancel();
        _countdown.reset();
    }
}

base::Task<> TimeLimitedPanel::RunTimer(int seconds, base::CancellationToken token) {
    // The number drops before it is shown: a limit of 10 shows 9 at once and 0 during the tenth
    // second. A limit of 0 skips straight to the pick.
    while (seconds > 0) {
        --seconds;
        if (_timerText != nullptr) {
            _timerText->SetText(QString::number(seconds));
        }
        co_await base::Delay(std::chrono::milliseconds(1000), token);
    }
    token.ThrowIfCancelled();
    // Cleared before the tap, so a taken choice finds no countdown left to cancel.
    _countdown.reset();
    SelectAnyChoice();
}

void TimeLimitedPanel::SelectAnyChoice() {
    const std::vector<AnswerButton*> buttons = Buttons();
    if (buttons.empty() || EnginePanel() == nullptr) {
        base::log::Error("[TimeLimitedPanel::SelectAnyChoice] the panel has no answers to pick from");
        return;
    }
    const int last = static_cast<int>(buttons.size()) - 1;
    const int index = EnginePanel()->GetEngine().Random().NextInt(0, last);
    // The clamp keeps the index inside the list: with three buttons, 0 to 2.
    buttons[static_cast<std::size_t>(std::clamp(index, 0, last))]->Tap();
}

} // namespace story
