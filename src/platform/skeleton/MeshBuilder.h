#pragma once

#include "platform/skeleton/Mesh.h"
#include "platform/skeleton/Skeleton.h"

namespace skeleton {

/// Fills the mesh with the skeleton's visible attachments in draw order, placed by the bones' world transforms and
/// coloured by skeleton, slot and attachment colour. Call after Skeleton::UpdateWorldTransforms. Attachments that
/// would take the mesh past 65535 vertices are left out.
void BuildMesh(const Skeleton& skeleton, Mesh& mesh);

} // namespace skeleton
