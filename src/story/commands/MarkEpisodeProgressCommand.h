#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Stores how far the active episode has been played and, at its last script, opens the next episode.
class MarkEpisodeProgressCommand final : public StoryCommand {
public:
    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
