#pragma once

#include "base/Signal.h"

#include <string>
#include <vector>

namespace ads {

enum class IronSourceAdUnits { RewardedVideo, Interstitial, Banner };

/// The text forms the network gives with its events.
struct AdInfo {
    std::string text;
};
struct AdError {
    int code = 0;
    std::string text;
};

/// An ad-mediation network: start-up, loading and showing of interstitials and rewarded videos, banners, and the
/// events through which it reports every outcome, on the main loop.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey, const std::vector<IronSourceAdUnits>& units) = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsInterstitialReady() const = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;

    virtual bool IsBannerPlacementCapped(const std::string& placement) const = 0;
    virtual void HideBanner() = 0;

    struct IronSourceEvents {
        base::Signal<> SdkInitializationCompleted;
    } Sdk;

    struct IronSourceInterstitialEvents {
        base::Signal<AdInfo> AdReady;
        base::Signal<AdError> AdLoadFailed;
        base::Signal<AdInfo> AdOpened;
        base::Signal<AdInfo> AdClicked;
        base::Signal<AdInfo> AdShowSucceeded;
        base::Signal<AdError, AdInfo> AdShowFailed;
        base::Signal<AdInfo> AdClosed;
    } Interstitial;

    struct IronSourceRewardedVideoEvents {
        base::Signal<AdInfo> AdAvailable;
        base::Signal<> AdUnavailable;
        base::Signal<AdError> AdLoadFailed;
        base::Signal<AdInfo> AdOpened;
        base::Signal<AdInfo> AdClosed;
        base::Signal<AdError, AdInfo> AdShowFailed;
        base::Signal<std::string, AdInfo> AdRewarded;
        base::Signal<std::string, AdInfo> AdClicked;
    } RewardedVideo;
};

} // namespace ads
