#pragma once

#include "base/Cancellation.h"
#include "base/FrameClock.h"
#include "base/Task.h"
#include "base/detail/ClockAwaiter.h"
#include "base/detail/Completion.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The waits every coroutine of the game uses, all driven by the main frame clock. Each ends with
/// OperationCancelled when its token is cancelled, or when the awaiting coroutine's owner (LifetimeBound) dies.
namespace base {

/// Waits until the clock has advanced by the duration; even a zero delay waits for the next advance.
template <typename Rep, typename Period>
detail::ClockAwaiter Delay(std::chrono::duration<Rep, Period> duration, CancellationToken token = {}) {
    return {detail::ClockAwaiter::Kind::Delay, std::chrono::ceil<FrameClock::Duration>(duration), nullptr,
            std::move(token)};
}

/// Waits for the next advance of the clock.
inline detail::ClockAwaiter NextFrame(CancellationToken token = {}) {
    return {detail::ClockAwaiter::Kind::NextFrame, {}, nullptr, std::move(token)};
}

/// Waits for the end-of-frame phase of the next advance.
inline detail::ClockAwaiter EndOfFrame(CancellationToken token = {}) {
    return {detail::ClockAwaiter::Kind::EndOfFrame, {}, nullptr, std::move(token)};
}

/// Ends at once when the condition holds, otherwise checks it once per frame. A throwing condition fails the wait.
/// The condition is never called again once the wait has ended, so it may refer to the awaiting object.
inline detail::ClockAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return {detail::ClockAwaiter::Kind::Until, {}, std::move(condition), std::move(token)};
}

/// As WaitUntil, for a condition that only an event can make hold (a tap, an answer taken): the event asks the
/// clock for a frame (FrameClock::RequestFrame), so the wait keeps no frame coming of its own while the clock may
/// sleep. It is still checked in every frame that runs.
inline detail::ClockAwaiter WaitUntilWoken(std::function<bool()> condition, CancellationToken token = {}) {
    return {detail::ClockAwaiter::Kind::UntilWoken, {}, std::move(condition), std::move(token)};
}

namespace detail {

void ReportLateFailure(std::exception_ptr error, const char* what) noexcept;

template <typename T> struct WhenAllState {
    using Value = typename Completion<T>::Value;
    std::size_t remaining = 0;
    std::vector<std::optional<Value>> results;
    std::shared_ptr<Completion<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>>> done;

    void Finish() {
        if constexpr (std::is_void_v<T>) {
            done->TrySetValue({});
        } else {
            std::vector<T> values;
            values.reserve(results.size());
            for (auto& result : results) {
                values.push_back(std::move(*result));
            }
            done->TrySetValue(std::move(values));
        }
    }
};

template <typename T> Task<> CollectOne(Task<T> task, std::shared_ptr<WhenAllState<T>> state, std::size_t index) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            state->results[index].emplace();
        } else {
            state->results[index].emplace(co_await std::move(task));
        }
        if (--state->remaining == 0) {
            state->Finish();
        }
    } catch (...) {
        if (!state->done->TrySetException(std::current_exception())) {
            ReportLateFailure(std::current_exception(), "after another task of a WhenAll had failed");
        }
    }
}

template <typename T> Task<> RelayInTime(Task<T> task, std::shared_ptr<Completion<std::optional<T>>> cell) {
    try {
        cell->TrySetValue(co_await std::move(task));
    } catch (...) {
        if (!cell->TrySetException(std::current_exception())) {
            ReportLateFailure(std::current_exception(), "after its time-out");
        }
    }
}

Task<> RelayInTime(Task<> task, std::shared_ptr<Completion<bool>> cell);

template <typename V>
Task<> TimeOutAfter(FrameClock::Duration duration, CancellationToken stop, std::shared_ptr<Completion<V>> cell,
                    V timedOut) {
    try {
        co_await Delay(duration, std::move(stop));
        cell->TrySetValue(std::move(timedOut));
    } catch (const OperationCancelled&) {
        // The task finished first.
    }
}

template <typename V> Task<V> AwaitInTime(std::shared_ptr<Completion<V>> cell, FrameClock::Duration duration) {
    CancellationSource stop;
    if (!cell->IsSet()) {
        Forget(TimeOutAfter<V>(duration, stop.Token(), cell, V{}));
    }
    try {
        V result = co_await CompletionAwaiter<V>(cell);
        stop.Cancel();
        co_return result;
    } catch (...) {
        stop.Cancel();
        throw;
    }
}

} // namespace detail

/// Ends when every task has ended, with their results in the order given; fails as soon as any of them fails.
/// The other tasks run on; failures after the first are logged.
template <typename T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(std::vector<Task<T>> tasks) {
    using Result = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
    auto state = std::make_shared<detail::WhenAllState<T>>();
    state->done = std::make_shared<detail::Completion<Result>>();
    state->remaining = tasks.size();
    state->results.resize(tasks.size());
    if (tasks.empty()) {
        state->Finish();
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Forget(detail::CollectOne<T>(std::move(tasks[i]), state, i));
    }
    co_return co_await detail::CompletionAwaiter<Result>(state->done);
}

/// The task's result, or none when the duration passes first. The task runs on after a time-out, and a failure
/// it has then is logged; a failure in time is passed on.
template <typename T> Task<std::optional<T>> WithTimeout(Task<T> task, FrameClock::Duration duration) {
    auto cell = std::make_shared<detail::Completion<std::optional<T>>>();
    Forget(detail::RelayInTime<T>(std::move(task), cell));
    co_return co_await detail::AwaitInTime<std::optional<T>>(std::move(cell), duration);
}

/// Whether the task ended within the duration (see the other WithTimeout).
Task<bool> WithTimeout(Task<> task, FrameClock::Duration duration);

} // namespace base
