#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Reads a character's reputation towards a main character into "G_RelationToPlayer".
class GetReputationCommand final : public StoryCommand {
public:
    script::StringParameter MainCharacterId{*this, "MainCharacterId"};
    script::StringParameter CharacterId{*this, "CharacterId"};

    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
