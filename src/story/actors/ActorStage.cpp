/*
 * Two child items, backgrounds at z 0 and characters at z 1, hold the renderers and scene-object
 * holders made here; Layer picks between them by the kind of actor. The world size and the camera
 * are kept as plain numbers, which PlaceCamera turns into the scale and position of the two layers
 * after a resize or a change of either. The render device follows the window that the stage is in,
 * and the texture pool is built on that device.
 */
#include "story/actors/ActorStage.h"

#include "story/actors/GenericActor.h"
#include "story/actors/SpineBackground.h"
#include "story/actors/SpineCharacter.h"
#include "story/actors/StageRenderer.h"

#include <QQuickWindow>
#include <algorithm>

namespace story {

namespace {

/// Keeps a background's renderer covering the stage for as long as it runs.
class StageBackgroundMatcher final : public script::IBackgroundMatcher {
public:
    // Filling starts with the matcher and ends only in Stop; destroying the matcher does not touch
    // the renderer.
    explicit StageBackgroundMatcher(StageRenderer& renderer) : _renderer(&renderer) { _renderer->SetFill(true); }
    void Stop() override {
        if (_renderer) {
            _renderer->SetFill(false);
        }
        // Once cleared, a second Stop does nothing. QPointer also turns null by itself when the
        // renderer is deleted first.
        _renderer.clear();
    }

private:
    QPointer<StageRenderer> _renderer;
};

QQuickItem* MakeLayer(QQuickItem* parent, double z) {
    auto* layer = new QQuickItem(parent);
    layer->setZ(z);
    return layer;
}

} // namespace

ActorStage::ActorStage(scene::Scene& scene, assets::AssetSystem& assets, base::Container* container, QQuickItem* parent)
    : QQuickItem(parent), _scene(scene), _assets(assets), _container(container), _backgrounds(MakeLayer(this, 0)),
      _characters(MakeLayer(this, 1)) {
    setClip(true);
    // The base constructor may already have put the stage in its parent's window, and a virtual
    // call made there does not reach this class's itemChange, so the window is passed on by hand.
    _device.SetWindow(window());
}

ActorStage::~ActorStage() {
    // Runs while pool and device both still exist; after this body the pool goes before the
    // device, being declared after it.
    _pool.DestroyFree();
}

void ActorStage::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        if (value.window == nullptr) {
            // Taken out of the window (as a screen is before it is deleted): the device ends while the window's
            // context can still be made current, or its objects would outlive the stage.
            _device.Release();
        }
        _device.SetWindow(value.window);
    }
    QQuickItem::itemChange(change, value);
}

void ActorStage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    for (QQuickItem* layer : {_backgrounds, _characters}) {
        layer->setSize(newGeometry.size());
        layer->setTransformOrigin(QQuickItem::Center);
        for (QQuickItem* object : layer->childItems()) {
            // Renderers keep their own size; other children, such as the holders from
            // CreateActorObject, are stretched to the stage.
            if (qobject_cast<StageRenderer*>(object) == nullptr) {
                object->setSize(newGeometry.size());
            }
        }
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The item already reports its new size here, so the camera's offset in pixels is worked out
    // afresh from it.
    PlaceCamera();
}

std::unique_ptr<script::IActorView> ActorStage::CreateActor(script::Engine& engine, std::string_view id,
                                                            const script::ActorConfig& config, ActorSettings settings) {
    // Names are compared exactly, and an unknown one ends in null, which the caller has to check.
    // The id is copied into a string because a view does not own its text.
    if (config.implementation == SpineCharacterKind) {
        return std::make_unique<SpineCharacter>(engine, *this, std::string(id), config, std::move(settings));
    }
    if (config.implementation == SpineBackgroundKind) {
        return std::make_unique<SpineBackground>(engine, *this, std::string(id), config, std::move(settings));
    }
    if (config.implementation == GenericKind) {
        return std::make_unique<GenericActor>(engine, *this, std::string(id), config, std::move(settings));
    }
    return nullptr;
}

QQuickItem* ActorStage::Layer(script::ActorConfig::Kind kind) const {
    return kind == script::ActorConfig::Kind::Background ? _backgrounds : _characters;
}

StageRenderer* ActorStage::CreateRenderer(std::string_view actorId, script::ActorConfig::Kind kind) {
    auto* renderer = new StageRenderer(Layer(kind));
    renderer->setObjectName(QString::fromUtf8(actorId.data(), static_cast<qsizetype>(actorId.size())));
    return renderer;
}

std::unique_ptr<script::IBackgroundMatcher> ActorStage::CreateBackgroundMatcher(StageRenderer& renderer) {
    return std::make_unique<StageBackgroundMatcher>(renderer);
}

QQuickItem* ActorStage::CreateActorObject(std::string_view actorId, script::ActorConfig::Kind kind) {
    auto* object = new QQuickItem(Layer(kind));
    object->setObjectName(QString::fromUtf8(actorId.data(), static_cast<qsizetype>(actorId.size())) +
                          QStringLiteral(" actor"));
    // geometryChange sizes the holders only when the stage is resized, so a new one needs the
    // current size at once.
    object->setSize(size());
    return object;
}

double ActorStage::UnitsHigh() const {
    // With the width fixed, the height follows from the item's shape: 1920 by 1080 pixels at 16
    // units wide is 120 pixels a unit, so 9 units high.
    return height() > 0 ? height() / PixelsPerUnit() : _unitsHigh;
}

void ActorStage::SetUnitsHigh(double units) {
    _unitsHigh = units;
    // PixelsPerUnit prefers a width when one is set, so it must be cleared for the height to
    // count.
    _unitsWide = 0;
    PlaceCamera();
}

void ActorStage::SetUnitsWide(double units) {
    _unitsWide = units;
    PlaceCamera();
}

double ActorStage::PixelsPerUnit() const {
    if (_unitsWide > 0) {
        // The fallback of 1.0 keeps WorldPosition and UnitsHigh from dividing by zero before the
        // item has a size.
        return width() > 0 ? width() / _unitsWide : 1.0;
    }
    return height() > 0 ? height() / _unitsHigh : 1.0;
}

void ActorStage::SetCamera(script::Vector2 offset, double zoom) {
    _cameraOffset = offset;
    _cameraZoom = zoom > 0 ? zoom : 1;
    PlaceCamera();
}

void ActorStage::PlaceCamera() {
    // Characters are seen from the camera: the point it looks at comes to the middle, zoomed about it.
    const double pixels = PixelsPerUnit() * _cameraZoom;
    _characters->setScale(_cameraZoom);
    // The layer scales about its centre, so the offset is multiplied by the zoom as well. At 100
    // pixels a unit, zoom 2 and offset (1, 2), the layer moves by (-200, 400): the point 1 right
    // and 2 up lands in the middle. Only y keeps its sign, as item y runs down.
    _characters->setPosition({-_cameraOffset.x * pixels, _cameraOffset.y * pixels});
    // A background matched to the camera keeps covering the view.
    _backgrounds->setScale(std::max(1.0, _cameraZoom));
}

void ActorStage::BringToFront(std::string_view actorId, script::ActorConfig::Kind kind) {
    const QString id = QString::fromUtf8(actorId.data(), static_cast<qsizetype>(actorId.size()));
    // The counter only grows, so the latest actor raised lies above those raised before it. Its
    // renderer and holder get the same z and keep their order between themselves.
    _front += 1;
    for (QQuickItem* object : Layer(kind)->childItems()) {
        if (object->objectName() == id || object->objectName() == id + QStringLiteral(" actor")) {
            object->setZ(_front);
        }
    }
}

skeleton::Vec2 ActorStage::WorldPosition(script::Vector2 percent) const {
    const double unitsWide = width() / PixelsPerUnit();
    // On a stage 16 by 9 units, (75, 50) percent gives (4, 4.5), and (50, 0) gives the origin at
    // the bottom centre.
    return {static_cast<float>((percent.x / 100.0 - 0.5) * unitsWide),
            static_cast<float>(percent.y / 100.0 * UnitsHigh())};
}

} // namespace story
