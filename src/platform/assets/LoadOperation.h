#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "platform/assets/Asset.h"
#include "platform/assets/DownloadStatus.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assets {

struct OperationState;

/// One load of an address or of a label, running or finished. The load holds one reference of each asset that it
/// loaded; whoever takes its assets gives each back with Release, or calls Abandon to have them given back.
class LoadOperation {
public:
    explicit LoadOperation(std::shared_ptr<OperationState> state) : _state(std::move(state)) {}

    bool IsDone() const;
    /// Done and failed; the load then holds nothing.
    bool Failed() const;
    /// Why it failed, naming the address at fault; empty unless it failed.
    const std::string& Error() const;
    DownloadStatus Status() const;

    /// What it loaded, in manifest order (one asset for a load by address); empty until done, after a failure or
    /// once abandoned.
    const std::vector<std::shared_ptr<Asset>>& Assets() const;
    /// The one asset of a load by address, as its kind; none until done, after a failure or once abandoned.
    template <typename T> std::shared_ptr<T> Result() const {
        const auto& assets = Assets();
        return assets.empty() ? nullptr : std::dynamic_pointer_cast<T>(assets.front());
    }

    /// Runs the callback on the main loop once the load is done: at once when it is done already.
    void OnCompleted(std::function<void()> callback) const;
    /// Ends once the load is done, failed or not. A cancelled token ends the wait at once with
    /// base::OperationCancelled and abandons the load.
    base::Task<> WhenDone(base::CancellationToken token = {}) const;

    /// The caller no longer wants what this load brings: the references it holds go back as soon as it is done
    /// (at once when it is done already), and Assets() answers nothing.
    void Abandon() const;

private:
    std::shared_ptr<OperationState> _state;
};

} // namespace assets
