/*
 * Renders a posed skeleton off screen and gives the resulting texture to a transitional renderer.
 * A draw first makes the picture textures if the skeleton has none, then sizes the target from the
 * canvas, then records the clear, the projection and the sub-meshes into one command buffer and
 * executes it. The pictures come before the recording because setting them rebuilds the materials
 * that the draws copy. The pool and the device are used again on disposal, so both must outlive
 * the drawer.
 */
#include "story/actors/SpineDrawer.h"

#include "story/actors/ActorTransform.h"
#include "story/actors/IActorRenderDevice.h"
#include "story/actors/RenderCanvas.h"
#include "story/actors/SpineController.h"
#include "story/actors/SpineSkeleton.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace story {

namespace {

constexpr const char* BufferPrefix = "spine actor ";
constexpr int MaxPicturePixels = 2048;

/// A skeleton picture drawn at the texture's own scale, so that it stays sharp.
QImage DrawSkeletonPicture(const QString& path, float width, float height, float pixelsPerUnit) {
    // Other formats load at their own pixel size; only vector pictures are drawn to the requested
    // scale.
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        return QImage(path);
    }
    QSvgRenderer svg(path);
    if (!svg.isValid()) {
        return {};
    }
    const auto side = [pixelsPerUnit](float units) {
        // Rounds up and holds a side between 1 and 2048 pixels: at 100 pixels per unit, 1.5 units
        // give 150, while 30 units give 2048 instead of 3000.
        return std::clamp(static_cast<int>(std::ceil(units * pixelsPerUnit)), 1, MaxPicturePixels);
    };
    QImage image(side(width), side(height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

} // namespace

SpineDrawer::SpineDrawer(SpineController& controller, IActorRenderDevice& device, skeleton::RenderTexturePool& pool)
    : _device(device), _pool(pool), _transform(controller.Transform()), _meshRenderer(controller.MeshRenderer()),
      _meshFilter(controller.MeshFilter()), _canvas(controller.Canvas()) {
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetForcedRenderingOff(true);
    }
    _buffer.SetName(BufferPrefix + controller.Name().toStdString());
    const double height = _canvas != nullptr ? _canvas->Size().height() : 0.0;
    // The lift is added to the current position, so it must happen once per controller; a canvas 8
    // units high adds 4.
    _transform.localPosition.y += static_cast<float>(height * 0.5);
}

SpineDrawer::~SpineDrawer() {
    Dispose();
}

// A repeated call, such as the destructor's after an explicit one, finds nothing left to give
// back.
void SpineDrawer::Dispose() {
    if (_texture) {
        _pool.Release(*_texture);
        _texture.reset();
    }
    for (skeleton::TextureId picture : _pictures) {
        _device.DestroyImageTexture(picture);
    }
    _pictures.clear();
}

QSizeF SpineDrawer::CanvasSize() const {
    return _canvas != nullptr ? _canvas->Size() : QSizeF();
}

void SpineDrawer::DrawTo(script::ITransitionalRenderer& renderer, float pixelsPerUnit, float rendererRotation) {
    // Returning here leaves the texture as it was, with its last image.
    if (_meshRenderer == nullptr || !_meshRenderer->MeshEnabled() || _canvas == nullptr || !_device.IsReady()) {
        return;
    }
    MakePictures(pixelsPerUnit);
    const double p = pixelsPerUnit;
    const double width = _canvas->Size().width() * p;
    const double height = _canvas->Size().height() * p;
    const skeleton::Vec2 position = _transform.WorldPosition();
    // The view is centred on the canvas in pixels: position x 1, offset 0 and width 6 at 100
    // pixels per unit give a centre of 100 and a span from -200 to 400.
    const double centreX = (position.x + _canvas->Offset().x()) * p;
    const double centreY = (position.y + _canvas->Offset().y()) * p;
    constexpr double Lowest = std::numeric_limits<float>::lowest();
    constexpr double Highest = std::numeric_limits<float>::max();
    const skeleton::Matrix4 projection = skeleton::Matrix4::Orthographic(
        centreX - width * 0.5, centreX + width * 0.5, centreY - height * 0.5, centreY + height * 0.5, Lowest, Highest);
    PrepareTexture(width, height, renderer);
    PrepareBuffer(projection);
    RecordDraws(-rendererRotation, pixelsPerUnit);
    _device.Execute(_buffer);
}

void SpineDrawer::PrepareTexture(double width, double height, script::ITransitionalRenderer& renderer) {
    // Comparing the computed pixel size, not the canvas size, keeps the texture when a change
    // comes to the same pixels. The renderer is told only when a new texture is acquired.
    const skeleton::PixelSize size = skeleton::RenderTextureSize(width, height);
    if (_texture && _texture->width == size.width && _texture->height == size.height) {
        return;
    }
    if (_texture) {
        _pool.Release(*_texture);
    }
    _texture = _pool.Acquire(size.width, size.height);
    renderer.SetMainTexture(_texture->id);
}

void SpineDrawer::PrepareBuffer(const skeleton::Matrix4& projection) {
    _buffer.Clear();
    _buffer.SetRenderTargetTo(_texture);
    // A transparent clear keeps the previous pose from showing behind the new one.
    _buffer.ClearRenderTarget(true, true, {0, 0, 0, 0});
    _buffer.SetProjectionMatrix(projection);
}

void SpineDrawer::RecordDraws(float rotation, float pixelsPerUnit) {
    const ActorTransform* parent = _transform.Parent();
    skeleton::Vec2 position = _transform.WorldPosition();
    float parentRotation = 0.0f;
    skeleton::Vec2 parentScale{1.0f, 1.0f};
    if (parent != nullptr) {
        const skeleton::Affine turn = skeleton::Affine::FromPose(0, 0, rotation, 1, 1);
        // Turns the position about the parent's origin: into the parent's space, round, and back
        // to the world. Under a parent with no transform of its own, half a turn takes (0, 4) to
        // (0, -4).
        position = parent->TransformPoint(turn.Apply(parent->InverseTransformPoint(position)));
        parentRotation = parent->localRotation;
        parentScale = parent->WorldScale();
    }
    const skeleton::Affine draw =
        skeleton::Affine::FromPose(position.x * pixelsPerUnit, position.y * pixelsPerUnit, parentRotation,
                                   parentScale.x * pixelsPerUnit, parentScale.y * pixelsPerUnit);
    const skeleton::Matrix4 matrix = skeleton::Matrix4::FromAffine(draw.a, draw.b, draw.c, draw.d, draw.tx, draw.ty);
    _properties = _meshRenderer->Properties();
    _materials.assign(_meshRenderer->SharedMaterials().begin(), _meshRenderer->SharedMaterials().end());
    const skeleton::Mesh& mesh = _meshFilter->SharedMesh();
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        if (_materials[i].texture == 0) { // a picture that could not be made is left out, not drawn as a blank
            continue;
        }
        // Material i belongs to sub-mesh i, so a skipped material must not shift the index of
        // those after it.
        _buffer.DrawMeshWith(mesh, matrix, _materials[i], _meshRenderer->SubMeshStartIndex() + static_cast<int>(i),
                             &_properties);
    }
}

void SpineDrawer::MakePictures(float pixelsPerUnit) {
    // The flag is set even if some pictures failed, so they are not tried again on every draw.
    if (_meshRenderer->HasImageTextures() || _meshRenderer->Data() == nullptr) {
        return;
    }
    const QDir folder(_meshRenderer->Folder());
    for (const skeleton::ImageData& image : _meshRenderer->Data()->images) {
        const QImage picture = DrawSkeletonPicture(folder.filePath(QString::fromStdString(image.file)), image.width,
                                                   image.height, pixelsPerUnit);
        // A failed picture still takes a place, as 0, so that those after it do not move up.
        _pictures.push_back(picture.isNull() ? 0 : _device.CreateImageTexture(picture));
    }
    _meshRenderer->SetImageTextures(_pictures);
}

} // namespace story
