#pragma once

#include "platform/script/StageTypes.h"

#include <optional>
#include <string>

namespace script {

/// What the player sees of one actor; kept by the engine, saved in slots.
struct ActorState {
    std::string id;
    std::string appearance;
    bool visible = false;
    Vector2 position{50, 0};
    Color tint;
    LookDirection look = LookDirection::Center;
    double blur = 0;
};

/// A change that a script line asks of an actor; what it leaves out stays as it is.
struct ActorChange {
    std::optional<std::string> appearance;
    std::optional<bool> visible;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<Color> tint;
    std::optional<LookDirection> look;
    std::optional<double> blur;
    Transition transition;
};

} // namespace script
