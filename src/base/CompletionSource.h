#pragma once

#include "base/Task.h"
#include "base/detail/Completion.h"

#include <exception>
#include <memory>

namespace base {

/// A task completed by hand, for results that arrive through a callback. Copies share one result; when the last
/// copy is dropped without a result, the waiting tasks end as cancelled rather than waiting forever.
/// Used on the main loop only: its waiters resume inside the call that completes it.
template <typename T = void> class CompletionSource {
public:
    using Value = typename detail::Completion<T>::Value;

    CompletionSource() : _owner(std::make_shared<Owner>()) {}

    /// Each of these answers false, and changes nothing, when the source was already completed.
    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool SetResult(U value) {
        return Cell().TrySetValue(std::move(value));
    }
    template <typename U = T>
        requires std::is_void_v<U>
    bool SetResult() {
        return Cell().TrySetValue({});
    }
    bool SetException(std::exception_ptr error) { return Cell().TrySetException(std::move(error)); }
    bool SetCancelled() { return SetException(std::make_exception_ptr(OperationCancelled{})); }

    bool IsCompleted() const noexcept { return _owner->completion->IsSet(); }

    /// A task that ends with the result; each call makes another one.
    base::Task<T> Task() const { return Await(_owner->completion); }

private:
    struct Owner {
        std::shared_ptr<detail::Completion<T>> completion = std::make_shared<detail::Completion<T>>();
        ~Owner() { completion->TrySetException(std::make_exception_ptr(OperationCancelled{})); }
    };

    detail::Completion<T>& Cell() { return *_owner->completion; }

    static base::Task<T> Await(std::shared_ptr<detail::Completion<T>> completion) {
        co_return co_await detail::CompletionAwaiter<T>(std::move(completion));
    }

    std::shared_ptr<Owner> _owner;
};

} // namespace base
