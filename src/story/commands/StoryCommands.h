#pragma once

namespace script {
class Engine;
}

namespace story {

/// The game's script commands and engine services, registered with an engine before it starts.
struct StoryCommands {
    static void Register(script::Engine& engine);
};

} // namespace story
