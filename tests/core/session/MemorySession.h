#pragma once

#include "core/session/IGameSessionService.h"

#include <algorithm>
#include <string>
#include <utility>

namespace core::testing {

/// The session as three plain fields: a story made active is taken as it is, the episode of a script is found as
/// the game's session finds it, restarts do nothing and progress stays at none. A fake overrides only what it
/// follows more closely.
class MemorySession : public IGameSessionService {
public:
    explicit MemorySession(std::string storyId = {}, std::string scriptName = {}, std::string episodeId = {})
        : story(std::move(storyId)), script(std::move(scriptName)), episode(std::move(episodeId)) {}

    const std::string& ActiveStoryId() const override { return story; }
    void SetActiveStoryId(std::string id) override { story = std::move(id); }
    const std::string& ActiveStoryScript() const override { return script; }
    void SetActiveStoryScript(std::string name) override { script = std::move(name); }
    const std::string& ActiveEpisodeId() const override { return episode; }
    void SetActiveEpisodeId(std::string id) override { episode = std::move(id); }
    void SetActiveStory(const std::string& storyId) override { story = storyId; }
    void RestartActiveStory() override {}
    void RestartActiveEpisode() override {}
    float CalculateStoryProgress(const std::string&) override { return 0; }
    float CalculateEpisodeProgress() override { return 0; }
    void SetActiveEpisodeId(const std::string& scriptName, const protomodel::config::MetaConfig& config) override {
        for (const auto& [id, record] : config.episodes) {
            if (std::find(record.scriptNames.begin(), record.scriptNames.end(), scriptName) !=
                record.scriptNames.end()) {
                episode = id;
            }
        }
    }

    std::string story;
    std::string script;
    std::string episode;
};

} // namespace core::testing
