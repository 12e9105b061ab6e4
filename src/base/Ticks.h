#pragma once

#include <chrono>
#include <cstdint>

namespace base {

/// Date-times as they are stored: signed 64-bit counts of 100-ns ticks since 0001-01-01 00:00 UTC.
///
/// Every conversion and sum saturates instead of overflowing, so a corrupt stored value gives an extreme date,
/// never undefined behaviour.
class Ticks {
public:
    static constexpr std::int64_t PerSecond = 10'000'000;
    static constexpr std::int64_t PerHour = 3'600 * PerSecond;
    static constexpr std::int64_t PerDay = 24 * PerHour;
    /// 1970-01-01 00:00 UTC.
    static constexpr std::int64_t UnixEpoch = 621'355'968'000'000'000;
    /// 9999-12-31 23:59:59.9999999 UTC, the last representable moment.
    static constexpr std::int64_t Max = 3'155'378'975'999'999'999;

    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, PerSecond>>;

    /// The ticks of a moment, rounded down to a whole tick.
    static std::int64_t FromTimePoint(std::chrono::system_clock::time_point time) noexcept;

    /// The moment of a tick count, held to the range of the system clock at either end.
    static std::chrono::system_clock::time_point ToTimePoint(std::int64_t ticks) noexcept;

    /// A duration as ticks, rounded toward zero and held to the 64-bit range.
    static std::int64_t FromDuration(std::chrono::nanoseconds duration) noexcept;

    /// a + b, held to the 64-bit range.
    static std::int64_t Add(std::int64_t a, std::int64_t b) noexcept;
    /// a - b, held to the 64-bit range.
    static std::int64_t Subtract(std::int64_t a, std::int64_t b) noexcept;
};

} // namespace base
