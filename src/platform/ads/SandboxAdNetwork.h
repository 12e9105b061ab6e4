#pragma once

#include "base/LifetimeBound.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/ads/IAdPresenter.h"

namespace ads {

/// An ad network run locally: ads "load" a few frames after they are asked for and are shown by the presenter,
/// a full-screen card marked as a sandbox. As a real network does, it takes the loads asked for before its start-up
/// has finished once it has, and fetches a rewarded video by itself as soon as it has started. Tests can make loads
/// fail and the start-up never finish.
class SandboxAdNetwork final : public base::LifetimeBound, public IAdNetwork {
public:
    struct Behaviour {
        int answerFrames = 3;
        bool initializes = true;
        bool loadsFail = false;
        bool bannerCapped = false;
    };

    explicit SandboxAdNetwork(IAdPresenter& presenter) : _presenter(presenter) {}

    void SetBehaviour(Behaviour behaviour) { _behaviour = behaviour; }
    const std::string& MetaData(const std::string& key) const;

    void SetMetaData(const std::string& key, const std::string& value) override;
    void Init(const std::string& appKey, const std::vector<IronSourceAdUnits>& units) override;

    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsInterstitialReady() const override { return _interstitialReady; }

    void LoadRewardedVideo() override;
    void ShowRewardedVideo(const std::string& placement) override;
    bool IsRewardedVideoAvailable() const override { return _rewardedReady; }

    bool IsBannerPlacementCapped(const std::string&) const override { return _behaviour.bannerCapped; }
    void HideBanner() override { _bannerHidden = true; }
    bool BannerHidden() const { return _bannerHidden; }

    const std::string& AppKey() const { return _appKey; }

private:
    base::Task<> Start();
    base::Task<> LoadInterstitialLater();
    base::Task<> LoadRewardedLater();
    base::Task<> ShowInterstitialLater(std::string placement);
    base::Task<> ShowRewardedLater(std::string placement);
    base::Task<> Frames(int count);

    IAdPresenter& _presenter;
    Behaviour _behaviour;
    std::vector<std::pair<std::string, std::string>> _metaData;
    std::string _appKey;
    bool _initialized = false;
    bool _interstitialReady = false;
    bool _rewardedReady = false;
    bool _interstitialLoading = false;
    bool _rewardedLoading = false;
    bool _interstitialAsked = false;
    bool _bannerHidden = false;
    int _shown = 0;
};

} // namespace ads
