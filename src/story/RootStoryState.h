#pragma once

#include "base/Container.h"
#include "base/Listener.h"
#include "core/states/BaseState.h"
#include "model/proto/config/config.pm.h"
#include "model/proto/story/story.pm.h"
#include "story/StoryView.h"

#include <QPointer>
#include <memory>
#include <string>

namespace core {
class AssetLoaderProgress;
class IAnalyticsService;
class IAssetProvider;
class IGameSessionService;
class ILocalizationService;
class IStoryProgressAnalyticsTracker;
class IUIService;
struct RootStoryStateRequest;
} // namespace core
namespace rules {
class IServer;
}
namespace scene {
class Canvas;
class Scene;
} // namespace scene
namespace script {
class Engine;
class Player;
class StateManager;
class SlotManager;
class Variables;
} // namespace script

namespace story {

class IEpisodeContentPreloader;
class IScriptEngineHost;

/// The state in which a story plays: its entry turns a request into a running episode on the script engine with
/// the in-story canvas on screen; while it runs, each wait for the player saves the engine into the slot of the
/// playing script and each script start stores the story's progress; its exit tears both down.
///
/// An entry that fails tells the player, sends the game back to the main menu and fails with its error; the exit
/// that follows copes with whatever the entry had made.
class RootStoryState final : public core::BaseState, public base::Listener {
public:
    using Inject =
        base::Deps<base::Container, core::GameStateMachine, core::IGameSessionService, core::ILocalizationService,
                   IEpisodeContentPreloader, core::IStoryProgressAnalyticsTracker, core::AssetLoaderProgress,
                   core::IAnalyticsService, rules::IServer, core::IAssetProvider, IScriptEngineHost, core::IUIService,
                   scene::Scene, scene::Canvas>;

    /// The localisation term of the toast shown when a story cannot be opened.
    static constexpr const char* EntryFailedTerm = "Notifications/Story_Open_Failed";

    RootStoryState(std::shared_ptr<base::Container> container, std::shared_ptr<core::GameStateMachine> stateMachine,
                   std::shared_ptr<core::IGameSessionService> gameSessionService,
                   std::shared_ptr<core::ILocalizationService> localizationService,
                   std::shared_ptr<IEpisodeContentPreloader> episodeContentPreloader,
                   std::shared_ptr<core::IStoryProgressAnalyticsTracker> storyProgressAnalyticsTracker,
                   std::shared_ptr<core::AssetLoaderProgress> loaderProgress,
                   std::shared_ptr<core::IAnalyticsService> analyticsService, std::shared_ptr<rules::IServer> server,
                   std::shared_ptr<core::IAssetProvider> assetProvider, std::shared_ptr<IScriptEngineHost> engineHost,
                   std::shared_ptr<core::IUIService> uiService, std::shared_ptr<scene::Scene> scene,
                   std::shared_ptr<scene::Canvas> canvas);
    ~RootStoryState() override;

    base::Task<> Exit() override;

    /// The back button: to the main menu with the story of the last entry, not waited for.
    void ReturnBack();

    /// The canvas of the running story; none outside a completed entry.
    StoryView* View() const { return _storyView; }

protected:
    base::Task<> OnEntry(core::StateRequestPtr request) override;

private:
    base::Task<> Enter(std::shared_ptr<const core::RootStoryStateRequest> request);
    void ReportFailedEntry(const std::exception_ptr& failure);

    base::Task<> DeleteFollowingEpisodesProgress(const protomodel::story::StoryConfig& storyConfig,
                                                 std::string episodeId);
    std::string GetActualScriptNameToPlay(const core::RootStoryStateRequest& request) const;
    void DeleteScriptSaveOfStartingEpisode(const std::string& episodeId, const protomodel::config::MetaConfig& config,
                                           script::SlotManager& slots) const;
    void SetScriptPlayerName(script::Variables& variables) const;
    base::Task<> LoadStoryScript(std::string scriptName, script::Player& player, script::StateManager& state);
    base::Task<> LoadStoryUI(std::shared_ptr<const core::RootStoryStateRequest> request);

    base::Task<> SaveGame(script::Player& player, script::StateManager& state);
    base::Task<> SaveStoryProgress(std::string scriptName);
    void SetEpisodeId(const std::string& scriptName);

    std::shared_ptr<base::Container> _container;
    std::shared_ptr<core::GameStateMachine> _stateMachine;
    std::shared_ptr<core::IGameSessionService> _gameSessionService;
    std::shared_ptr<core::ILocalizationService> _localizationService;
    std::shared_ptr<IEpisodeContentPreloader> _episodeContentPreloader;
    std::shared_ptr<core::IStoryProgressAnalyticsTracker> _storyProgressAnalyticsTracker;
    std::shared_ptr<core::AssetLoaderProgress> _loaderProgress;
    std::shared_ptr<core::IAnalyticsService> _analyticsService;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IAssetProvider> _assetProvider;
    std::shared_ptr<IScriptEngineHost> _engineHost;
    std::shared_ptr<core::IUIService> _uiService;
    std::shared_ptr<scene::Scene> _scene;
    std::shared_ptr<scene::Canvas> _canvas;

    /// The catalogue's record, which lives for the whole run.
    const protomodel::story::StoryConfig* _activeStoryConfig = nullptr;
    QPointer<StoryView> _storyView;
    StoryViewReference _viewReference;
    bool _viewBound = false;
    bool _tracking = false;
    /// Autosaves still writing; the exit waits for them so that no slot is left half written.
    int _runningSaves = 0;
};

} // namespace story
