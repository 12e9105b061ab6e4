#pragma once

#include "core/states/IStateRequest.h"
#include "model/proto/episode/episode.pm.h"
#include "model/proto/story/story.pm.h"

namespace core {

/// Plays a story, from the chosen episode or, without one, from where the story was left.
struct RootStoryStateRequest final : IStateRequest {
    RootStoryStateRequest(const protomodel::story::StoryConfig& story,
                          const protomodel::episode::EpisodeConfig* episode)
        : activeStory(story), selectedEpisode(episode) {}

    const protomodel::story::StoryConfig& activeStory;
    /// None when no episode was chosen.
    const protomodel::episode::EpisodeConfig* selectedEpisode;
};

} // namespace core
