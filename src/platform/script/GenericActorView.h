#pragma once

#include "base/Signal.h"
#include "platform/script/IActorView.h"

#include <string>

namespace script {

/// The view of an actor whose template is an ordinary scene object: it keeps what the engine asks for and tells
/// the template's components through its events, which do the fades and cross-fades themselves. A change with a
/// duration ends when that much frame time has passed.
class GenericActorView : public IActorView, public base::LifetimeBound {
public:
    explicit GenericActorView(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    const std::string& Appearance() const { return _appearance; }
    bool Visible() const { return _visible; }
    Vector2 Position() const { return _position; }
    Color Tint() const { return _tint; }
    LookDirection Look() const { return _look; }
    double BlurIntensity() const { return _blur; }

    base::Signal<const std::string&> AppearanceChanged;
    base::Signal<bool> VisibilityChanged;
    /// Position, tint, look or blur changed; the transition says how fast the template should follow.
    base::Signal<const Transition&> TransformChanged;

    base::Task<> ChangeAppearance(std::string appearance, Transition transition,
                                  base::CancellationToken token) override;
    base::Task<> ChangeVisibility(bool visible, Transition transition, base::CancellationToken token) override;
    base::Task<> ChangePosition(Vector2 position, Transition transition, base::CancellationToken token) override;
    base::Task<> ChangeTint(Color tint, Transition transition, base::CancellationToken token) override;
    base::Task<> ChangeLook(LookDirection look, Transition transition, base::CancellationToken token) override;
    base::Task<> ChangeBlur(double intensity, Transition transition, base::CancellationToken token) override;

private:
    base::Task<> Last(Transition transition, base::CancellationToken token);

    std::string _id;
    std::string _appearance;
    bool _visible = false;
    Vector2 _position{50, 0};
    Color _tint;
    LookDirection _look = LookDirection::Center;
    double _blur = 0;
};

} // namespace script
