#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Tells the script in "IsDecisionOpen" whether a key decision was taken in any episode.
class CheckDecisionCommand final : public StoryCommand {
public:
    script::StringParameter decisionId{*this, "decisionId"};

    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
