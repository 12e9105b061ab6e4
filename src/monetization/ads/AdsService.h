/*
 * Declares the service that game code reaches through IAdsService, together with the provider
 * table and the shared network and sound pause behind it. Calls go through CurrentProvider, which
 * picks one entry of the table.
 */
#pragma once

#include "base/Container.h"
#include "base/Listener.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/ads/IAdsProvider.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/ads/IAudioPause.h"
#include "platform/ads/IAdNetwork.h"

#include <map>
#include <memory>

namespace monetization {

/// The ads service over a table of ad-network providers; every operation goes to the current one.
class AdsService final : public IAdsService, public base::Listener {
public:
    using Inject = base::Deps<ads::IAdNetwork, AdsSettings, IAudioPause>;

    // Keys of the provider table. The constructor enters only IronSource, so looking up
    // OtherNetwork with at() would throw std::out_of_range.
    enum class AdsProviders : std::int32_t { OtherNetwork = 0, IronSource = 1 };

    /// The placement of rewarded ads tied to no shop item.
    static constexpr const char* RewardedAndroidId = "Rewarded";
    // Both platforms use the same placement text at present, so RewardedPlacement gives "Rewarded"
    // whichever one it picks.
    static constexpr const char* RewardedIOSId = "Rewarded";
    /// The placement of the platform the game runs on.
    static const char* RewardedPlacement();

    AdsService(std::shared_ptr<ads::IAdNetwork> network, const std::shared_ptr<AdsSettings>& settings,
               std::shared_ptr<IAudioPause> audioPause);

    base::Task<InitializeAdProviderResponse> Initialize(base::CancellationToken token) override;
    // Banners are not shown through this service: the call does nothing and reports nothing.
    void ShowBanner(const std::string&) override {}
    base::Task<ShowUnitAdResponse> ShowInterstitial(std::string unitId, base::CancellationToken token) override;
    base::Task<ShowUnitAdResponse> ShowRewarded(std::string unitId, base::CancellationToken token) override;
    base::Task<ShowUnitAdResponse> ShowRewarded(base::CancellationToken token) override;
    base::Task<LoadUnitAdResponse> LoadUnitAd(UnitAdType type, std::string unitId,
                                              base::CancellationToken token) override;
    void HideUnitAd(UnitAdType type, const std::string& unitId) override;
    bool IsReady(UnitAdType type, const std::string& unitId) override;

    // The reference belongs to the table and is valid only as long as the service is.
    IAdsProvider& CurrentProvider() { return *_providers.at(AdsProviders::IronSource); }

private:
    // Declared before _providers on purpose of lifetime: members are destroyed in reverse order,
    // so the providers, which are built on a reference to the network, go first.
    std::shared_ptr<ads::IAdNetwork> _network;
    std::shared_ptr<IAudioPause> _audioPause;
    std::map<AdsProviders, std::unique_ptr<IAdsProvider>> _providers;
};

} // namespace monetization
