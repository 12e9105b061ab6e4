#pragma once

#include "platform/skeleton/Colour.h"
#include "platform/skeleton/SkeletonData.h"

#include <cstdint>

namespace skeleton {

/// A texture as the render device names it; 0 is none.
using TextureId = uint32_t;

/// What a sub-mesh is drawn with. One material may be shared by many draws: its colour then tints all of them.
struct Material {
    TextureId texture = 0;
    BlendMode blend = BlendMode::Normal;
    Colour colour; ///< multiplies the texture and vertex colours
};

/// Per-draw values laid over a shared material without changing it.
struct PropertyBlock {
    Colour colour; ///< multiplies the material colour
};

} // namespace skeleton
