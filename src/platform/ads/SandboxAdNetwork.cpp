/*
 * Plays the part of an ad network with coroutines that wait a few frames and then emit the
 * network's events. Start-up raises the initialized flag, announces it and starts the first loads;
 * a finished load raises a ready flag, and a show uses that flag up before handing over to the
 * presenter. Each format has its own loading and ready flags, while both share one counter of
 * shown ads.
 */
#include "platform/ads/SandboxAdNetwork.h"

#include "base/Awaitables.h"

#include <fmt/format.h>
#include <utility>

namespace ads {
namespace {

AdInfo Info(const char* format, int number, const std::string& placement = {}) {
    // Info("interstitial", 2, "shop") gives "sandbox interstitial #2 at shop"; without a placement
    // the " at " part is left out.
    return AdInfo{fmt::format("sandbox {} #{}{}", format, number, placement.empty() ? "" : " at " + placement)};
}

} // namespace

const std::string& SandboxAdNetwork::MetaData(const std::string& key) const {
    // Static, because the method returns a reference, which must stay valid after the call for an
    // unknown key too.
    static const std::string none;
    for (const auto& [k, v] : _metaData) {
        if (k == key) {
            return v;
        }
    }
    return none;
}

void SandboxAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
    _metaData.emplace_back(key, value);
}

void SandboxAdNetwork::Init(const std::string& appKey, const std::vector<IronSourceAdUnits>& /*units*/) {
    _appKey = appKey;
    base::Forget(Start());
}

base::Task<> SandboxAdNetwork::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        co_await base::NextFrame();
    }
}

base::Task<> SandboxAdNetwork::Start() {
    if (!_behaviour.initializes) {
        co_return;
    }
    co_await Frames(_behaviour.answerFrames);
    // A second Init during the wait runs a second Start; whichever gets here later stops, so
    // completion is announced once.
    if (_initialized) {
        co_return;
    }
    // Set before the event, so that a handler which asks for a load gets it started straight away.
    _initialized = true;
    Sdk.SdkInitializationCompleted.Emit();
    LoadRewardedVideo();
    // However many interstitial loads were asked for before start-up, they were kept as one flag
    // and become one load.
    if (std::exchange(_interstitialAsked, false)) {
        LoadInterstitial();
    }
}

void SandboxAdNetwork::LoadInterstitial() {
    if (!_initialized) {
        _interstitialAsked = true;
    } else if (!_interstitialLoading) {
        base::Forget(LoadInterstitialLater());
    }
}

base::Task<> SandboxAdNetwork::LoadInterstitialLater() {
    _interstitialLoading = true;
    co_await Frames(_behaviour.answerFrames);
    // Cleared before either event goes out, so that a handler may ask for the next load from
    // inside it.
    _interstitialLoading = false;
    if (_behaviour.loadsFail) {
        Interstitial.AdLoadFailed.Emit(AdError{509, "sandbox: no fill"});
        co_return;
    }
    _interstitialReady = true;
    // The number the ad will carry if it is shown next: with two ads shown so far, it is announced
    // as #3.
    Interstitial.AdReady.Emit(Info("interstitial", _shown + 1));
}

void SandboxAdNetwork::LoadRewardedVideo() {
    // Before the start-up has finished there is nothing to do: the network fetches a rewarded video once started.
    if (_initialized && !_rewardedLoading && !_rewardedReady) {
        base::Forget(LoadRewardedLater());
    }
}

base::Task<> SandboxAdNetwork::LoadRewardedLater() {
    _rewardedLoading = true;
    co_await Frames(_behaviour.answerFrames);
    _rewardedLoading = false;
    if (_behaviour.loadsFail) {
        RewardedVideo.AdLoadFailed.Emit(AdError{509, "sandbox: no fill"});
        RewardedVideo.AdUnavailable.Emit();
        co_return;
    }
    _rewardedReady = true;
    RewardedVideo.AdAvailable.Emit(Info("rewarded video", _shown + 1));
}

void SandboxAdNetwork::ShowInterstitial(const std::string& placement) {
    if (!_interstitialReady) {
        Interstitial.AdShowFailed.Emit(AdError{520, "sandbox: no ad loaded"}, Info("interstitial", _shown));
        return;
    }
    // Taken down before the coroutine starts, so a second show without a new load in between
    // reports error 520.
    _interstitialReady = false;
    base::Forget(ShowInterstitialLater(placement));
}

// The placement is taken by value because the coroutine runs on after the caller's string may be
// gone.
base::Task<> SandboxAdNetwork::ShowInterstitialLater(std::string placement) {
    const AdInfo info = Info("interstitial", ++_shown, placement);
    co_await base::NextFrame();
    Interstitial.AdOpened.Emit(info);
    Interstitial.AdShowSucceeded.Emit(info);
    co_await _presenter.Present(IronSourceAdUnits::Interstitial, placement);
    Interstitial.AdClosed.Emit(info);
}

void SandboxAdNetwork::ShowRewardedVideo(const std::string& placement) {
    if (!_rewardedReady) {
        RewardedVideo.AdShowFailed.Emit(AdError{520, "sandbox: no ad loaded"}, Info("rewarded video", _shown));
        return;
    }
    _rewardedReady = false;
    base::Forget(ShowRewardedLater(placement));
}

base::Task<> SandboxAdNetwork::ShowRewardedLater(std::string placement) {
    const AdInfo info = Info("rewarded video", ++_shown, placement);
    co_await base::NextFrame();
    RewardedVideo.AdOpened.Emit(info);
    const bool watched = co_await _presenter.Present(IronSourceAdUnits::RewardedVideo, placement);
    if (watched) {
        RewardedVideo.AdRewarded.Emit(placement, info);
    }
    // Closing is reported whether or not the video was watched, and after the reward when there is
    // one.
    RewardedVideo.AdClosed.Emit(info);
}

} // namespace ads
