/*
 * Opens the story choice screen and starts the story that is picked. OnEntry loads the template,
 * creates the screen and gives its view a callback; the view later calls OnStoryChoose, which
 * looks the story up and fires the transition to the root story state. The template and the screen
 * are both handed to _resource.
 */
#include "menus/choose_story/ChooseStoryState.h"

#include "base/Log.h"
#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetProvider.h"
#include "core/assets/IAssetUnloader.h"
#include "core/session/IGameSessionService.h"
#include "core/states/RootStoryStateRequest.h"
#include "menus/SceneObjects.h"
#include "menus/choose_story/ChooseStoryView.h"
#include "platform/assets/Template.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "rules/server/IServer.h"

#include <stdexcept>

namespace menus {

ChooseStoryState::ChooseStoryState(std::shared_ptr<core::IAssetProvider> assetProvider,
                                   std::shared_ptr<core::GameStateMachine> stateMachine,
                                   std::shared_ptr<rules::IServer> server,
                                   std::shared_ptr<core::IAnalyticsService> analyticsService,
                                   std::shared_ptr<core::IGameSessionService> gameSessionService,
                                   std::shared_ptr<scene::Scene> scene, std::shared_ptr<scene::Canvas> canvas)
    : _assetProvider(std::move(assetProvider)), _stateMachine(std::move(stateMachine)), _server(std::move(server)),
      _analyticsService(std::move(analyticsService)), _gameSessionService(std::move(gameSessionService)),
      _scene(std::move(scene)), _canvas(std::move(canvas)) {}

ChooseStoryState::~ChooseStoryState() = default;

base::Task<> ChooseStoryState::OnEntry(core::StateRequestPtr) {
    // Paired with the Finished event at the end: an entry that throws in between sends only this
    // one.
    SendLoadingFunnelEvent("StoryChooseOpeningStarted");
    auto chooseTemplate = co_await _assetProvider->GetAssetAsync<assets::Template>(TemplateAddress);
    if (!chooseTemplate) {
        throw std::runtime_error("[ChooseStoryState:OnEntry] the story choice template did not load");
    }
    // Recorded before the screen is created, so the template is already held if Instantiate
    // throws.
    _resource->AddResource(chooseTemplate);
    QQuickItem* screen = _scene->Instantiate(chooseTemplate->Component(), _canvas->LayerItem(scene::Layer::Screens));
    _view = FindComponent<ChooseStoryView>(screen);
    if (!_view) {
        // The screen exists even though its view is missing, so it is attached before the throw;
        // otherwise nothing here would keep track of it.
        _resource->AttachInstance(screen);
        throw std::runtime_error("[ChooseStoryState:OnEntry] the story choice template has no ChooseStoryView");
    }
    // The callback captures this state, so the state must live as long as the view can still call
    // it.
    _view->Init([this](const std::string& storyId) { OnStoryChoose(storyId); });
    _resource->AttachInstance(screen);
    SendLoadingFunnelEvent("StoryChooseOpeningFinished");
}

void ChooseStoryState::OnStoryChoose(const std::string& storyId) {
    _gameSessionService->SetActiveStory(storyId);
    // An id that the config does not know gives null; it is then logged, and neither the
    // transition nor the event follows.
    const auto* story = _server->Config()->stories.TryGet(storyId);
    if (story == nullptr) {
        base::log::Error("[ChooseStoryState:OnStoryChoose] failed to find story {}", storyId);
        return;
    }
    // This method is a plain callback and cannot await, so the transition is started and left to
    // run. The event below is sent without waiting for it to finish.
    base::Forget(_stateMachine->Fire(core::StateTrigger::ToRootStory,
                                     std::make_shared<core::RootStoryStateRequest>(*story, nullptr)));
    _analyticsService->SendEvent(core::AnalyticsEventNames::StartStoryChosen,
                                 core::AnalyticsParameters{{core::AnalyticsParameterNames::StoryId, storyId}});
}

void ChooseStoryState::SendLoadingFunnelEvent(const char* label) {
    _analyticsService->SendEvent(core::AnalyticsEventNames::AppLoadingFunnel,
                                 core::AnalyticsParameters{{core::AnalyticsParameterNames::Label, std::string(label)}});
}

} // namespace menus
