/*
 * Checks that system draws can return both ends of the asked range, and that scripted draws return
 * their listed values in order.
 */
#include "base/ScriptedRandom.h"
#include "base/SystemRandom.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace base {
namespace {

TEST(RandomTest, SystemDrawsStayWithinBothEndsAndReachThem) {
    SystemRandom random(1234);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.NextInt(1, 3);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 3);
        seen.insert(value);
        const float real = random.NextFloat(-2.0f, 0.5f);
        ASSERT_GE(real, -2.0f);
        ASSERT_LE(real, 0.5f);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(random.NextInt(4, 4), 4);
    EXPECT_EQ(random.NextFloat(7.5f, 7.5f), 7.5f);
}

TEST(RandomTest, ScriptedDrawsComeInOrderWithinTheAskedRangeThenRunOut) {
    // 0.25 fits its range and comes back unchanged, 9.0 is pulled down to 4 and -3.0 up to 0. The
    // fourth draw finds the script used up and throws.
    ScriptedRandom random({0.25, 9.0, -3.0});
    EXPECT_EQ(random.NextFloat(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(random.NextInt(0, 4), 4);
    EXPECT_EQ(random.NextInt(0, 4), 0);
    EXPECT_THROW(random.NextInt(0, 1), std::logic_error);
}

} // namespace
} // namespace base
