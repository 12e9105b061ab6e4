/*
 * Checks how a cancellation travels from a source through its tokens to registered callbacks and
 * to linked sources. It flows from parent to child only, and a callback can be withdrawn through
 * its registration until the moment it would run.
 */
#include "base/Cancellation.h"

#include "base/OperationCancelled.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace base {
namespace {

TEST(CancellationTest, CancelRunsCallbacksOnceInOrderAndLaterOnesAtOnce) {
    CancellationSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> calls;
    auto first = token.OnCancelled([&] { calls.push_back("first"); });
    auto dropped = token.OnCancelled([&] { calls.push_back("dropped"); });
    auto second = token.OnCancelled([&] { calls.push_back("second"); });
    // Resetting a registration withdraws its callback, so the list below goes from "first"
    // straight to "second".
    dropped.Reset();

    EXPECT_FALSE(token.IsCancelled());
    EXPECT_NO_THROW(token.ThrowIfCancelled());
    source.Cancel();
    source.Cancel();
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_THROW(token.ThrowIfCancelled(), OperationCancelled);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // The token is already cancelled, so the callback runs inside OnCancelled itself.
    auto late = token.OnCancelled([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
}

TEST(CancellationTest, ARegistrationDroppedByAnEarlierCallbackIsNotCalled) {
    CancellationSource source;
    int calls = 0;
    // Declared ahead of the first callback, which captures it, but filled in after that callback
    // is registered. The order makes the first one run first and withdraw the second in the middle
    // of the same Cancel, leaving the count at 1 instead of 2.
    CancellationRegistration second;
    auto first = source.Token().OnCancelled([&] {
        ++calls;
        second.Reset();
    });
    second = source.Token().OnCancelled([&] { ++calls; });
    source.Cancel();
    EXPECT_EQ(calls, 1);
}

TEST(CancellationTest, LinkedSourceFollowsItsParentsButNotTheOtherWay) {
    CancellationSource parentA;
    CancellationSource parentB;
    CancellationSource linked{parentA.Token(), parentB.Token()};
    CancellationSource grandchild{linked.Token()};

    linked.Cancel();
    EXPECT_TRUE(grandchild.IsCancelled());
    EXPECT_FALSE(parentA.IsCancelled());

    // A fresh source is needed because the first linked one is already cancelled. One cancelled
    // parent out of two is enough.
    CancellationSource other{parentA.Token(), parentB.Token()};
    parentB.Cancel();
    EXPECT_TRUE(other.IsCancelled());
    EXPECT_FALSE(parentA.IsCancelled());

    // Linking to a token that is cancelled already gives a source that starts out cancelled.
    CancellationSource alreadyCancelled{parentB.Token()};
    EXPECT_TRUE(alreadyCancelled.IsCancelled());
}

TEST(CancellationTest, ALinkedSourceMayDieBeforeItsParent) {
    CancellationSource parent;
    { CancellationSource linked{parent.Token()}; }
    // The parent must no longer reach the linked source, which was destroyed at the end of the
    // inner scope.
    EXPECT_NO_THROW(parent.Cancel());
}

TEST(CancellationTest, DefaultTokenIsNeverCancelled) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCancelled());
    EXPECT_FALSE(none.IsCancelled());
    bool called = false;
    auto registration = none.OnCancelled([&] { called = true; });
    EXPECT_FALSE(called);
}

} // namespace
} // namespace base
