/*
 * Answers questions about one load from the state it shares with the registry, and lets callers
 * wait for its end by callback or coroutine. Copies of an operation share that state, so
 * abandoning one empties the assets of all.
 */
#include "platform/assets/LoadOperation.h"

#include "base/CompletionSource.h"
#include "platform/assets/AssetRegistry.h"

#include <algorithm>

namespace assets {

namespace {

base::Task<> WaitUntilDone(LoadOperation operation, base::CancellationToken token) {
    base::CompletionSource<> done;
    operation.OnCompleted([done]() mutable { done.SetResult(); });
    const auto registration = token.OnCancelled([done]() mutable { done.SetCancelled(); });
    bool cancelled = false;
    try {
        co_await done.Task();
    } catch (const base::OperationCancelled&) {
        cancelled = true;
    }
    // Abandoning comes before the throw, so the load's references are still given back when the
    // caller sees only the exception.
    if (cancelled) {
        operation.Abandon();
        throw base::OperationCancelled{};
    }
}

} // namespace

bool LoadOperation::IsDone() const {
    return _state->done;
}

bool LoadOperation::Failed() const {
    return _state->done && !_state->error.empty();
}

const std::string& LoadOperation::Error() const {
    return _state->error;
}

DownloadStatus LoadOperation::Status() const {
    DownloadStatus status;
    for (const auto& counter : _state->counters) {
        // A worker may change the counters meanwhile, so the total is read once and caps the bytes
        // read: 120 read of 100 counts as 100.
        const auto total = counter->total.load();
        status.totalBytes += total;
        status.downloadedBytes += std::min(counter->read.load(), total);
    }
    status.isDone = _state->done;
    return status;
}

const std::vector<std::shared_ptr<Asset>>& LoadOperation::Assets() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<std::shared_ptr<Asset>> kNothing;
    return _state->done && !_state->abandoned ? _state->assets : kNothing;
}

void LoadOperation::OnCompleted(std::function<void()> callback) const {
    if (_state->done) {
        callback();
        return;
    }
    _state->callbacks.push_back(std::move(callback));
}

base::Task<> LoadOperation::WhenDone(base::CancellationToken token) const {
    return WaitUntilDone(*this, std::move(token));
}

void LoadOperation::Abandon() const {
    if (const auto registry = _state->registry.lock()) {
        registry->Abandon(*_state);
    } else {
        // With the registry gone only the flag is left to set, which makes Assets empty.
        _state->abandoned = true;
    }
}

} // namespace assets
