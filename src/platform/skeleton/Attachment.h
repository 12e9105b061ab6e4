#pragma once

#include "platform/skeleton/Affine.h"
#include "platform/skeleton/Colour.h"

#include <cstdint>
#include <vector>

namespace skeleton {

/// A textured shape hung on a slot's bone. Regions are stored as the four-vertex mesh they stand for, so drawing
/// knows one kind only.
struct Attachment {
    int image = 0;                 ///< index into SkeletonData::images
    std::vector<Vec2> vertices;    ///< in the space of the slot's bone
    std::vector<Vec2> uvs;         ///< 0..1, v pointing down the image
    std::vector<uint16_t> indices; ///< triangles
    Colour colour;
};

} // namespace skeleton
