#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "monetization/ads/AdTypes.h"

#include <string>

namespace monetization {

/// The one door through which the game shows and preloads ads. Failures come back as results, never as errors.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    /// Starts the ad network; completes once it has reported its start, or ends cancelled with the token.
    virtual base::Task<InitializeAdProviderResponse> Initialize(base::CancellationToken token) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual base::Task<ShowUnitAdResponse> ShowInterstitial(std::string unitId, base::CancellationToken token) = 0;
    /// A rewarded ad of a shop placement; the game's sound plays on.
    virtual base::Task<ShowUnitAdResponse> ShowRewarded(std::string unitId, base::CancellationToken token) = 0;
    /// A rewarded ad tied to no shop item; the game's sound is paused while it shows.
    virtual base::Task<ShowUnitAdResponse> ShowRewarded(base::CancellationToken token) = 0;
    virtual base::Task<LoadUnitAdResponse> LoadUnitAd(UnitAdType type, std::string unitId,
                                                      base::CancellationToken token) = 0;
    virtual void HideUnitAd(UnitAdType type, const std::string& unitId) = 0;
};

} // namespace monetization
