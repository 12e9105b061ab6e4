#include "base/MainLoop.h"

#include "base/Log.h"

namespace base {

MainLoop& MainLoop::Main() {
    static MainLoop loop;
    return loop;
}

void MainLoop::Post(Work work) {
    // All under the lock, so that by the time the main loop can take the work the posting thread is done with the
    // loop and with the hook's owner: the program may end, and its window go, as soon as the last write has landed.
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
    _posted.notify_all();
    if (_wakeUp) {
        _wakeUp();
    }
}

std::size_t MainLoop::Drain() {
    std::size_t ran = 0;
    for (;;) {
        Work work;
        {
            std::lock_guard lock(_mutex);
            if (_queue.empty()) {
                return ran;
            }
            work = std::move(_queue.front());
            _queue.pop_front();
        }
        try {
            work();
        } catch (const std::exception& error) {
            log::Error("Work posted to the main loop failed: {}", error.what());
        } catch (...) {
            log::Error("Work posted to the main loop failed with an unknown error");
        }
        ++ran;
    }
}

bool MainLoop::WaitAndDrain(std::chrono::milliseconds timeout) {
    {
        std::unique_lock lock(_mutex);
        if (!_posted.wait_for(lock, timeout, [this] { return !_queue.empty(); })) {
            return false;
        }
    }
    return Drain() > 0;
}

void MainLoop::SetWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(_mutex);
    _wakeUp = std::move(wakeUp);
}

std::size_t MainLoop::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

} // namespace base
