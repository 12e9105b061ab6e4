#include "base/detail/PromiseBase.h"

#include "base/Log.h"
#include "base/MainLoop.h"
#include "base/OperationCancelled.h"

namespace base::detail {

PromiseBase::~PromiseBase() {
    Unbind();
}

void PromiseBase::unhandled_exception() noexcept {
    _error = std::current_exception();
    try {
        std::rethrow_exception(_error);
    } catch (const OperationCancelled&) {
        _cancelled = true;
    } catch (...) {
    }
}

std::shared_ptr<Waiter> PromiseBase::BeginWait(std::coroutine_handle<> self) {
    _wait = std::make_shared<Waiter>(self);
    if (_ownerGone) {
        _wait->pending = false;
        _wait->cancelled = true;
    }
    return _wait;
}

std::coroutine_handle<> PromiseBase::FinalSuspend(std::coroutine_handle<> self) noexcept {
    // A finished coroutine no longer needs its owner, and must not be found by its death.
    Unbind();
    if (_detached) {
        ReportIfUnobserved();
        self.destroy();
        return std::noop_coroutine();
    }
    if (_continuation && _continuation->pending) {
        _continuation->pending = false;
        return _continuation->handle;
    }
    return std::noop_coroutine();
}

void PromiseBase::ReportIfUnobserved() const noexcept {
    if (!_error || _observed || _cancelled) {
        return;
    }
    try {
        std::rethrow_exception(_error);
    } catch (const std::exception& error) {
        log::Error("Unobserved task failure: {}", error.what());
    } catch (...) {
        log::Error("Unobserved task failure of an unknown kind");
    }
}

void PromiseBase::RethrowIfFailed() {
    if (_error) {
        _observed = true;
        std::rethrow_exception(_error);
    }
}

void PromiseBase::OnOwnerDied() noexcept {
    _ownerGone = true;
    if (!_wait || !_wait->pending) {
        // Running right now (the object died from inside it): its next wait ends at once as cancelled.
        return;
    }
    // Nothing may resume it from its old wait any more; it unwinds on the main loop, outside the destructor.
    _wait->pending = false;
    _wait->cancelled = true;
    MainLoop::Main().Post([handle = _wait->handle] { handle.resume(); });
}

void PromiseBase::Bind(LifetimeBound& owner) noexcept {
    _owner = &owner;
    _nextBound = owner._firstBound;
    if (_nextBound) {
        _nextBound->_previousBound = this;
    }
    owner._firstBound = this;
}

void PromiseBase::Unbind() noexcept {
    if (!_owner) {
        return;
    }
    if (_previousBound) {
        _previousBound->_nextBound = _nextBound;
    } else {
        _owner->_firstBound = _nextBound;
    }
    if (_nextBound) {
        _nextBound->_previousBound = _previousBound;
    }
    _owner = nullptr;
    _previousBound = _nextBound = nullptr;
}

} // namespace base::detail
