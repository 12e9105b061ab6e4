#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Moves a character's reputation towards a main character.
class ChangeReputationCommand final : public StoryCommand {
public:
    script::StringParameter MainCharacterId{*this, "MainCharacterId"};
    script::StringParameter CharacterId{*this, "CharacterId"};
    script::IntegerParameter ValueChange{*this, "ValueChange"};

    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
