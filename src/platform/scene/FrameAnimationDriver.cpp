#include "platform/scene/FrameAnimationDriver.h"

#include <cmath>

namespace scene {

FrameAnimationDriver::FrameAnimationDriver() = default;

void FrameAnimationDriver::Advance(std::chrono::duration<double> deltaTime) {
    // Whole milliseconds are what Qt reads; the exact sum keeps short frames from drifting.
    _elapsedExact += deltaTime.count() * 1000.0;
    _elapsedMs = static_cast<qint64>(std::floor(_elapsedExact));
    // Advancing a driver that is not running makes Qt start it with no animation to run, and then nothing
    // ever stops it, so the scene would ask for every frame.
    if (isRunning()) {
        advance();
    }
}

} // namespace scene
