#pragma once

#include "platform/script/ITransitionalRenderer.h"
#include "platform/skeleton/CommandBuffer.h"
#include "platform/skeleton/Material.h"
#include "platform/skeleton/RenderTexturePool.h"

#include <QSizeF>
#include <optional>
#include <vector>

namespace story {

class ActorTransform;
class IActorRenderDevice;
class RenderCanvas;
class SpineController;
class SpineSkeleton;

/// Draws one Spine actor's skeleton into a render texture of its canvas, through a command buffer run at once,
/// and hands the texture to the actor's transitional renderer. The buffer, property block and materials list are
/// made once; the texture is kept until the canvas's pixel size changes.
class SpineDrawer {
public:
    /// Takes the skeleton out of the scene's own drawing and lifts the template by half its canvas height.
    SpineDrawer(SpineController& controller, IActorRenderDevice& device, skeleton::RenderTexturePool& pool);
    ~SpineDrawer();
    SpineDrawer(const SpineDrawer&) = delete;
    SpineDrawer& operator=(const SpineDrawer&) = delete;

    /// One redraw; `rendererRotation` is the turn of the renderer's object, which the drawing undoes.
    void DrawTo(script::ITransitionalRenderer& renderer, float pixelsPerUnit, float rendererRotation = 0.0f);
    /// Gives the texture back to the pool and the pictures' textures back to the device.
    void Dispose();

    const std::optional<skeleton::RenderTexture>& Texture() const { return _texture; }
    /// The canvas drawn, in world units; empty when the template has none.
    QSizeF CanvasSize() const;
    const skeleton::CommandBuffer& Buffer() const { return _buffer; }

private:
    void PrepareTexture(double width, double height, script::ITransitionalRenderer& renderer);
    void PrepareBuffer(const skeleton::Matrix4& projection);
    void RecordDraws(float rotation, float pixelsPerUnit);
    void MakePictures(float pixelsPerUnit);

    IActorRenderDevice& _device;
    skeleton::RenderTexturePool& _pool;
    ActorTransform& _transform;
    SpineSkeleton* _meshRenderer;
    SpineSkeleton* _meshFilter;
    RenderCanvas* _canvas;
    std::vector<skeleton::Material> _materials;
    skeleton::CommandBuffer _buffer;
    skeleton::PropertyBlock _properties;
    std::optional<skeleton::RenderTexture> _texture;
    std::vector<skeleton::TextureId> _pictures;
};

} // namespace story
