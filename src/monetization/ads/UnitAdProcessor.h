#pragma once

#include "base/CompletionSource.h"
#include "base/LifetimeBound.h"
#include "base/Listener.h"
#include "monetization/ads/IUnitAdProcessor.h"
#include "platform/ads/IAdNetwork.h"

#include <chrono>
#include <optional>

namespace monetization {

/// What the interstitial and rewarded processors share: the two pending slots and how their waits end.
class UnitAdProcessor : public IUnitAdProcessor, public base::Listener, public base::LifetimeBound {
public:
    /// How long a load waits for the network's answer before it answers Failed and frees its slot, so that a network
    /// that never answers cannot keep every later load of the format at AlreadyLoading for the rest of the run.
    static constexpr std::chrono::seconds LoadTimeout{30};

    base::Task<LoadUnitAdResponse> Load(std::string unitId, base::CancellationToken token) override;
    base::Task<ShowUnitAdResponse> Show(std::string unitId, base::CancellationToken token) override;
    void Hide(const std::string&) override {}

    bool LoadPending() const { return _loadCompletionSource.has_value(); }
    bool ShowPending() const { return _showCompletionSource.has_value(); }

protected:
    explicit UnitAdProcessor(ads::IAdNetwork& network) : _network(network) {}

    /// The early answer of a load, in the format's own order of its two tests.
    virtual std::optional<LoadUnitAdResponse::State> EarlyLoadAnswer(const std::string& unitId) = 0;
    virtual void NetworkLoad() = 0;
    virtual void NetworkShow(const std::string& placement) = 0;

    /// Each sets the result of the pending operation, when there is one; a completed source keeps its first.
    void CompleteLoad(LoadUnitAdResponse::State state);
    void CompleteShow(ShowUnitAdResponse::State state);

    ads::IAdNetwork& _network;

private:
    std::optional<base::CompletionSource<LoadUnitAdResponse>> _loadCompletionSource;
    std::optional<base::CompletionSource<ShowUnitAdResponse>> _showCompletionSource;
};

/// Interstitials through the network.
class ISInterstitialAdProcessor final : public UnitAdProcessor {
public:
    explicit ISInterstitialAdProcessor(ads::IAdNetwork& network) : UnitAdProcessor(network) {}

    base::Task<> Initialize(base::CancellationToken token) override;
    bool IsLoaded(const std::string&) override { return _network.IsInterstitialReady(); }

protected:
    std::optional<LoadUnitAdResponse::State> EarlyLoadAnswer(const std::string& unitId) override;
    void NetworkLoad() override { _network.LoadInterstitial(); }
    void NetworkShow(const std::string& placement) override { _network.ShowInterstitial(placement); }
};

/// Rewarded videos through the network.
class ISRewardedAdProcessor final : public UnitAdProcessor {
public:
    explicit ISRewardedAdProcessor(ads::IAdNetwork& network) : UnitAdProcessor(network) {}

    base::Task<> Initialize(base::CancellationToken token) override;
    bool IsLoaded(const std::string&) override { return _network.IsRewardedVideoAvailable(); }

protected:
    std::optional<LoadUnitAdResponse::State> EarlyLoadAnswer(const std::string& unitId) override;
    void NetworkLoad() override { _network.LoadRewardedVideo(); }
    void NetworkShow(const std::string& placement) override { _network.ShowRewardedVideo(placement); }

private:
    void OnLoadFailed(const ads::AdError& error);
};

} // namespace monetization
