#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"

namespace monetization {

/// The daily ticket timer.
class IDailyRewardsController {
public:
    virtual ~IDailyRewardsController() = default;

    /// Checks for a due ticket at once and then once per second until the token is cancelled; ends at once when
    /// the server clock is not running.
    virtual base::Task<> RunDailyRewardChecker(base::CancellationToken token) = 0;
};

} // namespace monetization
