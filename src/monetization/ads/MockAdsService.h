/*
 * Stands in for the real ads service with fixed answers: initialization reports true, loads and
 * shows report Success, and an ad is ready for whatever unit is asked about. It keeps no state, so
 * calls may come in any order and none depends on an earlier one.
 */
#pragma once

#include "monetization/ads/IAdsService.h"

namespace monetization {

/// An ads service that shows nothing and answers every show and load with Success at once.
class MockAdsService final : public IAdsService {
public:
    base::Task<InitializeAdProviderResponse> Initialize(base::CancellationToken) override {
        co_return InitializeAdProviderResponse{true};
    }
    void ShowBanner(const std::string&) override {}
    base::Task<ShowUnitAdResponse> ShowInterstitial(std::string, base::CancellationToken) override {
        co_return ShowUnitAdResponse(ShowUnitAdResponse::State::Success);
    }
    // Drops the placement and hands the token to the overload without one, so both forms give the
    // same answer from one place.
    base::Task<ShowUnitAdResponse> ShowRewarded(std::string, base::CancellationToken token) override {
        return ShowRewarded(std::move(token));
    }
    base::Task<ShowUnitAdResponse> ShowRewarded(base::CancellationToken) override {
        co_return ShowUnitAdResponse(ShowUnitAdResponse::State::Success);
    }
    base::Task<LoadUnitAdResponse> LoadUnitAd(UnitAdType, std::string, base::CancellationToken) override {
        co_return LoadUnitAdResponse(LoadUnitAdResponse::State::Success);
    }
    void HideUnitAd(UnitAdType, const std::string&) override {}
    // Agrees with the shows, which succeed without a load before them.
    bool IsReady(UnitAdType, const std::string&) override { return true; }
};

} // namespace monetization
