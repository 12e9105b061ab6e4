#pragma once

#include "platform/skeleton/IRenderDevice.h"
#include "platform/skeleton/RenderTexture.h"

#include <vector>

namespace skeleton {

/// Temporary render textures by pixel size: a released texture waits here and goes to the next request of exactly
/// its size. The pool owns every texture it made and destroys them with itself.
class RenderTexturePool {
public:
    explicit RenderTexturePool(IRenderDevice& device) : _device(device) {}
    ~RenderTexturePool();
    RenderTexturePool(const RenderTexturePool&) = delete;
    RenderTexturePool& operator=(const RenderTexturePool&) = delete;

    /// Throws std::invalid_argument for a size below 1 pixel.
    RenderTexture Acquire(int width, int height);
    /// Gives a texture back for reuse; one this pool did not hand out, or gave back already, is ignored.
    void Release(const RenderTexture& texture);
    /// Destroys the textures that nobody holds.
    void DestroyFree();

    std::size_t FreeCount() const { return _free.size(); }
    std::size_t InUseCount() const { return _inUse.size(); }

private:
    IRenderDevice& _device;
    std::vector<RenderTexture> _free;
    std::vector<RenderTexture> _inUse;
};

} // namespace skeleton
