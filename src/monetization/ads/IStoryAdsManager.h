#pragma once

#include "base/Task.h"

#include <functional>

namespace monetization {

class AdReadiness;

/// The rewarded ad that doubles the end-of-episode reward.
class IStoryAdsManager {
public:
    virtual ~IStoryAdsManager() = default;

    /// Shows the ad; a watched ad grants the doubled reward of the active episode, and the grant goes on even if
    /// nobody waits. True once the ad was watched; false when no ad played or it was closed early, which grants
    /// nothing.
    virtual base::Task<bool> ShowRewarded() = 0;
    /// Has `readiness` tell, now and after every change, whether there is an ad to show.
    virtual void WatchAdReadiness(AdReadiness& readiness, std::function<void(bool ready)> shown) = 0;
};

} // namespace monetization
