/*
 * Declares the state that shows the story choice and moves on to the chosen story. The container
 * builds it from the types in Inject. The view is looked up on entry, while the services are there
 * from construction.
 */
#pragma once

#include "base/Container.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetProvider.h"
#include "core/session/IGameSessionService.h"
#include "core/states/BaseState.h"
#include "core/states/GameStateMachine.h"
#include "menus/choose_story/ChooseStoryView.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "rules/server/IServer.h"

#include <QPointer>
#include <memory>
#include <string>

namespace menus {

/// The first session's story choice: the chosen story starts at once.
class ChooseStoryState final : public core::BaseState {
public:
    using Inject = base::Deps<core::IAssetProvider, core::GameStateMachine, rules::IServer, core::IAnalyticsService,
                              core::IGameSessionService, scene::Scene, scene::Canvas>;

    // The asset address of the template. It is spelled like the view class, but the two are used
    // separately: one loads the screen, the other is searched for in it.
    static constexpr const char* TemplateAddress = "ChooseStoryView";

    // The parameters follow the order of the types in Inject, so a change to one list needs the
    // same change in the other.
    ChooseStoryState(std::shared_ptr<core::IAssetProvider> assetProvider,
                     std::shared_ptr<core::GameStateMachine> stateMachine, std::shared_ptr<rules::IServer> server,
                     std::shared_ptr<core::IAnalyticsService> analyticsService,
                     std::shared_ptr<core::IGameSessionService> gameSessionService, std::shared_ptr<scene::Scene> scene,
                     std::shared_ptr<scene::Canvas> canvas);
    ~ChooseStoryState() override;

    // Called by the view with the id of the picked story.
    void OnStoryChoose(const std::string& storyId);
    void SendLoadingFunnelEvent(const char* label);
    // Null until OnEntry has found the view, and again once the view is destroyed.
    ChooseStoryView* View() const { return _view; }

protected:
    /// The request carries nothing and is not read.
    base::Task<> OnEntry(core::StateRequestPtr request) override;

private:
    std::shared_ptr<core::IAssetProvider> _assetProvider;
    std::shared_ptr<core::GameStateMachine> _stateMachine;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IAnalyticsService> _analyticsService;
    std::shared_ptr<core::IGameSessionService> _gameSessionService;
    std::shared_ptr<scene::Scene> _scene;
    std::shared_ptr<scene::Canvas> _canvas;
    // Does not own the view, which belongs to the screen made from the template.
    QPointer<ChooseStoryView> _view;
};

} // namespace menus
