#pragma once

#include <chrono>

namespace base {

/// The device's clocks, injected so that tests can set the time.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    /// The device's current UTC time; the user may change it.
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    /// A monotonic time for measuring elapsed time; unaffected by changes of the device clock.
    virtual std::chrono::steady_clock::time_point SteadyNow() const = 0;
};

} // namespace base
