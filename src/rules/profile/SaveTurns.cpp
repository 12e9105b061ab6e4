/*
 * Passes one turn between waiting coroutines; _taken stays set during a handover.
 */
#include "rules/profile/SaveTurns.h"

namespace rules {

base::Task<> SaveTurns::Take() {
    if (!_taken) {
        _taken = true;
        co_return;
    }
    base::CompletionSource<> turn;
    _waiting.push_back(turn);
    co_await turn.Task();
}

void SaveTurns::Release() {
    if (_waiting.empty()) {
        _taken = false;
        return;
    }
    // Leaves the queue first, because the waiter resumed by SetResult may call Take or Release at
    // once.
    auto next = std::move(_waiting.front());
    _waiting.pop_front();
    next.SetResult();
}

} // namespace rules
