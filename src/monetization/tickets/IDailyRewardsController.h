#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"

#include <chrono>
#include <functional>

namespace monetization {

class AdReadiness;

/// The daily ticket timer.
class IDailyRewardsController {
public:
    virtual ~IDailyRewardsController() = default;

    /// Time left until the next ticket; negative once it is due and not yet granted.
    virtual std::chrono::system_clock::duration GetRewardRemainTime() = 0;
    /// Shows a rewarded ad and, when it was watched, takes hours off the wait.
    virtual base::Task<> WatchAd(base::CancellationToken token) = 0;
    /// Has `readiness` tell, now and after every change, whether the speed-up has an ad to show.
    virtual void WatchAdReadiness(AdReadiness& readiness, std::function<void(bool ready)> shown) = 0;
    /// Checks for a due ticket at once and then once per second until the token is cancelled; ends at once when
    /// the server clock is not running.
    virtual base::Task<> RunDailyRewardChecker(base::CancellationToken token) = 0;
    virtual int GetSkipHoursAmount() = 0;
    virtual int GetTicketRewardsAmount() = 0;
    /// False until the checker has started with a running server clock.
    virtual bool IsEnabled() const = 0;
};

} // namespace monetization
