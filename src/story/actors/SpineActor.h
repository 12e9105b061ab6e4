#pragma once

#include "base/LifetimeBound.h"
#include "base/Listener.h"
#include "platform/script/IActorView.h"
#include "story/actors/ActorSettings.h"
#include "story/actors/ActorTransform.h"

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <optional>
#include <string>

namespace script {
class Engine;
}

namespace story {

class ActorStage;
class SpineController;
class SpineDrawer;
class StageRenderer;
class TemplateLoader;

/// The base of the actors whose look is a skeleton: loads the actor's template (a scene object whose root carries
/// a `SpineController`), keeps the skeleton out of the scene's own drawing, and on every update of the script
/// engine redraws it into a texture that the actor's `StageRenderer` shows, fading, tinting, blurring and turning
/// it, unless the renderer is wholly transparent. The actor starts hidden.
class SpineActor : public script::IActorView, public base::LifetimeBound {
public:
    SpineActor(script::Engine& engine, ActorStage& stage, std::string id, script::ActorConfig config,
               ActorSettings settings = {});
    ~SpineActor() override;

    const std::string& Id() const { return _id; }
    const script::ActorConfig& Metadata() const { return _config; }

    base::Task<> Initialize(base::CancellationToken token) override;

    const std::string& Appearance() const { return _appearance; }
    bool Visible() const { return _visible; }

    /// Stores the appearance and passes it to the controller once there is one; completes at once.
    base::Task<> ChangeAppearanceAsync(std::string appearance, double duration, script::Easing easing,
                                       std::optional<std::string> transition, base::CancellationToken token);
    base::Task<> ChangeVisibilityAsync(bool visible, double duration, script::Easing easing,
                                       base::CancellationToken token);
    base::Task<> BlurAsync(double duration, double intensity, script::Easing easing, base::CancellationToken token);
    script::Color GetBehaviourTintColor() const;
    /// A hidden actor keeps the renderer's own opacity, whatever alpha the colour has.
    void SetBehaviourTintColor(script::Color color);

    virtual SpineController* Controller() const { return _controller; }
    virtual StageRenderer* TransitionalRenderer() const { return _renderer; }
    virtual SpineDrawer* Drawer() const { return _drawer.get(); }
    virtual void SetAppearance(const std::string& appearance);
    virtual void SetVisibility(bool visible);
    virtual void DrawSpine();

    /// The actor's own transform: its place on stage in world units.
    ActorTransform& Transform() { return _transform; }
    QQuickItem* SceneObject() const { return _object; }
    /// Switches the actor's scene objects, its image among them, on or off.
    void SetSceneObjectActive(bool active);

    // What the engine asks of every actor.
    base::Task<> ChangeAppearance(std::string appearance, script::Transition transition,
                                  base::CancellationToken token) override;
    base::Task<> ChangeVisibility(bool visible, script::Transition transition, base::CancellationToken token) override;
    base::Task<> ChangePosition(script::Vector2 position, script::Transition transition,
                                base::CancellationToken token) override;
    base::Task<> ChangeTint(script::Color tint, script::Transition transition, base::CancellationToken token) override;
    base::Task<> ChangeLook(script::LookDirection look, script::Transition transition,
                            base::CancellationToken token) override;
    base::Task<> ChangeBlur(double intensity, script::Transition transition, base::CancellationToken token) override;

protected:
    std::unique_ptr<TemplateLoader> InitializeLoader(const script::ActorConfig& config);
    base::Task<SpineController*> InitializeControllerAsync(TemplateLoader& loader, std::string actorId,
                                                           QQuickItem* parent);

    script::Engine& _engine;
    ActorStage& _stage;

private:
    void Dispose();

    std::string _id;
    script::ActorConfig _config;
    ActorSettings _settings;
    std::string _appearance;
    bool _visible = false;
    script::Color _tint;
    ActorTransform _transform;
    QPointer<QQuickItem> _object;
    QPointer<QQuickItem> _instance;
    SpineController* _controller = nullptr;
    QPointer<StageRenderer> _renderer;
    std::unique_ptr<SpineDrawer> _drawer;
    std::unique_ptr<TemplateLoader> _templateLoader;
    std::unique_ptr<base::Listener> _updates;
};

} // namespace story
