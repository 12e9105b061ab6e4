#pragma once

#include <QtQml/qqml.h>

namespace scene {

/// Makes the scene's C++ types known to templates, which import them as `import Matinee`.
struct QmlTypes {
    static constexpr const char* Module = "Matinee";

    /// The widgets and the scene's own components; call once before the first template loads.
    static void Register();

    /// Makes a component class usable in templates under `name`.
    template <typename T> static void RegisterComponent(const char* name) { qmlRegisterType<T>(Module, 1, 0, name); }
};

} // namespace scene
