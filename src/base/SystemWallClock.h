#pragma once

#include "base/IWallClock.h"

namespace base {

/// The real clocks of the device.
class SystemWallClock final : public IWallClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::steady_clock::time_point SteadyNow() const override { return std::chrono::steady_clock::now(); }
};

} // namespace base
