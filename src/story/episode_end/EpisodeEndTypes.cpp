/*
 * Registers the end-of-episode component classes with the QML type system, each under a string
 * equal to its class name. Templates refer to a component by that string, so renaming one means
 * changing the templates that use it as well. Register has to run before such a template is
 * loaded, because QML resolves type names at load time.
 */
#include "story/episode_end/EpisodeEndTypes.h"

#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetProvider.h"
#include "core/assets/IAssetUnloader.h"
#include "core/session/IGameSessionService.h"
#include "core/session/StorePage.h"
#include "core/windows/IUIService.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/ads/IStoryAdsManager.h"
#include "monetization/shop/IShopController.h"
#include "monetization/tickets/IDailyRewardsController.h"
#include "platform/scene/QmlTypes.h"
#include "rules/server/IServer.h"
#include "story/IScriptEngineHost.h"
#include "story/episode_end/DecisionView.h"
#include "story/episode_end/EndEpisodeRewardPanelView.h"
#include "story/episode_end/EpisodeEndWindowView.h"
#include "story/episode_end/EpisodeKeyDecisionsView.h"
#include "story/episode_end/RateUsView.h"
#include "story/episode_end/StarRatingView.h"

namespace story {

// The calls don't depend on one another, so their order is free. A new component of this window
// needs its own line here before a template can name it.
void EpisodeEndTypes::Register() {
    scene::QmlTypes::RegisterComponent<EpisodeEndWindowView>("EpisodeEndWindowView");
    scene::QmlTypes::RegisterComponent<EndEpisodeRewardPanelView>("EndEpisodeRewardPanelView");
    scene::QmlTypes::RegisterComponent<EpisodeKeyDecisionsView>("EpisodeKeyDecisionsView");
    scene::QmlTypes::RegisterComponent<DecisionView>("DecisionView");
    scene::QmlTypes::RegisterComponent<RateUsView>("RateUsView");
    scene::QmlTypes::RegisterComponent<StarRatingView>("StarRatingView");
}

} // namespace story
