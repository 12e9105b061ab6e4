#pragma once

#include "platform/script/IActorView.h"
#include "platform/script/IBackgroundMatcher.h"
#include "platform/script/StageTypes.h"
#include "platform/skeleton/Affine.h"
#include "platform/skeleton/RenderTexturePool.h"
#include "story/actors/ActorSettings.h"
#include "story/actors/StageRenderDevice.h"

#include <QQuickItem>
#include <memory>
#include <string_view>

namespace assets {
class AssetSystem;
}
namespace base {
class Container;
}
namespace scene {
class Scene;
}
namespace script {
class Engine;
}

namespace story {

class StageRenderer;

/// The actors' half of the story stage: makes the actor that a configuration names ("SpineCharacter",
/// "SpineBackground", or "Generic" for a template with its own components), the renderers that show drawn actors
/// and the matcher that fits a background to the stage, and owns the render device and texture pool they share.
/// Backgrounds lie under characters. The stage is `unitsHigh` world units tall (or `unitsWide` wide, when that is
/// set), its bottom centre the origin. The camera moves and zooms the characters; the backgrounds stay matched to
/// the view, growing with the zoom.
class ActorStage : public QQuickItem {
    Q_OBJECT

public:
    /// Templates load from `assets` and instantiate in `scene`, their components injected from `container` when
    /// there is one.
    ActorStage(scene::Scene& scene, assets::AssetSystem& assets, base::Container* container,
               QQuickItem* parent = nullptr);
    ~ActorStage() override;

    static constexpr std::string_view SpineCharacterKind = "SpineCharacter";
    static constexpr std::string_view SpineBackgroundKind = "SpineBackground";
    static constexpr std::string_view GenericKind = "Generic";

    /// None for an implementation that the stage does not know.
    std::unique_ptr<script::IActorView> CreateActor(script::Engine& engine, std::string_view id,
                                                    const script::ActorConfig& config, ActorSettings settings = {});
    /// A renderer in the layer of its kind of actor.
    StageRenderer* CreateRenderer(std::string_view actorId, script::ActorConfig::Kind kind);
    std::unique_ptr<script::IBackgroundMatcher> CreateBackgroundMatcher(StageRenderer& renderer);
    /// A holder for an actor's scene objects, in the layer of its kind; the stage keeps it until it is deleted.
    QQuickItem* CreateActorObject(std::string_view actorId, script::ActorConfig::Kind kind);

    scene::Scene& Scene() { return _scene; }
    assets::AssetSystem& Assets() { return _assets; }
    base::Container* Container() { return _container; }
    IActorRenderDevice& Device() { return _device; }
    skeleton::RenderTexturePool& TexturePool() { return _pool; }

    double UnitsHigh() const;
    void SetUnitsHigh(double units);
    /// Fixes the stage's width in world units in place of its height; 0 goes back to the height.
    void SetUnitsWide(double units);
    /// Screen pixels per world unit.
    double PixelsPerUnit() const;
    /// A stage position in percent of its width and height, in world units.
    skeleton::Vec2 WorldPosition(script::Vector2 percent) const;

    /// Looks at `offset` world units from the stage's centre (y up), `zoom` times closer.
    void SetCamera(script::Vector2 offset, double zoom);
    script::Vector2 CameraOffset() const { return _cameraOffset; }
    double CameraZoom() const { return _cameraZoom; }
    /// Puts the actor's objects in front of the others of its layer.
    void BringToFront(std::string_view actorId, script::ActorConfig::Kind kind);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QQuickItem* Layer(script::ActorConfig::Kind kind) const;
    void PlaceCamera();

    scene::Scene& _scene;
    assets::AssetSystem& _assets;
    base::Container* _container;
    StageRenderDevice _device;
    skeleton::RenderTexturePool _pool{_device};
    QQuickItem* _backgrounds;
    QQuickItem* _characters;
    double _unitsHigh = 10;
    double _unitsWide = 0;
    script::Vector2 _cameraOffset;
    double _cameraZoom = 1;
    double _front = 0;
};

} // namespace story
