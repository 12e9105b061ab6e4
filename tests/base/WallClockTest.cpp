/*
 * Checks that a manual clock's UTC and monotonic readings advance together, while setting UTC
 * moves only the former.
 */
#include "base/ManualWallClock.h"
#include "base/SystemWallClock.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::chrono;

TEST(WallClockTest, ManualClockMovesBothClocksButASetDeviceTimeLeavesTheMonotonicOne) {
    ManualWallClock clock(sys_days{2025y / May / 5});
    // Only differences from this reading are compared, since a steady clock's absolute value has
    // no meaning of its own.
    const auto steadyStart = clock.SteadyNow();
    clock.Advance(90s);
    EXPECT_EQ(clock.UtcNow(), sys_days{2025y / May / 5} + 90s);
    EXPECT_EQ(clock.SteadyNow() - steadyStart, 90s);
    clock.SetUtc(sys_days{2020y / January / 1});
    EXPECT_EQ(clock.UtcNow(), sys_days{2020y / January / 1});
    EXPECT_EQ(clock.SteadyNow() - steadyStart, 90s);

    SystemWallClock system;
    const IWallClock& device = system;
    EXPECT_LE(device.SteadyNow(), steady_clock::now());
}

} // namespace
} // namespace base
