#include "story/actors/ActorStage.h"

#include "story/actors/GenericActor.h"
#include "story/actors/SpineBackground.h"
#include "story/actors/SpineCharacter.h"
#include "story/actors/StageRenderer.h"

#include <QQuickWindow>

namespace story {

namespace {

/// Keeps a background's renderer covering the stage for as long as it runs.
class StageBackgroundMatcher final : public script::IBackgroundMatcher {
public:
    explicit StageBackgroundMatcher(StageRenderer& renderer) : _renderer(&renderer) { _renderer->SetFill(true); }
    void Stop() override {
        if (_renderer) {
            _renderer->SetFill(false);
        }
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
    _device.SetWindow(window());
}

ActorStage::~ActorStage() {
    _pool.DestroyFree();
}

void ActorStage::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange) {
        _device.SetWindow(value.window);
    }
    QQuickItem::itemChange(change, value);
}

void ActorStage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    for (QQuickItem* layer : {_backgrounds, _characters}) {
        layer->setSize(newGeometry.size());
        for (QQuickItem* object : layer->childItems()) {
            if (qobject_cast<StageRenderer*>(object) == nullptr) {
                object->setSize(newGeometry.size());
            }
        }
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

std::unique_ptr<script::IActorView> ActorStage::CreateActor(script::Engine& engine, std::string_view id,
                                                            const script::ActorConfig& config) {
    if (config.implementation == SpineCharacterKind) {
        return std::make_unique<SpineCharacter>(engine, *this, std::string(id), config);
    }
    if (config.implementation == SpineBackgroundKind) {
        return std::make_unique<SpineBackground>(engine, *this, std::string(id), config);
    }
    if (config.implementation == GenericKind) {
        return std::make_unique<GenericActor>(engine, *this, std::string(id), config);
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
    object->setSize(size());
    return object;
}

skeleton::Vec2 ActorStage::WorldPosition(script::Vector2 percent) const {
    const double unitsWide = width() / PixelsPerUnit();
    return {static_cast<float>((percent.x / 100.0 - 0.5) * unitsWide),
            static_cast<float>(percent.y / 100.0 * _unitsHigh)};
}

} // namespace story
