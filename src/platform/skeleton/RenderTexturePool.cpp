/*
 * Recycles render textures through two lists. Acquire takes a free one of the same size or has the
 * device create one, and Release moves it back to the free list. Contents are not cleared on
 * reuse.
 */
#include "platform/skeleton/RenderTexturePool.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace skeleton {

PixelSize RenderTextureSize(double width, double height) {
    // std::nearbyint follows the default rounding mode: to nearest, halves to even.
    const auto round = [](double pixels) { return std::max(1, static_cast<int>(std::nearbyint(pixels))); };
    return {round(width), round(height)};
}

// Textures still handed out are destroyed too, so holders must be done with them by now, and the
// device must still exist.
RenderTexturePool::~RenderTexturePool() {
    DestroyFree();
    for (const RenderTexture& texture : _inUse) {
        _device.DestroyRenderTexture(texture);
    }
}

RenderTexture RenderTexturePool::Acquire(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("a render texture needs at least one pixel each way");
    }
    const auto match = std::find_if(_free.begin(), _free.end(), [width, height](const RenderTexture& t) {
        return t.width == width && t.height == height;
    });
    RenderTexture texture;
    if (match != _free.end()) {
        // Copied out first, because erasing invalidates match.
        texture = *match;
        _free.erase(match);
    } else {
        texture = _device.CreateRenderTexture(width, height);
    }
    // Recorded only after creation, so a device that throws leaves both lists as they were.
    _inUse.push_back(texture);
    return texture;
}

void RenderTexturePool::Release(const RenderTexture& texture) {
    const auto held = std::find(_inUse.begin(), _inUse.end(), texture);
    if (held == _inUse.end()) {
        return;
    }
    _inUse.erase(held);
    _free.push_back(texture);
}

void RenderTexturePool::DestroyFree() {
    for (const RenderTexture& texture : _free) {
        _device.DestroyRenderTexture(texture);
    }
    _free.clear();
}

} // namespace skeleton
