/*
 * Shows a Spine skeleton by drawing it into a texture that a stage renderer displays. Initialize
 * loads the template, finds its controller and creates the renderer and drawer; after that each
 * engine update calls DrawSpine, which draws, reports the texture's size and places the renderer.
 * The position lives in the actor's own transform, which is the parent of the controller's and
 * which the renderer follows. Alpha, tint and blur are handled by the renderer, and the actor
 * remembers the wanted tint and visibility so that hiding doesn't lose them.
 */
#include "story/actors/SpineActor.h"

#include "base/FrameClock.h"
#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "story/actors/ActorStage.h"
#include "story/actors/DefaultTemplates.h"
#include "story/actors/SpineController.h"
#include "story/actors/SpineDrawer.h"
#include "story/actors/StageRenderer.h"
#include "story/actors/TemplateLoader.h"
#include "story/actors/Tween.h"

#include <fmt/format.h>
#include <stdexcept>

namespace story {

SpineActor::SpineActor(script::Engine& engine, ActorStage& stage, std::string id, script::ActorConfig config,
                       ActorSettings settings)
    : _engine(engine), _stage(stage), _id(std::move(id)), _config(std::move(config)), _settings(std::move(settings)) {
    _object = _stage.CreateActorObject(_id, _config.kind);
}

SpineActor::~SpineActor() {
    Dispose();
}

base::Task<> SpineActor::Initialize(base::CancellationToken) {
    _templateLoader = InitializeLoader(_config);
    _controller = co_await InitializeControllerAsync(*_templateLoader, _id, _object);
    _renderer = _stage.CreateRenderer(_id, _config.kind);
    _renderer->Follow(&_transform);
    // Comes after the controller, which it is built on. Until it exists DrawSpine returns without
    // drawing.
    _drawer = std::make_unique<SpineDrawer>(*_controller, _stage.Device(), _stage.TexturePool());
    // Updates skip a hidden actor, so its texture is redrawn as it comes into view and doesn't
    // wait for the next update.
    _renderer->OnShown([this] { DrawSpine(); });
    // The actor starts hidden; the wanted tint keeps its alpha for the first showing.
    SetVisibility(false);
    // Connected last, so no update arrives while the parts are still being made. Resetting this
    // listener is how Dispose ends the updates.
    _updates = std::make_unique<base::Listener>();
    _engine.Updated.Connect(*_updates, [this](base::FrameClock::Duration) { DrawSpine(); });
}

std::unique_ptr<TemplateLoader> SpineActor::InitializeLoader(const script::ActorConfig&) {
    return std::make_unique<TemplateLoader>(_stage.Assets(), _engine.Localization(), _stage.Scene().Engine());
}

base::Task<SpineController*> SpineActor::InitializeControllerAsync(TemplateLoader& loader, std::string actorId,
                                                                   QQuickItem* parent) {
    const std::string resource = _config.resource.empty() ? actorId : _config.resource;
    // The callback supplies a default template when the resource turns out to be a bare file.
    QQmlComponent* loaded = co_await loader.Load(resource, [this, actorId](const QUrl& file) {
        return DefaultActorTemplate(actorId, _config, _settings, file);
    });
    if (loaded == nullptr) {
        throw std::runtime_error(fmt::format("`{}` Spine template failed to load. Make sure the resource is set up "
                                             "correctly in the actor configuration.",
                                             actorId));
    }
    QQuickItem* instance = _stage.Container() != nullptr
                               ? _stage.Scene().Instantiate(*loaded, parent, *_stage.Container())
                               : _stage.Scene().Instantiate(*loaded, parent);
    _instance = instance;
    auto* controller = scene::FindComponent<SpineController>(instance);
    if (controller == nullptr) {
        throw std::runtime_error(fmt::format("`{}` Spine template has no SpineController on its root.", actorId));
    }
    instance->setObjectName(QString::fromStdString(actorId));
    // From here the skeleton's transform hangs on the actor's own, the one ChangePosition writes.
    controller->Transform().SetParent(&_transform, true);
    co_return controller;
}

void SpineActor::Dispose() {
    // The updates stop first, so nothing draws while the parts are taken down; the drawer goes
    // next, ahead of the controller it was built on.
    _updates.reset();
    if (_drawer) {
        _drawer->Dispose();
        _drawer.reset();
    }
    if (_controller != nullptr) {
        // The instance lives until the end of the frame, longer than this actor may. Detaching
        // keeps its transform from pointing at a parent that is a member of the actor.
        _controller->Transform().SetParent(nullptr, false);
        _controller = nullptr;
    }
    // Deleting null does nothing, so this also holds when Initialize stopped before making a
    // renderer.
    delete _renderer.data();
    if (_object) {
        _stage.Scene().Destroy(_object.data()); // the template's instance goes with it, at the end of the frame
    }
    if (_templateLoader) {
        _templateLoader->UnloadAll();
    }
}

void SpineActor::SetAppearance(const std::string& appearance) {
    _appearance = appearance;
    // Without a controller only the name is kept.
    if (_controller != nullptr) {
        _controller->ChangeAppearance(appearance, 0, script::Easing::Linear, std::nullopt);
    }
}

base::Task<> SpineActor::ChangeAppearanceAsync(std::string appearance, double duration, script::Easing easing,
                                               std::optional<std::string> transition, base::CancellationToken) {
    _appearance = appearance;
    if (_controller != nullptr) {
        _controller->ChangeAppearance(appearance, duration, easing, transition);
    }
    // Completes without suspending: the duration goes to the controller, so awaiting this doesn't
    // wait for the appearance to finish changing.
    co_return;
}

void SpineActor::SetVisibility(bool visible) {
    base::Forget(ChangeVisibilityAsync(visible, 0, script::Easing::Linear, {}));
}

base::Task<> SpineActor::ChangeVisibilityAsync(bool visible, double duration, script::Easing easing,
                                               base::CancellationToken token) {
    // Set before the fade is awaited, so a tint change in the meantime already sees the new
    // visibility.
    _visible = visible;
    if (_renderer) {
        // Showing fades to the tint's alpha, not to 1: a tint alpha of 0.6 ends at 0.6.
        co_await _renderer->FadeTo(visible ? _tint.a : 0.0, {duration, easing}, token);
    }
}

base::Task<> SpineActor::BlurAsync(double duration, double intensity, script::Easing easing,
                                   base::CancellationToken token) {
    if (_renderer) {
        co_await _renderer->Blur(intensity, {duration, easing}, token);
    }
}

script::Color SpineActor::GetBehaviourTintColor() const {
    // This is the colour as drawn, so during a fade its alpha differs from the wanted tint's.
    return _renderer ? _renderer->TintColor() : _tint;
}

void SpineActor::SetBehaviourTintColor(script::Color color) {
    if (!_renderer) {
        return;
    }
    // A hidden actor keeps the alpha it is drawn with; otherwise tinting it with an alpha of 1
    // would make it appear.
    if (!_visible) {
        color.a = _renderer->TintColor().a;
    }
    _renderer->SetTintColor(color);
}

void SpineActor::DrawSpine() {
    // A hidden actor is not drawn; it is drawn again as it starts to fade in.
    if (!_drawer || !_renderer || !_renderer->Shown()) {
        return;
    }
    // Drawn at the density it is shown at: a background scaled down to cover the stage is drawn at fewer pixels.
    const QSizeF canvas = _drawer->CanvasSize();
    // A configured 100 pixels per unit shown at a scale of 0.5 is drawn at 50.
    const double pixelsPerUnit =
        _config.pixelsPerUnit * _renderer->ShownScale(canvas.width(), canvas.height(), _stage.PixelsPerUnit());
    _drawer->DrawTo(*_renderer, static_cast<float>(pixelsPerUnit), _transform.localRotation);
    if (const auto& texture = _drawer->Texture()) {
        // The renderer gets the density the texture was drawn with, not the configured one: 400
        // pixels at 50 per unit stand for 8 units.
        _renderer->SetTextureSize(texture->width, texture->height, pixelsPerUnit);
    }
    // Repeated at each draw, so a moved transform or a resized stage takes effect with the next
    // update that draws.
    _renderer->Place(_stage.PixelsPerUnit());
}

void SpineActor::SetSceneObjectActive(bool active) {
    if (_object) {
        _object->setVisible(active);
    }
    // The stage makes the renderer separately from the actor's object, so each is switched.
    if (_renderer) {
        _renderer->setVisible(active);
    }
}

base::Task<> SpineActor::ChangeAppearance(std::string appearance, script::Transition transition,
                                          base::CancellationToken token) {
    co_await ChangeAppearanceAsync(std::move(appearance), transition.seconds, transition.easing, std::nullopt, token);
}

base::Task<> SpineActor::ChangeVisibility(bool visible, script::Transition transition, base::CancellationToken token) {
    co_await ChangeVisibilityAsync(visible, transition.seconds, transition.easing, token);
}

base::Task<> SpineActor::ChangePosition(script::Vector2 position, script::Transition transition,
                                        base::CancellationToken token) {
    // Taken as the change starts, so a move that interrupts another goes on from where the actor
    // stands. The target is converted to world units once, and the new position reaches the screen
    // with the next draw.
    const skeleton::Vec2 from = _transform.localPosition;
    const skeleton::Vec2 to = _stage.WorldPosition(position);
    co_await Tween(*this, transition, token, [this, from, to](double share) {
        const auto f = static_cast<float>(share);
        _transform.localPosition = {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
    });
}

base::Task<> SpineActor::ChangeTint(script::Color tint, script::Transition transition, base::CancellationToken token) {
    // Stored even while hidden, so the next showing fades to the new alpha.
    _tint = tint;
    if (_visible && transition.seconds > 0 && _renderer) {
        // Only the alpha runs over the transition; the full colour is set once the fade has ended,
        // or at once when hidden or without a duration.
        co_await _renderer->FadeTo(tint.a, transition, token);
    }
    SetBehaviourTintColor(tint);
}

base::Task<> SpineActor::ChangeLook(script::LookDirection, script::Transition, base::CancellationToken) {
    // A look direction is accepted but changes nothing here, and the call completes at once.
    co_return;
}

base::Task<> SpineActor::ChangeBlur(double intensity, script::Transition transition, base::CancellationToken token) {
    co_await BlurAsync(transition.seconds, intensity, transition.easing, token);
}

} // namespace story
