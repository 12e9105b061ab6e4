/*
 * Stands a template instance on the stage and keeps it in step with the engine's view of the
 * actor. Initialize loads the template, instantiates it under the actor's object and attaches the
 * controllers it finds. From then on a transform change starts Follow, which tweens from the drawn
 * state to Target and hands each step to Show. Show stores the state, applies turn, blur and tint,
 * and calls Place; a stage resize calls Place alone, which works from the stored state.
 */
#include "story/actors/GenericActor.h"

#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "story/actors/ActorStage.h"
#include "story/actors/DefaultTemplates.h"
#include "story/actors/GenericBackgroundController.h"
#include "story/actors/GenericController.h"
#include "story/actors/TemplateLoader.h"
#include "story/actors/TurnTransform.h"
#include "story/actors/Tween.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace story {

namespace {

constexpr double TemplatePixelsPerUnit = 100;

double Between(double from, double to, double share) {
    return from + (to - from) * share;
}

} // namespace

GenericActor::GenericActor(script::Engine& engine, ActorStage& stage, std::string id, script::ActorConfig config,
                           ActorSettings settings)
    : GenericActorView(std::move(id)), _engine(engine), _stage(stage), _config(std::move(config)),
      _settings(std::move(settings)) {
    _object = _stage.CreateActorObject(Id(), _config.kind);
}

GenericActor::~GenericActor() {
    CancelBoundCoroutines();
    // Dropped before the object is destroyed, so its callback no longer reaches for the character.
    _lipSyncer.reset();
    if (_instance) {
        // The resize lambdas capture this but are bound to the instance, which can outlast the
        // actor until the end of the frame. Without the disconnect a resize in between would call
        // Place on a freed actor.
        QObject::disconnect(&_stage, nullptr, _instance, nullptr);
    }
    if (_object) {
        _stage.Scene().Destroy(_object.data());
    }
}

base::Task<> GenericActor::Initialize(base::CancellationToken) {
    _loader = std::make_unique<TemplateLoader>(_stage.Assets(), _engine.Localization(), _stage.Scene().Engine());
    // An actor configured without a resource is looked up under its own id.
    const std::string resource = _config.resource.empty() ? Id() : _config.resource;
    QQmlComponent* loaded = co_await _loader->Load(
        resource, [this](const QUrl& file) { return DefaultActorTemplate(Id(), _config, _settings, file); });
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
        _character = character;
        _lipSyncer = std::make_unique<script::LipSyncer>(_engine.Characters(), Id(), [this](bool speaking) {
            if (_character) {
                _character->ChangeIsSpeaking(speaking);
            }
        });
    }
    if (auto* background = scene::FindComponent<GenericBackgroundController>(_instance)) {
        background->Attach(*this);
    }
    if (_config.kind == script::ActorConfig::Kind::Character) {
        // Made for characters only; for a background it stays null and Show skips the turn.
        _turn = new TurnTransform(*_instance);
    }
    TransformChanged.Connect(_listener, [this](const script::Transition& transition) {
        // The earlier follow has to stop first, or two tweens would write the shown state in turn.
        // The new one starts from what is drawn, so the figure doesn't jump.
        _following.Cancel();
        _following = base::CancellationSource();
        base::Forget(Follow(transition, _following.Token()));
    });
    QObject::connect(&_stage, &QQuickItem::widthChanged, _instance, [this] { Place(); });
    QObject::connect(&_stage, &QQuickItem::heightChanged, _instance, [this] { Place(); });
    // Applies the state the engine already holds at once, without a transition.
    Show(Target());
}

double GenericActor::Turn() const {
    return _shown.turn;
}

void GenericActor::SetSceneObjectActive(bool active) {
    if (_object) {
        _object->setVisible(active);
    }
}

GenericActor::Shown GenericActor::Target() const {
    // Mirrors only when both directions are sideways and differ: art facing left with a look to
    // the right gives -1, while art baked facing the centre is never mirrored.
    const bool mirrored = Look() != script::LookDirection::Center &&
                          _config.bakedLookDirection != script::LookDirection::Center &&
                          Look() != _config.bakedLookDirection;
    return {Position(), mirrored ? -1.0 : 1.0, Tint(), BlurIntensity()};
}

base::Task<> GenericActor::Follow(script::Transition transition, base::CancellationToken token) {
    // Copied before the tween, since Show overwrites the stored state at each step. Turning from 1
    // to -1, a share of 0.25 gives 0.5 and a share of 0.5 gives 0.
    const Shown from = _shown;
    const Shown to = Target();
    co_await Tween(*this, transition, token, [this, from, to](double share) {
        Show({{Between(from.position.x, to.position.x, share), Between(from.position.y, to.position.y, share)},
              Between(from.turn, to.turn, share),
              {Between(from.tint.r, to.tint.r, share), Between(from.tint.g, to.tint.g, share),
               Between(from.tint.b, to.tint.b, share), Between(from.tint.a, to.tint.a, share)},
              Between(from.blur, to.blur, share)});
    });
}

void GenericActor::Show(const Shown& shown) {
    _shown = shown;
    if (_turn != nullptr) {
        _turn->SetTurn(shown.turn);
    }
    Blur(shown.blur);
    if (_character) {
        _character->SetTint(QColor::fromRgbF(static_cast<float>(shown.tint.r), static_cast<float>(shown.tint.g),
                                             static_cast<float>(shown.tint.b), static_cast<float>(shown.tint.a)));
    }
    Place();
}

void GenericActor::Blur(double intensity) {
    // The figure is drawn into a layer of fewer pixels and stretched back, smoothly: the stronger the blur, the
    // fewer the pixels.
    constexpr double Softening = 4;
    auto* layer = _instance ? _instance->property("layer").value<QObject*>() : nullptr;
    if (layer == nullptr) {
        return;
    }
    const bool blurred = intensity > 0.01;
    if (blurred) {
        // An intensity of 1 gives a scale of 5, so a figure 500 pixels wide is drawn into 100. The
        // lower bound of 1 keeps a small or still unsized figure from asking for an empty texture.
        const double scale = 1 + Softening * intensity;
        const QSize size(std::max(1, static_cast<int>(_instance->width() / scale)),
                         std::max(1, static_cast<int>(_instance->height() / scale)));
        layer->setProperty("textureSize", size);
        layer->setProperty("smooth", true);
    }
    // Written only when it flips, so the steps of a tween don't set it again and again.
    if (layer->property("enabled").toBool() != blurred) {
        layer->setProperty("enabled", blurred);
    }
}

void GenericActor::Place() {
    if (!_instance) {
        return;
    }
    if (_config.kind == script::ActorConfig::Kind::Background) {
        // A background ignores the shown position and covers the stage from its top left corner.
        _instance->setSize(_stage.size());
        _instance->setPosition({0, 0});
        return;
    }
    // Templates of generic characters are laid out at 100 pixels per world unit and stand on their bottom edge.
    _instance->setTransformOrigin(QQuickItem::Bottom);
    // Scaling is about the middle of the bottom edge, so the feet stay put and the unscaled width
    // and height below still give the right corner. A stage at 50 pixels per unit gives a scale of
    // 0.5.
    _instance->setScale(_stage.PixelsPerUnit() / TemplatePixelsPerUnit);
    // Positions are percentages of the stage, with y counted upwards while the item's y runs
    // downwards. On a stage of 1000 by 600, position (50, 0) puts the feet at (500, 600), and an
    // item of 200 by 400 gets its corner at (400, 200).
    const double x = _stage.width() * _shown.position.x / 100.0;
    const double bottom = _stage.height() * (1.0 - _shown.position.y / 100.0);
    _instance->setPosition({x - _instance->width() / 2, bottom - _instance->height()});
}

} // namespace story
