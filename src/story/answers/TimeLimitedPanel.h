#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "platform/scene/Label.h"
#include "story/answers/AnswerPanel.h"

#include <optional>

namespace story {

/// An answer panel with a countdown: shown, it counts down from its time limit once a second and, when the count
/// runs out, taps one of its answers at random. An answer taken, or the panel hidden, ends the countdown.
class TimeLimitedPanel : public AnswerPanel {
    Q_OBJECT
    Q_PROPERTY(int timeForAnswer MEMBER _timeForAnswer)
    Q_PROPERTY(scene::Label* timerText MEMBER _timerText)

public:
    explicit TimeLimitedPanel(QObject* parent = nullptr) : AnswerPanel(parent) {}

    void Attach(script::ChoicePanel& panel) override;
    bool IsCounting() const { return _countdown.has_value(); }

    /// Counts `seconds` down, then takes a random answer.
    base::Task<> RunTimer(int seconds, base::CancellationToken token);
    void SelectAnyChoice();

private:
    void OnChangeVisiblity(bool visible);
    void OnSelectedChoice();
    void StopCountdown();

    int _timeForAnswer = 10;
    scene::Label* _timerText = nullptr;
    std::optional<base::CancellationSource> _countdown;
};

} // namespace story
