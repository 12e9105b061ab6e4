#pragma once

namespace script {
class Engine;
}

namespace menus {

/// The script engine of the story that plays, for the screens of story content that talk to it.
class IStoryScriptEngine {
public:
    virtual ~IStoryScriptEngine() = default;

    /// None while no story plays.
    virtual script::Engine* Engine() = 0;
};

} // namespace menus
