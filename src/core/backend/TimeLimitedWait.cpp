/*
 * Races an operation against a cancellation source, with one completion source taking the outcome.
 * Relay reports the operation's end, and CancelAfter cancels the source at the limit, which makes
 * the callback in Run answer false.
 */
#include "core/backend/TimeLimitedWait.h"

#include "base/Awaitables.h"
#include "base/CompletionSource.h"

namespace core {
namespace {

base::Task<> Relay(base::Task<> operation, base::CompletionSource<bool> done) {
    try {
        co_await std::move(operation);
        done.SetResult(true);
    } catch (...) {
        // Hands any exception to the waiter; otherwise it would be lost in this detached task and
        // the wait would last until the limit.
        done.SetException(std::current_exception());
    }
}

base::Task<> CancelAfter(std::chrono::milliseconds limit, std::shared_ptr<base::CancellationSource> source) {
    try {
        // Waits on the source's own token, so the cancel made when Run ends also ends this delay.
        co_await base::Delay(limit, source->Token());
        source->Cancel();
    } catch (const base::OperationCancelled&) {
        // Cancelled by the caller or after the operation ended.
    }
}

} // namespace

base::Task<bool> TimeLimitedWait::Run(base::Task<> operation, std::chrono::milliseconds limit,
                                      std::shared_ptr<base::CancellationSource> source) {
    base::CompletionSource<bool> done;
    auto onCancelled = source->Token().OnCancelled([done]() mutable { done.SetResult(false); });
    base::Forget(CancelAfter(limit, source));
    base::Forget(Relay(std::move(operation), done));
    // However the wait ends, the timer stops with it.
    const struct StopTimer {
        base::CancellationSource& source;
        ~StopTimer() {
            if (!source.IsCancelled()) {
                source.Cancel();
            }
        }
    } stopTimer{*source};
    // The answer is taken before the locals are destroyed, so the cancel made by stopTimer cannot
    // turn a true into false.
    co_return co_await done.Task();
}

} // namespace core
