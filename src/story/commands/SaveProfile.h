#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Stores the player's name ("G_PlayerName") for the active story.
class SaveProfile final : public StoryCommand {
public:
    base::Task<> Execute(base::CancellationToken token) override;

private:
    static constexpr const char* PlayerNameCustomVariable = "G_PlayerName";
};

} // namespace story
