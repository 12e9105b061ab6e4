#pragma once

#include <coroutine>
#include <exception>

namespace base::detail {

/// One suspension of one coroutine: whichever event comes first resumes it, later ones find it spent.
struct Waiter {
    explicit Waiter(std::coroutine_handle<> handle) : handle(handle) {}

    /// Resumes the coroutine unless something already did.
    void Resume() {
        if (!pending) {
            return;
        }
        pending = false;
        handle.resume();
    }

    /// Resumes the coroutine so that its wait ends with OperationCancelled.
    void Cancel() {
        if (pending) {
            cancelled = true;
        }
        Resume();
    }

    std::coroutine_handle<> handle;
    bool pending = true;
    /// Set when the wait ended by cancellation (token or dead owner) rather than by its event.
    bool cancelled = false;
    /// Set when whatever was being waited for failed (a throwing wait-until condition).
    std::exception_ptr error;
};

} // namespace base::detail
