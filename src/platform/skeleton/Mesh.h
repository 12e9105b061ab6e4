#pragma once

#include "platform/skeleton/SkeletonData.h"

#include <cstdint>
#include <vector>

namespace skeleton {

/// Triangles ready for drawing, split into sub-meshes that each take one material: a run of triangles with the same
/// image and blend mode. Buffers are cleared, not freed, between builds, so a rebuild of the same figure allocates
/// nothing.
struct Mesh {
    struct SubMesh {
        int image = 0;
        BlendMode blend = BlendMode::Normal;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    std::vector<float> positions; ///< x, y per vertex
    std::vector<float> uvs;       ///< u, v per vertex
    std::vector<uint8_t> colours; ///< premultiplied r, g, b, a per vertex
    std::vector<uint16_t> indices;
    std::vector<SubMesh> subMeshes;

    std::size_t VertexCount() const { return positions.size() / 2; }
    void Clear();
};

} // namespace skeleton
