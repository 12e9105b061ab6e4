#pragma once

#include "story/commands/StoryCommand.h"

#include <chrono>

namespace story {

/// Shows a toast and goes on at once.
class ShowInGameNotificationCommand final : public StoryCommand {
public:
    script::StringParameter textKey{*this, "textKey"};
    script::StringParameter iconKey{*this, "iconKey"};

    base::Task<> Execute(base::CancellationToken token) override;

private:
    static constexpr std::chrono::milliseconds Delay{0};
    static constexpr std::chrono::milliseconds AppearanceTime{4000};
};

} // namespace story
