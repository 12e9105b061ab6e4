/*
 * Checks how tasks are settled, joined and timed out through CompletionSource, WhenAll and
 * WithTimeout. Two small coroutines give tasks that end or fail after a chosen delay, and Step
 * moves the clock those delays wait on, so a case decides which task ends first without waiting in
 * real time. A failure that comes too late to reach its waiter is looked for in the captured log
 * instead.
 */
#include "base/Awaitables.h"

#include "TestSupport.h"
#include "base/CompletionSource.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace base {
namespace {

using namespace std::chrono_literals;
using testing::LogCapture;

class AwaitablesTest : public testing::ClockTest {};

Task<int> ValueAfter(FrameClock::Duration delay, int value) {
    co_await Delay(delay);
    co_return value;
}

// The message is taken by value, so the coroutine keeps its own copy while it is suspended in the
// delay.
Task<int> FailAfter(FrameClock::Duration delay, std::string message) {
    co_await Delay(delay);
    throw std::runtime_error(message);
}

TEST_F(AwaitablesTest, CompletionSourceHandsOneResultToEveryWaiterAndIgnoresLaterOnes) {
    CompletionSource<std::string> source;
    Task<std::string> first = source.Task();
    Task<std::string> second = source.Task();
    EXPECT_FALSE(first.IsDone());
    EXPECT_TRUE(source.SetResult("done"));
    EXPECT_FALSE(source.SetResult("again"));
    EXPECT_FALSE(source.SetCancelled());
    EXPECT_EQ(first.Result(), "done");
    EXPECT_EQ(second.Result(), "done");
    // A task asked for after the result was set is done from the start.
    EXPECT_EQ(source.Task().Result(), "done");
}

TEST_F(AwaitablesTest, CompletionSourceFailsOrCancelsItsTasks) {
    CompletionSource<> failing;
    Task<> failed = failing.Task();
    failing.SetException(std::make_exception_ptr(std::runtime_error("no")));
    EXPECT_TRUE(failed.IsFailed());
    EXPECT_THROW(failed.Result(), std::runtime_error);

    CompletionSource<int> cancelling;
    Task<int> cancelled = cancelling.Task();
    cancelling.SetCancelled();
    EXPECT_TRUE(cancelled.IsCancelled());
}

TEST_F(AwaitablesTest, AnAbandonedCompletionSourceCancelsRatherThanLeavingTasksWaiting) {
    Task<int> orphan;
    {
        CompletionSource<int> source;
        // The copy shares its state with the source: dropping one of the two must not cancel the
        // task, dropping the last one must.
        auto copy = std::make_unique<CompletionSource<int>>(source);
        orphan = source.Task();
        copy.reset();
        EXPECT_FALSE(orphan.IsDone()) << "a copy still lives";
    }
    EXPECT_TRUE(orphan.IsCancelled());
}

TEST_F(AwaitablesTest, WhenAllKeepsTheGivenOrderWhateverTheOrderOfCompletion) {
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(30ms, 1));
    tasks.push_back(ValueAfter(10ms, 2));
    tasks.push_back(ValueAfter(0ms, 3));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    // After 20 ms the tasks of 0 and 10 ms have ended but the one of 30 ms has not. The third step
    // ends it, and the results stand as 1, 2, 3 although they came in as 3, 2, 1.
    Step(10ms);
    Step(10ms);
    EXPECT_FALSE(all.IsDone());
    Step(10ms);
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    // With nothing to wait for, the joined task is done without a single step.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsDone());
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).Result().empty());
}

TEST_F(AwaitablesTest, WhenAllFailsAtTheFirstFailureAndLogsLaterOnes) {
    LogCapture log;
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(50ms, 1));
    tasks.push_back(FailAfter(30ms, "second"));
    tasks.push_back(FailAfter(10ms, "first"));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    Step(10ms);
    ASSERT_TRUE(all.IsFailed()) << "did not fail as soon as one task failed";
    try {
        all.Result();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first");
    }
    // Four more steps bring the clock to 50 ms: the second failure comes at 30 ms, when the joined
    // task has already failed and can only log it, and the last task ends at 50 ms.
    for (int i = 0; i < 4; ++i) {
        Step(10ms);
    }
    EXPECT_NE(log.Text().find("after another task of a WhenAll had failed: second"), std::string::npos) << log.Text();
}

TEST_F(AwaitablesTest, WithTimeoutAnswersTheResultInTimeOrNothingAfterward) {
    Task<std::optional<int>> inTime = WithTimeout(ValueAfter(10ms, 5), 20ms);
    Task<std::optional<int>> tooLate = WithTimeout(ValueAfter(30ms, 6), 20ms);
    // A task without a value answers true or false in place of an optional.
    Task<bool> voidInTime = WithTimeout(Task<>(WhenAll(std::vector<Task<>>{})), 20ms);
    EXPECT_TRUE(voidInTime.Result());

    Step(10ms);
    ASSERT_TRUE(inTime.IsDone());
    EXPECT_EQ(inTime.Result(), 5);
    EXPECT_FALSE(tooLate.IsDone());
    Step(10ms);
    ASSERT_TRUE(tooLate.IsDone());
    EXPECT_EQ(tooLate.Result(), std::nullopt);
    // The slow task ends here, at 30 ms, after its answer was already given as nothing.
    Step(10ms);
}

TEST_F(AwaitablesTest, WithTimeoutPassesOnAFailureInTimeAndLogsOneAfterward) {
    LogCapture log;
    Task<std::optional<int>> failsInTime = WithTimeout(FailAfter(10ms, "in time"), 20ms);
    auto voidFailure = [](FrameClock::Duration delay) -> Task<> { co_await FailAfter(delay, "after time-out"); };
    Task<bool> failsLate = WithTimeout(voidFailure(40ms), 20ms);
    Step(10ms);
    EXPECT_THROW(failsInTime.Result(), std::runtime_error);
    Step(10ms);
    EXPECT_FALSE(failsLate.Result());
    // The clock goes from 20 to 40 ms, where the inner task fails with nobody left to receive the
    // exception.
    Step(20ms);
    EXPECT_NE(log.Text().find("after its time-out: after time-out"), std::string::npos) << log.Text();
}

} // namespace
} // namespace base
