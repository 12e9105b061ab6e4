/*
 * Turns a skeleton's mesh into drawing commands, held in one command buffer that Execute hands to
 * the device. SetImageTextures fills a material table that recording looks parts up in, so it has
 * to run before Record for parts to appear. Record starts the buffer afresh and takes one of two
 * paths: parts straight to the surface, or parts into a pooled texture that a quad then shows
 * tinted. The texture is borrowed from the pool and goes back on a size change, on an untinted
 * recording or on destruction.
 */
#include "platform/skeleton/SkeletonDrawer.h"

namespace skeleton {

namespace {

// The stride of the material table. SetImageTextures and MaterialFor both rely on BlendMode values
// running from 0 to 3.
constexpr int BlendModeCount = 4;

} // namespace

SkeletonDrawer::SkeletonDrawer(IRenderDevice& device, RenderTexturePool& pool, const std::string& name)
    : _device(device), _pool(pool), _buffer("skeleton " + name) {
    // Corners run from bottom left, spanning -1..1 like clip space, so the matrix that places a
    // directly drawn figure also places this quad.
    _quad.positions = {-1, -1, 1, -1, 1, 1, -1, 1};
    _quad.uvs = {0, 0, 1, 0, 1, 1, 0, 1}; // render textures keep y up: v 0 is their bottom row
    _quad.colours.assign(16, 255);
    _quad.indices = {0, 1, 2, 2, 3, 0};
    _quad.subMeshes = {{0, BlendMode::Normal, 0, 6}};
}

SkeletonDrawer::~SkeletonDrawer() {
    ReleaseTexture();
}

// Does nothing when no texture is held, so callers need not check. The material's id is zeroed
// because the pool may lend that texture elsewhere.
void SkeletonDrawer::ReleaseTexture() {
    if (_texture) {
        _pool.Release(*_texture);
        _texture.reset();
        _quadMaterial.texture = 0;
    }
}

void SkeletonDrawer::SetImageTextures(std::vector<TextureId> textures) {
    _imageTextures = std::move(textures);
    _materials.assign(_imageTextures.size() * BlendModeCount, Material{});
    for (std::size_t image = 0; image < _imageTextures.size(); ++image) {
        for (int blend = 0; blend < BlendModeCount; ++blend) {
            _materials[image * BlendModeCount + blend] = {_imageTextures[image], static_cast<BlendMode>(blend), {}};
        }
    }
}

// With four modes per image, image 2 in blend mode 1 is entry 2 * 4 + 1 = 9. An index past the
// table gives _missing instead of reading out of bounds.
const Material& SkeletonDrawer::MaterialFor(const Mesh::SubMesh& subMesh) {
    const std::size_t index =
        static_cast<std::size_t>(subMesh.image) * BlendModeCount + static_cast<int>(subMesh.blend);
    if (index >= _materials.size()) {
        return _missing;
    }
    return _materials[index];
}

void SkeletonDrawer::PrepareTexture(PixelSize size) {
    if (_texture && _texture->width == size.width && _texture->height == size.height) {
        return;
    }
    if (_texture) {
        _pool.Release(*_texture);
    }
    _texture = _pool.Acquire(size.width, size.height);
    _quadMaterial.texture = _texture->id;
}

void SkeletonDrawer::Record(const Mesh& mesh, const CanvasData& canvas, float pixelsPerUnit, const Colour& tint,
                            const Placement& placement) {
    Record(mesh, canvas, pixelsPerUnit, tint, placement, Surface{});
}

void SkeletonDrawer::Record(const Mesh& mesh, const CanvasData& canvas, float pixelsPerUnit, const Colour& tint,
                            const Placement& placement, const Surface& surface) {
    // A canvas 200 wide centred at x 10, at 2 pixels per unit, is 400 pixels wide and spans -180
    // to 220.
    const double width = static_cast<double>(canvas.width) * pixelsPerUnit;
    const double height = static_cast<double>(canvas.height) * pixelsPerUnit;
    const double centreX = static_cast<double>(canvas.x) * pixelsPerUnit;
    const double centreY = static_cast<double>(canvas.y) * pixelsPerUnit;
    constexpr double Depth = 3.4028234663852886e38; // the largest finite float: nothing is ever clipped by depth
    const Matrix4 framing = Matrix4::Orthographic(centreX - width / 2, centreX + width / 2, centreY - height / 2,
                                                  centreY + height / 2, -Depth, Depth);
    // A placement from 0 to 1 gives scale 0.5 and offset 0.5, which takes -1 to 0 and 1 to 1.
    const float scaleX = (placement.right - placement.left) / 2;
    const float scaleY = (placement.top - placement.bottom) / 2;
    const Matrix4 place = surface.placement *
                          Matrix4::FromAffine(scaleX, 0, 0, scaleY, placement.left + scaleX, placement.bottom + scaleY);
    _buffer.Clear();
    if (tint == Colour{}) {
        // Nothing to fade or tint: the parts go straight to the surface, which saves a pass over the whole figure.
        ReleaseTexture();
        _buffer.SetRenderTargetTo(std::nullopt);
        if (surface.clear) {
            _buffer.ClearRenderTarget(true, true, {0, 0, 0, 0});
        }
        // Framing applies first and place second, so the figure lands where the textured quad
        // would put it.
        _buffer.SetProjectionMatrix(place * framing);
        RecordParts(mesh, pixelsPerUnit);
        return;
    }
    PrepareTexture(RenderTextureSize(width, height));
    _buffer.SetRenderTargetTo(_texture);
    // Cleared whatever surface.clear says: the quad shows the whole texture, including pixels left
    // by earlier use.
    _buffer.ClearRenderTarget(true, true, {0, 0, 0, 0});
    _buffer.SetProjectionMatrix(framing);
    RecordParts(mesh, pixelsPerUnit);

    // The figure fades and takes its tint as one picture, so that overlapping parts do not show through each other.
    _tint.colour = tint;
    _buffer.SetRenderTargetTo(std::nullopt);
    if (surface.clear) {
        _buffer.ClearRenderTarget(true, true, {0, 0, 0, 0});
    }
    _buffer.SetProjectionMatrix(Matrix4{});
    _buffer.DrawMeshWith(_quad, place, _quadMaterial, 0, &_tint);
}

// Scales the mesh to pixels because the framing is in pixels too. Parts are recorded in submesh
// order, and with _plain, so the tint is applied once, by the quad.
void SkeletonDrawer::RecordParts(const Mesh& mesh, float pixelsPerUnit) {
    const Matrix4 toPixels = Matrix4::FromAffine(pixelsPerUnit, 0, 0, pixelsPerUnit, 0, 0);
    for (std::size_t i = 0; i < mesh.subMeshes.size(); ++i) {
        const Material& material = MaterialFor(mesh.subMeshes[i]);
        if (material.texture != 0) { // a picture that could not be made is left out, not drawn as a blank shape
            _buffer.DrawMeshWith(mesh, toPixels, material, static_cast<int>(i), &_plain);
        }
    }
}

} // namespace skeleton
