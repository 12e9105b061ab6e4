#pragma once

#include "base/OperationCancelled.h"
#include "base/detail/PromiseBase.h"

#include <coroutine>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace base {

template <typename T = void> class Task;

namespace detail {

template <typename T> class TaskAwaiter;

template <typename T> class Promise : public PromiseBase {
public:
    using PromiseBase::PromiseBase;

    Task<T> get_return_object() noexcept;
    FinalAwaiter final_suspend() noexcept { return {}; }

    template <typename U>
        requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) {
        _value.emplace(std::forward<U>(value));
    }

    T TakeResult() {
        RethrowIfFailed();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <> class Promise<void> : public PromiseBase {
public:
    using PromiseBase::PromiseBase;

    Task<void> get_return_object() noexcept;
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void TakeResult() { RethrowIfFailed(); }
};

} // namespace detail

/// An eager coroutine: it runs at once up to its first real wait and resumes on the main loop.
///
/// Move-only and awaitable once (`co_await std::move(task)`). Dropping a running task detaches it: it runs on and
/// frees itself, and a failure that nobody awaited is logged, as is one held by a finished task that is dropped
/// unread. Cancellation (OperationCancelled) is not a failure and is not logged.
template <typename T> class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() noexcept = default;
    explicit Task(Handle handle) noexcept : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    /// False for an empty task (default-made, moved from or awaited).
    bool IsValid() const noexcept { return static_cast<bool>(_handle); }
    bool IsDone() const noexcept { return _handle && _handle.done(); }
    /// Done with a failure other than cancellation.
    bool IsFailed() const noexcept { return IsDone() && _handle.promise().HasError() && !IsCancelled(); }
    bool IsCancelled() const noexcept { return IsDone() && _handle.promise().IsCancelled(); }

    /// The result of a finished task; rethrows its failure. For code outside coroutines (tests, the Qt side).
    T Result() {
        if (!IsDone()) {
            throw std::logic_error("Task result read before the task finished");
        }
        return _handle.promise().TakeResult();
    }

    auto operator co_await() &&;

private:
    template <typename> friend class detail::TaskAwaiter;

    void Release() noexcept {
        if (!_handle) {
            return;
        }
        if (_handle.done()) {
            _handle.promise().ReportIfUnobserved();
            _handle.destroy();
        } else {
            _handle.promise().Detach();
        }
        _handle = {};
    }

    Handle _handle;
};

namespace detail {

/// Awaits a child task: the parent's waiter becomes the child's continuation.
template <typename T> class TaskAwaiter {
public:
    explicit TaskAwaiter(Task<T>&& task) : _task(std::move(task)) {
        if (!_task.IsValid()) {
            throw std::logic_error("An empty or already awaited task was awaited");
        }
    }

    bool await_ready() const noexcept { return _task.IsDone(); }

    template <typename P> bool await_suspend(std::coroutine_handle<P> parent) {
        _waiter = parent.promise().BeginWait(parent);
        if (!_waiter->pending) {
            return false;
        }
        _task._handle.promise().SetContinuation(_waiter);
        return true;
    }

    T await_resume() {
        if (_waiter && _waiter->cancelled) {
            throw OperationCancelled{};
        }
        return _task.Result();
    }

private:
    Task<T> _task;
    std::shared_ptr<Waiter> _waiter;
};

template <typename T> Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

} // namespace detail

template <typename T> auto Task<T>::operator co_await() && {
    return detail::TaskAwaiter<T>(std::move(*this));
}

/// Lets a task run on its own; its failure, if any, is logged.
template <typename T> void Forget(Task<T> task) {
    (void)task;
}

} // namespace base
