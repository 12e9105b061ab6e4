/*
 * Checks how tick counts convert to and from system_clock time points, first for moments whose
 * counts are known and then at the ends of the 64-bit range, where results must stop at the limit.
 */
#include "base/Ticks.h"

#include <gtest/gtest.h>
#include <limits>

namespace base {
namespace {

using namespace std::chrono;

TEST(TicksTest, KnownMomentsConvertBothWays) {
    struct Case {
        sys_time<nanoseconds> time;
        std::int64_t ticks = 0;
    };
    // A tick is 100 ns, as a day holds 864'000'000'000 of them. Where system_clock counts
    // nanoseconds, the last two rows pin the rounding: 50 ns before the epoch gives UnixEpoch - 1
    // and 150 ns after it gives UnixEpoch + 1, so a part of a tick rounds down, not toward zero.
    const Case cases[] = {
        {sys_days{1970y / January / 1}, Ticks::UnixEpoch},
        {sys_days{2024y / March / 1} + 12h + 30min, 638'448'930'000'000'000},
        {sys_days{1969y / December / 31} + 23h + 59min + 59s + 999'999'950ns, Ticks::UnixEpoch - 1},
        {sys_days{1970y / January / 1} + 150ns, Ticks::UnixEpoch + 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ticks::FromTimePoint(time_point_cast<system_clock::duration>(c.time)), c.ticks);
    }
    EXPECT_EQ(Ticks::ToTimePoint(638'448'930'000'000'000), sys_days{2024y / March / 1} + 12h + 30min);
    EXPECT_EQ(Ticks::PerDay, 864'000'000'000);
    EXPECT_EQ(Ticks::PerHour, 36'000'000'000);
}

TEST(TicksTest, ExtremeValuesSaturateInsteadOfOverflowing) {
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(Ticks::ToTimePoint(Ticks::Max), system_clock::time_point::max());
    EXPECT_EQ(Ticks::ToTimePoint(highest), system_clock::time_point::max());
    // Tick 0 lies in the year 1, far before what a 64-bit nanosecond clock can hold, so the
    // clock's minimum stands in for it.
    EXPECT_EQ(Ticks::ToTimePoint(0), system_clock::time_point::min());
    EXPECT_EQ(Ticks::ToTimePoint(lowest), system_clock::time_point::min());
    EXPECT_GT(Ticks::FromTimePoint(system_clock::time_point::max()), Ticks::UnixEpoch);
    EXPECT_GT(Ticks::FromTimePoint(system_clock::time_point::min()), 0);

    // The plain sum would pass the 64-bit maximum by 4.
    EXPECT_EQ(Ticks::Add(highest - 1, 5), highest);
    EXPECT_EQ(Ticks::Add(lowest + 1, -5), lowest);
    EXPECT_EQ(Ticks::Subtract(lowest, 1), lowest);
    EXPECT_EQ(Ticks::Subtract(highest, -1), highest);
    EXPECT_EQ(Ticks::Add(Ticks::UnixEpoch, Ticks::PerDay), Ticks::UnixEpoch + 864'000'000'000);
    EXPECT_EQ(Ticks::FromDuration(2h), 2 * Ticks::PerHour);
}

} // namespace
} // namespace base
