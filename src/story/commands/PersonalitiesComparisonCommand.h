#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Jumps to `Path2Link` when the first personality value is below the second, else to `Path1Link`; nothing when either
/// value is missing.
class PersonalitiesComparisonCommand final : public StoryCommand {
public:
    script::StringParameter CharacterId{*this, "CharacterId"};
    script::StringParameter Personality1Id{*this, "Personality1Id"};
    script::StringParameter Personality2Id{*this, "Personality2Id"};
    script::StringParameter Path1Link{*this, "Path1Link"};
    script::StringParameter Path2Link{*this, "Path2Link"};

    base::Task<> Execute(base::CancellationToken token) override;
};

} // namespace story
