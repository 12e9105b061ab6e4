#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "monetization/ads/IStoryAdsManager.h"

#include <memory>

namespace core {
class IGameSessionService;
}
namespace rules {
class IServer;
}

namespace monetization {

class IAdsService;

/// Shows the rewarded ad of the end-of-episode window and, once it was watched, grants the doubled reward of the
/// episode the session holds.
class StoryAdsManager final : public IStoryAdsManager, public base::LifetimeBound {
public:
    using Inject = base::Deps<IAdsService, core::IGameSessionService, rules::IServer>;

    StoryAdsManager(std::shared_ptr<IAdsService> adsService, std::shared_ptr<core::IGameSessionService> gameSession,
                    std::shared_ptr<rules::IServer> server);

    base::Task<bool> ShowRewarded() override;
    void WatchAdReadiness(AdReadiness& readiness, std::function<void(bool ready)> shown) override;

private:
    std::shared_ptr<IAdsService> _adsService;
    std::shared_ptr<core::IGameSessionService> _gameSessionService;
    std::shared_ptr<rules::IServer> _server;
};

} // namespace monetization
