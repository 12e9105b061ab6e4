#pragma once

#include "base/Container.h"
#include "platform/scene/Component.h"

#include <QtQml/qqml.h>

namespace scene {

/// Makes the scene's C++ types known to templates, which import them as `import Matinee`.
struct QmlTypes {
    static constexpr const char* Module = "Matinee";

    /// The widgets and the scene's own components; call once before the first template loads.
    static void Register();

    /// Makes a component class usable in templates under `name`, with its injection method when it has one.
    template <typename T> static void RegisterComponent(const char* name) {
        qmlRegisterType<T>(Module, 1, 0, name);
        if constexpr (requires { typename T::Inject; }) {
            Component::RegisterInjector(T::staticMetaObject, [](Component& component, base::Container& container) {
                Construct(static_cast<T&>(component), container, typename T::Inject{});
            });
        }
    }

private:
    template <typename T, typename... D>
    static void Construct(T& component, base::Container& container, base::Deps<D...>) {
        component.Construct(container.Resolve<D>()...);
    }
};

} // namespace scene
