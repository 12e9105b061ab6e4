#pragma once

#include "base/LifetimeBound.h"
#include "base/detail/Waiter.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>

namespace base::detail {

/// The part of every task's promise that does not depend on its result type.
class PromiseBase {
public:
    PromiseBase() = default;

    /// A member coroutine sees its object first; one of a LifetimeBound class is tied to that object.
    template <typename Self, typename... Rest> explicit PromiseBase(Self& self, Rest&...) {
        if constexpr (std::is_base_of_v<LifetimeBound, std::remove_cv_t<Self>>) {
            Bind(const_cast<LifetimeBound&>(static_cast<const LifetimeBound&>(self)));
        }
    }

    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept;

    /// Starts a wait of this coroutine. When its owner is already gone the waiter comes back spent and cancelled,
    /// and the caller must not suspend.
    std::shared_ptr<Waiter> BeginWait(std::coroutine_handle<> self);

    /// Registers the awaiting parent, resumed when this coroutine ends.
    void SetContinuation(std::shared_ptr<Waiter> continuation) { _continuation = std::move(continuation); }

    /// Where control goes when the body has ended: the parent, or nowhere (a detached frame frees itself).
    std::coroutine_handle<> FinalSuspend(std::coroutine_handle<> self) noexcept;

    /// The task object is gone while the coroutine still runs; the frame frees itself when it ends.
    void Detach() noexcept { _detached = true; }

    /// Logs a failure that nobody looked at; called when the frame is about to be freed.
    void ReportIfUnobserved() const noexcept;

    bool HasError() const noexcept { return _error != nullptr; }
    bool IsCancelled() const noexcept { return _cancelled; }

    /// Rethrows the failure, if any, and counts it as seen.
    void RethrowIfFailed();

    /// Called by the owning object as it dies.
    void OnOwnerDied() noexcept;

private:
    friend class base::LifetimeBound;

    void Bind(LifetimeBound& owner) noexcept;
    void Unbind() noexcept;

    std::exception_ptr _error;
    std::shared_ptr<Waiter> _continuation;
    std::shared_ptr<Waiter> _wait;
    bool _detached = false;
    bool _observed = false;
    bool _cancelled = false;
    bool _ownerGone = false;

    LifetimeBound* _owner = nullptr;
    PromiseBase* _previousBound = nullptr;
    PromiseBase* _nextBound = nullptr;
};

/// Ends a task's body: hands control straight to the parent, so chains of completions never deepen the stack.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
        return self.promise().FinalSuspend(self);
    }
    void await_resume() const noexcept {}
};

} // namespace base::detail
