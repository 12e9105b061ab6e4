#pragma once

#include <string>
#include <utility>
#include <vector>

namespace story {

/// What a story says of an actor beyond the engine's configuration of it.
struct ActorSettings {
    /// The catalogue character whose skins a generic figure wears; the actor id when empty.
    std::string characterId;
    /// Appearance names, each with the layer of the figure it shows; the templates that the stage writes for a
    /// skeleton file use them (without any, an appearance names a layer, whatever the case of its first letter).
    std::vector<std::pair<std::string, std::string>> emotions;
};

} // namespace story
