#include "monetization/tickets/DailyRewardsView.h"

#include "base/Awaitables.h"
#include "monetization/tickets/IDailyRewardsController.h"

#include <QQuickWindow>
#include <QTime>

namespace monetization {

void DailyRewardsView::Init(std::shared_ptr<IDailyRewardsController> controller, base::CancellationToken token) {
    _controller = std::move(controller);
    _token = std::move(token);
    _rewardAmountText->SetText(QString::number(_controller->GetTicketRewardsAmount()));
    _controller->WatchAdReadiness(_adReadiness, [this](bool ready) { ShowAdReadiness(ready); });
}

void DailyRewardsView::ShowAdReadiness(bool ready) {
    _watchAdButton->SetInteractable(ready);
    if (ready) {
        _adButtonText->SetTerm(AdButtonTerm, {QString::number(_controller->GetSkipHoursAmount())});
    } else {
        _adButtonText->SetTerm(AdReadiness::WaitingTerm);
    }
}

void DailyRewardsView::OnStarted() {
    _watchAdButton->RemoveClickHandlers();
    _watchAdButton->OnClick(this, [this] { OnWatchAdClicked(); });
    if (Object() != nullptr && Object()->window() != nullptr) {
        connect(Object()->window(), &QQuickWindow::afterAnimating, this, [this] {
            if (IsOnScreen()) {
                ShowRemaining();
            }
        });
    }
    base::Forget(KeepShowingRemaining());
}

base::Task<> DailyRewardsView::KeepShowingRemaining() {
    // The panel shows whole seconds, so it changes once a second and needs no frame in between. The first time
    // is written whether or not the panel shows, so that it never comes into view empty.
    while (true) {
        auto untilNextSecond = std::chrono::nanoseconds(std::chrono::seconds(1));
        if (_controller) {
            if (!_shownOnce || IsOnScreen()) {
                ShowRemaining();
            }
            const auto part = std::chrono::duration_cast<std::chrono::nanoseconds>(_controller->GetRewardRemainTime()) %
                              std::chrono::nanoseconds(std::chrono::seconds(1));
            if (part > std::chrono::nanoseconds::zero()) {
                untilNextSecond = part;
            }
        }
        co_await base::Delay(untilNextSecond);
    }
}

void DailyRewardsView::ShowRemaining() {
    if (!_controller) {
        return;
    }
    const auto remaining = _controller->GetRewardRemainTime();
    _remainTimeText->SetText(FormatRemaining(remaining));
    _progressBar->SetValue(Progress(remaining));
    _shownOnce = true;
}

void DailyRewardsView::OnDestroyed() {
    _adReadiness.Stop();
    _watchAdButton->RemoveClickHandlers();
}

void DailyRewardsView::OnWatchAdClicked() {
    if (_controller) {
        // The speed-up belongs to the controller, which outlives the panel.
        base::Forget(_controller->WatchAd(_token));
    }
}

QString DailyRewardsView::FormatRemaining(std::chrono::system_clock::duration remaining) {
    using namespace std::chrono;
    const auto magnitude = remaining < system_clock::duration::zero() ? -remaining : remaining;
    const auto totalSeconds = duration_cast<seconds>(magnitude).count();
    // As "hh\:mm\:ss" writes a span: its hours within the day (whole days left out), minutes and seconds.
    const QTime clock(static_cast<int>((totalSeconds / 3600) % 24), static_cast<int>((totalSeconds / 60) % 60),
                      static_cast<int>(totalSeconds % 60));
    return clock.toString(RemainTimeFormat);
}

float DailyRewardsView::Progress(std::chrono::system_clock::duration remaining) {
    const double hours = std::chrono::duration<double, std::ratio<3600>>(remaining).count();
    return static_cast<float>((24.0 - hours) / 24.0);
}

} // namespace monetization
