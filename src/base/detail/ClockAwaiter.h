#pragma once

#include "base/Cancellation.h"
#include "base/FrameClock.h"
#include "base/detail/Waiter.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace base::detail {

/// A wait on the frame clock (a delay, the next frame, the end of the frame or a condition), ended early by its
/// token or by the death of the awaiting coroutine's owner.
class ClockAwaiter {
public:
    enum class Kind { Delay, NextFrame, EndOfFrame, Until, UntilWoken };

    ClockAwaiter(Kind kind, FrameClock::Duration delay, std::function<bool()> condition, CancellationToken token);
    ClockAwaiter(ClockAwaiter&&) noexcept = default;

    bool await_ready();
    template <typename P> bool await_suspend(std::coroutine_handle<P> self) {
        return Arm(self.promise().BeginWait(self));
    }
    void await_resume();

private:
    bool Arm(std::shared_ptr<Waiter> waiter);

    Kind _kind;
    FrameClock::Duration _delay;
    std::function<bool()> _condition;
    CancellationToken _token;
    std::shared_ptr<Waiter> _waiter;
    CancellationRegistration _registration;
    bool _cancelledAtStart = false;
};

} // namespace base::detail
