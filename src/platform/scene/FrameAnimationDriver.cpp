#include "platform/scene/FrameAnimationDriver.h"

#include <cmath>

namespace scene {

FrameAnimationDriver::FrameAnimationDriver() = default;

void FrameAnimationDriver::Advance(std::chrono::duration<double> deltaTime) {
    // Whole milliseconds are what Qt reads; the exact sum keeps short frames from drifting.
    _elapsedExact += deltaTime.count() * 1000.0;
    _elapsedMs = static_cast<qint64>(std::floor(_elapsedExact));
    advance();
}

} // namespace scene
