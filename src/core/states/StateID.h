#pragma once

#include <cstdint>

namespace core {

/// The states of the game's root state machine.
enum class StateID : std::int32_t {
    Root = 0,
    RootMenu = 1,
    RootStory = 2,
    NovelDescription = 3,
    Settings = 4,
    ChooseStory = 5,
};

} // namespace core
