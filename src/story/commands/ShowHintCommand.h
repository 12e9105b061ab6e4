#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Prints a hint once per hint id on the printer "HelpWindow".
class ShowHintCommand final : public StoryCommand {
public:
    script::StringParameter id{*this, "id"};

    base::Task<> Execute(base::CancellationToken token) override;

private:
    static constexpr const char* ScriptText = "@printer HelpWindow\n{HintText}";
};

} // namespace story
