#pragma once

#include "base/Task.h"

namespace script {
class Engine;
}

namespace story {

/// Makes the script engine of one story run, with the game's commands and services, and ends it.
class IScriptEngineHost {
public:
    virtual ~IScriptEngineHost() = default;

    /// Creates a new engine and initialises all its services; fails when the engine cannot start.
    virtual base::Task<> StartEngine() = 0;
    /// The running engine; none before the start and after the end.
    virtual script::Engine* Engine() = 0;
    /// Ends every script and service and destroys the engine; nothing when none runs.
    virtual void DestroyEngine() = 0;
};

} // namespace story
