/*
 * Runs the countdown of the sandbox ad and reports its end through a callback. Init arms the
 * callback and the clock, OnFrame counts down, and a click on the button hands over whether the
 * time had run out.
 */
#include "monetization/ads/SandboxAdView.h"

#include <cmath>

namespace monetization {

void SandboxAdView::Init(const QString& rewardTerm, std::function<void(bool)> closed) {
    _closed = std::move(closed);
    _left = _seconds;
    _rewardText->SetActive(!rewardTerm.isEmpty());
    if (!rewardTerm.isEmpty()) {
        _rewardText->SetTerm(rewardTerm);
    }
    _closeButton->SetTerm(SkipTerm);
    _closeButton->OnClick(this, [this] {
        // Emptying the callback first makes a second click do nothing and stops OnFrame.
        if (auto closed = std::exchange(_closed, nullptr)) {
            closed(Finished());
        }
    });
    ShowLeft();
}

void SandboxAdView::OnFrame(Seconds deltaTime) {
    if (!_closed || Finished()) {
        return;
    }
    _left -= deltaTime.count();
    ShowLeft();
    if (Finished()) {
        // The countdown has nothing more to say once the reward can be collected.
        _countdownText->SetActive(false);
        _closeButton->SetTerm(CollectTerm);
    }
}

void SandboxAdView::ShowLeft() {
    // Rounds up: 4.5 s left still shows 5, and 4.0 shows 4.
    const int seconds = std::max(0, static_cast<int>(std::ceil(_left)));
    if (seconds != _shownSeconds) {
        _shownSeconds = seconds;
        _countdownText->SetTerm(CountdownTerm, {QString::number(seconds)});
    }
}

} // namespace monetization
