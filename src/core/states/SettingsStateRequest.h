#pragma once

#include "core/states/IStateRequest.h"
#include "model/proto/story/story.pm.h"

namespace core {

/// Opens the settings; the story is the one the main menu showed, kept for the way back.
struct SettingsStateRequest final : IStateRequest {
    explicit SettingsStateRequest(const protomodel::story::StoryConfig& story) : activeStory(story) {}

    const protomodel::story::StoryConfig& activeStory;
};

} // namespace core
