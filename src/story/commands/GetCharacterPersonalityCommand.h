#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Reads a personality value into "PersonalityValue" and its id into "LastCheckedPersonality"; a value the story lacks
/// leaves both as they were.
class GetCharacterPersonalityCommand final : public StoryCommand {
public:
    script::StringParameter characterId{*this, "characterId"};
    script::StringParameter personalityId{*this, "personalityId"};

    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
