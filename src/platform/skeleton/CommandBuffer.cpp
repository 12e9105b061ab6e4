/*
 * Checks a mesh draw as it is recorded, so a wrong sub-mesh index throws here and queues nothing.
 */
#include "platform/skeleton/CommandBuffer.h"

#include <stdexcept>

namespace skeleton {

void CommandBuffer::DrawMeshWith(const Mesh& mesh, const Matrix4& matrix, const Material& material, int subMesh,
                                 const PropertyBlock* properties) {
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= mesh.subMeshes.size()) {
        throw std::out_of_range("the mesh has no sub-mesh " + std::to_string(subMesh));
    }
    // The matrix is copied, but later changes to the material or properties still reach this draw.
    _commands.emplace_back(DrawMesh{&mesh, matrix, &material, subMesh, properties});
}

} // namespace skeleton
