#pragma once

#include <vector>

namespace base {
class Container;
}

namespace core {

/// Holds the scene's container, for SceneContextSingleton to find; lives as long as the scene.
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

} // namespace core
