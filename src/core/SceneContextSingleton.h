#pragma once

#include "base/Container.h"

namespace core {

class SceneContext;

/// The scene's container holder for objects that the container does not create (script commands, the game's
/// services of the script engine); they resolve their services from it on each use.
class SceneContextSingleton {
public:
    /// The holder found before while it still exists, else the first one that exists; none without a scene.
    static SceneContext* Instance();
    /// The container of that holder; throws std::logic_error while no scene holds one.
    static base::Container& Container();

private:
    static SceneContext* _instance;
};

} // namespace core
