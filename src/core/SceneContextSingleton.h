#pragma once

#include "base/Container.h"

#include <stdexcept>

namespace core {

/// The container of the running scene, for objects that the container does not create (script commands, the
/// game's engine services); they resolve their services from it on each use.
class SceneContextSingleton {
public:
    /// Throws std::logic_error while no scene has set its container.
    static base::Container& Instance() {
        if (Slot() == nullptr) {
            throw std::logic_error("no scene container is set");
        }
        return *Slot();
    }
    /// The scene sets its container when it starts and clears it (null) when it ends.
    static void Set(base::Container* container) { Slot() = container; }

private:
    static base::Container*& Slot() {
        static base::Container* container = nullptr;
        return container;
    }
};

} // namespace core
