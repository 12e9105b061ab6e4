#pragma once

#include "base/Container.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetProvider.h"
#include "core/notifications/IPushNotificationsService.h"
#include "core/session/IGameSessionService.h"
#include "core/states/BaseState.h"
#include "core/states/GameStateMachine.h"
#include "core/windows/IUIService.h"
#include "menus/main_menu/MainMenuView.h"
#include "model/proto/story/story.pm.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/shop/IShopController.h"
#include "monetization/tickets/IDailyRewardsController.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "rules/server/IServer.h"

#include <QPointer>
#include <memory>
#include <string>

namespace menus {

/// The main menu state: it builds the main-menu screen on every entry and answers the screen's actions: play a
/// story or an episode (warning first when that discards a saved position), open the shop or the settings, and
/// follow the story the carousel shows.
class RootMenuState final : public core::BaseState {
public:
    using StoryConfig = protomodel::story::StoryConfig;
    /// The ads, the shop and the ticket timer may be missing: their widgets then stay hidden.
    using Inject = base::Deps<base::Container, core::IAssetProvider, core::IGameSessionService, rules::IServer,
                              base::Optional<monetization::IAdsService>, core::IAnalyticsService, core::IUIService,
                              core::GameStateMachine, base::Optional<monetization::IShopController>,
                              base::Optional<monetization::IDailyRewardsController>, core::IPushNotificationsService,
                              scene::Scene, scene::Canvas>;

    static constexpr const char* TemplateAddress = "MainMenu";
    static constexpr const char* ProgressLossWarningTerm = "UI/Progress_Loss_Warning_Text";
    static constexpr const char* ProgressLossQuestionTerm = "UI/Progress_Loss_Question_Text";

    RootMenuState(std::shared_ptr<base::Container> container, std::shared_ptr<core::IAssetProvider> assetProvider,
                  std::shared_ptr<core::IGameSessionService> gameSessionService, std::shared_ptr<rules::IServer> server,
                  std::shared_ptr<monetization::IAdsService> adsService,
                  std::shared_ptr<core::IAnalyticsService> analyticsService,
                  std::shared_ptr<core::IUIService> uiService, std::shared_ptr<core::GameStateMachine> stateMachine,
                  std::shared_ptr<monetization::IShopController> shopController,
                  std::shared_ptr<monetization::IDailyRewardsController> dailyRewardsController,
                  std::shared_ptr<core::IPushNotificationsService> pushNotificationsService,
                  std::shared_ptr<scene::Scene> scene, std::shared_ptr<scene::Canvas> canvas);
    ~RootMenuState() override;

    base::Task<> Exit() override;

    /// Builds the screen for the story; completes once the screen exists and its set-up has started.
    base::Task<> CreateMenuView(const StoryConfig& story);

    void OnPlayButtonClicked();
    void OnShopButtonClicked();
    void OnEpisodeClicked(const std::string& episodeId);
    void OnStoryChanged(const StoryConfig& story);
    void OnSettingsClicked();
    void RunStoryFromEpisode(const std::string& episodeId);
    void SendLoadingFunnelEvent(const char* label);

    /// The story the menu shows; none before the first entry.
    const StoryConfig* ActiveStory() const { return _activeStoryConfig; }
    MainMenuView* View() const { return _view; }

protected:
    base::Task<> OnEntry(core::StateRequestPtr request) override;

private:
    /// The story to show when an entry carries none: the last one shown, else the start-up default.
    const StoryConfig* FallbackStory() const;
    void Fire(core::StateTrigger trigger, core::StateRequestPtr request);

    std::shared_ptr<base::Container> _container;
    std::shared_ptr<core::IAssetProvider> _assetProvider;
    std::shared_ptr<core::IGameSessionService> _gameSessionService;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<monetization::IAdsService> _adsService;
    std::shared_ptr<core::IAnalyticsService> _analyticsService;
    std::shared_ptr<core::IUIService> _uiService;
    std::shared_ptr<core::GameStateMachine> _stateMachine;
    std::shared_ptr<monetization::IShopController> _shopController;
    std::shared_ptr<monetization::IDailyRewardsController> _dailyRewardsController;
    std::shared_ptr<core::IPushNotificationsService> _pushNotificationsService;
    std::shared_ptr<scene::Scene> _scene;
    std::shared_ptr<scene::Canvas> _canvas;

    /// The shop's bus, or one that stays silent while there is no shop.
    monetization::ShopDispatcher& ShopBus();

    monetization::ShopDispatcher _silentShopBus{"ShopDispatcher", monetization::ShopEventTypes{}};
    const StoryConfig* _activeStoryConfig = nullptr;
    QPointer<MainMenuView> _view;
};

} // namespace menus
