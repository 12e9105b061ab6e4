/*
 * Forwards each ad operation to the current provider and passes the provider's readiness signal on
 * to the service's own listeners. One rewarded show also holds the game's sound pause until the
 * provider's task has ended.
 */
#include "monetization/ads/AdsService.h"

#include "monetization/ads/IronSourceProvider.h"

namespace monetization {
namespace {

constexpr bool RunsOnIPhone = false;

/// Holds the sound pause for as long as it lives, so that every way out of a show lifts it.
class PauseScope {
public:
    explicit PauseScope(IAudioPause& pause) : _pause(pause) { _pause.SetPaused(true); }
    ~PauseScope() { _pause.SetPaused(false); }
    // A copy would have its own destructor, which would lift the pause while the show was still
    // running.
    PauseScope(const PauseScope&) = delete;
    PauseScope& operator=(const PauseScope&) = delete;

private:
    IAudioPause& _pause;
};

} // namespace

const char* AdsService::RewardedPlacement() {
    return RunsOnIPhone ? RewardedIOSId : RewardedAndroidId;
}

AdsService::AdsService(std::shared_ptr<ads::IAdNetwork> network, const std::shared_ptr<AdsSettings>& settings,
                       std::shared_ptr<IAudioPause> audioPause)
    : _network(std::move(network)), _audioPause(std::move(audioPause)) {
    // Reads the member _network, since the parameter has already been moved from. Both the network
    // and the settings must be non-null here, as they are dereferenced.
    _providers.emplace(AdsProviders::IronSource, std::make_unique<IronSourceProvider>(*_network, *settings));
    CurrentProvider().ReadinessChanged.Connect(*this, [this] { ReadinessChanged.Emit(); });
}

base::Task<InitializeAdProviderResponse> AdsService::Initialize(base::CancellationToken token) {
    return CurrentProvider().Initialize(std::move(token));
}

base::Task<ShowUnitAdResponse> AdsService::ShowInterstitial(std::string unitId, base::CancellationToken token) {
    return CurrentProvider().Show(UnitAdType::Interstitial, std::move(unitId), std::move(token));
}

base::Task<ShowUnitAdResponse> AdsService::ShowRewarded(std::string unitId, base::CancellationToken token) {
    // Returns the provider's task directly, with no pause around it, unlike the overload without a
    // placement.
    return CurrentProvider().Show(UnitAdType::RewardAd, std::move(unitId), std::move(token));
}

base::Task<ShowUnitAdResponse> AdsService::ShowRewarded(base::CancellationToken token) {
    const std::string placement = RewardedPlacement();
    // Lives in the coroutine frame, so the sound comes back after a result or an exception alike.
    PauseScope pause(*_audioPause);
    // The co_await is needed: handing the task back unawaited would end the pause before the ad
    // had finished.
    co_return co_await CurrentProvider().Show(UnitAdType::RewardAd, placement, std::move(token));
}

base::Task<LoadUnitAdResponse> AdsService::LoadUnitAd(UnitAdType type, std::string unitId,
                                                      base::CancellationToken token) {
    return CurrentProvider().Load(type, std::move(unitId), std::move(token));
}

void AdsService::HideUnitAd(UnitAdType type, const std::string& unitId) {
    CurrentProvider().Hide(type, unitId);
}

bool AdsService::IsReady(UnitAdType type, const std::string& unitId) {
    return CurrentProvider().IsLoaded(type, unitId);
}

} // namespace monetization
