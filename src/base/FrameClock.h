#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace base {

namespace detail {
struct Waiter;
}

/// The one clock that drives every delay, time-out and per-frame update, and the end-of-frame phase.
///
/// The program advances it in real time from its loop; tests advance it by hand, so nothing ever sleeps. One
/// advance runs, in order: work posted to the main loop, due delays, next-frame waits, wait-until conditions,
/// per-frame callbacks, the end-of-frame phase, and work posted meanwhile. What a step schedules for "now" runs
/// in the next advance, so a loop of zero delays cannot hang a frame.
class FrameClock {
public:
    using Duration = std::chrono::nanoseconds;

    /// Ends a per-frame callback when destroyed.
    class Subscription {
    public:
        Subscription() noexcept = default;
        explicit Subscription(std::shared_ptr<bool> alive) noexcept : _alive(std::move(alive)) {}
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept {
            Reset();
            _alive = std::move(other._alive);
            return *this;
        }
        ~Subscription() { Reset(); }
        void Reset() noexcept {
            if (_alive) {
                *_alive = false;
                _alive.reset();
            }
        }

    private:
        std::shared_ptr<bool> _alive;
    };

    /// The program's one clock.
    static FrameClock& Main();

    /// Steps one frame of length dt (a negative dt counts as zero).
    void Advance(Duration dt);

    /// Time since start (or since Reset), the sum of all advances and of the time slept.
    Duration Now() const { return _slept ? _now + _slept() : _now; }
    std::uint64_t FrameCount() const noexcept { return _frames; }

    /// Calls the update with each frame's dt until the subscription ends; one added during a frame first runs in
    /// the next. While `busy` is given and says no, the update does not keep the clock awake.
    [[nodiscard]] Subscription OnFrame(std::function<void(Duration)> update, std::function<bool()> busy = {});

    /// Runs the work once in the next end-of-frame phase (deferred destruction lives here).
    void AtEndOfFrame(std::function<void()> work);

    /// Sets time and frame count back to zero; for tests between cases.
    void Reset();

    /// How many coroutines wait on the clock (those already cancelled excluded).
    std::size_t PendingWaits() const;

    /// How long until the clock has work: zero while anything waits for the next frame, the time to the earliest
    /// delay, or nothing when only an outside event can give it work.
    std::optional<Duration> UntilNextWork() const;
    /// Lets the clock sleep: until Wake, `slept` tells how long it has slept, and Now counts that time.
    void Sleep(std::function<Duration()> slept);
    /// Ends a sleep, keeping the time slept.
    void Wake();
    bool Sleeping() const noexcept { return static_cast<bool>(_slept); }
    /// Called when work arrives for the sleeping clock, before it is added, so that its loop wakes it.
    void SetOnWork(std::function<void()> onWork);
    /// Asks for frames on behalf of something the clock drives but does not see (an animation that starts).
    void RequestFrame();

    /// How a wait-until condition is looked at: every frame, or in the frames that run for other reasons, an event
    /// that makes it hold asking for one.
    enum class Polling { EveryFrame, OnWake };

    // The waits of the awaitables.
    void AddTimer(Duration deadline, std::shared_ptr<detail::Waiter> waiter);
    void AddNextFrame(std::shared_ptr<detail::Waiter> waiter);
    void AddEndOfFrame(std::shared_ptr<detail::Waiter> waiter);
    void AddCondition(std::function<bool()> condition, std::shared_ptr<detail::Waiter> waiter,
                      Polling polling = Polling::EveryFrame);

private:
    struct Condition {
        std::function<bool()> condition;
        std::shared_ptr<detail::Waiter> waiter;
        Polling polling = Polling::EveryFrame;
    };
    struct Update {
        std::function<void(Duration)> update;
        std::shared_ptr<bool> alive;
        std::function<bool()> busy;
    };
    struct EndOfFrameItem {
        std::function<void()> work;
        std::shared_ptr<detail::Waiter> waiter;
    };

    void RunTimers();
    void RunConditions(std::vector<Condition> conditions);
    void RunUpdates(Duration dt);
    void RunEndOfFrame();
    void WorkArrives();

    Duration _now{0};
    std::uint64_t _frames = 0;
    std::multimap<Duration, std::shared_ptr<detail::Waiter>> _timers;
    std::vector<std::shared_ptr<detail::Waiter>> _nextFrame;
    std::vector<Condition> _conditions;
    std::vector<Update> _updates;
    std::vector<EndOfFrameItem> _endOfFrame;
    std::function<Duration()> _slept;
    std::function<void()> _onWork;
};

} // namespace base
