/*
 * Runs one wait on the main frame clock. A cancelled token or a condition that already holds skips
 * the suspension; otherwise Arm hands the shared waiter to both the clock and the token, and
 * whichever fires first resumes the coroutine. await_resume then turns the recorded outcome into a
 * return or an exception.
 */
#include "base/detail/ClockAwaiter.h"

#include "base/OperationCancelled.h"

namespace base::detail {

ClockAwaiter::ClockAwaiter(Kind kind, FrameClock::Duration delay, std::function<bool()> condition,
                           CancellationToken token)
    : _kind(kind), _delay(delay), _condition(std::move(condition)), _token(std::move(token)) {}

bool ClockAwaiter::await_ready() {
    if (_token.IsCancelled()) {
        // No waiter exists yet on this path, so the flag carries the cancellation to await_resume.
        _cancelledAtStart = true;
        return true;
    }
    return (_kind == Kind::Until || _kind == Kind::UntilWoken) && _condition();
}

bool ClockAwaiter::Arm(std::shared_ptr<Waiter> waiter) {
    _waiter = std::move(waiter);
    // BeginWait returns a spent waiter when the owner is gone; returning false continues straight
    // into await_resume, which throws.
    if (!_waiter->pending) {
        return false;
    }
    FrameClock& clock = FrameClock::Main();
    switch (_kind) {
    case Kind::Delay:
        clock.AddTimer(clock.Now() + _delay, _waiter);
        break;
    case Kind::NextFrame:
        clock.AddNextFrame(_waiter);
        break;
    case Kind::EndOfFrame:
        clock.AddEndOfFrame(_waiter);
        break;
    case Kind::Until:
        clock.AddCondition(std::move(_condition), _waiter);
        break;
    case Kind::UntilWoken:
        clock.AddCondition(std::move(_condition), _waiter, FrameClock::Polling::OnWake);
        break;
    }
    // The token was checked in await_ready, so this cannot fire (and resume us) before we are suspended.
    _registration = _token.OnCancelled([waiter = _waiter] { waiter->Cancel(); });
    return true;
}

void ClockAwaiter::await_resume() {
    _registration.Reset();
    if (_cancelledAtStart || (_waiter && _waiter->cancelled)) {
        throw OperationCancelled{};
    }
    // Rethrown here so that the failure surfaces at the co_await expression.
    if (_waiter && _waiter->error) {
        std::rethrow_exception(_waiter->error);
    }
}

} // namespace base::detail
