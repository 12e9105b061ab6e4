#pragma once

namespace base {
class Container;
}

namespace app {

/// Adds a group of bindings to the scene's container.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(base::Container& container) = 0;
};

} // namespace app
