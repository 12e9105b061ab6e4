#pragma once

#include "base/Awaitables.h"
#include "base/Cancellation.h"
#include "base/CompletionSource.h"
#include "base/Task.h"

#include <optional>

namespace monetization {

namespace detail {

// Holds the source's task, not the source, so that the source still ends (cancelled) when its owners drop it.
template <typename T> base::Task<> Relay(base::Task<T> from, base::CompletionSource<std::optional<T>> to) {
    try {
        to.SetResult(co_await std::move(from));
    } catch (...) {
        to.SetException(std::current_exception());
    }
}

} // namespace detail

/// The source's result, or none as soon as the token is cancelled; the source itself is left untouched, so whoever
/// completes it later still may.
template <typename T>
base::Task<std::optional<T>> AwaitUnlessCancelled(base::CompletionSource<T> source, base::CancellationToken token) {
    if (token.IsCancelled()) {
        co_return std::nullopt;
    }
    base::Task<T> result = source.Task();
    {
        // The frame must not keep the source alive: a source that its owners drop then ends, cancelled, instead of
        // holding this frame and its own waiters for ever.
        const auto released = std::move(source);
    }
    base::CompletionSource<std::optional<T>> relay;
    const auto registration = token.OnCancelled([relay]() mutable { relay.SetResult(std::nullopt); });
    base::Forget(detail::Relay<T>(std::move(result), relay));
    co_return co_await relay.Task();
}

} // namespace monetization
