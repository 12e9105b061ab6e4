#include "monetization/ads/StoryAdsManager.h"

#include "core/session/IGameSessionService.h"
#include "monetization/ads/AdsService.h"
#include "rules/server/IServer.h"

namespace monetization {

StoryAdsManager::StoryAdsManager(std::shared_ptr<IAdsService> adsService,
                                 std::shared_ptr<core::IGameSessionService> gameSession,
                                 std::shared_ptr<rules::IServer> server)
    : _adsService(std::move(adsService)), _gameSessionService(std::move(gameSession)), _server(std::move(server)) {}

void StoryAdsManager::ShowRewarded() {
    base::Forget(ShowRewardedAsync());
}

base::Task<> StoryAdsManager::ShowRewardedAsync() {
    const auto shown = co_await _adsService->ShowRewarded(AdsService::RewardedPlacement(), {});
    if (shown.Watched()) {
        base::Forget(_server->TakeEndEpisodeReward(_gameSessionService->ActiveStoryId(),
                                                   _gameSessionService->ActiveEpisodeId(), true));
    }
}

} // namespace monetization
