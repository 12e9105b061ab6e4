/*
 * Runs a timed change by handing the eased share of elapsed time to a callback once per frame.
 */
#include "story/actors/Tween.h"

#include "base/Awaitables.h"
#include "base/FrameClock.h"

#include <chrono>

namespace story {

double Eased(script::Easing easing, double t) {
    // At t = 0.5, EaseIn gives 0.25, EaseOut 0.75 and EaseInOut 0.5.
    switch (easing) {
    case script::Easing::EaseIn:
        return t * t;
    case script::Easing::EaseOut:
        return 1 - (1 - t) * (1 - t);
    case script::Easing::EaseInOut:
        return t * t * (3 - 2 * t);
    case script::Easing::Linear:
        break;
    }
    return t;
}

base::Task<> Tween(base::LifetimeBound&, script::Transition transition, base::CancellationToken token,
                   std::function<void(double share)> apply) {
    base::FrameClock& clock = base::FrameClock::Main();
    const auto start = clock.Now();
    while (transition.seconds > 0) {
        const double t = std::chrono::duration<double>(clock.Now() - start).count() / transition.seconds;
        if (t >= 1) {
            break;
        }
        apply(Eased(transition.easing, t));
        co_await base::NextFrame(token);
    }
    // Reached by both the finished loop and a transition of no time, so the change ends exactly on
    // its target.
    apply(1);
}

} // namespace story
