#pragma once

#include "base/Cancellation.h"
#include "base/Signal.h"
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
    /// Whether an ad of the format is ready to show at the placement now.
    virtual bool IsReady(UnitAdType type, const std::string& unitId) = 0;

    /// Raised whenever an ad may have become ready or stopped being ready (loaded, failed to load, shown), so that
    /// what offers an ad can tell the player whether one is there.
    base::Signal<> ReadinessChanged;
};

} // namespace monetization
