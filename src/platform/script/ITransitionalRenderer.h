#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "platform/script/StageTypes.h"

#include <cstdint>

namespace script {

/// Shows an actor's drawn image on stage and does its fades, tint, blur and look-direction flips. The stage
/// implements it; actors that draw their own image (a skeleton drawn into a texture) hand it that image.
class ITransitionalRenderer {
public:
    virtual ~ITransitionalRenderer() = default;

    virtual base::Task<> FadeTo(double opacity, Transition transition, base::CancellationToken token) = 0;
    virtual Color TintColor() const = 0;
    virtual void SetTintColor(Color tint) = 0;
    virtual base::Task<> Blur(double intensity, Transition transition, base::CancellationToken token) = 0;
    /// The direction against the art's own direction: the renderer flips the image when they differ.
    virtual LookDirection GetLookDirection(LookDirection baked) const = 0;
    virtual void SetLookDirection(LookDirection look, LookDirection baked) = 0;
    virtual base::Task<> ChangeLookDirection(LookDirection look, LookDirection baked, Transition transition,
                                             base::CancellationToken token) = 0;
    /// The image to show: a texture of the stage's own, by the id the stage gave it.
    virtual void SetMainTexture(std::uint64_t textureId) = 0;
};

} // namespace script
