#pragma once

#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "platform/script/IActorView.h"

#include <QPointer>
#include <QQuickItem>
#include <string>

namespace scene {
class Scene;
}

namespace story {

class ActorPicture;

/// A character or background drawn as one flat picture per appearance: for a character the sprite
/// "<resource>/<appearance>" of its atlas, for a background the sprite named by the appearance; the episode's
/// content has loaded them. Positions are percent of the stage: x across to the
/// actor's centre, y up to its feet.
class PictureActorView final : public script::IActorView, public base::LifetimeBound {
public:
    PictureActorView(scene::Scene& scene, QQuickItem* object, ActorPicture& picture, std::string resource,
                     bool background);
    ~PictureActorView() override;

    base::Task<> ChangeAppearance(std::string appearance, script::Transition transition,
                                  base::CancellationToken token) override;
    base::Task<> ChangeVisibility(bool visible, script::Transition transition, base::CancellationToken token) override;
    base::Task<> ChangePosition(script::Vector2 position, script::Transition transition,
                                base::CancellationToken token) override;
    base::Task<> ChangeTint(script::Color tint, script::Transition transition, base::CancellationToken token) override;
    base::Task<> ChangeLook(script::LookDirection look, script::Transition transition,
                            base::CancellationToken token) override;
    base::Task<> ChangeBlur(double intensity, script::Transition transition, base::CancellationToken token) override;

private:
    /// Moves `apply` from 0 to 1 over the transition, once a frame.
    base::Task<> Animate(script::Transition transition, base::CancellationToken token,
                         std::function<void(double)> apply);
    void Place(double x, double y);
    void ShowAppearance(const std::string& appearance);

    scene::Scene& _scene;
    QPointer<QQuickItem> _object;
    QPointer<ActorPicture> _picture;
    std::string _resource;
    bool _background;
    script::Vector2 _position{50, 0};
};

} // namespace story
