#pragma once

#include "base/Container.h"
#include "base/Task.h"
#include "core/session/IGameSessionService.h"
#include "core/states/GameStateMachine.h"
#include "model/proto/player/profile.pm.h"

#include <memory>

namespace rules {
class IServer;
}

namespace core {

/// The game session of this run, read from the catalogue and the profile of the rules server.
class GameSessionService final : public IGameSessionService {
public:
    using Inject = base::Deps<rules::IServer, GameStateMachine>;

    GameSessionService(std::shared_ptr<rules::IServer> server, std::shared_ptr<GameStateMachine> stateMachine);

    const std::string& ActiveStoryId() const override { return _activeStoryId; }
    void SetActiveStoryId(std::string id) override { _activeStoryId = std::move(id); }
    const std::string& ActiveStoryScript() const override { return _activeStoryScript; }
    void SetActiveStoryScript(std::string script) override { _activeStoryScript = std::move(script); }
    const std::string& ActiveEpisodeId() const override { return _activeEpisodeId; }
    void SetActiveEpisodeId(std::string id) override { _activeEpisodeId = std::move(id); }

    void SetActiveStory(const std::string& storyId) override;
    void RestartActiveStory() override;
    void RestartActiveEpisode() override;
    float CalculateStoryProgress(const std::string& storyId) override;
    float CalculateEpisodeProgress() override;
    void SetActiveEpisodeId(const std::string& scriptName, const protomodel::config::MetaConfig& config) override;

private:
    /// Plays the active story from the episode, or goes back to the menu when either is not in the catalogue.
    void PlayOrReturnToMenu(const char* prefix);
    /// Starts the state change without waiting; a failure of its transition is logged under the prefix.
    void FireWithoutWaiting(const char* prefix, StateTrigger trigger, StateRequestPtr request);
    static base::Task<> LogFailure(base::Task<> transition, std::string prefix);

    const protomodel::config::MetaConfig& Config() const;
    const protomodel::player::Profile& Profile() const;

    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<GameStateMachine> _stateMachine;
    std::string _activeStoryId;
    std::string _activeStoryScript;
    std::string _activeEpisodeId;
};

} // namespace core
