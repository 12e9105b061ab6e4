#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Marks the active story completed.
class MarkCompletedStoryCommand final : public StoryCommand {
public:
    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
