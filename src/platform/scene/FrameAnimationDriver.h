#pragma once

#include <QAnimationDriver>
#include <chrono>

namespace scene {

/// Runs every Qt animation on the frame clock's time instead of the screen's refresh.
class FrameAnimationDriver final : public QAnimationDriver {
public:
    FrameAnimationDriver();

    void Advance(std::chrono::duration<double> deltaTime);
    qint64 elapsed() const override { return _elapsedMs; }

private:
    double _elapsedExact = 0;
    qint64 _elapsedMs = 0;
};

} // namespace scene
