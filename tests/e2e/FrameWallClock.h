#pragma once

#include "base/FrameClock.h"
#include "base/IWallClock.h"

#include <chrono>

namespace e2e {

/// The device's clocks moved by the stepped frames rather than by real time, from the whole second at which the
/// run began: the countdowns and times that the game shows come out the same in every run of a seed.
class FrameWallClock final : public base::IWallClock {
public:
    /// `ahead`: how far the device's clock is ahead of the real one at the start.
    explicit FrameWallClock(std::chrono::hours ahead = {})
        : _start(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) + ahead) {}

    std::chrono::system_clock::time_point UtcNow() const override {
        return _start + std::chrono::duration_cast<std::chrono::system_clock::duration>(Passed());
    }
    std::chrono::steady_clock::time_point SteadyNow() const override {
        return std::chrono::steady_clock::time_point{} +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(Passed());
    }

private:
    static base::FrameClock::Duration Passed() { return base::FrameClock::Main().Now(); }

    std::chrono::system_clock::time_point _start;
};

} // namespace e2e
