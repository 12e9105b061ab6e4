#include "platform/statemachine/TransitionQueue.h"

#include "base/Log.h"

#include <exception>

namespace statemachine {

namespace {

/// Runs one piece of work and answers its failure instead of throwing it. Being a free coroutine, it is not tied
/// to the queue, so the only error the queue's own wait can raise is its own end when the queue dies.
base::Task<std::exception_ptr> Attempt(TransitionQueue::Work work) {
    try {
        co_await work();
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

void LogQueuedFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        base::log::Error("[StateMachine] queued transition failed: {}", error.what());
    } catch (...) {
        base::log::Error("[StateMachine] queued transition failed");
    }
}

} // namespace

base::Task<> TransitionQueue::Run(Work work) {
    if (_running) {
        _waiting.push_back(std::move(work));
        co_return;
    }
    _running = true;
    const std::exception_ptr own = co_await Attempt(std::move(work));
    while (!_waiting.empty()) {
        Work next = std::move(_waiting.front());
        _waiting.pop_front();
        if (const std::exception_ptr failure = co_await Attempt(std::move(next))) {
            LogQueuedFailure(failure);
        }
    }
    _running = false;
    if (own) {
        std::rethrow_exception(own);
    }
}

} // namespace statemachine
