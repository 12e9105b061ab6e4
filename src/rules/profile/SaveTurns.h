#pragma once

#include "base/CompletionSource.h"
#include "base/Task.h"

#include <deque>

namespace rules {

/// Lets one profile save or load work at a time; the others wait, without blocking the main loop, and are served in
/// the order they came.
class SaveTurns {
public:
    /// Completes when the caller holds the turn.
    base::Task<> Take();
    /// Hands the turn to the next waiter, which resumes inside this call, or frees it.
    void Release();

private:
    bool _taken = false;
    std::deque<base::CompletionSource<>> _waiting;
};

} // namespace rules
