#pragma once

#include "base/LifetimeBound.h"
#include "base/Task.h"

#include <deque>
#include <functional>

namespace statemachine {

/// Runs transitions one at a time: one asked for while another runs waits in line, and its caller returns at once.
class TransitionQueue : public base::LifetimeBound {
public:
    using Work = std::function<base::Task<>()>;

    TransitionQueue() = default;
    ~TransitionQueue() { CancelBoundCoroutines(); }

    /// Completes when `work` and everything queued behind it has run, failing with the error of `work` itself;
    /// the errors of queued work, whose callers have long returned, are logged.
    base::Task<> Run(Work work);

private:
    std::deque<Work> _waiting;
    bool _running = false;
};

} // namespace statemachine
