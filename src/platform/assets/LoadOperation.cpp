#include "platform/assets/LoadOperation.h"

#include "platform/assets/AssetRegistry.h"

#include <algorithm>

namespace assets {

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
        const auto total = counter->total.load();
        status.totalBytes += total;
        status.downloadedBytes += std::min(counter->read.load(), total);
    }
    status.isDone = _state->done;
    return status;
}

const std::vector<std::shared_ptr<Asset>>& LoadOperation::Assets() const {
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

void LoadOperation::Abandon() const {
    if (const auto registry = _state->registry.lock()) {
        registry->Abandon(*_state);
    } else {
        _state->abandoned = true;
    }
}

} // namespace assets
