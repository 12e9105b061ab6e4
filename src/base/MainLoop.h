#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace base {

/// The queue of work handed to the main loop from anywhere, worker threads included.
///
/// The frame clock drains it on every advance; the program also installs a wake-up hook so that work posted
/// between frames runs without waiting for the next one.
class MainLoop {
public:
    using Work = std::function<void()>;

    /// The program's one main loop.
    static MainLoop& Main();

    /// Queues work; safe from any thread.
    void Post(Work work);

    /// Runs everything queued, including work queued while draining, on the calling (main) thread. A failing piece of
    /// work is logged and the rest still run. Answers how many ran.
    std::size_t Drain();

    /// Waits up to the timeout for work to arrive, then drains. Answers whether any work ran.
    bool WaitAndDrain(std::chrono::milliseconds timeout);

    /// Called after every Post, on the posting thread; the hook must only schedule a Drain on the main thread, and
    /// must not call back into the loop. Once this returns, no Post still calls the old hook.
    void SetWakeUp(std::function<void()> wakeUp);

    std::size_t PendingCount() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable _posted;
    std::deque<Work> _queue;
    std::function<void()> _wakeUp;
};

} // namespace base
