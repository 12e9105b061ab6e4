#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "platform/script/StageTypes.h"

#include <string>

namespace script {

/// What the stage shows for one character or background. The engine keeps the actor's state and tells the
/// view each change; a task ends when the change has finished on screen.
class IActorView {
public:
    virtual ~IActorView() = default;

    /// Runs once, before the first change.
    virtual base::Task<> Initialize(base::CancellationToken token) { co_return; }
    virtual base::Task<> ChangeAppearance(std::string appearance, Transition transition,
                                          base::CancellationToken token) = 0;
    virtual base::Task<> ChangeVisibility(bool visible, Transition transition, base::CancellationToken token) = 0;
    virtual base::Task<> ChangePosition(Vector2 position, Transition transition, base::CancellationToken token) = 0;
    virtual base::Task<> ChangeTint(Color tint, Transition transition, base::CancellationToken token) = 0;
    virtual base::Task<> ChangeLook(LookDirection look, Transition transition, base::CancellationToken token) = 0;
    virtual base::Task<> ChangeBlur(double intensity, Transition transition, base::CancellationToken token) = 0;
};

} // namespace script
