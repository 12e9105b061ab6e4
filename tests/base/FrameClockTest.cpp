/*
 * Steps a frame clock by hand and checks when coroutines that wait on it resume, in what order the
 * parts of one frame run, and how long the clock says it can do without a frame. Small coroutines
 * run up to their first wait as soon as they are called, then go on when a step reaches their wait
 * or a token is cancelled. They report into traces and counters held by reference, so those locals
 * have to outlive the waits. The last tests put the clock to sleep and count what wakes it.
 */
#include "base/FrameClock.h"

#include "TestSupport.h"
#include "base/Awaitables.h"
#include "base/MainLoop.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace base {
namespace {

using namespace std::chrono_literals;

class FrameClockTest : public testing::ClockTest {};

// The name is taken by value so that the coroutine frame owns it across the wait; the trace is a
// reference and must outlive the task. The stamp is whole milliseconds, cut by integer division.
Task<> Record(std::vector<std::string>& trace, std::string name, FrameClock::Duration delay) {
    co_await Delay(delay);
    trace.push_back(name + "@" + std::to_string(FrameClock::Main().Now() / 1ms));
}

TEST_F(FrameClockTest, DelaysEndAtTheFirstFrameReachingTheirDeadlineInDeadlineOrder) {
    std::vector<std::string> trace;
    Task<> late = Record(trace, "late", 40ms);
    Task<> early = Record(trace, "early", 20ms);
    Task<> zero = Record(trace, "zero", 0ms);
    EXPECT_TRUE(trace.empty()) << "a zero delay still waits for the next frame";
    // Frames end at 15, 30, 45 and 60 ms. The zero delay is met at 15, the 20 ms one at 30 and the
    // 40 ms one at 45, while the last frame finds nothing due. The tasks were started latest
    // deadline first, so start order cannot explain the trace.
    for (int i = 0; i < 4; ++i) {
        Step(15ms);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"zero@15", "early@30", "late@45"}));
    EXPECT_EQ(Clock().Now(), 60ms);
    EXPECT_EQ(Clock().FrameCount(), 4u);
}

TEST_F(FrameClockTest, AZeroDelayLoopTakesOneFramePerTurn) {
    auto spin = [](int& turns) -> Task<> {
        for (;;) {
            // If a zero delay completed without suspending, all three turns would run inside the
            // call to spin, and the count would already be 3 before the first step.
            co_await Delay(0ms);
            if (++turns == 3) {
                co_return;
            }
        }
    };
    int turns = 0;
    Task<> task = spin(turns);
    Step();
    EXPECT_EQ(turns, 1);
    Step();
    Step();
    EXPECT_TRUE(task.IsDone());
}

TEST_F(FrameClockTest, OneFrameRunsWaitsThenUpdatesThenTheEndOfFrame) {
    std::vector<std::string> trace;
    auto waitFor = [](std::vector<std::string>& trace, int kind) -> Task<> {
        if (kind == 0) {
            co_await NextFrame();
            trace.push_back("next frame");
        } else {
            co_await EndOfFrame();
            trace.push_back("end of frame");
            co_await NextFrame();
            trace.push_back("frame after");
        }
    };
    // The end-of-frame wait is started before the next-frame wait, so the expected order can come
    // only from the phases of the frame and not from the order of starting.
    Task<> endOfFrame = waitFor(trace, 1);
    Task<> nextFrame = waitFor(trace, 0);
    auto update =
        Clock().OnFrame([&](FrameClock::Duration dt) { trace.push_back("update " + std::to_string(dt / 1ms)); });
    Clock().AtEndOfFrame([&] { trace.push_back("deferred"); });
    // This goes to the main loop, not to the clock. The expected trace starts with it, so a step
    // must drain posted work before it resumes the frame's waits.
    MainLoop::Main().Post([&] { trace.push_back("posted"); });

    Step(16ms);
    EXPECT_EQ(trace, (std::vector<std::string>{"posted", "next frame", "update 16", "end of frame", "deferred"}));
    trace.clear();
    // With the update ended and the deferred call already used up, the second frame has one thing
    // left to run: the wait that was begun at the end of the first.
    update.Reset();
    Step(16ms);
    EXPECT_EQ(trace, std::vector<std::string>{"frame after"});
}

TEST_F(FrameClockTest, UpdatesMayEndThemselvesOrAddOthersWhileTheFrameRuns) {
    std::vector<std::string> trace;
    FrameClock::Subscription self;
    FrameClock::Subscription added;
    self = Clock().OnFrame([&](FrameClock::Duration) {
        trace.push_back("self");
        // The callback ends its own subscription while it is being called, then adds another. The
        // new update must sit out the running frame, so the first step records one entry and the
        // second step adds the other.
        self.Reset();
        added = Clock().OnFrame([&](FrameClock::Duration) { trace.push_back("added"); });
    });
    Step();
    EXPECT_EQ(trace, std::vector<std::string>{"self"});
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"self", "added"}));
}

TEST_F(FrameClockTest, WaitUntilChecksAtOnceThenOncePerFrame) {
    int checks = 0;
    bool open = false;
    auto waitOpen = [](int& checks, bool& open) -> Task<> {
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
    };
    Task<> task = waitOpen(checks, open);
    // One check happens inside the call, before any frame. Two closed frames bring the count to 3,
    // the frame that finds the flag set makes it 4, and the step after that must leave it there.
    EXPECT_EQ(checks, 1);
    Step();
    Step();
    EXPECT_EQ(checks, 3);
    open = true;
    Step();
    EXPECT_TRUE(task.IsDone());
    Step();
    EXPECT_EQ(checks, 4) << "checked after it was met";

    open = true;
    Task<> atOnce = waitOpen(checks, open);
    EXPECT_TRUE(atOnce.IsDone());
}

TEST_F(FrameClockTest, AThrowingConditionFailsTheWait) {
    auto waitBroken = []() -> Task<> {
        // The counter lives in the coroutine frame, so the condition's reference to it stays valid
        // while the wait is suspended. The first check returns false during the call, which makes
        // the throw happen on the second check, inside the frame run by the step.
        int calls = 0;
        co_await WaitUntil([&calls]() -> bool {
            if (++calls > 1) {
                throw std::runtime_error("broken condition");
            }
            return false;
        });
    };
    Task<> task = waitBroken();
    Step();
    ASSERT_TRUE(task.IsFailed());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

// One way of waiting with a token, and the name that becomes the last part of the test's name,
// where GoogleTest accepts no spaces or punctuation.
struct TokenCase {
    const char* name;
    std::function<Task<>(CancellationToken)> wait;
};

class ClockWaitCancellation : public testing::ClockTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(ClockWaitCancellation, CancellingTheTokenEndsTheWaitAtOnceAndAnEarlierCancelSkipsIt) {
    CancellationSource source;
    Task<> waiting = GetParam().wait(source.Token());
    Step();
    EXPECT_FALSE(waiting.IsDone());
    // No step follows before the check, so the cancel call itself has to end the wait. The source
    // then stays cancelled, and the second wait below ends before it ever suspends.
    source.Cancel();
    EXPECT_TRUE(waiting.IsCancelled());

    Task<> started = GetParam().wait(source.Token());
    EXPECT_TRUE(started.IsCancelled());
}

Task<> DelayLong(CancellationToken token) {
    co_await Delay(1h, token);
}
// The loop keeps the task pending through the frame that the test runs first. It has no exit of
// its own and is left when the cancelled wait throws.
Task<> NextFrames(CancellationToken token) {
    for (;;) {
        co_await NextFrame(token);
    }
}
Task<> EndOfFrames(CancellationToken token) {
    for (;;) {
        co_await EndOfFrame(token);
    }
}
Task<> Never(CancellationToken token) {
    co_await WaitUntil([] { return false; }, token);
}

INSTANTIATE_TEST_SUITE_P(Waits, ClockWaitCancellation,
                         ::testing::Values(TokenCase{"Delay", DelayLong}, TokenCase{"NextFrame", NextFrames},
                                           TokenCase{"EndOfFrame", EndOfFrames}, TokenCase{"WaitUntil", Never}),
                         [](const auto& info) { return std::string(info.param.name); });

Task<> Wait(FrameClock::Duration delay) {
    co_await Delay(delay);
}

Task<> WaitForNextFrame() {
    co_await NextFrame();
}

TEST_F(FrameClockTest, AsksForFramesOnlyWhileSomethingWaitsOnTheNextOne) {
    EXPECT_EQ(Clock().UntilNextWork(), std::nullopt) << "an idle clock needs no frame at all";

    Task<> delayed = Wait(2s);
    // The answer is the time to the nearest deadline: 2 s at first, 1500 ms after a 500 ms step.
    // Zero means a frame is wanted now, and no value means that nothing needs one.
    EXPECT_EQ(Clock().UntilNextWork(), 2s);
    Step(500ms);
    EXPECT_EQ(Clock().UntilNextWork(), 1500ms);

    bool busy = false;
    int updates = 0;
    // The second callable says whether the update needs frames. It is consulted at each query, so
    // flipping the flag changes the answer without subscribing again.
    auto frames = Clock().OnFrame([&](FrameClock::Duration) { ++updates; }, [&] { return busy; });
    EXPECT_EQ(Clock().UntilNextWork(), 1500ms) << "an update with nothing to do keeps no one awake";
    busy = true;
    EXPECT_EQ(Clock().UntilNextWork(), 0ms);
    busy = false;

    Task<> nextFrame = WaitForNextFrame();
    EXPECT_EQ(Clock().UntilNextWork(), 0ms);
    Step();
    EXPECT_TRUE(nextFrame.IsDone());
    EXPECT_EQ(updates, 1) << "an idle update still runs in frames that others asked for";

    frames.Reset();
    Step(1500ms);
    EXPECT_TRUE(delayed.IsDone());
    EXPECT_EQ(Clock().UntilNextWork(), std::nullopt);
}

Task<> WaitForFlag(const bool& flag, bool woken) {
    const auto raised = [&flag] { return flag; };
    if (woken) {
        co_await WaitUntilWoken(raised);
    } else {
        co_await WaitUntil(raised);
    }
}

TEST_F(FrameClockTest, AConditionThatAnEventMakesHoldKeepsNoFrameComingYetIsCheckedInEveryFrameThatRuns) {
    int wakeUps = 0;
    // The hook captures a local counter, so it is taken off again at the end of the test, before
    // that local goes out of scope.
    Clock().SetOnWork([&] {
        ++wakeUps;
        Clock().Wake();
    });
    bool tapped = false;
    Task<> polled = WaitForFlag(tapped, false);
    EXPECT_EQ(Clock().UntilNextWork(), 0ms) << "a plain condition is looked at every frame";
    tapped = true;
    Step();
    EXPECT_TRUE(polled.IsDone());

    bool answered = false;
    Task<> woken = WaitForFlag(answered, true);
    EXPECT_EQ(Clock().UntilNextWork(), std::nullopt) << "only its event can end it, so the clock may sleep";
    Clock().Sleep([] { return 2s; });
    EXPECT_EQ(wakeUps, 0) << "starting the wait does not wake a sleeping clock";
    answered = true;
    // Setting the flag notifies nobody; this request stands for the event. It wakes the clock, but
    // the condition is not looked at until the next step runs a frame.
    Clock().RequestFrame();
    EXPECT_EQ(wakeUps, 1) << "its event does";
    Step();
    EXPECT_TRUE(woken.IsDone()) << "taken up in the next frame";

    bool other = false;
    Task<> late = WaitForFlag(other, true);
    Task<> delayed = Wait(10ms);
    other = true;
    Step(10ms);
    EXPECT_TRUE(late.IsDone()) << "a frame that runs for someone else checks it too";
    Clock().SetOnWork({});
}

TEST_F(FrameClockTest, ASleepingClockCountsTheTimeSleptAndWakesForNewWork) {
    int wakeUps = 0;
    Clock().SetOnWork([&] {
        ++wakeUps;
        Clock().Wake();
    });
    FrameClock::Duration slept = 0ms;
    Step(10ms);
    Clock().Sleep([&] { return slept; });
    slept = 3s;
    EXPECT_EQ(Clock().Now(), 3010ms) << "time read during the sleep is the real time";

    // A delay asked for during the sleep runs from the moment it was asked for.
    Task<> delayed = Wait(1s);
    EXPECT_EQ(wakeUps, 1);
    EXPECT_FALSE(Clock().Sleeping());
    EXPECT_EQ(Clock().Now(), 3010ms) << "waking keeps the time slept";
    // Waking moved the clock from 10 ms to 3010 ms before the delay was set, so its deadline is
    // 4010 ms. This step reaches 3910 and the next one 4010. Counted from the 10 ms at which the
    // sleep began, the delay would already be over here.
    Step(900ms);
    EXPECT_FALSE(delayed.IsDone());
    Step(100ms);
    EXPECT_TRUE(delayed.IsDone());

    Task<> nextFrame = WaitForNextFrame();
    EXPECT_EQ(wakeUps, 1) << "an awake clock is not woken";
    Step();
    Clock().Sleep([] { return 1s; });
    Clock().RequestFrame();
    EXPECT_EQ(wakeUps, 2) << "an outside request wakes it too";
    Clock().SetOnWork({});
}

} // namespace
} // namespace base
