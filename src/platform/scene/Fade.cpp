/*
 * Start records the two ends and the length of a fade, and each Step adds the frame's time and
 * writes the opacity that belongs to the total so far. Because the value comes from the total and
 * not from the previous opacity, rounding does not build up.
 */
#include "platform/scene/Fade.h"

#include <algorithm>

namespace scene {

void Fade::Start(Group* group, double target, Seconds duration, bool eased) {
    _group = group;
    _from = group != nullptr ? group->Alpha() : 0;
    _target = target;
    _duration = duration;
    _elapsed = Seconds(0);
    _eased = eased;
    _running = true;
}

bool Fade::Step(Seconds deltaTime) {
    if (!_running) {
        return false;
    }
    if (_group == nullptr) {
        _running = false;
        return false;
    }
    _elapsed += deltaTime;
    // Writes the exact target and also catches a zero duration, so the division below has a
    // positive divisor.
    if (_elapsed >= _duration) {
        _group->SetAlpha(_target);
        _running = false;
        return true;
    }
    double t = std::clamp(_elapsed / _duration, 0.0, 1.0);
    if (_eased) {
        t = EaseInOutCubic(t);
    }
    // Fading from 1 to 0 over 0.5 s, at 0.125 s t is 0.25: straight gives 0.75, eased 0.9375.
    _group->SetAlpha(_from + std::clamp(t, 0.0, 1.0) * (_target - _from));
    return false;
}

double Fade::EaseInOutCubic(double t) {
    if (t < 0.5) {
        return 4 * t * t * t;
    }
    const double rest = 2 - 2 * t;
    return 1 - rest * rest * rest / 2;
}

} // namespace scene
