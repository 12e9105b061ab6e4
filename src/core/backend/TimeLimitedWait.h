#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"

#include <chrono>
#include <memory>

namespace core {

/// Waits for an outside operation until it ends or a limit passes. The operation is never stopped: on a time-out
/// it goes on in the background and its late result is dropped.
class TimeLimitedWait {
public:
    /// Answers false when the limit passed or the caller's token was cancelled first; rethrows the operation's error.
    /// The limit is a new source linked to the token and cancelled after `limit` of frame time.
    static base::Task<bool> Run(base::Task<> operation, std::chrono::milliseconds limit,
                                std::shared_ptr<base::CancellationSource> source);

    /// A source linked to the token, for one call.
    static std::shared_ptr<base::CancellationSource> Link(const base::CancellationToken& token) {
        return std::make_shared<base::CancellationSource>(std::initializer_list<base::CancellationToken>{token});
    }
};

} // namespace core
