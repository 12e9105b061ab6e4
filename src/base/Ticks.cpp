/*
 * Converts between system clock moments, nanosecond durations and 100-ns tick counts. Moments pass
 * through the offset between the two epochs by way of Add and Subtract, which clamp at the 64-bit
 * ends, so the conversions need no overflow checks of their own for that shift.
 */
#include "base/Ticks.h"

#include <limits>
#include <type_traits>

namespace base {

namespace {

constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();

} // namespace

// Integer arithmetic by hand: the library's rounding helpers convert back to the finer unit to compare, which
// overflows at the ends of the clock's range.
static_assert(std::is_same_v<std::chrono::system_clock::duration, std::chrono::nanoseconds>);
constexpr std::int64_t NanosecondsPerTick = 100;

std::int64_t Ticks::FromTimePoint(std::chrono::system_clock::time_point time) noexcept {
    const std::int64_t nanoseconds = time.time_since_epoch().count();
    std::int64_t sinceUnix = nanoseconds / NanosecondsPerTick;
    // Division truncates toward zero, so a moment before 1970 with a remainder must go one tick
    // lower: -150 ns gives -1 remainder -50, hence -2.
    if (nanoseconds % NanosecondsPerTick < 0) {
        --sinceUnix;
    }
    return Add(UnixEpoch, sinceUnix);
}

std::chrono::system_clock::time_point Ticks::ToTimePoint(std::int64_t ticks) noexcept {
    using Clock = std::chrono::system_clock;
    const std::int64_t sinceUnix = Subtract(ticks, UnixEpoch);
    // Compared before multiplying, since the product could overflow. Tick 0, in year 1, lies below
    // this bound and becomes the clock's minimum.
    if (sinceUnix <= Lowest / NanosecondsPerTick) {
        return Clock::time_point::min();
    }
    if (sinceUnix >= Highest / NanosecondsPerTick) {
        return Clock::time_point::max();
    }
    return Clock::time_point(Clock::duration(sinceUnix * NanosecondsPerTick));
}

std::int64_t Ticks::FromDuration(std::chrono::nanoseconds duration) noexcept {
    return std::chrono::duration_cast<Duration>(duration).count();
}

std::int64_t Ticks::Add(std::int64_t a, std::int64_t b) noexcept {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum overflows only when both operands have the same sign, so the sign of b tells which
        // end was passed.
        return b > 0 ? Highest : Lowest;
    }
    return sum;
}

std::int64_t Ticks::Subtract(std::int64_t a, std::int64_t b) noexcept {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        // A difference overflows only when the signs differ; subtracting a negative b can only
        // pass the upper end.
        return b < 0 ? Highest : Lowest;
    }
    return difference;
}

} // namespace base
