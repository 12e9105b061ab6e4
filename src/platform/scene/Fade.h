#pragma once

#include "platform/scene/Group.h"

#include <QPointer>
#include <chrono>

namespace scene {

/// Moves a group's opacity to a target over a given time, one step per frame, on a straight or an eased curve.
///
/// The owner calls `Step` from its frame, so a fade stops with its owner: a hidden or destroyed component's fade
/// does not run.
class Fade {
public:
    using Seconds = std::chrono::duration<double>;

    /// Starts from the group's opacity now; a fade already running is replaced.
    void Start(Group* group, double target, Seconds duration, bool eased);
    void Stop() { _running = false; }
    bool IsRunning() const { return _running; }

    /// Moves the opacity by one frame; answers true on the step that ends the fade at its target.
    bool Step(Seconds deltaTime);

    /// Slow at both ends: 4t³ in the first half, 1 − (2 − 2t)³ / 2 in the second.
    static double EaseInOutCubic(double t);

private:
    QPointer<Group> _group;
    double _from = 0;
    double _target = 0;
    Seconds _duration{0};
    Seconds _elapsed{0};
    bool _eased = false;
    bool _running = false;
};

} // namespace scene
