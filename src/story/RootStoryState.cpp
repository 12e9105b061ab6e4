/*
 * Runs one story from the moment the state is entered until it is left. Entry rolls back progress
 * if an episode was chosen, loads content, starts the script engine, restores or starts the
 * script, builds the view and then connects the player's signals to saving. If any of this fails,
 * the player is told, a transition to the menu is queued and the error is passed on. Exit takes
 * down whatever entry managed to set up, so it also works after an entry that stopped halfway; the
 * tracking flag, the view pointer and the count of running saves tell it what there is to end.
 */
#include "story/RootStoryState.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/analytics/IStoryProgressAnalyticsTracker.h"
#include "core/assets/IAssetProvider.h"
#include "core/assets/IAssetUnloader.h"
#include "core/loading/AssetLoaderProgress.h"
#include "core/session/IGameSessionService.h"
#include "core/session/ILocalizationService.h"
#include "core/states/RootMenuStateRequest.h"
#include "core/states/RootStoryStateRequest.h"
#include "core/windows/IUIService.h"
#include "platform/assets/Template.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "rules/server/IServer.h"
#include "story/IEpisodeContentPreloader.h"
#include "story/IScriptEngineHost.h"
#include "story/StoryView.h"
#include "story/TimedStep.h"

#include <stdexcept>

namespace story {

namespace {

constexpr const char* ActivatePrefix = "[RootStoryState:Activate]";
constexpr const char* RollbackPrefix = "[RootStoryState:DeleteFollowingEpisodesProgress]";
constexpr const char* LoadScriptPrefix = "[RootStoryState:LoadStoryScript]";
constexpr const char* LoadUIPrefix = "[RootStoryState:LoadStoryUI]";
constexpr const char* StoryCanvasAddress = "StoryCanvas";
constexpr const char* PlayerNameVariable = "G_PlayerName";
constexpr std::chrono::milliseconds FailureToastTime{4000};

// Rethrows the stored exception to get back its type, as an exception_ptr cannot be inspected
// directly. The pointer must not be null.
std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown error";
    }
}

} // namespace

RootStoryState::RootStoryState(std::shared_ptr<base::Container> container,
                               std::shared_ptr<core::GameStateMachine> stateMachine,
                               std::shared_ptr<core::IGameSessionService> gameSessionService,
                               std::shared_ptr<core::ILocalizationService> localizationService,
                               std::shared_ptr<IEpisodeContentPreloader> episodeContentPreloader,
                               std::shared_ptr<core::IStoryProgressAnalyticsTracker> storyProgressAnalyticsTracker,
                               std::shared_ptr<core::AssetLoaderProgress> loaderProgress,
                               std::shared_ptr<core::IAnalyticsService> analyticsService,
                               std::shared_ptr<rules::IServer> server,
                               std::shared_ptr<core::IAssetProvider> assetProvider,
                               std::shared_ptr<IScriptEngineHost> engineHost,
                               std::shared_ptr<core::IUIService> uiService, std::shared_ptr<scene::Scene> scene,
                               std::shared_ptr<scene::Canvas> canvas)
    : _container(std::move(container)), _stateMachine(std::move(stateMachine)),
      _gameSessionService(std::move(gameSessionService)), _localizationService(std::move(localizationService)),
      _episodeContentPreloader(std::move(episodeContentPreloader)),
      _storyProgressAnalyticsTracker(std::move(storyProgressAnalyticsTracker)),
      _loaderProgress(std::move(loaderProgress)), _analyticsService(std::move(analyticsService)),
      _server(std::move(server)), _assetProvider(std::move(assetProvider)), _engineHost(std::move(engineHost)),
      _uiService(std::move(uiService)), _scene(std::move(scene)), _canvas(std::move(canvas)) {}

RootStoryState::~RootStoryState() {
    // The destructor body runs before the members are destroyed, so the coroutines are cancelled
    // while the services and the save counter they use still exist.
    CancelBoundCoroutines();
}

base::Task<> RootStoryState::OnEntry(core::StateRequestPtr request) {
    auto storyRequest = std::dynamic_pointer_cast<const core::RootStoryStateRequest>(request);
    // Set before Enter runs, so that a failed entry can still tell the menu which story it was.
    // The pointer does not own the config, and ReturnBack reads it long after entry. It is null
    // for a request of another type, which Enter then rejects.
    _activeStoryConfig = storyRequest ? &storyRequest->activeStory : nullptr;
    std::exception_ptr failure;
    try {
        co_await Enter(std::move(storyRequest));
    } catch (const base::OperationCancelled&) {
        // A cancelled entry is no failure to report: no notification is shown and no transition to
        // the menu is queued.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        ReportFailedEntry(failure);
        // Passed on after the report, so that whoever awaits the entry also learns that it failed.
        std::rethrow_exception(failure);
    }
}

base::Task<> RootStoryState::Enter(std::shared_ptr<const core::RootStoryStateRequest> request) {
    _analyticsService->SendEvent(
        core::AnalyticsEventNames::EpisodeLoadingStarted,
        core::AnalyticsParameters{{core::AnalyticsParameterNames::StoryId, _gameSessionService->ActiveStoryId()},
                                  {core::AnalyticsParameterNames::EpisodeId, _gameSessionService->ActiveEpisodeId()}});
    TimedStep step(ActivatePrefix);

    if (!request) {
        throw std::invalid_argument("[RootStoryState:Activate] the story state needs a RootStoryStateRequest");
    }
    const protomodel::episode::EpisodeConfig* selectedEpisode = request->selectedEpisode;

    if (selectedEpisode != nullptr) {
        // Awaited before the script is chosen, so that GetActualScriptNameToPlay reads the profile
        // as the rollback left it.
        co_await DeleteFollowingEpisodesProgress(request->activeStory, selectedEpisode->episodeId);
    }

    const std::string episodeId = _gameSessionService->ActiveEpisodeId();
    // For episode "ep1" the entry waits for "ep1Init" and then lets "ep1" load in the background
    // while the engine starts. As nobody waits for the second load, its failure does not fail the
    // entry.
    co_await _episodeContentPreloader->PreloadEpisodeAssets(episodeId + "Init", _loaderProgress.get());
    base::Forget(_episodeContentPreloader->PreloadEpisodeAssets(episodeId, _loaderProgress.get()));

    co_await _engineHost->StartEngine();
    // StartEngine throws when it cannot start, so an engine is expected here. The player and state
    // references belong to it and are valid until DestroyEngine.
    script::Engine& engine = *_engineHost->Engine();
    script::Player& player = engine.MainPlayer();
    script::StateManager& state = engine.State();

    if (selectedEpisode != nullptr) {
        // Has to come before LoadStoryScript, which restores any slot named after the script: a
        // save left here would resume the chosen episode partway instead of at its beginning.
        DeleteScriptSaveOfStartingEpisode(selectedEpisode->episodeId, *_server->Config(), state.Slots());
    }
    co_await _localizationService->UpdateLanguageForStory();
    // Needs the running engine, which owns the variables, and comes before the script is loaded so
    // that its first lines can already use the name.
    SetScriptPlayerName(engine.GetVariables());

    const std::string scriptName = GetActualScriptNameToPlay(*request);
    co_await LoadStoryScript(scriptName, player, state);
    co_await LoadStoryUI(request);

    // Connected once script and view are in place, so the handlers deal with what happens after
    // loading. Each time the player starts waiting for input the game is saved; the end of a wait
    // saves nothing. The captured references are tied to the engine of this run.
    player.WaitingForInputChanged.Connect(*this, [this, &player, &state](bool waiting) {
        if (waiting) {
            base::Forget(SaveGame(player, state));
        }
    });
    player.ScriptStarted.Connect(*this, [this](const script::Script& script) {
        base::Forget(SaveStoryProgress(script.Name()));
        SetEpisodeId(script.Name());
    });
    _storyProgressAnalyticsTracker->StartTrack();
    // Tells Exit that there is tracking to stop; an entry that failed earlier leaves it false.
    _tracking = true;

    step.End();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(step.Elapsed()).count();
    _analyticsService->SendEvent(
        core::AnalyticsEventNames::EpisodeLoadingFinished,
        core::AnalyticsParameters{{core::AnalyticsParameterNames::StoryId, _gameSessionService->ActiveStoryId()},
                                  {core::AnalyticsParameterNames::EpisodeId, _gameSessionService->ActiveEpisodeId()},
                                  {core::AnalyticsParameterNames::Duration, static_cast<std::int32_t>(seconds)}});
}

// Waits for neither the notification nor the transition. The transition cannot begin until the
// failing entry has ended, so waiting for it from inside that entry would never finish.
void RootStoryState::ReportFailedEntry(const std::exception_ptr& failure) {
    base::log::Error("{} the story could not be opened: {}", ActivatePrefix, Describe(failure));
    base::Forget(_uiService->SendNotification(EntryFailedTerm, {}, std::nullopt, std::chrono::milliseconds(0),
                                              FailureToastTime));
    // Queued behind the failing transition: the exit then undoes what the entry made and the menu takes over.
    if (_activeStoryConfig != nullptr) {
        base::Forget(_stateMachine->Fire(core::StateTrigger::ToRootMenu,
                                         std::make_shared<core::RootMenuStateRequest>(*_activeStoryConfig)));
    } else {
        base::Forget(_stateMachine->Fire(core::StateTrigger::ToRootMenu));
    }
}

// Walks the story's episodes from the end to find the furthest one the profile has a record of,
// and resets from there back to the chosen one. With e1 to e5 in the story, records for e1 to e4
// and e2 chosen, the server is asked to reset from e4 to e2. A story without a record has nothing
// to roll back.
base::Task<> RootStoryState::DeleteFollowingEpisodesProgress(const protomodel::story::StoryConfig& storyConfig,
                                                             std::string episodeId) {
    const auto* record = _server->Profile()->stories.TryGet(storyConfig.storyId);
    if (record == nullptr) {
        co_return;
    }
    TimedStep step(RollbackPrefix);
    const auto& episodes = storyConfig.episodes;
    for (auto it = episodes.rbegin(); it != episodes.rend(); ++it) {
        if (record->episodes.Contains(*it)) {
            co_await _server->ResetProgressToEpisode(*it, episodeId, storyConfig.storyId);
            // One call covers the whole range. Leaving the loop also means that the record pointer
            // is not used again after the wait, during which the profile may have changed.
            break;
        }
    }
    step.End();
}

// Saved progress wins, even over a chosen episode; an empty entry counts as none. Next comes the
// first script of the chosen episode, and last the story's own script.
std::string RootStoryState::GetActualScriptNameToPlay(const core::RootStoryStateRequest& request) const {
    const auto* progress = _server->Profile()->storiesProgress.TryGet(request.activeStory.storyId);
    if (progress != nullptr && !progress->empty()) {
        return *progress;
    }
    if (request.selectedEpisode != nullptr) {
        return request.selectedEpisode->scriptNames.at(0);
    }
    return request.activeStory.scriptId;
}

void RootStoryState::DeleteScriptSaveOfStartingEpisode(const std::string& episodeId,
                                                       const protomodel::config::MetaConfig& config,
                                                       script::SlotManager& slots) const {
    const auto* episode = config.episodes.TryGet(episodeId);
    if (episode == nullptr) {
        return;
    }
    // Slots are named after scripts, here as in SaveGame and LoadStoryScript, so the episode's
    // first script name is also the name of the save to remove.
    const std::string& firstScript = episode->scriptNames.at(0);
    if (slots.SlotExists(firstScript)) {
        slots.DeleteSlot(firstScript);
    }
}

void RootStoryState::SetScriptPlayerName(script::Variables& variables) const {
    const auto* name = _server->Profile()->playerCharactersNames.TryGet(_gameSessionService->ActiveStoryId());
    // Without a stored name the variable keeps the value the engine gave it.
    if (name != nullptr) {
        variables.Set(PlayerNameVariable, *name);
    }
}

base::Task<> RootStoryState::LoadStoryScript(std::string scriptName, script::Player& player,
                                             script::StateManager& state) {
    TimedStep step(LoadScriptPrefix);
    // A coroutine cannot await inside a catch block, so the flag carries the outcome out of it and
    // the fresh start happens below. It stays false both when there is no slot and when loading
    // one failed.
    bool restored = false;
    if (state.Slots().SlotExists(scriptName)) {
        // A slot that cannot be loaded must not lock the player out of the story: it starts the script afresh.
        try {
            co_await state.LoadGame(scriptName);
            restored = true;
        } catch (const base::OperationCancelled&) {
            // Kept apart from the handler below so that a cancelled load ends the entry instead of
            // starting the script afresh.
            throw;
        } catch (const std::exception& error) {
            base::log::Error("{} the save of \"{}\" cannot be loaded, the script starts from its first line: {}",
                             LoadScriptPrefix, scriptName, error.what());
        }
    }
    if (!restored) {
        co_await player.PreloadAndPlay(scriptName, 0);
    }
    step.End();
}

base::Task<> RootStoryState::LoadStoryUI(std::shared_ptr<const core::RootStoryStateRequest> request) {
    TimedStep step(LoadUIPrefix);
    auto canvasTemplate = co_await _assetProvider->GetAssetAsync<assets::Template>(StoryCanvasAddress);
    // From here on Exit releases the template through _resource, also when a later step of this
    // method throws.
    _resource->AddResource(canvasTemplate);
    if (!canvasTemplate) {
        throw std::runtime_error("[RootStoryState:LoadStoryUI] the template \"StoryCanvas\" could not be loaded");
    }
    QQuickItem* instance =
        _scene->Instantiate(canvasTemplate->Component(), _canvas->LayerItem(scene::Layer::Screens), *_container);
    _resource->AttachInstance(instance);
    StoryView* view = nullptr;
    // The scene may hold other story views, so the search accepts just the one that sits on the
    // instance created above.
    for (auto* candidate : _scene->FindObjectsOfType<StoryView>(true)) {
        if (candidate->Object() == instance) {
            view = candidate;
        }
    }
    if (view == nullptr) {
        throw std::runtime_error("[RootStoryState:LoadStoryUI] the template \"StoryCanvas\" has no StoryView");
    }
    _canvas->Place(instance, scene::Layer::Screens);
    // Stored before Init, so that Exit disposes the view even if Init throws.
    _storyView = view;
    view->Init(*_server->Profile(), *_server->Config(), request->activeStory.storyId,
               request->activeStory.mainCharacterId, _assetProvider, _server);
    // The container gets the reference object once. Later entries of this state skip the binding
    // and just point the same object at their new view.
    if (!_viewBound) {
        _container->BindInstance<StoryViewReference>(_viewReference);
        _viewBound = true;
    }
    _viewReference.view = view;
    view->ReturnBackButton().OnClick(view, [this] { ReturnBack(); });
    step.End();
}

// Reached through the view's button, which is connected after Enter has accepted the request, so
// the story config is set by then.
void RootStoryState::ReturnBack() {
    base::Forget(_stateMachine->Fire(core::StateTrigger::ToRootMenu,
                                     std::make_shared<core::RootMenuStateRequest>(*_activeStoryConfig)));
}

base::Task<> RootStoryState::SaveGame(script::Player& player, script::StateManager& state) {
    const script::Script* script = player.PlayedScript();
    if (script == nullptr) {
        co_return;
    }
    ++_runningSaves;
    // Lowers the count however the coroutine ends, by return, exception or cancellation; a count
    // left too high would keep Exit waiting forever. With two saves under way it stands at 2, and
    // Exit goes on once both have ended.
    struct Done {
        int& count;
        ~Done() { --count; }
    } done{_runningSaves};
    co_await state.SaveGame(script->Name());
}

base::Task<> RootStoryState::SaveStoryProgress(std::string scriptName) {
    co_await _server->SaveStoryProgress(_gameSessionService->ActiveStoryId(), std::move(scriptName));
}

void RootStoryState::SetEpisodeId(const std::string& scriptName) {
    // A script that is already the active one leaves the session as it is; another one updates the
    // script and then the episode that belongs to it.
    if (scriptName == _gameSessionService->ActiveStoryScript()) {
        return;
    }
    _gameSessionService->SetActiveStoryScript(scriptName);
    _gameSessionService->SetActiveEpisodeId(scriptName, *_server->Config());
}

base::Task<> RootStoryState::Exit() {
    base::log::Info("[RootStoryState::Exit] started");
    if (_storyView) {
        // The view is disposed while its instance still exists; _resource, which holds that
        // instance, follows further down.
        _storyView->Dispose();
    }
    _storyView = nullptr;
    base::log::Info("[RootStoryState::Exit] view disposed");
    if (_tracking) {
        _storyProgressAnalyticsTracker->StopTrack();
        _tracking = false;
    }
    base::log::Info("[RootStoryState::Exit] analytics track disposed");
    _resource->Dispose();
    base::log::Info("[RootStoryState::Exit] resource disposed");
    if (_engineHost->Engine() != nullptr) {
        // Running saves work on the engine's state manager by reference, so the engine must stay
        // until the last of them has ended.
        co_await base::WaitUntil([this] { return _runningSaves == 0; });
        // Looked up again after the wait: the host may have let its engine go meanwhile.
        if (script::Engine* engine = _engineHost->Engine()) {
            base::log::Info("[RootStoryState::Exit] state reset started");
            co_await engine->State().ResetState();
            base::log::Info("[RootStoryState::Exit] state reset ended");
        }
    }
    _engineHost->DestroyEngine();
    base::log::Info("[RootStoryState::Exit] engine destroyed");
}

} // namespace story
