/*
 * Declares a command that compares two characters' reputation towards the same main character.
 * Path2Link is taken when the first character's value is lower, Path1Link otherwise, ties
 * included.
 */
#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Starts the reputation comparison and goes on at once.
class ReputationComparisonCommand final : public StoryCommand {
public:
    script::StringParameter MainCharacterId{*this, "MainCharacterId"};
    script::StringParameter FirstCharacterId{*this, "FirstCharacterId"};
    script::StringParameter SecondCharacterId{*this, "SecondCharacterId"};
    script::StringParameter Path1Link{*this, "Path1Link"};
    script::StringParameter Path2Link{*this, "Path2Link"};

    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
