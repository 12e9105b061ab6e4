#pragma once

#include "platform/skeleton/CommandBuffer.h"
#include "platform/skeleton/IRenderDevice.h"
#include "platform/skeleton/Material.h"
#include "platform/skeleton/Matrix4.h"
#include "platform/skeleton/Mesh.h"
#include "platform/skeleton/RenderTexturePool.h"
#include "platform/skeleton/SkeletonData.h"

#include <optional>
#include <string>
#include <vector>

namespace skeleton {

/// Draws one skeleton's mesh: first into a render texture of its canvas at a number of pixels per world unit, then
/// that texture, tinted, into the device's surface; a figure that is neither tinted nor faded goes straight to the
/// surface. The command buffer, materials and texture are kept between redraws: a redraw at the same size allocates
/// nothing, and the texture changes only when its pixel size does.
class SkeletonDrawer {
public:
    /// Where the figure's texture lands on the surface, in clip coordinates (-1..1 each way).
    struct Placement {
        float left = -1.0f, bottom = -1.0f, right = 1.0f, top = 1.0f;
    };

    SkeletonDrawer(IRenderDevice& device, RenderTexturePool& pool, const std::string& name);
    ~SkeletonDrawer();
    SkeletonDrawer(const SkeletonDrawer&) = delete;
    SkeletonDrawer& operator=(const SkeletonDrawer&) = delete;

    /// The device's textures for the skeleton's images, by image index; 0 where an image is missing, whose parts
    /// are then not drawn.
    void SetImageTextures(std::vector<TextureId> textures);

    /// Where the drawing goes: `placement` takes the clip coordinates of the placement's rectangle on to the
    /// surface's; a surface that shows more than the figure (a window) is not cleared.
    struct Surface {
        Matrix4 placement;
        bool clear = true;
    };

    /// Records the drawing of a mesh built from the skeleton (MeshBuilder); Execute runs it. A figure with a tint
    /// or a fade is drawn into a texture first and then shown through the tint; an opaque white one goes straight to
    /// the surface. The mesh must stay as it is until Execute.
    void Record(const Mesh& mesh, const CanvasData& canvas, float pixelsPerUnit, const Colour& tint,
                const Placement& placement, const Surface& surface);
    /// The same onto a surface that shows only the figure.
    void Record(const Mesh& mesh, const CanvasData& canvas, float pixelsPerUnit, const Colour& tint,
                const Placement& placement);
    void Execute() { _device.Execute(_buffer); }

    /// The texture the figure was last drawn into, if any.
    const std::optional<RenderTexture>& Texture() const { return _texture; }
    const CommandBuffer& Buffer() const { return _buffer; }

private:
    void PrepareTexture(PixelSize size);
    void ReleaseTexture();
    void RecordParts(const Mesh& mesh, float pixelsPerUnit);
    const Material& MaterialFor(const Mesh::SubMesh& subMesh);

    IRenderDevice& _device;
    RenderTexturePool& _pool;
    CommandBuffer _buffer;
    Mesh _quad;
    std::vector<TextureId> _imageTextures;
    std::vector<Material> _materials; ///< four blend modes per image
    Material _quadMaterial;
    Material _missing;
    PropertyBlock _tint;
    PropertyBlock _plain;
    std::optional<RenderTexture> _texture;
};

} // namespace skeleton
