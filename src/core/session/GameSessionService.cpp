/*
 * Keeps the ids of the active story, episode and script, and turns them into progress figures and
 * state changes. SetActiveStory chooses the script and derives the episode from it; the progress
 * methods and the restarts read these ids later, so they must be set by then. Restarts look the
 * ids up in the catalogue and fire a transition without waiting for it. Catalogue and profile are
 * fetched from the server on each use, and asking before they are loaded throws.
 */
#include "core/session/GameSessionService.h"

#include "base/Log.h"
#include "core/states/RootStoryStateRequest.h"
#include "rules/server/IServer.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace core {

namespace {

constexpr const char* RestartEpisodePrefix = "[GameSessionServiceRestartActiveEpisode]";
constexpr const char* RestartStoryPrefix = "[GameSessionServiceRestartActiveStory]";

} // namespace

GameSessionService::GameSessionService(std::shared_ptr<rules::IServer> server,
                                       std::shared_ptr<GameStateMachine> stateMachine)
    : _server(std::move(server)), _stateMachine(std::move(stateMachine)) {}

const protomodel::config::MetaConfig& GameSessionService::Config() const {
    const auto* config = _server->Config();
    if (!config) {
        throw std::logic_error("The game session was asked about the catalogue before it was loaded");
    }
    return *config;
}

const protomodel::player::Profile& GameSessionService::Profile() const {
    const auto* profile = _server->Profile();
    if (!profile) {
        throw std::logic_error("The game session was asked about the profile before it was loaded");
    }
    return *profile;
}

void GameSessionService::SetActiveStory(const std::string& storyId) {
    const auto& config = Config();
    const auto* story = config.stories.TryGet(storyId);
    if (!story) {
        return;
    }
    _activeStoryId = storyId;
    const std::string& progress = Profile().storiesProgress.At(storyId);
    // An empty progress entry means there is no script to resume, so the story begins at its own
    // one. The episode is derived next and depends on this choice.
    _activeStoryScript = progress.empty() ? story->scriptId : progress;
    SetActiveEpisodeId(_activeStoryScript, config);
}

void GameSessionService::SetActiveEpisodeId(const std::string& scriptName,
                                            const protomodel::config::MetaConfig& config) {
    // Every match is taken, so the last one in catalogue order wins.
    for (const auto& [episodeId, episode] : config.episodes) {
        if (std::find(episode.scriptNames.begin(), episode.scriptNames.end(), scriptName) !=
            episode.scriptNames.end()) {
            _activeEpisodeId = episodeId;
        }
    }
}

// Counts the active script as reached: the second of four scripts has position 1 and gives (1 + 1)
// / 4 = 0.5. A script that the episode does not list gives 0.
float GameSessionService::CalculateEpisodeProgress() {
    const auto& names = Config().episodes.At(_activeEpisodeId).scriptNames;
    const auto found = std::find(names.begin(), names.end(), _activeStoryScript);
    if (found == names.end() || names.empty()) {
        return 0.0f;
    }
    const auto position = static_cast<float>(found - names.begin());
    return (position + 1.0f) / static_cast<float>(names.size());
}

// Counts only the episodes before the active one: number 3 of 10 gives 3/10 - 1/10 = 0.2. The
// number comes from the active episode, whichever story is asked about, so the two should belong
// together.
float GameSessionService::CalculateStoryProgress(const std::string& storyId) {
    const auto& config = Config();
    const auto count = static_cast<float>(config.stories.At(storyId).episodes.size());
    const std::int32_t number = config.episodes.At(_activeEpisodeId).episodeNumber;
    if (number < 1) {
        return 0.0f;
    }
    const bool completed = Profile().storyCompletionStatus.At(storyId);
    const float progress = static_cast<float>(number) / count - 1.0f / count;
    // A completed story gives 1 whatever its active episode. So does a story without episodes:
    // dividing by zero yields NaN, which fails the comparison.
    return !completed && progress < 1.0f ? progress : 1.0f;
}

void GameSessionService::RestartActiveEpisode() {
    PlayOrReturnToMenu(RestartEpisodePrefix);
}

void GameSessionService::RestartActiveStory() {
    const auto& config = Config();
    if (const auto* story = config.stories.TryGet(_activeStoryId)) {
        // Must be set before the shared path below looks the episode up. When the story is unknown
        // the episode stays as it was, and that path leads to the menu.
        _activeEpisodeId = story->episodes.at(0);
    }
    PlayOrReturnToMenu(RestartStoryPrefix);
}

void GameSessionService::PlayOrReturnToMenu(const char* prefix) {
    const auto& config = Config();
    const auto* story = config.stories.TryGet(_activeStoryId);
    const auto* episode = config.episodes.TryGet(_activeEpisodeId);
    if (story && episode) {
        // Moves the session back to the episode's first script before the transition is fired, so
        // code that runs during the transition already reads the new script.
        _activeStoryScript = episode->scriptNames.at(0);
        FireWithoutWaiting(prefix, StateTrigger::ToRootStory, std::make_shared<RootStoryStateRequest>(*story, episode));
        return;
    }
    if (!story) {
        base::log::Error("{} failed to find story config by id {}", prefix, _activeStoryId);
    } else {
        base::log::Error("{} failed to find episode config by id {}", prefix, _activeEpisodeId);
    }
    FireWithoutWaiting(prefix, StateTrigger::ToRootMenu, nullptr);
}

// A null request selects the form of Fire that takes none. The transition is wrapped in LogFailure
// before it is let go, because no caller is left to receive its exception.
void GameSessionService::FireWithoutWaiting(const char* prefix, StateTrigger trigger, StateRequestPtr request) {
    auto transition = request ? _stateMachine->Fire(trigger, std::move(request)) : _stateMachine->Fire(trigger);
    base::Forget(LogFailure(std::move(transition), prefix));
}

// The prefix is taken as a string by value so that the coroutine owns it after the caller has
// returned. Cancellation is passed on, while other standard exceptions end here in the log.
base::Task<> GameSessionService::LogFailure(base::Task<> transition, std::string prefix) {
    try {
        co_await std::move(transition);
    } catch (const base::OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        base::log::Error("{} the state change failed: {}", prefix, error.what());
    }
}

} // namespace core
