#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Records a key decision of the active episode once.
class KeyDecisionExecutionCommand final : public StoryCommand {
public:
    script::StringParameter decisionId{*this, "decisionId"};

    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
