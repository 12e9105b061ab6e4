#pragma once

#include "base/Task.h"

namespace script {

class Engine;

/// A service of the game that the engine creates and starts with itself, in the order of its priority, and
/// reaches through Engine::Services.
class IEngineService {
public:
    virtual ~IEngineService() = default;
    virtual base::Task<> InitializeServiceAsync(Engine& engine) = 0;
    /// The game state was reset.
    virtual void ResetService() {}
    /// The engine is going; called in the reverse order of initialisation.
    virtual void DestroyService() {}
};

} // namespace script
