#pragma once

namespace monetization {

/// The rewarded ad that doubles the end-of-episode reward.
class IStoryAdsManager {
public:
    virtual ~IStoryAdsManager() = default;

    /// Starts the ad and returns at once; a watched ad grants the doubled reward of the active episode.
    virtual void ShowRewarded() = 0;
};

} // namespace monetization
