#pragma once

#include "base/Task.h"
#include "monetization/ads/AdReadiness.h"
#include "monetization/tickets/IDailyRewardsView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Slider.h"

#include <chrono>

namespace monetization {

/// The daily ticket panel: the time to the next ticket, its progress, the reward and the watch-an-ad button, which
/// stands greyed with a waiting caption while no ad is ready.
///
/// The time left changes every second, and each change draws the whole window, so it is written only while the
/// panel shows; it is brought up to date in the frame that scrolls it back into view.
class DailyRewardsView : public scene::Component, public IDailyRewardsView {
    Q_OBJECT
    Q_PROPERTY(scene::Slider* progressBar MEMBER _progressBar REQUIRED)
    Q_PROPERTY(scene::Button* watchAdButton MEMBER _watchAdButton REQUIRED)
    Q_PROPERTY(scene::Label* remainTimeText MEMBER _remainTimeText REQUIRED)
    Q_PROPERTY(scene::Label* adButtonText MEMBER _adButtonText REQUIRED)
    Q_PROPERTY(scene::Label* rewardAmountText MEMBER _rewardAmountText REQUIRED)

public:
    static constexpr const char* AdButtonTerm = "UI/Daily_Rewards_Ads_Button";

    using Component::Component;

    void Init(std::shared_ptr<IDailyRewardsController> controller, base::CancellationToken token) override;

    /// "hh:mm:ss" of the span's hours within the day, minutes and seconds, without a sign.
    /// The toolkit's spelling of the span format "hh\:mm\:ss".
    static constexpr QLatin1StringView RemainTimeFormat{"hh:mm:ss"};
    static QString FormatRemaining(std::chrono::system_clock::duration remaining);
    /// How far the 24-hour wait has come: 0 with a whole day left, above 1 once overdue.
    static float Progress(std::chrono::system_clock::duration remaining);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnWatchAdClicked();
    void ShowAdReadiness(bool ready);
    base::Task<> KeepShowingRemaining();
    void ShowRemaining();

    scene::Slider* _progressBar = nullptr;
    scene::Button* _watchAdButton = nullptr;
    scene::Label* _remainTimeText = nullptr;
    scene::Label* _adButtonText = nullptr;
    scene::Label* _rewardAmountText = nullptr;
    std::shared_ptr<IDailyRewardsController> _controller;
    base::CancellationToken _token;
    bool _shownOnce = false;
    AdReadiness _adReadiness;
};

} // namespace monetization
