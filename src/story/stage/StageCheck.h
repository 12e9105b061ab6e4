#pragma once

#include "platform/script/Script.h"
#include "platform/script/ScriptError.h"
#include "story/stage/StageFile.h"

#include <memory>
#include <vector>

namespace story {

/// What a story's script names on its stage that the story's stage file lacks: an actor that is no character of
/// it, an emotion that its table lacks or a background that it does not list (each when the file has such a list at
/// all). Each fault names the script's line; names made of variables are left to the run.
class StageCheck {
public:
    explicit StageCheck(std::shared_ptr<const StageFile> stage) : _stage(std::move(stage)) {}

    std::vector<script::ScriptError::Fault> operator()(const script::Script& script) const;

private:
    std::shared_ptr<const StageFile> _stage;
};

} // namespace story
