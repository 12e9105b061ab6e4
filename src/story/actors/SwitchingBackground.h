#pragma once

#include "base/LifetimeBound.h"
#include "platform/script/IActorView.h"
#include "story/actors/ActorSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace script {
class Engine;
}

namespace story {

class ActorStage;

/// A background whose appearance names the background it shows ("@back Hallway"): the stage makes each named
/// background, of the kind its configuration says, when it is shown, and a change of appearance fades the new one
/// in over the one shown, which stays beneath until the next change. Tint and blur apply to the one in front.
class SwitchingBackground final : public script::IActorView, public base::LifetimeBound {
public:
    /// The configuration of the background an appearance names; none for one the story lacks.
    using Configurations = std::function<std::optional<script::ActorConfig>(std::string_view appearance)>;

    SwitchingBackground(script::Engine& engine, ActorStage& stage, Configurations configurations);
    ~SwitchingBackground() override;

    /// The appearance of the background in front; empty before the first.
    const std::string& Shown() const { return _shownAppearance; }
    script::IActorView* ShownView() const { return _shown.get(); }

    base::Task<> ChangeAppearance(std::string appearance, script::Transition transition,
                                  base::CancellationToken token) override;
    base::Task<> ChangeVisibility(bool visible, script::Transition transition, base::CancellationToken token) override;
    base::Task<> ChangePosition(script::Vector2, script::Transition, base::CancellationToken) override { co_return; }
    base::Task<> ChangeTint(script::Color tint, script::Transition transition, base::CancellationToken token) override;
    base::Task<> ChangeLook(script::LookDirection, script::Transition, base::CancellationToken) override { co_return; }
    base::Task<> ChangeBlur(double intensity, script::Transition transition, base::CancellationToken token) override;

private:
    script::Engine& _engine;
    ActorStage& _stage;
    Configurations _configurations;
    std::string _appearance;
    bool _visible = false;
    script::Color _tint;
    double _blur = 0;
    std::string _shownAppearance;
    std::unique_ptr<script::IActorView> _shown;
    /// The one shown before, kept under the new one while it fades in.
    std::unique_ptr<script::IActorView> _previous;
};

} // namespace story
