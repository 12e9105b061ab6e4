/*
 * Checks how a task starts, suspends, completes and hands its result or failure to whoever awaits
 * or reads it. A coroutine runs inside the call until its first real wait, and later steps of the
 * clock resume it. A failure is kept in the task until it is read or awaited; one that nobody
 * observes ends up in the log. The last two tests run very long loops and chains, which would
 * overflow the stack if each completion nested another call.
 */
#include "base/Task.h"

#include "TestSupport.h"
#include "base/Awaitables.h"
#include "base/CompletionSource.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace base {
namespace {

using namespace std::chrono_literals;
using testing::LogCapture;

class TaskTest : public testing::ClockTest {};

Task<int> Immediate(int value) {
    co_return value;
}

Task<int> AfterFrames(int frames, int value, std::vector<std::string>& trace) {
    trace.push_back("start");
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    trace.push_back("end");
    co_return value;
}

Task<> Fails(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

Task<> FailsAtOnce(std::string message) {
    throw std::runtime_error(message);
    // Never reached, but it makes the function a coroutine. Without it the exception would leave
    // the call directly instead of being stored in the task.
    co_return;
}

TEST_F(TaskTest, RunsEagerlyToItsFirstWaitAndResumesOnTheClock) {
    std::vector<std::string> trace;
    Task<int> task = AfterFrames(2, 7, trace);
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    EXPECT_FALSE(task.IsDone());
    Step();
    EXPECT_FALSE(task.IsDone());
    Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(task.Result(), 7);
}

Task<int> SumOfChildren(std::vector<std::string>& trace) {
    // This child needs one frame, while the next is complete before it is awaited and costs none.
    // A single step therefore yields 2 + 3 = 5.
    int first = co_await AfterFrames(1, 2, trace);
    int second = co_await Immediate(3);
    co_return first + second;
}

TEST_F(TaskTest, AwaitingPassesResultsAndFailuresToTheParent) {
    std::vector<std::string> trace;
    Task<int> sum = SumOfChildren(trace);
    Step();
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Result(), 5);

    auto catcher = [](Task<> child) -> Task<std::string> {
        try {
            co_await std::move(child);
        } catch (const std::runtime_error& error) {
            co_return error.what();
        }
        co_return "no failure";
    };
    Task<std::string> late = catcher(Fails("late"));
    // This child has failed before it is awaited, whereas the one above fails during the step.
    // Both failures must reach the parent's catch block.
    Task<std::string> early = catcher(FailsAtOnce("early"));
    Step();
    EXPECT_EQ(late.Result(), "late");
    EXPECT_EQ(early.Result(), "early");
}

TEST_F(TaskTest, ResultOfAFailedTaskRethrowsAndReadingEarlyIsAnError) {
    Task<> failed = FailsAtOnce("boom");
    EXPECT_TRUE(failed.IsFailed());
    EXPECT_FALSE(failed.IsCancelled());
    EXPECT_THROW(failed.Result(), std::runtime_error);

    std::vector<std::string> trace;
    Task<int> running = AfterFrames(1, 1, trace);
    // Reading too early throws but does no harm to the task, which still delivers its value after
    // the step.
    EXPECT_THROW(running.Result(), std::logic_error);
    Step();
    EXPECT_EQ(running.Result(), 1);
}

TEST_F(TaskTest, AwaitingAnEmptyTaskFailsTheAwaiter) {
    auto awaitTwice = [](Task<int>& task) -> Task<int> {
        // The child is taken by reference so that this await empties the caller's task, leaving
        // the second await with nothing to wait for.
        int first = co_await std::move(task);
        // Awaiting the moved-from task is the point of this test.
        int second = co_await std::move(task); // NOLINT(bugprone-use-after-move)
        co_return first + second;
    };
    Task<int> child = Immediate(1);
    Task<int> parent = awaitTwice(child);
    EXPECT_TRUE(parent.IsFailed());
    EXPECT_THROW(parent.Result(), std::logic_error);
}

TEST_F(TaskTest, UnobservedFailuresAreLoggedOnceAndObservedOnesAndCancellationsAreNot) {
    LogCapture log;
    Forget(Fails("forgotten"));
    { Task<> dropped = FailsAtOnce("dropped unread"); }
    {
        Task<> read = FailsAtOnce("read");
        // Reading the result counts as observing the failure, so destroying the task afterwards
        // logs nothing.
        EXPECT_THROW(read.Result(), std::runtime_error);
    }
    {
        CompletionSource<> source;
        Task<> cancelled = source.Task();
        source.SetCancelled();
        EXPECT_TRUE(cancelled.IsCancelled());
    }
    EXPECT_EQ(log.Text().find("forgotten"), std::string::npos) << "logged before it failed";
    // The forgotten task waits one frame before it throws, so its log entry cannot appear before
    // this step.
    Step();

    const std::string text = log.Text();
    EXPECT_NE(text.find("error Unobserved task failure: forgotten"), std::string::npos) << text;
    EXPECT_NE(text.find("error Unobserved task failure: dropped unread"), std::string::npos) << text;
    EXPECT_EQ(text.find("failure: read"), std::string::npos) << text;
    EXPECT_EQ(text.find("cancelled"), std::string::npos) << text;
}

TEST_F(TaskTest, DroppedRunningTaskRunsOnAndFreesItself) {
    int reached = 0;
    auto work = [](int& reached) -> Task<> {
        // The task object is dropped during this wait. The counter is a reference parameter held
        // in the coroutine frame, so the work can still reach it when the frame comes.
        co_await Delay(10ms);
        ++reached;
    };
    { Task<> dropped = work(reached); }
    Step(10ms);
    EXPECT_EQ(reached, 1);
}

Task<long> CountCompletedAwaits(int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i) {
        // Each child is already complete when awaited, so the loop runs to its end inside the
        // first call, without any frame.
        sum += co_await Immediate(1);
    }
    co_return sum;
}

TEST_F(TaskTest, AMillionCompletedAwaitsDoNotGrowTheStack) {
    Task<long> task = CountCompletedAwaits(1'000'000);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 1'000'000);
}

Task<int> Wrap(Task<int> inner) {
    co_return co_await std::move(inner);
}

TEST_F(TaskTest, ACascadeOfCompletionsDoesNotGrowTheStack) {
    // Built without recursion: each wrapper suspends on the one before. Completing the innermost then ends every
    // wrapper in turn, which would need one stack frame per level if each resumed its parent by a call.
    constexpr int depth = 500'000;
    CompletionSource<int> source;
    Task<int> chain = source.Task();
    for (int i = 0; i < depth; ++i) {
        // Each wrapper takes over the chain so far and suspends on it at once, so the variable
        // ends up holding the outermost of 500,000 waiting tasks.
        chain = Wrap(std::move(chain));
    }
    EXPECT_FALSE(chain.IsDone());
    source.SetResult(42);
    ASSERT_TRUE(chain.IsDone());
    EXPECT_EQ(chain.Result(), 42);
}

} // namespace
} // namespace base
