#pragma once

namespace base {

namespace detail {
class PromiseBase;
}

/// Base of a class whose member coroutines must never resume into a dead object: when the object dies, each of
/// its running member coroutines ends its pending wait with OperationCancelled and unwinds.
///
/// A member coroutine is one that returns a Task and takes the object as its implicit first argument (a free
/// coroutine whose first parameter is a reference to the object is tied the same way). The unwinding resumes on
/// the main loop, never inside the destructor. Work that must finish belongs to a long-lived service: a child
/// task of such a service that the dying coroutine awaited goes on regardless.
class LifetimeBound {
public:
    LifetimeBound() = default;
    /// A copy is a new object with no coroutines of its own.
    LifetimeBound(const LifetimeBound&) noexcept {}
    // Assigning copies nothing, so assigning to itself is harmless.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    LifetimeBound& operator=(const LifetimeBound&) noexcept { return *this; }
    ~LifetimeBound();

protected:
    /// Cancels the member coroutines now; a derived destructor calls it first when its coroutines could otherwise
    /// be resumed while its members are being destroyed.
    void CancelBoundCoroutines() noexcept;

private:
    friend class detail::PromiseBase;

    detail::PromiseBase* _firstBound = nullptr;
};

} // namespace base
