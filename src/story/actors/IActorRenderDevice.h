#pragma once

#include "platform/skeleton/IRenderDevice.h"
#include "platform/skeleton/Material.h"

#include <QImage>

namespace story {

/// The render device of the stage's actors: command buffers and render textures, and the pictures of their
/// skeletons as textures.
class IActorRenderDevice : public skeleton::IRenderDevice {
public:
    /// Whether buffers can run now; the drawer draws nothing until they can.
    virtual bool IsReady() { return true; }
    /// 0 when the picture cannot be made into a texture (its parts are then left out).
    virtual skeleton::TextureId CreateImageTexture(const QImage& image) = 0;
    virtual void DestroyImageTexture(skeleton::TextureId texture) = 0;
};

} // namespace story
