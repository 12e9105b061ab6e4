#include "platform/skeleton/quick/SkeletonItem.h"

#include "base/Log.h"
#include "platform/skeleton/MeshBuilder.h"
#include "platform/skeleton/SkeletonDrawer.h"
#include "platform/skeleton/SkeletonFormatError.h"
#include "platform/skeleton/SkeletonReader.h"
#include "platform/skeleton/quick/GlRenderDevice.h"
#include "platform/skeleton/quick/WindowPixels.h"

#include <QFileInfo>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QUrl>
#include <QtQml/qqml.h>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace skeleton {

namespace {

constexpr int MaxImagePixels = 2048;
// The figure's render texture stays within what every OpenGL ES device can draw into.
constexpr double MaxTexturePixels = 4096;
// Pictures are drawn again from their files when the drawing scale moves further than this from theirs.
constexpr double RedrawScaleRatio = 1.25;

QString LocalPath(const QString& source) {
    const QUrl url(source);
    return url.isLocalFile() ? url.toLocalFile() : source;
}

QImage DrawPicture(const QString& file, float width, float height, double pixelsPerUnit) {
    if (!file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        return QImage(file);
    }
    const auto pixels = [pixelsPerUnit](float units) {
        return std::clamp(static_cast<int>(std::lround(units * pixelsPerUnit)), 1, MaxImagePixels);
    };
    QImage image(pixels(width), pixels(height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(file);
    if (!svg.isValid()) {
        return {};
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

} // namespace

/// The render-side half of the item: owns the device, pool, drawer and textures, all made and destroyed with the
/// scene graph's OpenGL context current.
class SkeletonItemRenderer final : public WindowDrawnItem::Renderer {
public:
    void Synchronize(WindowDrawnItem& base) override {
        auto* item = static_cast<SkeletonItem*>(&base);
        _figure = item->_figure ? item->_figure->Pose().SharedData() : nullptr;
        if (item->_generation != _generation) {
            _generation = item->_generation;
            _folder = QFileInfo(LocalPath(item->_source)).absolutePath();
            _pictureScale = 0;
        }
        _mesh.Clear();
        if (_figure == nullptr) {
            return;
        }
        BuildMesh(item->_figure->Pose(), _mesh);
        const QColor tint = item->_tint;
        _tint = {static_cast<float>(tint.redF()), static_cast<float>(tint.greenF()), static_cast<float>(tint.blueF()),
                 static_cast<float>(tint.alphaF())};
        // The framebuffer has as many pixels as the item covers in the window, however the items above it scale it.
        const QSize pixels = WindowPixelSize(*item);
        const qreal ratio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
        Fit(pixels.width(), pixels.height(), item->_pixelsPerUnit * ratio);
    }

    void Render(const WindowDrawnItem::Surface& surface) override {
        if (_figure == nullptr || _pixelsPerUnit <= 0 || _tint.a * surface.opacity <= 0) {
            return;
        }
        if (!_device) {
            _device = GlRenderDevice::ForCurrentContext();
            _pool = std::make_unique<RenderTexturePool>(*_device);
            _drawer = std::make_unique<SkeletonDrawer>(*_device, *_pool, "item");
        }
        try {
            if (_pictureScale == 0 || _pixelsPerUnit > _pictureScale * RedrawScaleRatio ||
                _pixelsPerUnit * RedrawScaleRatio < _pictureScale) {
                ReleasePictures();
                _pictureScale = _pixelsPerUnit;
            }
            DrawPictures();
            // A figure in a fading group fades as one picture, as a tinted one does.
            Colour tint = _tint;
            tint.a *= surface.opacity;
            _drawer->Record(_mesh, _figure->canvas, static_cast<float>(_pixelsPerUnit), tint, _placement,
                            {surface.placement, false});
            _drawer->Execute();
            // A figure drawn straight needs no texture, and one whose size changed no longer the old one: the
            // pool keeps only what the figure holds, rather than a texture of each size it ever faded at.
            _pool->DestroyFree();
        } catch (const std::exception& error) {
            // A device that cannot make the texture shows an empty figure rather than ending the program.
            base::log::Error("{}: cannot draw: {}", _figure->file, error.what());
        }
    }

    SkeletonItemRenderer() = default;

    ~SkeletonItemRenderer() override {
        _drawer.reset();
        _pool.reset();
        ReleasePictures();
    }

private:
    /// Fits the canvas into the surface, keeping its proportions, centred.
    void Fit(double surfaceWidth, double surfaceHeight, double chosenPixelsPerUnit) {
        const CanvasData& canvas = _figure->canvas;
        if (surfaceWidth < 1 || surfaceHeight < 1) {
            _pixelsPerUnit = 0;
            return;
        }
        const double fit = std::min(surfaceWidth / canvas.width, surfaceHeight / canvas.height);
        const double largest = MaxTexturePixels / std::max(canvas.width, canvas.height);
        _pixelsPerUnit = std::min(chosenPixelsPerUnit > 0 ? chosenPixelsPerUnit : fit, largest);
        const auto halfWidth = static_cast<float>(canvas.width * fit / surfaceWidth);
        const auto halfHeight = static_cast<float>(canvas.height * fit / surfaceHeight);
        _placement = {-halfWidth, -halfHeight, halfWidth, halfHeight};
    }

    /// Draws the pictures that the mesh shows and that are not drawn yet: a file holds the pictures of every skin
    /// its figure may wear, and most of them are never worn.
    void DrawPictures() {
        _textures.resize(_figure->images.size(), 0);
        _drawn.resize(_figure->images.size(), false);
        bool added = false;
        for (const Mesh::SubMesh& part : _mesh.subMeshes) {
            const auto index = static_cast<std::size_t>(part.image);
            if (index >= _drawn.size() || _drawn[index]) {
                continue;
            }
            _drawn[index] = true;
            added = true;
            const ImageData& image = _figure->images[index];
            const QString file = _folder + QLatin1Char('/') + QString::fromStdString(image.file);
            const QImage picture = DrawPicture(file, image.width, image.height, _pictureScale);
            if (picture.isNull()) {
                base::log::Error("{}: images[\"{}\"].file: cannot read {}", _figure->file, image.name,
                                 file.toStdString());
                continue;
            }
            _textures[index] = _device->CreateImageTexture(picture);
        }
        if (added) {
            _drawer->SetImageTextures(_textures);
        }
    }

    void ReleasePictures() {
        for (const TextureId texture : _textures) {
            if (texture != 0 && _device) {
                _device->DestroyImageTexture(texture);
            }
        }
        _textures.clear();
        _drawn.clear();
    }

    std::shared_ptr<GlRenderDevice> _device; ///< shared by the figures of the window
    std::unique_ptr<RenderTexturePool> _pool;
    std::unique_ptr<SkeletonDrawer> _drawer;
    std::shared_ptr<const SkeletonData> _figure;
    std::vector<TextureId> _textures; ///< by image; 0 where none is drawn
    std::vector<bool> _drawn;         ///< by image: tried already, at the scale of the pictures now
    Mesh _mesh;
    Colour _tint;
    SkeletonDrawer::Placement _placement;
    double _pixelsPerUnit = 0;
    double _pictureScale = 0;
    int _generation = -1;
    QString _folder;
};

SkeletonItem::SkeletonItem(QQuickItem* parent) : WindowDrawnItem(parent) {
    UpdateClock();
}

SkeletonItem::~SkeletonItem() = default;

void SkeletonItem::RegisterQmlTypes() {
    qmlRegisterType<SkeletonItem>("Matinee.Skeleton", 1, 0, "SkeletonItem");
}

std::unique_ptr<WindowDrawnItem::Renderer> SkeletonItem::CreateRenderer() const {
    return std::make_unique<SkeletonItemRenderer>();
}

void SkeletonItem::SetSource(const QString& source) {
    if (source == _source) {
        return;
    }
    _source = source;
    Load();
    Q_EMIT sourceChanged();
}

void SkeletonItem::Load() {
    _figure.reset();
    ++_generation;
    if (_source.isEmpty()) {
        SetError({});
        update();
        return;
    }
    try {
        const QString path = LocalPath(_source);
        auto data = SkeletonReader::ReadFile(path.toStdString());
        const QString folder = QFileInfo(path).absolutePath();
        for (const ImageData& image : data->images) {
            if (!QFileInfo(folder + QLatin1Char('/') + QString::fromStdString(image.file)).isReadable()) {
                throw SkeletonFormatError(data->file, "images[\"" + image.name + "\"].file",
                                          "no readable file " + image.file + " beside the skeleton");
            }
        }
        _figure = std::make_unique<AnimatedSkeleton>(std::move(data));
        SetError({});
        ApplySkins();
    } catch (const SkeletonFormatError& error) {
        base::log::Error("{}", error.what());
        SetError(QString::fromStdString(error.what()));
    }
    update();
}

void SkeletonItem::SetSkins(const QStringList& skins) {
    if (skins == _skins) {
        return;
    }
    _skins = skins;
    ApplySkins();
    update();
    Q_EMIT skinsChanged();
}

void SkeletonItem::ApplySkins() {
    if (!_figure) {
        return;
    }
    std::vector<std::string> names;
    for (const QString& skin : _skins) {
        names.push_back(skin.toStdString());
    }
    for (const std::string& missing : _figure->SetSkins(names, "custom")) {
        base::log::Warning("{}: no skin named \"{}\"", _figure->Pose().Data().file, missing);
    }
    _figure->Update(0);
}

void SkeletonItem::SetTint(const QColor& tint) {
    if (tint == _tint) {
        return;
    }
    _tint = tint;
    update();
    Q_EMIT tintChanged();
}

void SkeletonItem::SetPixelsPerUnit(qreal pixelsPerUnit) {
    pixelsPerUnit = std::max<qreal>(0, pixelsPerUnit);
    if (pixelsPerUnit == _pixelsPerUnit) {
        return;
    }
    _pixelsPerUnit = pixelsPerUnit;
    update();
    Q_EMIT pixelsPerUnitChanged();
}

void SkeletonItem::SetPlaying(bool playing) {
    if (playing == _playing) {
        return;
    }
    _playing = playing;
    UpdateClock();
    Q_EMIT playingChanged();
}

void SkeletonItem::itemChange(ItemChange change, const ItemChangeData& value) {
    WindowDrawnItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        UpdateClock();
    }
}

void SkeletonItem::UpdateClock() {
    // Hidden or off-window figures do not animate, so they cost no redraws.
    if (!_playing || !isVisible() || window() == nullptr) {
        _clock.reset();
        return;
    }
    if (!_clock) {
        _clock = base::FrameClock::Main().OnFrame(
            [this](base::FrameClock::Duration dt) { Advance(std::chrono::duration<qreal>(dt).count()); });
    }
}

void SkeletonItem::SetError(const QString& error) {
    if (error == _error) {
        return;
    }
    _error = error;
    Q_EMIT errorChanged();
}

void SkeletonItem::Advance(qreal seconds) {
    if (_figure) {
        _figure->Update(static_cast<float>(seconds));
        update();
    }
}

int SkeletonItem::FindLayer(const QString& name) const {
    return _figure ? _figure->Layers().FindLayer(name.toStdString()) : -1;
}

void SkeletonItem::SetLayerWeight(int layer, qreal weight) {
    if (!_figure || layer < 0 || layer >= _figure->Layers().LayerCount()) {
        base::log::Warning("{}: no animator layer {}", _source.toStdString(), layer);
        return;
    }
    _figure->Layers().SetLayerWeight(layer, static_cast<float>(weight));
    Advance(0);
}

bool SkeletonItem::SetAnimation(int track, const QString& name, bool loop) {
    if (!_figure) {
        return false;
    }
    try {
        _figure->Tracks().SetAnimation(track, name.toStdString(), loop);
    } catch (const std::invalid_argument& error) {
        base::log::Warning("{}", error.what());
        return false;
    }
    Advance(0);
    return true;
}

void SkeletonItem::ClearTrack(int track) {
    if (_figure && track >= 0 && track < AnimationState::MaxTracks) {
        _figure->Tracks().ClearTrack(track);
        Advance(0);
    }
}

} // namespace skeleton
