/*
 * Rereads _firstBound on each pass to cancel the object's coroutines, so the loop relies on Unbind
 * to advance it.
 */
#include "base/LifetimeBound.h"

#include "base/detail/PromiseBase.h"

namespace base {

LifetimeBound::~LifetimeBound() {
    CancelBoundCoroutines();
}

void LifetimeBound::CancelBoundCoroutines() noexcept {
    while (_firstBound) {
        detail::PromiseBase* promise = _firstBound;
        promise->Unbind();
        promise->OnOwnerDied();
    }
}

} // namespace base
