#pragma once

#include "core/states/IStateRequest.h"
#include "model/proto/story/story.pm.h"

namespace core {

/// Opens the main menu on a story.
struct RootMenuStateRequest final : IStateRequest {
    /// The catalogue lives for the whole run, so the request refers to its record.
    explicit RootMenuStateRequest(const protomodel::story::StoryConfig& story) : activeStory(story) {}

    const protomodel::story::StoryConfig& activeStory;
};

} // namespace core
