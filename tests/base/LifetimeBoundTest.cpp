/*
 * Checks that a member coroutine of a lifetime-bound object is cancelled when the object dies
 * during a wait, and that it does not run on into the dead object. Every kind of wait goes through
 * the same three tests: the object lives, it dies while waiting, and the service work it waited
 * for carries on without it. The service and the completion source belong to the fixture, so they
 * outlive the widget and can be released after its death. The remaining tests cover an object that
 * destroys itself, member coroutines that await each other, and copies.
 */
#include "base/LifetimeBound.h"

#include "TestSupport.h"
#include "base/Awaitables.h"
#include "base/CompletionSource.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace base {
namespace {

using namespace std::chrono_literals;

/// A long-lived service whose work must finish whoever waited for it.
struct Service {
    // Holds back every call of Work until the fixture sets a result. One result releases all that
    // wait on it, so the two calls made for WhenAll both finish.
    CompletionSource<int> gate;
    int finished = 0;
    int resumedIntoDeadObject = 0;

    Task<int> Work() {
        int value = co_await gate.Task();
        ++finished;
        co_return value;
    }
};

enum class WaitKind { Delay, NextFrame, EndOfFrame, WaitUntil, CompletionSource, ChildTask, WhenAll, Timeout };

/// An object that can die while its member coroutine waits; its heap members let ASan see any late touch.
class Widget : public LifetimeBound {
public:
    // The source is passed by value, yet a result set on the fixture's own source completes the
    // task awaited here: copies share one state.
    Widget(Service& service, CompletionSource<int> source) : _service(service), _source(std::move(source)) {}

    Task<> Run(WaitKind kind) {
        _trace->push_back("waiting");
        switch (kind) {
        case WaitKind::Delay:
            co_await Delay(1s);
            break;
        case WaitKind::NextFrame:
            co_await NextFrame();
            break;
        case WaitKind::EndOfFrame:
            co_await EndOfFrame();
            break;
        case WaitKind::WaitUntil:
            // The condition reads a member through this, so a single check after the widget's
            // death would touch freed memory.
            co_await WaitUntil([this] { return *_open; });
            break;
        case WaitKind::CompletionSource:
            co_await _source.Task();
            break;
        case WaitKind::ChildTask:
            co_await _service.Work();
            break;
        case WaitKind::WhenAll: {
            std::vector<Task<int>> both;
            both.push_back(_service.Work());
            both.push_back(_service.Work());
            co_await WhenAll(std::move(both));
            break;
        }
        case WaitKind::Timeout:
            // The limit is far beyond the three seconds that the fixture steps through, so the
            // timeout itself never decides the outcome.
            co_await WithTimeout(_service.Work(), 10s);
            break;
        }
        ++_service.resumedIntoDeadObject; // harmless while alive; counted by the test only when it is dead
        _trace->push_back("resumed");
    }

    void Open() { *_open = true; }
    std::vector<std::string> Trace() const { return *_trace; }

private:
    Service& _service;
    CompletionSource<int> _source;
    std::unique_ptr<bool> _open = std::make_unique<bool>(false);
    std::unique_ptr<std::vector<std::string>> _trace = std::make_unique<std::vector<std::string>>();
};

// A free function that owns the task, so the widget's death does not cancel it and it can report
// how the member coroutine ended.
Task<std::string> Outcome(Task<> task) {
    try {
        co_await std::move(task);
        co_return "finished";
    } catch (const OperationCancelled&) {
        co_return "cancelled";
    }
}

class LifetimeBoundWait : public testing::ClockTest, public ::testing::WithParamInterface<WaitKind> {
protected:
    // Satisfies every kind of wait at once. Pass null when the widget is dead, since its flag is
    // gone too. The first one-second step already reaches the deadline of the Delay case.
    void ReleaseEverything(Widget* alive) {
        if (alive) {
            alive->Open();
        }
        service.gate.SetResult(1);
        source.SetResult(1);
        for (int i = 0; i < 3; ++i) {
            Step(1s);
        }
    }

    Service service;
    CompletionSource<int> source;
};

TEST_P(LifetimeBoundWait, AnObjectThatLivesFinishesItsWait) {
    auto widget = std::make_unique<Widget>(service, source);
    Task<std::string> outcome = Outcome(widget->Run(GetParam()));
    ReleaseEverything(widget.get());
    EXPECT_EQ(outcome.Result(), "finished");
    EXPECT_EQ(widget->Trace(), (std::vector<std::string>{"waiting", "resumed"}));
}

TEST_P(LifetimeBoundWait, DyingMidWaitCancelsTheCoroutineWhichNeverTouchesTheObjectAgain) {
    auto widget = std::make_unique<Widget>(service, source);
    Task<std::string> outcome = Outcome(widget->Run(GetParam()));
    ASSERT_FALSE(outcome.IsDone()) << "the wait was not pending";

    widget.reset();
    EXPECT_FALSE(outcome.IsDone()) << "unwound inside the destructor";
    // The destructor leaves the coroutine suspended, and the cancellation arrives with this step.
    // One millisecond is too short for the one-second delay, so that wait cannot have ended by
    // itself.
    Step(1ms);
    ASSERT_TRUE(outcome.IsDone());
    EXPECT_EQ(outcome.Result(), "cancelled");

    ReleaseEverything(nullptr);
    EXPECT_EQ(service.resumedIntoDeadObject, 0);
}

TEST_P(LifetimeBoundWait, TheServiceWorkItWaitedForGoesOn) {
    auto widget = std::make_unique<Widget>(service, source);
    Task<std::string> outcome = Outcome(widget->Run(GetParam()));
    widget.reset();
    // Unlike in the test above, nothing steps between the death and the release, so the gate and
    // the source are completed while the cancellation is still outstanding. The outcome must be a
    // cancellation all the same.
    ReleaseEverything(nullptr);
    const bool usesService =
        GetParam() == WaitKind::ChildTask || GetParam() == WaitKind::WhenAll || GetParam() == WaitKind::Timeout;
    const int expected = GetParam() == WaitKind::WhenAll ? 2 : (usesService ? 1 : 0);
    EXPECT_EQ(service.finished, expected);
    EXPECT_EQ(outcome.Result(), "cancelled");
}

std::string WaitName(const ::testing::TestParamInfo<WaitKind>& info) {
    // Indexed by the enum's value, so the order must follow WaitKind; a new kind needs an entry
    // here as well as in the list of values below.
    static const char* const names[] = {"Delay",      "NextFrame", "EndOfFrame", "WaitUntil",
                                        "Completion", "ChildTask", "WhenAll",    "Timeout"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryWait, LifetimeBoundWait,
                         ::testing::Values(WaitKind::Delay, WaitKind::NextFrame, WaitKind::EndOfFrame,
                                           WaitKind::WaitUntil, WaitKind::CompletionSource, WaitKind::ChildTask,
                                           WaitKind::WhenAll, WaitKind::Timeout),
                         WaitName);

class LifetimeBoundTest : public testing::ClockTest {};

/// Destroys itself from inside its own coroutine, as a closing window does.
class SelfClosing : public LifetimeBound {
public:
    explicit SelfClosing(std::unique_ptr<SelfClosing>& holder) : _holder(holder) {}

    Task<> CloseThenWait(int& afterWait) {
        // From here on this is dangling. What follows uses just the reference parameter, which is
        // kept in the coroutine frame and not in the object.
        _holder.reset();
        co_await NextFrame();
        ++afterWait;
    }

    Task<> Outer(int& afterWait) {
        co_await Inner();
        ++afterWait;
    }
    Task<> Inner() { co_await Delay(1s); }

private:
    std::unique_ptr<SelfClosing>& _holder;
};

TEST_F(LifetimeBoundTest, AWaitAfterTheObjectDiedInsideItsOwnCoroutineEndsAtOnce) {
    int afterWait = 0;
    std::unique_ptr<SelfClosing> holder;
    // The holder has to exist before the object that stores a reference to it, hence the separate
    // declaration.
    holder = std::make_unique<SelfClosing>(holder);
    SelfClosing* self = holder.get();
    Task<std::string> outcome = Outcome(self->CloseThenWait(afterWait));
    EXPECT_EQ(outcome.Result(), "cancelled");
    EXPECT_EQ(afterWait, 0);
}

TEST_F(LifetimeBoundTest, MemberCoroutinesAwaitingEachOtherAreAllCancelled) {
    int afterWait = 0;
    std::unique_ptr<SelfClosing> holder;
    holder = std::make_unique<SelfClosing>(holder);
    Task<std::string> outcome = Outcome(holder->Outer(afterWait));
    holder.reset();
    // Longer than the inner one-second delay, which would have ended and let the outer coroutine
    // count up had the two not been cancelled.
    Step(2s);
    EXPECT_EQ(outcome.Result(), "cancelled");
    EXPECT_EQ(afterWait, 0);
}

struct Copyable : LifetimeBound {
    Task<> WaitOneFrame() { co_await NextFrame(); }
};

TEST_F(LifetimeBoundTest, ACopyDoesNotTakeOverTheCoroutinesOfItsOriginal) {
    Copyable original;
    Task<std::string> outcome = Outcome(original.WaitOneFrame());
    { Copyable copy = original; }
    // The copy has already died. Had it shared the original's record of coroutines, its destructor
    // would have cancelled this wait.
    Step();
    EXPECT_EQ(outcome.Result(), "finished");
}

} // namespace
} // namespace base
