#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Kept for the stories that still call it; it changes nothing.
class GetUnopenedDecisionsCommand final : public StoryCommand {
public:
    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
