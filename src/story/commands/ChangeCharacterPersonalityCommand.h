#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Moves a personality value of a character in the active story and episode.
class ChangeCharacterPersonalityCommand final : public StoryCommand {
public:
    script::StringParameter characterId{*this, "characterId"};
    script::StringParameter personalityId{*this, "personalityId"};
    script::IntegerParameter changeValue{*this, "changeValue"};

    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
