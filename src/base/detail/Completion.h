/*
 * Lets coroutines wait for a result that other code supplies later. The awaiter skips suspension
 * if the result is already there, else it queues a waiter; setting a value or an error stores it
 * first and then resumes the queue, and each resumed coroutine reads the outcome through Get.
 * There is no locking, so setting and awaiting must not run concurrently.
 */
#pragma once

#include "base/OperationCancelled.h"
#include "base/detail/Waiter.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace base::detail {

/// A result that arrives once, with the coroutines waiting for it; they resume inline when it is set.
template <typename T> class Completion {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsSet() const noexcept { return _value.has_value() || _error != nullptr; }

    // The first result wins: a later value or exception is refused with false and leaves the
    // stored one untouched.
    bool TrySetValue(Value value) {
        if (IsSet()) {
            return false;
        }
        _value.emplace(std::move(value));
        ResumeWaiters();
        return true;
    }

    bool TrySetException(std::exception_ptr error) {
        if (IsSet()) {
            return false;
        }
        _error = std::move(error);
        ResumeWaiters();
        return true;
    }

    // Only for a completion that is not yet set; a waiter added afterwards would miss the single
    // pass of ResumeWaiters.
    void AddWaiter(std::shared_ptr<Waiter> waiter) { _waiters.push_back(std::move(waiter)); }

    /// Each waiter gets its own copy, so several tasks may wait for one result.
    T Get() const {
        if (_error) {
            std::rethrow_exception(_error);
        }
        if constexpr (!std::is_void_v<T>) {
            return *_value;
        }
    }

private:
    void ResumeWaiters() {
        // The list is moved out first because resumed coroutines run inside this loop and may
        // touch the completion; the local list stays valid meanwhile.
        auto waiters = std::move(_waiters);
        _waiters.clear();
        for (auto& waiter : waiters) {
            waiter->Resume();
        }
    }

    // For void this holds a monostate, so has_value still marks completion.
    std::optional<Value> _value;
    std::exception_ptr _error;
    std::vector<std::shared_ptr<Waiter>> _waiters;
};

/// Waits for a Completion.
template <typename T> class CompletionAwaiter {
public:
    explicit CompletionAwaiter(std::shared_ptr<Completion<T>> completion) : _completion(std::move(completion)) {}

    bool await_ready() const noexcept { return _completion->IsSet(); }
    template <typename P> bool await_suspend(std::coroutine_handle<P> self) {
        _waiter = self.promise().BeginWait(self);
        // Already cancelled by a dead owner: do not suspend or queue.
        if (!_waiter->pending) {
            return false;
        }
        _completion->AddWaiter(_waiter);
        return true;
    }
    T await_resume() const {
        // Checked before Get, since a cancelled wait can end while the completion still has no
        // value to read.
        if (_waiter && _waiter->cancelled) {
            throw OperationCancelled{};
        }
        return _completion->Get();
    }

private:
    std::shared_ptr<Completion<T>> _completion;
    std::shared_ptr<Waiter> _waiter;
};

} // namespace base::detail
