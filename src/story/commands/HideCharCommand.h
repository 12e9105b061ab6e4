#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Walks a character off stage (heroines to the left, everyone else to the right), then switches its scene object off.
class HideCharCommand final : public StoryCommand {
public:
    script::StringParameter Id{*this, "Id"};

    base::Task<> Execute(base::CancellationToken token) override;

private:
    static constexpr const char* ScriptText = "@char {CharacterEmotion} pos:{CharOffset},0 time:0.5 wait:true";
};

} // namespace story
