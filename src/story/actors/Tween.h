#pragma once

#include "base/Cancellation.h"
#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "platform/script/StageTypes.h"

#include <functional>

namespace story {

/// The share of a change done at `t` (0 to 1) along the easing's curve.
double Eased(script::Easing easing, double t);

/// Calls `apply` with the eased share of the change done, once a frame of the main frame clock, from the first
/// frame to the last, which gives it 1; a change of no time applies 1 at once. Tied to `owner`: it stops when the
/// owner dies.
base::Task<> Tween(base::LifetimeBound& owner, script::Transition transition, base::CancellationToken token,
                   std::function<void(double share)> apply);

} // namespace story
