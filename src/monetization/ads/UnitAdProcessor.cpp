/*
 * Turns the ad network's events into awaitable answers for loads and shows. Load and Show each put
 * a completion source in a slot, call the network and wait; the handlers connected by Initialize
 * end that wait through CompleteLoad and CompleteShow. The slot also marks its operation as
 * pending, so Initialize has to run before the first load or show for an answer to arrive. The two
 * formats differ in their events, in the order of their early tests and in what they do after a
 * failed load.
 */
#include "monetization/ads/UnitAdProcessor.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "monetization/ads/Cancellable.h"

namespace monetization {

using LoadState = LoadUnitAdResponse::State;
using ShowState = ShowUnitAdResponse::State;

// Answers at once when the format's early tests say so. Otherwise it waits for the first of a
// network event, cancellation or the timeout, and each of these frees the slot for the next load.
base::Task<LoadUnitAdResponse> UnitAdProcessor::Load(std::string unitId, base::CancellationToken token) {
    if (const auto early = EarlyLoadAnswer(unitId)) {
        co_return LoadUnitAdResponse(*early);
    }
    base::CompletionSource<LoadUnitAdResponse> source;
    // The slot is filled before the network is called: an event raised inside NetworkLoad would
    // otherwise find no source, and the load would wait out its full 30 s.
    _loadCompletionSource = source;
    NetworkLoad();
    const auto result = co_await base::WithTimeout(AwaitUnlessCancelled(source, token), LoadTimeout);
    _loadCompletionSource.reset();
    if (!result) {
        base::log::Warning("[Ads] the network left a load unanswered for {} s", LoadTimeout.count());
    }
    // The outer optional is empty on a timeout, the inner one on cancellation; both come out as
    // Failed, but only the timeout is logged.
    co_return result&&* result ? **result : LoadUnitAdResponse(LoadState::Failed);
}

base::Task<ShowUnitAdResponse> UnitAdProcessor::Show(std::string unitId, base::CancellationToken token) {
    // Readiness is tested before the pending show, so a second call during a show answers
    // AlreadyShowing only if the network still reports an ad ready, and NotLoaded otherwise.
    if (!IsLoaded(unitId)) {
        co_return ShowUnitAdResponse(ShowState::NotLoaded);
    }
    if (_showCompletionSource) {
        co_return ShowUnitAdResponse(ShowState::AlreadyShowing);
    }
    base::CompletionSource<ShowUnitAdResponse> source;
    _showCompletionSource = source;
    NetworkShow(unitId);
    // There is no timeout here, as an ad may stay open for as long as the player likes; only an
    // event or the token ends the wait.
    const auto result = co_await AwaitUnlessCancelled(source, token);
    _showCompletionSource.reset();
    co_return result ? *result : ShowUnitAdResponse(ShowState::Failed);
}

void UnitAdProcessor::CompleteLoad(LoadState state) {
    if (_loadCompletionSource) {
        // A copy: the waiting load resumes inside SetResult and clears the slot.
        auto source = *_loadCompletionSource;
        source.SetResult(LoadUnitAdResponse(state));
    }
}

void UnitAdProcessor::CompleteShow(ShowState state) {
    if (_showCompletionSource) {
        auto source = *_showCompletionSource;
        source.SetResult(ShowUnitAdResponse(state));
    }
}

// With an ad ready and a load still pending, this answers AlreadyLoaded, while the rewarded format
// answers AlreadyLoading.
std::optional<LoadState> ISInterstitialAdProcessor::EarlyLoadAnswer(const std::string& unitId) {
    if (IsLoaded(unitId)) {
        return LoadState::AlreadyLoaded;
    }
    if (LoadPending()) {
        return LoadState::AlreadyLoading;
    }
    return std::nullopt;
}

std::optional<LoadState> ISRewardedAdProcessor::EarlyLoadAnswer(const std::string& unitId) {
    if (LoadPending()) {
        return LoadState::AlreadyLoading;
    }
    if (IsLoaded(unitId)) {
        return LoadState::AlreadyLoaded;
    }
    return std::nullopt;
}

base::Task<> ISInterstitialAdProcessor::Initialize(base::CancellationToken) {
    auto& events = _network.Interstitial;
    events.AdReady.Connect(*this, [this](const ads::AdInfo& info) {
        base::log::Info("InterstitialOnAdReadyEvent: {}", info.text);
        CompleteLoad(LoadState::Success);
    });
    events.AdLoadFailed.Connect(*this, [this](const ads::AdError& error) {
        base::log::Info("InterstitialOnAdLoadFailed: {}", error.text);
        // Another ad is requested before the waiter hears Failed. If that ad arrives with no load
        // pending, CompleteLoad does nothing, and IsLoaded still reports the ad from the network's
        // own state.
        _network.LoadInterstitial();
        CompleteLoad(LoadState::Failed);
    });
    events.AdOpened.Connect(
        *this, [](const ads::AdInfo& info) { base::log::Info("InterstitialOnAdOpenedEvent: {}", info.text); });
    events.AdClicked.Connect(
        *this, [](const ads::AdInfo& info) { base::log::Info("InterstitialOnAdClickedEvent: {}", info.text); });
    events.AdShowSucceeded.Connect(*this, [this](const ads::AdInfo& info) {
        base::log::Info("InterstitialOnAdShowSucceededEvent: {}", info.text);
        _network.LoadInterstitial();
        CompleteShow(ShowState::Success);
    });
    events.AdShowFailed.Connect(*this, [this](const ads::AdError& error, const ads::AdInfo& info) {
        base::log::Info("InterstitialOnAdShowFailedEvent: {}. Error: {}", info.text, error.text);
        _network.LoadInterstitial();
        CompleteShow(ShowState::Failed);
    });
    events.AdClosed.Connect(*this, [this](const ads::AdInfo& info) {
        base::log::Info("InterstitialOnAdClosedEvent: {}", info.text);
        _network.LoadInterstitial();
        // Counts only when no show result came before it: after AdShowSucceeded the slot is
        // already cleared, so this Failed reaches nobody.
        CompleteShow(ShowState::Failed);
    });
    co_return;
}

base::Task<> ISRewardedAdProcessor::Initialize(base::CancellationToken) {
    auto& events = _network.RewardedVideo;
    events.AdAvailable.Connect(*this, [this](const ads::AdInfo& info) {
        base::log::Info("OnRewardedVideoAdAvailable: {}", info.text);
        CompleteLoad(LoadState::Success);
    });
    events.AdUnavailable.Connect(*this, [this] {
        base::log::Info("OnRewardedVideoAdUnavailable");
        CompleteLoad(LoadState::Failed);
    });
    // Unlike the interstitial handler, this one requests no new ad; the next Load does.
    events.AdLoadFailed.Connect(*this, [this](const ads::AdError& error) { OnLoadFailed(error); });
    events.AdOpened.Connect(*this,
                            [](const ads::AdInfo& info) { base::log::Info("OnRewardedVideoAdOpened: {}", info.text); });
    events.AdClosed.Connect(*this, [this](const ads::AdInfo& info) {
        base::log::Info("OnRewardedVideoAdClosed: {}", info.text);
        _network.LoadRewardedVideo();
        // A close that comes before any reward means the ad was not watched to its reward, so the
        // show fails. Once AdRewarded has answered, the slot is empty and this does nothing.
        CompleteShow(ShowState::Failed);
    });
    events.AdShowFailed.Connect(*this, [this](const ads::AdError& error, const ads::AdInfo& info) {
        base::log::Info("OnRewardedVideoAdShowFailed: {}. Error: {}", info.text, error.text);
        _network.LoadRewardedVideo();
        CompleteShow(ShowState::Failed);
    });
    events.AdRewarded.Connect(*this, [this](const std::string& placement, const ads::AdInfo& info) {
        base::log::Info("OnRewardedVideoAdRewarded: {}. Placement: {}", info.text, placement);
        _network.LoadRewardedVideo();
        // Only the reward event makes a rewarded show succeed; opening or clicking the ad is
        // merely logged.
        CompleteShow(ShowState::Success);
    });
    events.AdClicked.Connect(*this, [](const std::string& placement, const ads::AdInfo& info) {
        base::log::Info("OnRewardedVideoAdClicked: {}. Placement: {}", info.text, placement);
    });
    co_return;
}

void ISRewardedAdProcessor::OnLoadFailed(const ads::AdError&) {
    CompleteLoad(LoadState::Failed); // the network already says why; nothing more is logged
}

} // namespace monetization
