#pragma once

#include "base/IWallClock.h"

namespace base {

/// Clocks for tests that move only when told to.
class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(std::chrono::system_clock::time_point utc = {}) : _utc(utc) {}

    std::chrono::system_clock::time_point UtcNow() const override { return _utc; }
    std::chrono::steady_clock::time_point SteadyNow() const override { return _steady; }

    /// Moves both clocks forward.
    void Advance(std::chrono::nanoseconds duration) {
        _utc += std::chrono::duration_cast<std::chrono::system_clock::duration>(duration);
        _steady += std::chrono::duration_cast<std::chrono::steady_clock::duration>(duration);
    }
    /// Sets the device time as a user would; the monotonic clock does not move.
    void SetUtc(std::chrono::system_clock::time_point utc) { _utc = utc; }

private:
    std::chrono::system_clock::time_point _utc;
    std::chrono::steady_clock::time_point _steady;
};

} // namespace base
