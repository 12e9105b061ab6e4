/*
 * Flattens a posed skeleton into one set of vertex and index buffers, slot by slot. Bone
 * transforms and colours are worked into the vertices here, so neighbouring slots can share a
 * sub-mesh when their image and blend mode match. A skipped slot adds neither vertices nor a
 * sub-mesh.
 */
#include "platform/skeleton/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skeleton {

void Mesh::Clear() {
    positions.clear();
    uvs.clear();
    colours.clear();
    indices.clear();
    subMeshes.clear();
}

namespace {

constexpr std::size_t MaxVertices = std::numeric_limits<uint16_t>::max();

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Merges with the last sub-mesh only, since joining an earlier one would change the draw order:
// images 1, 1, 2, 1 in one blend mode give three sub-meshes. Adding to the count is enough because
// the new indices directly follow the old.
void AppendSubMesh(Mesh& mesh, int image, BlendMode blend, uint32_t first, uint32_t count) {
    if (!mesh.subMeshes.empty()) {
        Mesh::SubMesh& last = mesh.subMeshes.back();
        if (last.image == image && last.blend == blend) {
            last.indexCount += count;
            return;
        }
    }
    mesh.subMeshes.push_back({image, blend, first, count});
}

} // namespace

void BuildMesh(const Skeleton& skeleton, Mesh& mesh) {
    mesh.Clear();
    const SkeletonData& data = skeleton.Data();
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        const Attachment* attachment = skeleton.SlotAttachment(static_cast<int>(i));
        if (attachment == nullptr) {
            continue;
        }
        const Colour colour = (skeleton.colour * skeleton.Slots()[i].colour * attachment->colour).Clamped();
        if (colour.a <= 0.0f) {
            continue;
        }
        const std::size_t base = mesh.VertexCount();
        // Keeps base + index within 16 bits. At base 65000 an attachment of 600 vertices is passed
        // over, yet a later one of 500 still fits.
        if (base + attachment->vertices.size() > MaxVertices) {
            continue;
        }
        const Affine& world = skeleton.Bones()[data.slots[i].bone].world;
        // Colour is multiplied by alpha before rounding to bytes: red 1 at alpha 0.5 is stored as
        // 128.
        const uint8_t rgba[4] = {ToByte(colour.r * colour.a), ToByte(colour.g * colour.a), ToByte(colour.b * colour.a),
                                 ToByte(colour.a)};
        for (std::size_t v = 0; v < attachment->vertices.size(); ++v) {
            const Vec2 p = world.Apply(attachment->vertices[v]);
            mesh.positions.insert(mesh.positions.end(), {p.x, p.y});
            mesh.uvs.insert(mesh.uvs.end(), {attachment->uvs[v].x, attachment->uvs[v].y});
            mesh.colours.insert(mesh.colours.end(), std::begin(rgba), std::end(rgba));
        }
        const auto first = static_cast<uint32_t>(mesh.indices.size());
        for (const uint16_t index : attachment->indices) {
            // Attachment indices count from its own first vertex, so index 2 at base 4 becomes 6.
            mesh.indices.push_back(static_cast<uint16_t>(base + index));
        }
        AppendSubMesh(mesh, attachment->image, data.slots[i].blend, first,
                      static_cast<uint32_t>(attachment->indices.size()));
    }
}

} // namespace skeleton
