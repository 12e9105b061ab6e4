/*
 * Turns a watched rewarded ad into the end-of-episode reward. ShowRewarded awaits the ad, then
 * asks the server for the reward of the active story and episode; WatchAdReadiness follows the
 * same placement, so the readiness shown matches the ad that a tap would play.
 */
#include "monetization/ads/StoryAdsManager.h"

#include "core/session/IGameSessionService.h"
#include "monetization/ads/AdReadiness.h"
#include "monetization/ads/AdsService.h"
#include "rules/server/IServer.h"

namespace monetization {

StoryAdsManager::StoryAdsManager(std::shared_ptr<IAdsService> adsService,
                                 std::shared_ptr<core::IGameSessionService> gameSession,
                                 std::shared_ptr<rules::IServer> server)
    : _adsService(std::move(adsService)), _gameSessionService(std::move(gameSession)), _server(std::move(server)) {}

base::Task<bool> StoryAdsManager::ShowRewarded() {
    const auto shown = co_await _adsService->ShowRewarded(AdsService::RewardedPlacement(), {});
    if (!shown.Watched()) {
        if (shown.Result == ShowUnitAdResponse::State::NotLoaded) {
            // None was there when the player asked: the next tap may find one.
            base::Forget(_adsService->LoadUnitAd(UnitAdType::RewardAd, AdsService::RewardedPlacement(), {}));
        }
        // A new load is requested for NotLoaded alone; the other unwatched outcomes just answer
        // false.
        co_return false;
    }
    // The ids are read after the ad ends, and the answer does not wait for the server.
    base::Forget(_server->TakeEndEpisodeReward(_gameSessionService->ActiveStoryId(),
                                               _gameSessionService->ActiveEpisodeId(), true));
    co_return true;
}

void StoryAdsManager::WatchAdReadiness(AdReadiness& readiness, std::function<void(bool ready)> shown) {
    readiness.Watch(_adsService, AdsService::RewardedPlacement(), std::move(shown));
}

} // namespace monetization
