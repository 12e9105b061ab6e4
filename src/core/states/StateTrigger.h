#pragma once

#include <cstdint>

namespace core {

/// The triggers of the game's root state machine; each leads from Root to the state of the same name.
enum class StateTrigger : std::int32_t {
    ToRootMenu = 0,
    ToRootStory = 1,
    ToNovelDescription = 2,
    ToSettings = 3,
    ToChooseStoryState = 4,
};

} // namespace core
