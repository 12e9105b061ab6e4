#include "story/actors/GenericActor.h"

#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "story/actors/ActorStage.h"
#include "story/actors/DefaultTemplates.h"
#include "story/actors/GenericBackgroundController.h"
#include "story/actors/GenericController.h"
#include "story/actors/TemplateLoader.h"

#include <fmt/format.h>
#include <stdexcept>

namespace story {

namespace {

constexpr double TemplatePixelsPerUnit = 100;

} // namespace

GenericActor::GenericActor(script::Engine& engine, ActorStage& stage, std::string id, script::ActorConfig config)
    : GenericActorView(std::move(id)), _engine(engine), _stage(stage), _config(std::move(config)) {
    _object = _stage.CreateActorObject(Id(), _config.kind);
}

GenericActor::~GenericActor() {
    if (_instance) {
        QObject::disconnect(&_stage, nullptr, _instance, nullptr);
    }
    if (_object) {
        _stage.Scene().Destroy(_object.data());
    }
}

base::Task<> GenericActor::Initialize(base::CancellationToken) {
    _loader = std::make_unique<TemplateLoader>(_stage.Assets(), _engine.Localization(), _stage.Scene().Engine());
    const std::string resource = _config.resource.empty() ? Id() : _config.resource;
    QQmlComponent* loaded = co_await _loader->Load(
        resource, [this](const QUrl& file) { return DefaultActorTemplate(Id(), _config, file); });
    if (loaded == nullptr) {
        throw std::runtime_error(fmt::format("`{}` template failed to load. Make sure the resource is set up "
                                             "correctly in the actor configuration.",
                                             Id()));
    }
    _instance = _stage.Container() != nullptr ? _stage.Scene().Instantiate(*loaded, _object, *_stage.Container())
                                              : _stage.Scene().Instantiate(*loaded, _object);
    _instance->setObjectName(QString::fromStdString(Id()));
    if (auto* character = scene::FindComponent<GenericController>(_instance)) {
        character->Attach(*this);
    }
    if (auto* background = scene::FindComponent<GenericBackgroundController>(_instance)) {
        background->Attach(*this);
    }
    TransformChanged.Connect(_listener, [this](const script::Transition&) { Place(); });
    QObject::connect(&_stage, &QQuickItem::widthChanged, _instance, [this] { Place(); });
    QObject::connect(&_stage, &QQuickItem::heightChanged, _instance, [this] { Place(); });
    Place();
}

void GenericActor::Place() {
    if (!_instance) {
        return;
    }
    if (_config.kind == script::ActorConfig::Kind::Background) {
        _instance->setSize(_stage.size());
        _instance->setPosition({0, 0});
        return;
    }
    // Templates of generic characters are laid out at 100 pixels per world unit and stand on their bottom edge.
    _instance->setTransformOrigin(QQuickItem::Bottom);
    _instance->setScale(_stage.PixelsPerUnit() / TemplatePixelsPerUnit);
    const double x = _stage.width() * Position().x / 100.0;
    const double bottom = _stage.height() * (1.0 - Position().y / 100.0);
    _instance->setPosition({x - _instance->width() / 2, bottom - _instance->height()});
}

} // namespace story
