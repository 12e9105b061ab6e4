#pragma once

#include "base/CompletionSource.h"
#include "base/LifetimeBound.h"
#include "base/Listener.h"
#include "monetization/ads/AdsSettings.h"
#include "monetization/ads/IAdsProvider.h"
#include "monetization/ads/IUnitAdProcessor.h"
#include "platform/ads/IAdNetwork.h"

#include <map>
#include <memory>

namespace monetization {

/// The mediation network as the ads service's provider: starts it with the platform's app key and hands loads and
/// shows of interstitials and rewarded videos to one processor per format. Banners have no processor.
class IronSourceProvider final : public IAdsProvider, public base::Listener, public base::LifetimeBound {
public:
    IronSourceProvider(ads::IAdNetwork& network, AdsSettings settings);

    base::Task<InitializeAdProviderResponse> Initialize(base::CancellationToken token) override;
    base::Task<ShowUnitAdResponse> Show(UnitAdType type, std::string unitId, base::CancellationToken token) override;
    base::Task<LoadUnitAdResponse> Load(UnitAdType type, std::string unitId, base::CancellationToken token) override;
    bool IsLoaded(UnitAdType type, const std::string& unitId) override;
    void Hide(UnitAdType type, const std::string& unitId) override;

    /// The app key of the platform the game runs on.
    std::string GetAppId() const;

private:
    void OnSdkInitializationCompletedEvent();
    base::Task<> InitializeProcessors(base::CancellationToken token);
    IUnitAdProcessor* Processor(UnitAdType type);
    void WatchReadiness();

    ads::IAdNetwork& _network;
    AdsSettings _settings;
    std::map<UnitAdType, std::unique_ptr<IUnitAdProcessor>> _processors;
    base::CompletionSource<InitializeAdProviderResponse> _initializeCompletionSource;
    base::CancellationToken _initializeToken;
    bool _subscribed = false;
};

} // namespace monetization
