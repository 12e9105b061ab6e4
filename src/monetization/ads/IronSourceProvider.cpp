/*
 * Drives the IronSource network for the ads service. Start-up runs from Initialize through the
 * SDK's completion event to the processors, whose joint finish completes the source that
 * Initialize waits on. Loads and shows go to the processor of their format, while readiness is
 * asked of the network itself. Network events that may change readiness are merged into one
 * signal.
 */
#include "monetization/ads/IronSourceProvider.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "monetization/ads/Cancellable.h"
#include "monetization/ads/UnitAdProcessor.h"

namespace monetization {
namespace {

constexpr bool RunsOnIPhone = false;

} // namespace

IronSourceProvider::IronSourceProvider(ads::IAdNetwork& network, AdsSettings settings)
    : _network(network), _settings(std::move(settings)) {
    // Only these two formats get a processor, so a Show or Load of a banner answers
    // NotInitialized.
    _processors.emplace(UnitAdType::Interstitial, std::make_unique<ISInterstitialAdProcessor>(network));
    _processors.emplace(UnitAdType::RewardAd, std::make_unique<ISRewardedAdProcessor>(network));
    WatchReadiness();
}

void IronSourceProvider::WatchReadiness() {
    // From the start, apart from the processors' handlers: an ad may arrive before the processors are subscribed.
    const auto watch = [this](auto&... events) {
        (events.Connect(*this, [this](const auto&...) { ReadinessChanged.Emit(); }), ...);
    };
    auto& rewarded = _network.RewardedVideo;
    // The events may carry different arguments; the handler accepts and ignores them, because
    // listeners are expected to ask IsLoaded again.
    watch(rewarded.AdAvailable, rewarded.AdUnavailable, rewarded.AdLoadFailed, rewarded.AdOpened, rewarded.AdShowFailed,
          rewarded.AdClosed);
    auto& interstitial = _network.Interstitial;
    watch(interstitial.AdReady, interstitial.AdLoadFailed, interstitial.AdOpened, interstitial.AdShowFailed,
          interstitial.AdClosed);
}

std::string IronSourceProvider::GetAppId() const {
    return RunsOnIPhone ? _settings.iPhoneAppKey : _settings.appKey;
}

base::Task<InitializeAdProviderResponse> IronSourceProvider::Initialize(base::CancellationToken token) {
    // Kept because the SDK's event brings no token of its own. After a second call, the handler
    // uses the newer token.
    _initializeToken = token;
    if (!_subscribed) {
        // One subscription for the provider's life: a second start must not initialise the processors twice.
        _subscribed = true;
        // Connected before Init below, so that a completion reported during that call is not
        // missed.
        _network.Sdk.SdkInitializationCompleted.Connect(*this, [this] { OnSdkInitializationCompletedEvent(); });
    }
    _network.SetMetaData(_settings.childDirectedMetaDataKey, "true");
    _network.Init(GetAppId(), {ads::IronSourceAdUnits::RewardedVideo, ads::IronSourceAdUnits::Interstitial,
                               ads::IronSourceAdUnits::Banner});
    // Cancelling stops only this wait and leaves the shared source open, so another caller waiting
    // on it is not affected.
    const auto answer = co_await AwaitUnlessCancelled(_initializeCompletionSource, token);
    if (!answer) {
        // The empty answer becomes an exception here, so a cancelled start cannot be taken for a
        // response with initialized set to false.
        throw base::OperationCancelled();
    }
    co_return *answer;
}

void IronSourceProvider::OnSdkInitializationCompletedEvent() {
    base::log::Info("IronSource OnSdkInitializationCompletedEvent");
    // An event handler cannot await, so the work runs detached and reports through
    // _initializeCompletionSource.
    base::Forget(InitializeProcessors(_initializeToken));
}

base::Task<> IronSourceProvider::InitializeProcessors(base::CancellationToken token) {
    // Gathers every processor's start before waiting, so that they are awaited together and not
    // one after another.
    std::vector<base::Task<>> starts;
    starts.reserve(_processors.size());
    for (auto& [type, processor] : _processors) {
        starts.push_back(processor->Initialize(token));
    }
    // WhenAll gives no value here, so this source supplies one that can be waited on against the
    // token.
    base::CompletionSource<bool> all;
    // The tasks and the source come in as parameters, which are kept in the coroutine frame.
    // Captures would belong to the temporary lambda and be gone once this statement ended, while
    // the coroutine might still be suspended.
    base::Forget([](std::vector<base::Task<>> tasks, base::CompletionSource<bool> done) -> base::Task<> {
        co_await base::WhenAll(std::move(tasks));
        done.SetResult(true);
    }(std::move(starts), all));
    const auto finished = co_await AwaitUnlessCancelled(all, token);
    if (!finished) {
        // Ends the shared source too, or a caller of Initialize waiting with a different token
        // would never be resumed.
        _initializeCompletionSource.SetCancelled();
        co_return;
    }
    base::log::Info("IronSource initialize completed");
    _initializeCompletionSource.SetResult(InitializeAdProviderResponse{true});
}

IUnitAdProcessor* IronSourceProvider::Processor(UnitAdType type) {
    const auto found = _processors.find(type);
    // Null marks a format without a processor; Show and Load check for it and answer with a result
    // instead of throwing.
    return found == _processors.end() ? nullptr : found->second.get();
}

base::Task<ShowUnitAdResponse> IronSourceProvider::Show(UnitAdType type, std::string unitId,
                                                        base::CancellationToken token) {
    auto* processor = Processor(type);
    if (processor == nullptr) {
        co_return ShowUnitAdResponse(ShowUnitAdResponse::State::NotInitialized);
    }
    co_return co_await processor->Show(std::move(unitId), std::move(token));
}

base::Task<LoadUnitAdResponse> IronSourceProvider::Load(UnitAdType type, std::string unitId,
                                                        base::CancellationToken token) {
    auto* processor = Processor(type);
    if (processor == nullptr) {
        co_return LoadUnitAdResponse(LoadUnitAdResponse::State::NotInitialized);
    }
    co_return co_await processor->Load(std::move(unitId), std::move(token));
}

// Only the banner case looks at unitId. For the other two formats the network answers for the
// format as a whole, so every placement gets the same answer.
bool IronSourceProvider::IsLoaded(UnitAdType type, const std::string& unitId) {
    switch (type) {
    case UnitAdType::Banner:
        // For a banner, true means that the placement is not capped, not that a banner has been
        // loaded.
        return !_network.IsBannerPlacementCapped(unitId);
    case UnitAdType::Interstitial:
        return _network.IsInterstitialReady();
    case UnitAdType::RewardAd:
        return _network.IsRewardedVideoAvailable();
    case UnitAdType::None:
        break;
    }
    return false;
}

void IronSourceProvider::Hide(UnitAdType type, const std::string&) {
    // Hiding applies to banners alone and ignores the placement; for other formats the call does
    // nothing.
    if (type == UnitAdType::Banner) {
        _network.HideBanner();
    }
}

} // namespace monetization
