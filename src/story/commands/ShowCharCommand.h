#pragma once

#include "story/commands/StoryCommand.h"

namespace story {

/// Brings a character on stage at the place the screen's placement chose for it, with the camera turned towards it.
class ShowCharCommand final : public StoryCommand {
public:
    script::StringParameter Id{*this, "Id"};

    base::Task<> Execute(base::CancellationToken token) override;

private:
    static constexpr const char* ScriptText = "@camera offset:{CameraOffset},0 time:0.3 wait:false\n"
                                              "@char {CharacterEmotion} pos:{CharOffset} time:0.5 wait:true\n"
                                              "@wait 0.3";
};

} // namespace story
