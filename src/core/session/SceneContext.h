#pragma once

#include <vector>

namespace base {
class Container;
}

namespace core {

/// Holds the scene's container for the objects that the container does not make (script commands, the game's
/// services of the script engine); lives as long as the scene.
class SceneContext {
public:
    explicit SceneContext(base::Container& container);
    ~SceneContext();
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    base::Container& Container() const { return _container; }

    /// The holders that exist now, oldest first.
    static const std::vector<SceneContext*>& Loaded();

private:
    base::Container& _container;
};

/// The scene's container holder for code that cannot be handed it.
class SceneContextSingleton {
public:
    /// The holder found before while it still exists, else the first one that exists; none without a scene.
    static SceneContext* Instance();

private:
    static SceneContext* _instance;
};

} // namespace core
