#pragma once

#include "model/proto/config/config.pm.h"

#include <string>

namespace core {

/// What the player looks at or plays in this run: the active story, episode and script, held in memory only.
class IGameSessionService {
public:
    virtual ~IGameSessionService() = default;

    /// Plain reads and writes; all three are empty until a state sets them.
    virtual const std::string& ActiveStoryId() const = 0;
    virtual void SetActiveStoryId(std::string id) = 0;
    virtual const std::string& ActiveStoryScript() const = 0;
    virtual void SetActiveStoryScript(std::string script) = 0;
    virtual const std::string& ActiveEpisodeId() const = 0;
    virtual void SetActiveEpisodeId(std::string id) = 0;

    /// Makes a catalogue story active, with the script and episode it would resume at; an unknown id changes
    /// nothing.
    virtual void SetActiveStory(const std::string& storyId) = 0;
    /// Plays the active story again from its first episode; returns at once.
    virtual void RestartActiveStory() = 0;
    /// Plays the active episode again from its first script; returns at once.
    virtual void RestartActiveEpisode() = 0;
    /// How far the story has come by its active episode, from 0 to 1.
    virtual float CalculateStoryProgress(const std::string& storyId) = 0;
    /// How far the active episode has come by its active script, from 0 to 1.
    virtual float CalculateEpisodeProgress() = 0;
    /// Derives the active episode from a script name: the last episode in catalogue order that lists the script;
    /// unchanged when none does.
    virtual void SetActiveEpisodeId(const std::string& scriptName, const protomodel::config::MetaConfig& config) = 0;
};

} // namespace core
