#pragma once

namespace story {

/// Makes the stage actors' template types known to QML (`import Matinee`): `SpineSkeleton`, `RenderCanvas`,
/// `SpineController`, `CharacterData`, `GenericController`, `GenericBackgroundController`, and the skeleton item.
struct ActorQmlTypes {
    /// Call once, after scene::QmlTypes::Register; later calls do nothing.
    static void Register();
};

} // namespace story
