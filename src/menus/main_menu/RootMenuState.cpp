/*
 * Opens the main menu for one story and turns what the player does there into state transitions,
 * windows and analytics events. An entry picks the story, makes it the session's active one,
 * builds the screen from its template and hands the view callbacks that lead back into this class.
 * From then on the chosen story lives in two places, the session service and _activeStoryConfig,
 * and the handlers rely on both naming the same story. Play and episode clicks end in Fire(),
 * which starts a transition without waiting for it.
 */
#include "menus/main_menu/RootMenuState.h"

#include "base/Log.h"
#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetProvider.h"
#include "core/assets/IAssetUnloader.h"
#include "core/notifications/IPushNotificationsService.h"
#include "core/session/IGameSessionService.h"
#include "core/states/RootMenuStateRequest.h"
#include "core/states/RootStoryStateRequest.h"
#include "core/states/SettingsStateRequest.h"
#include "core/windows/IUIService.h"
#include "menus/ActiveStories.h"
#include "menus/SceneObjects.h"
#include "menus/main_menu/MainMenuView.h"
#include "monetization/shop/IShopController.h"
#include "platform/assets/Template.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "rules/server/IServer.h"

#include <stdexcept>

namespace menus {

// The ads, shop and daily rewards services may be null. They are handed on to the view as they
// are, and the one call made on them here, for the shop's bus, sits behind the check in ShopBus().
RootMenuState::RootMenuState(
    std::shared_ptr<base::Container> container, std::shared_ptr<core::IAssetProvider> assetProvider,
    std::shared_ptr<core::IGameSessionService> gameSessionService, std::shared_ptr<rules::IServer> server,
    std::shared_ptr<monetization::IAdsService> adsService, std::shared_ptr<core::IAnalyticsService> analyticsService,
    std::shared_ptr<core::IUIService> uiService, std::shared_ptr<core::GameStateMachine> stateMachine,
    std::shared_ptr<monetization::IShopController> shopController,
    std::shared_ptr<monetization::IDailyRewardsController> dailyRewardsController,
    std::shared_ptr<core::IPushNotificationsService> pushNotificationsService, std::shared_ptr<scene::Scene> scene,
    std::shared_ptr<scene::Canvas> canvas)
    : _container(std::move(container)), _assetProvider(std::move(assetProvider)),
      _gameSessionService(std::move(gameSessionService)), _server(std::move(server)),
      _adsService(std::move(adsService)), _analyticsService(std::move(analyticsService)),
      _uiService(std::move(uiService)), _stateMachine(std::move(stateMachine)),
      _shopController(std::move(shopController)), _dailyRewardsController(std::move(dailyRewardsController)),
      _pushNotificationsService(std::move(pushNotificationsService)), _scene(std::move(scene)),
      _canvas(std::move(canvas)) {}

RootMenuState::~RootMenuState() = default;

base::Task<> RootMenuState::OnEntry(core::StateRequestPtr request) {
    // Sent before anything that can throw, so an opening that fails leaves a started event with no
    // finished one after it.
    SendLoadingFunnelEvent("MenuOpeningStarted");
    const StoryConfig* story = nullptr;
    if (request) {
        // A cast to a reference throws std::bad_cast when the request is of another type, so a
        // wrong request ends the entry instead of falling back to a default story.
        const auto& menuRequest = dynamic_cast<const core::RootMenuStateRequest&>(*request);
        story = &menuRequest.activeStory;
    } else {
        story = FallbackStory();
    }
    // Reached with null only on the path without a request: no story was shown before, and the
    // config is absent or lists no active story.
    if (story == nullptr) {
        throw std::runtime_error("[RootMenuState:OnEntry] no story to show");
    }
    // The session must name the story before the view is built, because the view receives the
    // session service in its Init().
    _gameSessionService->SetActiveStory(story->storyId);
    co_await CreateMenuView(*story);
    // Marks that the screen exists, not that it is fully set up: CreateMenuView() does not wait
    // for the view's Init().
    SendLoadingFunnelEvent("MenuOpeningFinished");
    _pushNotificationsService->RequestPermission();
}

base::Task<> RootMenuState::CreateMenuView(const StoryConfig& story) {
    // Only the address is kept, so the config has to outlive its use here. It is stored before the
    // first wait: if the template then fails to load, a later entry without a request still
    // returns to this story.
    _activeStoryConfig = &story;
    auto menuTemplate = co_await _assetProvider->GetAssetAsync<assets::Template>(TemplateAddress);
    if (!menuTemplate) {
        throw std::runtime_error("[RootMenuState:CreateMenuView] the main menu template did not load");
    }
    _resource->AddResource(menuTemplate);
    QQuickItem* screen =
        _scene->Instantiate(menuTemplate->Component(), _canvas->LayerItem(scene::Layer::Screens), *_container);
    // Attached before the view is looked up, so a screen that fails the check below is already
    // registered with _resource, which Exit() disposes of.
    _resource->AttachInstance(screen);
    _view = FindComponent<MainMenuView>(screen);
    if (!_view) {
        throw std::runtime_error("[RootMenuState:CreateMenuView] the main menu template has no MainMenuView");
    }
    // Not awaited, so the entry completes while the view may still be loading its content. The
    // callbacks lead the screen's actions to the handlers of this class.
    base::Forget(_view->Init(
        story, _server, _assetProvider, *_resource, _shopController, _adsService, ShopBus(), _gameSessionService,
        _dailyRewardsController, [this] { OnPlayButtonClicked(); }, [this] { OnShopButtonClicked(); },
        [this](const std::string& id) { OnEpisodeClicked(id); },
        [this](const StoryConfig& shown) { OnStoryChanged(shown); }, [this] { OnSettingsClicked(); },
        base::CancellationToken::None()));
}

// Disposes of the template and the screen registered during the entry. _activeStoryConfig stays
// set on purpose of FallbackStory(), which returns to that story on the next entry without a
// request.
base::Task<> RootMenuState::Exit() {
    _resource->Dispose();
    co_return;
}

// Both records change together: OnEpisodeClicked() looks up progress by the session's story, while
// the transitions carry _activeStoryConfig. If one lagged behind, the warning would be decided for
// a different story than the one that starts.
void RootMenuState::OnStoryChanged(const StoryConfig& story) {
    _gameSessionService->SetActiveStory(story.storyId);
    _activeStoryConfig = &story;
}

void RootMenuState::OnPlayButtonClicked() {
    // An episode card whose warning was declined leaves its episode in the session; playing on from the stored
    // progress must preload and report the episode of that progress instead.
    _gameSessionService->SetActiveStory(_activeStoryConfig->storyId);
    // The null episode means no particular episode was chosen, so the story continues from its
    // stored progress; RunStoryFromEpisode() passes a config here instead.
    Fire(core::StateTrigger::ToRootStory, std::make_shared<core::RootStoryStateRequest>(*_activeStoryConfig, nullptr));
    _analyticsService->SendEvent(
        core::AnalyticsEventNames::PlayButtonClicked,
        core::AnalyticsParameters{{core::AnalyticsParameterNames::StoryId, _gameSessionService->ActiveStoryId()},
                                  {core::AnalyticsParameterNames::EpisodeId, _gameSessionService->ActiveEpisodeId()}});
}

void RootMenuState::OnShopButtonClicked() {
    // The window's task is not awaited, so the click is reported without waiting for the shop to
    // be closed.
    base::Forget(_uiService->ShowShopWindow("", core::TransitionSource::FromMenu));
    _analyticsService->SendEvent(core::AnalyticsEventNames::ShopButtonClicked, core::AnalyticsParameters{});
}

void RootMenuState::OnSettingsClicked() {
    Fire(core::StateTrigger::ToSettings, std::make_shared<core::SettingsStateRequest>(*_activeStoryConfig));
}

void RootMenuState::OnEpisodeClicked(const std::string& episodeId) {
    base::log::Info("[NovelEpisodeView::LoadEpisode] episodeId {}", episodeId);
    // Set before the player has confirmed anything, since RunStoryFromEpisode() later reports the
    // episode id from the session.
    _gameSessionService->SetActiveEpisodeId(episodeId);
    const auto* progress = _server->Profile()->storiesProgress.TryGet(_gameSessionService->ActiveStoryId());
    // Without a saved position there is nothing to lose, so the episode starts at once. A story
    // with no progress entry and one whose entry is empty are treated alike.
    if (progress == nullptr || progress->empty()) {
        RunStoryFromEpisode(episodeId);
        return;
    }
    // The answer comes after this method has returned, so the lambda holds its own copy of the id;
    // the parameter is a reference that may be gone by then.
    base::Forget(_uiService->ShowAlertWindow([this, episodeId] { RunStoryFromEpisode(episodeId); },
                                             ProgressLossWarningTerm, ProgressLossQuestionTerm));
}

void RootMenuState::RunStoryFromEpisode(const std::string& episodeId) {
    const auto* episode = _server->Config()->episodes.TryGet(episodeId);
    // An id that the config does not know is logged and dropped: no transition starts and no click
    // is reported.
    if (episode == nullptr) {
        base::log::Error("[RootMenuState:RunStoryFromEpisode] failed to run episode. Episode config with id {} "
                         "doesn't exist",
                         episodeId);
        return;
    }
    Fire(core::StateTrigger::ToRootStory, std::make_shared<core::RootStoryStateRequest>(*_activeStoryConfig, episode));
    _analyticsService->SendEvent(
        core::AnalyticsEventNames::EpisodeClicked,
        core::AnalyticsParameters{{core::AnalyticsParameterNames::EpisodeId, _gameSessionService->ActiveEpisodeId()}});
}

void RootMenuState::SendLoadingFunnelEvent(const char* label) {
    _analyticsService->SendEvent(core::AnalyticsEventNames::AppLoadingFunnel,
                                 core::AnalyticsParameters{{core::AnalyticsParameterNames::Label, std::string(label)}});
}

const RootMenuState::StoryConfig* RootMenuState::FallbackStory() const {
    // The last story shown wins over the config's order. With stories A and B active and B shown
    // last, the menu reopens on B; on a first entry it opens on A, the front of the list.
    if (_activeStoryConfig != nullptr) {
        return _activeStoryConfig;
    }
    const auto* config = _server->Config();
    if (config == nullptr) {
        return nullptr;
    }
    const auto stories = ActiveStories(*config);
    return stories.empty() ? nullptr : stories.front();
}

// Returns a reference in both cases, so the view can subscribe without asking whether a shop
// exists. The silent bus is a member and therefore lives as long as this state.
monetization::ShopDispatcher& RootMenuState::ShopBus() {
    return _shopController ? _shopController->Dispatcher() : _silentShopBus;
}

void RootMenuState::Fire(core::StateTrigger trigger, core::StateRequestPtr request) {
    // Not waited for: a failure of the transition is logged by the task library.
    base::Forget(_stateMachine->Fire(trigger, std::move(request)));
}

} // namespace menus
