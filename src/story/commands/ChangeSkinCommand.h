#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Applies a skin the character owns, or takes it off when `enabled` is false or left out.
class ChangeSkinCommand final : public StoryCommand {
public:
    script::StringParameter characterId{*this, "characterId"};
    script::StringParameter skinId{*this, "skinId"};
    script::BooleanParameter enabled{*this, "enabled"};

    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
